#pragma once
// gerbv, the independent reader of the films and drill files the suite writes. Its exit code
// says nothing: what it complains of goes to stderr, which is kept.

#include "support/temp_folder.h"
#include "support/whole_file.h"

#include <cstdlib>
#include <string>

namespace quill_test {

struct ToolRun {
    int status = -1;
    std::string errors;     // stderr
};

inline bool haveGerbv()
{
    return std::system("command -v gerbv >/dev/null 2>&1") == 0;
}

// Runs gerbv with arguments inside a folder.
inline ToolRun runGerbv(const TempFolder& folder, const std::string& arguments)
{
    const std::string errors = folder.file("gerbv.err");
    const std::string command = "cd '" + folder.path().string() + "' && gerbv " + arguments + " 2>'" + errors + "' >/dev/null";
    ToolRun run;
    run.status = std::system(command.c_str());
    run.errors = readText(errors);
    return run;
}

}  // namespace quill_test
