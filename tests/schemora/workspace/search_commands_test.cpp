// Aux > Find and Aux > Replace Text through the real frame, with every question answered.
#include "schemora_commands_fixture.h"

#include "common/find_replace_dialogs.h"
#include "platform/app/frame_wnd.h"
#include "platform/app/menu.h"
#include "platform/app/win_app.h"
#include "resources/schemora/advanced_edit_ids.h"
#include "schemora/core/undo_ring.h"
#include "support/find_replace_answers.h"

#include <string>

namespace schemora_test {
namespace {

using namespace scm;
using paint_test::words;
using quill_test::continueSearch;
using quill_test::replaceAnswer;

using SearchCommands = DrawingCommands;

// Each call names the text to search for and one of the two mode controls, reference designator or
// plain text; the dialog is answered with that text and mode.
constexpr quill_test::FindAnswer findAnswer{{kIdcFindText, kIdcFindReference, kIdcFindPlainText}};

TEST_F(SearchCommands, FindStopsAtEachHitAndReportsWhatItMissed)
{
    const int resistor = paint_test::addResistor();
    // Parts take kObjPart plus the index addResistor returns; the number set after each add
    // follows the "U" or "IC" prefix, so this part reads U12 and the next U1, which is how the
    // first trace can show that U1 skips U12.
    add(words(kObjPart + resistor, 0, 0), "U:DEVICE\\R").w[6] = 12;
    // The one U1 part; the first scope expects the view to end on sheet 2 once the search stops
    // here.
    add(words(kObjPart + resistor, 4000, 4000, 0, 0, 6, 2), "U:DEVICE\\R").w[6] = 1;
    // One text holds U1 twice, so a plain-text search must stop twice within a single object.
    add(words(kObjText, 700, 800), "U1 and U1");
    // The last designator number after "IC" is 3, giving IC3, so the second scope can check that a
    // longer prefix matches as a whole.
    add(words(kObjPart + resistor, 0, 0), "IC:DEVICE\\R").w[6] = 3;

    {
        SCOPED_TRACE("a designator: U1 does not stop at U12; the view goes to its sheet");
        // Lower-case "u1" still finds U1, because the reference search ignores case; the
        // plain-text pass at the end shows that text search does not.
        host.answerDialog(findAnswer(kIdcFindReference, "u1"));
        // Answers the one stop dialog with Continue, so the search runs past U1 and ends with the
        // status pane's message rather than a box.
        host.answerDialog(continueSearch);
        ASSERT_TRUE(command(kCmdFind));
        // "dialog 147" is the stop shown at each hit, so one stop proves U12 was passed over.
        EXPECT_EQ(host.count("dialog 147"), 1);
        EXPECT_EQ(g_sheetView.currentSheet, 2);
        EXPECT_EQ(pane(0), "Search complete");
        EXPECT_TRUE(host.messageBoxes().empty());
    }
    {
        SCOPED_TRACE("the whole prefix: IC3 is found");
        host.clearEvents();
        host.answerDialog(findAnswer(kIdcFindReference, "IC3"));
        ASSERT_TRUE(command(kCmdFind));
        EXPECT_EQ(host.count("dialog 147"), 1);
    }
    {
        SCOPED_TRACE("text: two stops in one text, centred on it; Cancel ends quietly");
        host.clearEvents();
        host.answerDialog(findAnswer(kIdcFindPlainText, "U1"));
        // Only the first stop is answered; the second has no queued answer and ends as a Cancel,
        // which must close the search without a message box.
        host.answerDialog(continueSearch);
        ASSERT_TRUE(command(kCmdFind));
        EXPECT_EQ(host.count("dialog 147"), 2);
        // Both hits lie in the text placed at x 700, so the view is centred there.
        EXPECT_EQ(g_current.viewCentreX, 700);
        EXPECT_TRUE(host.messageBoxes().empty()) << "the second stop was cancelled";
    }
    {
        SCOPED_TRACE("nothing found, and an empty text finds nothing");
        // "u1" misses "U1 and U1" because the plain-text search matches case, and an empty text
        // matches nothing, so both end with the same box.
        for (const char* text : {"u1", ""}) {
            host.clearEvents();
            host.answerDialog(findAnswer(kIdcFindPlainText, text));
            ASSERT_TRUE(command(kCmdFind));
            EXPECT_EQ(host.count("dialog 147"), 0);
            EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Text NOT found"});
        }
        host.clearEvents();
        // No part carries R9, so the reference search reports by its own message, not the text
        // one.
        host.answerDialog(findAnswer(kIdcFindReference, "R9"));
        ASSERT_TRUE(command(kCmdFind));
        EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Reference designator NOT found"});
    }
}

TEST_F(SearchCommands, CtrlFOpensFindAndCtrlHReplaceText)
{
    add(words(kObjText, 0, 0), "VIN");
    host.answerDialog(findAnswer(kIdcFindPlainText, "VIN"));
    // The second argument holds Ctrl, so Ctrl+F must open the Find dialog (146) and not Replace
    // (148).
    ASSERT_TRUE(EditView::key('F', true));
    EXPECT_TRUE(host.shown("dialog 146"));
    EXPECT_FALSE(host.shown("dialog 148"));

    host.clearEvents();
    host.answerDialog(replaceAnswer("VIN", "VCC", kIdcReplaceAll));
    ASSERT_TRUE(EditView::key('H', true));
    EXPECT_TRUE(host.shown("dialog 148"));
    // The Replace menu item shows Ctrl+H after a tab, so the menu and the key agree.
    EXPECT_EQ(plat::GetMainWnd()->GetMenu()->GetMenuString(kCmdReplaceText), "Re&place...\tCtrl+H");
    EXPECT_STREQ(object(1).text, "VCC");
    EXPECT_TRUE(host.shown("message box: Number of replacements made:1"));
}

TEST_F(SearchCommands, FindOffersTheLastTenDistinctTexts)
{
    add(words(kObjText, 0, 0), "x");
    for (int i = 1; i <= 11; ++i) {
        // The texts searched are T1 through T11 in order, one more than the ten kept.
        host.answerDialog(findAnswer(kIdcFindPlainText, "T" + std::to_string(i % 11 == 0 ? 11 : i)));
        ASSERT_TRUE(command(kCmdFind));
    }
    // T5 is already in the list; searching it again must add no entry and leave the order as it
    // was.
    host.answerDialog(findAnswer(kIdcFindPlainText, "T5"));
    ASSERT_TRUE(command(kCmdFind));
    std::vector<std::string> offered;
    // The offered list is captured as the dialog opens, before "x" itself is recorded.
    host.answerDialog(findAnswer(kIdcFindPlainText, "x", &offered));
    ASSERT_TRUE(command(kCmdFind));
    ASSERT_EQ(offered.size(), 10u);
    // T11 is newest and T2 oldest: T1 fell off when the eleventh text came, and the repeated T5
    // did not move to the front.
    EXPECT_EQ(offered.front(), "T11");
    EXPECT_EQ(offered.back(), "T2");
}

auto confirmAnswer(unsigned button)
{
    // The answer presses one button on the replace confirmation (dialog 165) and returns what that
    // press returns.
    return [button](plat::Dialog& d) { return d.PressButton(button); };
}

TEST_F(SearchCommands, ReplaceCountsWhatItMadeMarksTheDrawingAndUndoes)
{
    add(words(kObjText, 0, 0), "R1 R2");
    add(words(kObjText, 100, 0), "AAA");
    // 199 x's and an R make a text of exactly 200 characters, so turning R into RR would give 201.
    add(words(kObjText, 200, 0), std::string(199, 'x').append("R").c_str());
    // Clearing the flag first lets the first scope prove that declining every replacement leaves
    // the drawing unmodified.
    doc()->SetModifiedFlag(false);

    {
        SCOPED_TRACE("prompt mode, Continue everywhere: nothing changes");
        host.answerDialog(replaceAnswer("R", "RR", kIdcReplacePrompt));
        // Three confirmations are queued: R1, R2 and the R at the end of the long text are each
        // offered.
        for (int i = 0; i < 3; ++i)
            host.answerDialog(confirmAnswer(kIdcConfirmContinue));
        ASSERT_TRUE(command(kCmdReplaceText));
        EXPECT_EQ(host.count("dialog 165"), 3);
        EXPECT_TRUE(host.shown("message box: Number of replacements made:0"));
        EXPECT_FALSE(doc()->IsModified());
        // A Replace that made nothing pushes no undo step.
        EXPECT_EQ(UndoDepth(), 0);
    }
    {
        SCOPED_TRACE("all at once: R to RR without looping; a text past 200 characters is left");
        host.clearEvents();
        host.answerDialog(replaceAnswer("R", "RR", kIdcReplaceAll));
        ASSERT_TRUE(command(kCmdReplaceText));
        EXPECT_STREQ(object(1).text, "RR1 RR2");
        // The long text is still offered in prompt mode but left at 200 characters here, so only
        // the two R's in "R1 R2" count.
        EXPECT_EQ(std::string(object(3).text).size(), 200u);
        EXPECT_TRUE(host.shown("message box: Number of replacements made:2"));
        EXPECT_TRUE(host.shown("message box caption: Replace"));
        EXPECT_TRUE(doc()->IsModified());
    }
    {
        SCOPED_TRACE("prompt: Replace, then Cancel keeps the one made");
        host.clearEvents();
        host.answerDialog(replaceAnswer("A", "AA", kIdcReplacePrompt));
        host.answerDialog(confirmAnswer(kIdcConfirmReplace));
        // Cancel on the second confirmation stops the run yet keeps the first AA, giving AAAA and
        // a count of one.
        host.answerDialog(confirmAnswer(plat::kIdCancel));
        ASSERT_TRUE(command(kCmdReplaceText));
        EXPECT_STREQ(object(2).text, "AAAA");
        EXPECT_TRUE(host.shown("message box: Number of replacements made:1"));
    }
    // Each Replace that changed something is one undo step: the first undo restores AAA, the
    // second restores object 1.
    ASSERT_TRUE(command(kCmdEditUndo));
    EXPECT_STREQ(object(2).text, "AAA");
    ASSERT_TRUE(command(kCmdEditUndo));
    EXPECT_STREQ(object(1).text, "R1 R2");
}

}  // namespace
}  // namespace schemora_test
