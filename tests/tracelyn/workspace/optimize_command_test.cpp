// Process > Optimize as a person reaches it on a large board: the vias the optimiser removes are
// the ones it reports, it takes moments where it used to take a minute, and Edit > Undo gives the
// board back word for word.
#include "board_commands_fixture.h"

#include "tests/tracelyn/route/crowded_copper.h"
#include "tracelyn/route/via_optimizer.h"

#include <array>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace edit_test {
namespace {

using OptimizeCommand = BoardCommands;

std::vector<std::array<int32_t, 14>> boardWords()
{
    std::vector<std::array<int32_t, 14>> all;
    for (int i = 1; i <= g_board.count; ++i)
        all.push_back(g_board.objects[i].w);
    return all;
}

int viaCount()
{
    int n = 0;
    for (int i = 1; i <= g_board.count; ++i)
        n += g_board.objects[i].kind() == kKindPad && IsViaStyle(g_board.objects[i].w[5] & 15);
    return n;
}

TEST_F(OptimizeCommand, LargeBoardIsOptimisedInMomentsAndUndoneWhole)
{
    expectOnTheMenu({tly::kCmdOptimize});
    BoardDocumentData& data = board()->data();
    std::mt19937 rng(11);
    route_test::AddCrowdedCopper(rng, 9000, 300, [&data](const BoardObject& o) {
        (*data.objects)[static_cast<size_t>(++data.objectCount)] = o;
    });
    LoadBoardGlobals(data);
    ASSERT_GT(g_board.count, 20000);
    const auto before = boardWords();
    const int vias = viaCount();

    host.clearEvents();
    host.answerMessageBox(plat::kIdOk);   // the optimiser's report
    host.answerMessageBox(plat::kIdNo);   // "Adjust via positions for clearance?"
    const std::clock_t start = std::clock();
    command(tly::kCmdOptimize);
    // Processor time, not the clock on the wall: the machine may be busy with other work.
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    EXPECT_LT(seconds, 5.0);
    const int removed = vias - viaCount();
    EXPECT_GT(removed, 1000);
    ASSERT_EQ(host.messageBoxes().size(), 2u);
    EXPECT_EQ(host.messageBoxes()[0].rfind("Number of vias removed: " + std::to_string(removed) + "\ntime=", 0), 0u)
        << host.messageBoxes()[0];

    command(tly::kCmdUndo);
    EXPECT_EQ(boardWords(), before);
}

}  // namespace
}  // namespace edit_test
