#pragma once
// What the film tests ask of gerbv beyond one run of it: every file of a set read without a
// complaint, and the picture it draws read back as a mask of bright pixels.

#include "support/gerbv_run.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace photoplot_test {

using quill_test::haveGerbv;
using quill_test::runGerbv;
using quill_test::ToolRun;

inline std::string fileText(const std::string& path)
{
    return quill_test::readText(path);
}

// Each file read by gerbv (into a picture it then removes) with nothing said on stderr; false,
// with nothing read, when gerbv is not installed.
inline bool ExpectGerbvReadsEach(const quill_test::TempFolder& folder, const std::vector<std::string>& paths)
{
    if (!haveGerbv())
        return false;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const ToolRun run = runGerbv(folder, "-x png -D 50 -o check.png '" + path + "'");
        EXPECT_EQ(run.errors, "");
        EXPECT_TRUE(std::filesystem::exists(folder.file("check.png")));
        std::filesystem::remove(folder.file("check.png"));
    }
    return true;
}

inline bool haveImageMagick()
{
    return std::system("command -v convert >/dev/null 2>&1") == 0;
}

// The bright pixels of a square PNG of `size` pixels a side, read through ImageMagick as an 8-bit
// grey map, row by row; empty when it cannot be read or has another size.
inline std::vector<uint8_t> greyMask(const quill_test::TempFolder& folder, const std::string& png, int size)
{
    const std::string command = "cd '" + folder.path().string() + "' && convert '" + png +
                                "' -colorspace gray -depth 8 grey.pgm";
    if (std::system(command.c_str()) != 0)
        return {};
    const std::string bytes = fileText(folder.file("grey.pgm"));
    std::istringstream in(bytes);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    in.get();
    if (magic != "P5" || width != size || height != size || maxValue != 255)
        return {};
    const size_t start = static_cast<size_t>(in.tellg());
    const size_t pixels = static_cast<size_t>(size) * static_cast<size_t>(size);
    if (bytes.size() < start + pixels)
        return {};
    std::vector<uint8_t> m(pixels);
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = static_cast<uint8_t>(bytes[start + i]) > 127;
    return m;
}

}  // namespace photoplot_test
