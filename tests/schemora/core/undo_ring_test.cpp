// The undo ring on a store of its own: owned copies, one drawing per step, all-or-nothing.
#include "common/string_helpers.h"
#include "platform/core/test_ui_host.h"
#include "schemora/core/app_state.h"
#include "schemora/core/current_document.h"
#include "schemora/core/object_append.h"
#include "schemora/core/object_store.h"
#include "schemora/core/settings.h"
#include "schemora/core/undo_ring.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Two separate stores let each undo step be tied to the drawing whose object array was current
// when it was recorded; the host collects the message boxes the undo code shows.
struct UndoRingTest : ::testing::Test {
    plat::TestUiHost host;
    DrawObjectStore store;
    DrawObjectStore other;

    void SetUp() override
    {
        store.allocate();
        other.allocate();
        // The current drawing starts on the first store with no objects in it.
        use(store, 0);
        g_settings = SchematicSettings{};
        // With automatic dots off, each append adds only the objects a test places.
        g_settings.AutoDots = 0;
        // The ring is global, so it is emptied before and after each test to keep steps from
        // leaking between tests.
        ClearUndoRing();
    }
    void TearDown() override
    {
        ClearUndoRing();
        // Resets the global drawing so it no longer refers to this fixture's stores.
        g_current = CurrentDrawing{};
    }
    void use(DrawObjectStore& s, int count)
    {
        g_current.objects = s.slots();
        g_current.count = count;
        g_current.activeDocument = nullptr;
    }
    // Appends one slot, fills it and records the append as one undo step; the first object lands
    // at index 1.
    int add(const DrawObject& o)
    {
        const int index = AppendObjects(1);
        g_current.objects[static_cast<size_t>(index)] = o;
        RecordAppendedStep(1);
        return index;
    }
    // Selection entries start at index 1, so the first index given goes to SelectionList[1].
    void select(std::initializer_list<int> indexes)
    {
        int n = 0;
        for (int i : indexes)
            g_editState.SelectionList[static_cast<size_t>(++n)] = i;
        g_editState.selectionCount = n;
    }
};

TEST_F(UndoRingTest, ASnapshotOwnsItsTextAndRestoresIt)
{
    const int t = add(MakeDrawObject(ObjectWords(kObjText, 10, 20), "before"));
    select({t});
    PushUndoSnapshot();
    // The text is edited: its old string is freed and replaced.
    DrawObject& o = g_current.objects[static_cast<size_t>(t)];
    ReleaseObjectData(o);
    o.text = StrDupChecked("after");
    o.w[0] = 99;
    ASSERT_TRUE(UndoLastStep());
    EXPECT_STREQ(o.text, "before");
    EXPECT_EQ(o.w[0], 10);
    // Undo also clears the selection.
    EXPECT_EQ(g_editState.selectionCount, 0);
}

TEST_F(UndoRingTest, APolygonGetsBackItsOwnPoints)
{
    const int32_t points[] = {0, 0, 100, 0, 50, 80};
    const int p = add(MakeDrawObject(ObjectWords(kObjPolygon, 0, 0, 3), nullptr, points, 3));
    select({p});
    PushUndoSnapshot();
    DrawObject& o = g_current.objects[static_cast<size_t>(p)];
    o.setPoint(1, 500, 500);
    ASSERT_TRUE(UndoLastStep());
    EXPECT_EQ(o.pointX(1), 100);
    EXPECT_EQ(o.pointY(1), 0);
}

