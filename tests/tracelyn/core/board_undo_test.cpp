// The undo ring and the one append routine of the store.
#include "paint_fixture.h"

#include "tracelyn/core/board_undo.h"
#include "tracelyn/core/tracelyn_doc.h"
#include "tracelyn/core/object_append.h"
#include "tracelyn/core/object_removal.h"

#include <cstring>

namespace {

using namespace paint_test;

// Fixture that empties the undo ring around each test, sizes the selection list to the store and
// makes owner_ the active document, so pushed steps belong to owner_.
class UndoRing : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        ClearUndoRing();
        g_selection.list.assign(kBoardStoreSize, 0);
        g_selection.count = 0;
        g_active.document = &owner_;
    }
    void TearDown() override
    {
        ClearUndoRing();
        PaintTest::TearDown();
    }
    const CTracelynDoc* owner() const { return &owner_; }
    CTracelynDoc owner_;
    // A second document, made active only while a step of another board is pushed.
    CTracelynDoc other_;
    // Fills g_selection.list from index 1 and sets count to the number of indexes given.
    void select(std::initializer_list<int> indexes)
    {
        g_selection.count = 0;
        for (int i : indexes)
            g_selection.list[static_cast<size_t>(++g_selection.count)] = i;
    }
    // Appends one line starting at x and records a step of one object after the count held before
    // the append.
    int appendLine(int32_t x)
    {
        const int base = g_board.count;
        const int i = AppendObject();
        g_board.objects[i] = object(kKindLine, 0, {x, 0, x + 100, 0, 0, 0, 0, 10});
        PushAppendedStep(base, 1);
        return i;
    }
};

