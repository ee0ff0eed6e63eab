#pragma once
// Utilities > Compare Nets as a person runs it on the board a test routed: the schematic's
// netlist loaded for the board with Process > Load Netlist, then the comparison, whose report
// the text window shows.

#include "platform/app/program.h"
#include "platform/core/test_ui_host.h"
#include "resources/tracelyn/board_search_ids.h"
#include "resources/tracelyn/tracelyn_ids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace compare_test {

// The report Compare Nets wrote beside the board `boardBase` (its path without ".tlz").
inline std::string CompareNets(plat::AppHarness& harness, plat::TestUiHost& host, const std::string& netlist,
                               const std::string& boardBase)
{
    host.answerFileDialog({netlist, 1});
    EXPECT_TRUE(harness.command(tly::kCmdLoadNetlist));
    EXPECT_TRUE(harness.command(tly::kCmdCompareNets));
    const std::string path = boardBase + "_compare.txt";
    EXPECT_TRUE(host.shown("text viewer: " + path));
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every connection the copper makes is a connection of the netlist, and the netlist misses no
// more of its connections than `unrouted` (the rats-nest lines the router left).
inline void ExpectCompareNetsAgrees(const std::string& report, int unrouted)
{
    if (unrouted == 0) {
        EXPECT_TRUE(report.ends_with("\nNo differences\n")) << report;
    }
    EXPECT_EQ(report.find("Extra connection"), std::string::npos) << report;
    int missing = 0;
    for (size_t at = report.find("Missing connection"); at != std::string::npos; at = report.find("Missing connection", at + 1))
        ++missing;
    EXPECT_LE(missing, unrouted) << report;
}

}  // namespace compare_test
