#pragma once
// gerbv as the independent reader of Gerber and drill files: whether it is installed, and one
// run of it inside a test's folder with what it said on stderr (its exit code says nothing:
// errors and warnings go to stderr).

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace photoplot_test {

struct ToolRun {
    int status = -1;
    std::string errors;     // stderr
};

inline bool haveGerbv()
{
    return std::system("command -v gerbv >/dev/null 2>&1") == 0;
}

inline std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs gerbv with arguments inside a folder; stderr is kept.
inline ToolRun runGerbv(const quill_test::TempFolder& folder, const std::string& arguments)
{
    const std::string errors = folder.file("gerbv.err");
    const std::string command = "cd '" + folder.path().string() + "' && gerbv " + arguments + " 2>'" + errors + "' >/dev/null";
    ToolRun run;
    run.status = std::system(command.c_str());
    run.errors = fileText(errors);
    return run;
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