TEST_F(UndoRing, KeepsTheLastFiveStepsAndTakesThemBackNewestFirst)
{
    for (int i = 0; i < 6; ++i)
        appendLine(i * 1000);
    EXPECT_EQ(g_board.count, 7);
    EXPECT_EQ(UndoDepth(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(UndoLastStep(owner()), UndoOutcome::Undone);
    EXPECT_EQ(g_board.count, 2) << "the first line's step fell off the ring";
    EXPECT_EQ(UndoLastStep(owner()), UndoOutcome::Nothing);
    EXPECT_EQ(g_board.count, 2);
}

TEST_F(UndoRing, AnAppendedStepRemovesExactlyItsObjects)
{
    // The line lands at index 2 with a step on base 1; the rats-nest line takes 3 and the text 4,
    // so the step on base 3 covers only the text.
    appendLine(0);
    // Rats-nest lines appended later without a step of their own stay.
    const int later = AppendObject();
    g_board.objects[later] = object(kKindNoRoute, 0, {0, 0, 10, 10, 0, 0, 0, 1});
    const int text = AppendObject();
    g_board.objects[text] = object(kKindText, 0, {0, 0, 0x601, 0, 0, 0, 0, 0});
    g_board.objects[text].data = StrDupChecked("gone");
    PushAppendedStep(later, 1);
    EXPECT_EQ(UndoLastStep(owner()), UndoOutcome::Undone);
    EXPECT_EQ(g_board.count, 3) << "the text went, the rats-nest line stays";
    // The undone text's data pointer is cleared.
    EXPECT_EQ(g_board.objects[text].data, nullptr);
    EXPECT_EQ(UndoLastStep(owner()), UndoOutcome::Undone);
    // The first step's line is marked deleted, but the live record at 3 keeps the count at 3.
    EXPECT_EQ(g_board.objects[2].kind(), kKindDeleted);
    EXPECT_EQ(g_board.count, 3) << "the count falls only over trailing deleted records";
    EXPECT_EQ(doc.objectCount, 3);
}

TEST_F(UndoRing, AnUndoNeverTakesTheCountBelowOne)
{
    // A step over 40 objects from base 0 reaches past the outline; the undo still leaves the
    // record at index 1.
    PushAppendedStep(0, 40);
    EXPECT_EQ(UndoLastStep(owner()), UndoOutcome::Undone);
    EXPECT_EQ(g_board.count, 1);
}

TEST_F(UndoRing, SnapshotsOwnCopiesOfTextsVerticesAndTheOutline)
{
    const int text = addText("before", 0, 100, 200);
    BoardObject polygon = object(kKindPolygon, 0, {0, 0, 3, 0, 0, 0, 0, 0});
    int32_t* v = NewPointBlock(6);
    for (int i = 0; i < 6; ++i)
        v[i] = i * 10;
    polygon.data = v;
    const int poly = add(polygon);
    // The selection names the text, the polygon and the outline at index 1, which the last check
    // relies on.
    select({text, poly, 1});
    PushUndoSnapshot();
    EXPECT_TRUE(doc.modified);

    // The edits replace what the objects own; the snapshot must not share it.
    char* owned = g_board.objects[text].text();
    FreeStr(owned);
    g_board.objects[text].data = StrDupChecked("after");
    g_board.objects[text].w[0] = 999;
    g_board.objects[poly].points()[0] = 555;
    g_board.objects[1].points()[0] = 12345;
    EXPECT_EQ(UndoLastStep(owner()), UndoOutcome::Undone);
    EXPECT_STREQ(g_board.objects[text].text(), "before");
    EXPECT_EQ(g_board.objects[text].w[0], 100);
    EXPECT_EQ(g_board.objects[poly].points()[0], 0);
    EXPECT_NE(g_board.objects[1].points()[0], 12345) << "an outline edit can be undone";
    EXPECT_EQ(g_selection.count, 0);
}

// Steps of two boards between each other: each board takes back its own, newest first, and the
// other's stay on the ring until that board takes them back or closes.
TEST_F(UndoRing, ABoardTakesBackOnlyItsOwnStepsAndTheOthersStay)
{
    // Three steps in push order: owner_ on base 1, other_ on base 5, owner_ on base 2; owner_'s
    // undos pass over the middle one.
    appendLine(0);
    g_active.document = &other_;
    PushAppendedStep(5, 1);
    g_active.document = &owner_;
    appendLine(1000);
    EXPECT_EQ(g_board.count, 3);

    EXPECT_EQ(UndoLastStep(owner()), UndoOutcome::Undone);
    EXPECT_EQ(g_board.count, 2) << "the newest line of the board went";
    EXPECT_EQ(g_board.objects[2].w[0], 0);
    EXPECT_EQ(UndoLastStep(owner()), UndoOutcome::Undone);
    EXPECT_EQ(g_board.count, 1);
    EXPECT_EQ(UndoLastStep(owner()), UndoOutcome::Nothing);
    EXPECT_FALSE(HasUndoStep(owner()));

    ASSERT_EQ(UndoDepth(), 1);
    EXPECT_TRUE(HasUndoStep(&other_));
    EXPECT_EQ(g_undo.newestOwner(), &other_);
    // The step left is other_'s, still with base 5.
    EXPECT_EQ(NewestUndoEntry()->baseCount, 5);
    DropUndoStepsOf(&other_);
    EXPECT_EQ(UndoDepth(), 0);
}

TEST_F(UndoRing, AnIndexOutsideTheStoreStopsThePush)
{
    addText("a", 0, 0, 0);
    // The first 2 is stored, the out-of-range 40000 ends the push with a message, and the entry
    // holds that one index.
    select({2, 40000, 2});
    PushUndoSnapshot();
    ASSERT_FALSE(host.messageBoxes().empty());
    EXPECT_EQ(host.messageBoxes().back(), "Push Stack Error");
    ASSERT_NE(NewestUndoEntry(), nullptr);
    EXPECT_EQ(NewestUndoEntry()->count, 1) << "the entry counts what it holds";
}

TEST_F(UndoRing, MovingRecordsEmptiesTheRing)
{
    appendLine(0);
    appendLine(1000);
    select({2});
    PushUndoSnapshot();
    // Removing moves the last record into index 2, so indexes kept in the ring would name the
    // wrong records.
    RemoveObject(2);
    EXPECT_EQ(UndoDepth(), 0);
    EXPECT_EQ(g_board.objects[2].w[0], 1000) << "the last record moved into the gap";
}

TEST_F(UndoRing, DroppingTheNewestEntryLeavesTheOlderOnes)
{
    appendLine(0);
    select({2});
    PushUndoSnapshot();
    // Only the snapshot goes; the appended step pushed by appendLine stays newest.
    DropNewestUndoEntry();
    EXPECT_EQ(UndoDepth(), 1);
    EXPECT_EQ(NewestUndoEntry()->kind, kUndoAppended);
}

TEST(ObjectAppend, AFullStoreRefusesAndAReusedSlotStartsZeroed)
{
    // Built without the fixture: a fresh host and globals, and a new board from InitNewBoard.
    plat::TestUiHost host;
    g_countWarning.shown = false;
    g_board = CurrentBoard{};
    g_active = ActiveDocument{};
    BoardDocumentData doc;
    ASSERT_TRUE(InitNewBoard(doc));
    // Slot 2 lies beyond the count and is filled with stale words and a string before the append.
    BoardObject& stale = g_board.objects[2];
    stale.w = {7, 7, 7, 7, kKindText, 7, 7, 7, 7, 7, 7, 7, 0, 7};
    stale.data = StrDupChecked("left over");
    const int index = AppendObject();
    ASSERT_EQ(index, 2);
    EXPECT_EQ(g_board.objects[2].w, (std::array<int32_t, 14>{}));
    EXPECT_EQ(g_board.objects[2].data, nullptr);
    EXPECT_EQ(doc.objectCount, 2);

    // One short of kMaxBoardObjects already counts as full for one more object, and the refusal
    // shows exactly one message.
    g_board.count = doc.objectCount = kMaxBoardObjects - 1;
    EXPECT_FALSE(StoreHasRoomFor(1));
    EXPECT_EQ(AppendObject(), 0);
    EXPECT_EQ(g_board.count, kMaxBoardObjects - 1);
    EXPECT_EQ(doc.objectCount, kMaxBoardObjects - 1);
    EXPECT_EQ(host.messageBoxes().size(), 1u);
    // Count back to 2 so closing visits only the records this test made.
    g_board.count = doc.objectCount = 2;
    CloseBoardDocument(doc, nullptr);
    g_board = CurrentBoard{};
}

}  // namespace