TEST_F(UndoRingTest, AStepOfAnotherDrawingIsNeitherAppliedNorLost)
{
    add(MakeDrawObject(ObjectWords(kObjLine, 0, 0, 10, 0), nullptr));
    select({1});
    PushUndoSnapshot();
    g_current.objects[1].w[0] = 5;
    // Switching to the other store means the snapshot and the append are no longer the current
    // drawing's steps.
    use(other, 1);
    other[1] = MakeDrawObject(ObjectWords(kObjLine, 7, 7, 8, 8), nullptr);
    EXPECT_FALSE(HasUndoStep(other.data()));
    EXPECT_FALSE(UndoLastStep());
    EXPECT_EQ(other[1].w[0], 7);
    // The append and the snapshot, both still in the ring.
    EXPECT_EQ(UndoDepth(), 2) << "the first drawing's steps stay";
    // A step made in the second drawing is the newest, but the first drawing's undo passes it.
    select({1});
    PushUndoSnapshot();
    other[1].w[0] = 9;
    use(store, 1);
    ASSERT_TRUE(HasUndoStep(store.data()));
    ASSERT_TRUE(UndoLastStep());
    EXPECT_EQ(store[1].w[0], 0) << "the change is taken back";
    ASSERT_TRUE(UndoLastStep());
    EXPECT_EQ(g_current.count, 0) << "then the append";
    EXPECT_FALSE(HasUndoStep(store.data()));
    use(other, 1);
    ASSERT_TRUE(UndoLastStep());
    EXPECT_EQ(other[1].w[0], 7);
    EXPECT_EQ(UndoDepth(), 0);

    // Dropping one drawing's steps (it closes) leaves the other's, in order.
    select({1});
    PushUndoSnapshot();
    use(store, 0);
    add(MakeDrawObject(ObjectWords(kObjDot, 3, 3), nullptr));
    // The dot's append and the earlier append-and-change steps of the store go; only the other
    // drawing's snapshot is left.
    DropUndoStepsOf(store.data());
    EXPECT_EQ(UndoDepth(), 1);
    EXPECT_TRUE(HasUndoStep(other.data()));
}

TEST_F(UndoRingTest, ABadIndexRestoresNothing)
{
    add(MakeDrawObject(ObjectWords(kObjLine, 0, 0, 10, 0), nullptr));
    add(MakeDrawObject(ObjectWords(kObjLine, 0, 50, 10, 50), nullptr));
    select({1, 2});
    PushUndoSnapshot();
    g_current.objects[1].w[0] = 1;
    g_current.objects[2].w[0] = 2;
    // Index 2 is now past the object count, so the two-object snapshot cannot be restored whole.
    TruncateObjects(1);
    // The undo reports success but restores neither object, not even the valid one.
    EXPECT_TRUE(UndoLastStep());
    EXPECT_EQ(host.messageBoxes(), std::vector<std::string>{"Undo error"});
    EXPECT_EQ(g_current.objects[1].w[0], 1) << "not half restored";
}

TEST_F(UndoRingTest, ElevenStepsKeepTheLastTen)
{
    for (int i = 0; i < 11; ++i)
        add(MakeDrawObject(ObjectWords(kObjDot, i, i), nullptr));
    // Eleven appends, but the ring holds ten steps, so the first append drops out.
    EXPECT_EQ(UndoDepth(), 10);
    int undone = 0;
    while (UndoLastStep())
        ++undone;
    EXPECT_EQ(undone, 10);
    // Only the first dot, whose step was dropped, remains.
    EXPECT_EQ(g_current.count, 1);
}

TEST_F(UndoRingTest, UndoOfOnePlacementTakesTheAutomaticDotsAfterItAlong)
{
    g_settings.AutoDots = 1;
    add(MakeDrawObject(ObjectWords(kObjLine, 0, 0, 10, 0), nullptr));
    const int wire = add(MakeDrawObject(ObjectWords(kObjLine, 0, 50, 10, 50), nullptr));
    // The wire's own step is withdrawn and a new one recorded, and the dot appended after it gets
    // no step of its own.
    WithdrawLastUndoStep();
    RecordAppendedStep(1);
    const int dot = AppendObjects(1);
    g_current.objects[static_cast<size_t>(dot)] = MakeDrawObject(ObjectWords(kObjDot, 0, 50), nullptr);
    (void)wire;
    ASSERT_TRUE(UndoLastStep());
    // One undo takes back both the wire and the dot, from three objects to one.
    EXPECT_EQ(g_current.count, 1);
}

TEST_F(UndoRingTest, AppendRefusesWhenTheStoreIsFull)
{
    g_current.count = kMaxObjectCount - 1;
    // Two more objects would overrun the store, so nothing is appended and one message is shown.
    EXPECT_EQ(AppendObjects(2), 0);
    EXPECT_EQ(g_current.count, kMaxObjectCount - 1);
    EXPECT_EQ(host.messageBoxes().size(), 1u);
    // A single object still fits, in the last slot.
    EXPECT_EQ(AppendObjects(1), kMaxObjectCount);
    EXPECT_EQ(AppendObjects(1), 0);
    EXPECT_EQ(g_current.count, kMaxObjectCount);
}

}  // namespace
