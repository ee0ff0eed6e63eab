/*
 * Keeps the drawing undo steps on one ring shared by every drawing window, each step tagged with
 * the object store it was recorded for. RecordAppendedStep, PushUndoSnapshotOf and
 * AddToLastUndoSnapshot record steps; UndoLastStep takes the current store's newest step and
 * either truncates the appended objects or copies the saved words and text back into the changed
 * ones. The ring lives behind a pointer so SetAsideUndoRing can swap in an empty ring and later
 * put the saved one back.
 */
#include "schemora/core/undo_ring.h"

#include "common/undo_step_ring.h"
#include "platform/core/ui_host.h"
#include "schemora/core/app_state.h"
#include "schemora/core/current_document.h"
#include "schemora/core/object_append.h"
#include "schemora/core/schematic_helpers.h"
#include "schemora/core/schemora_doc.h"
#include "schemora/core/settings.h"
#include "schemora/core/workspace_services.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

// Each step's owner is the object store it was made for.
struct UndoRingState : UndoStepRing<DrawUndoEntry, DrawObject, kUndoSteps> {};

namespace {

std::unique_ptr<UndoRingState> g_ring = std::make_unique<UndoRingState>();
UndoRefreshHook g_refresh = nullptr;

UndoRingState& ringState() { return *g_ring; }

// Only these words of a record are captured and restored; the sheet (23) and the pin and
// label texts of words 13-15 and 18-22 stay as they are.
constexpr std::array<int, 13> kRestoredWords{0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 16, 17};

// A drawing with no objects gives null, which UndoLastStep and HasUndoStep treat as having no
// steps.
const DrawObject* currentStore() { return g_current.objects.empty() ? nullptr : g_current.objects.data(); }

DrawUndoEntry& nextEntry() { return ringState().push(currentStore()); }

bool isDot(int index) { return g_current.objects[static_cast<size_t>(index)].type() == kObjDot; }

void undoAppended(const DrawUndoEntry& e)
{
    int c = g_current.count;
    const int a = e.appendedCount;
    const bool autoDots = g_settings.AutoDots != 0;
    // A multi-object step removes exactly appendedCount objects from the end.
    if (a != 1) {
        c -= a;
    } else {
        // A single placement takes the automatic dots appended after it along.
        bool removedDot = true;
        // With AutoDots this strips trailing dots and then the one placement: count 12 with dots
        // at 11 and 12 ends at c = 9. Without AutoDots only the last object goes.
        while (removedDot && c > 0) {
            removedDot = isDot(c);
            --c;
            if (!autoDots)
                break;
        }
    }
    while (autoDots && c > 0 && isDot(c))
        --c;
    TruncateObjects(std::max(0, c));
    g_editState.selectionCount = 0;
    MarkEditedDrawingModified();
    // Dots of older wires that ended the array went with it: recompute them.
    if (autoDots && g_refresh)
        g_refresh();
}

bool slotsValid(const DrawUndoEntry& e)
{
    return std::all_of(e.slots.begin(), e.slots.end(),
                       [](const DrawUndoEntry::Slot& s) { return s.index >= 1 && s.index <= g_current.count; });
}

void undoChanged(DrawUndoEntry& e)
{
    // A bad index would leave a state that never existed: restore nothing.
    if (!slotsValid(e)) {
        plat::MessageBox("Undo error");
        return;
    }
    for (DrawUndoEntry::Slot& s : e.slots) {
        DrawObject& o = g_current.objects[static_cast<size_t>(s.index)];
        // The object's present owned data is released before the snapshot's text takes its place.
        ReleaseObjectData(o);
        for (int w : kRestoredWords)
            o.w[static_cast<size_t>(w)] = s.object.w[static_cast<size_t>(w)];
        o.text = s.object.text;     // the snapshot's own copy passes to the object
        // Nulling it keeps the entry's clear() from releasing a text the object now owns.
        s.object.text = nullptr;
    }
    g_editState.selectionCount = 0;
    MarkEditedDrawingModified();
    if (g_settings.AutoDots != 0 && g_refresh)
        g_refresh();
}

}  // namespace

void DrawUndoEntry::clear()
{
    for (Slot& s : slots)
        ReleaseObjectData(s.object);
    slots.clear();
    kind = 0;
    objectCount = 0;
    appendedCount = 0;
}

// Clearing first releases this entry's own copies; exchange leaves other empty, so its destructor
// frees nothing twice.
DrawUndoEntry& DrawUndoEntry::operator=(DrawUndoEntry&& other) noexcept
{
    if (this != &other) {
        clear();
        kind = std::exchange(other.kind, 0);
        objectCount = std::exchange(other.objectCount, 0);
        appendedCount = std::exchange(other.appendedCount, 0);
        slots = std::exchange(other.slots, {});
    }
    return *this;
}

void RecordAppendedStep(int appended)
{
    DrawUndoEntry& e = nextEntry();
    e.kind = 1;
    e.appendedCount = appended;
    e.objectCount = g_current.count;
}

void PushUndoSnapshotOf(std::span<const int> indexes)
{
    DrawUndoEntry& e = nextEntry();
    e.kind = 2;
    // Indexes the store does not hold are skipped; objectCount counts the copies actually made,
    // and the drawing is marked modified even when there are none.
    for (int index : indexes) {
        if (!g_current.holds(index))
            continue;
        e.slots.push_back({index, CloneDrawObject(g_current.objects[static_cast<size_t>(index)])});
    }
    e.objectCount = static_cast<int>(e.slots.size());
    MarkEditedDrawingModified();
}

void PushUndoSnapshot()
{
    // SelectionList is 1-based: n entries from index 1 are used, n clamped to the slots there are.
    const int n = std::clamp(g_editState.selectionCount, 0, kSelectionSlots - 1);
    PushUndoSnapshotOf(std::span<const int>(g_editState.SelectionList.data() + 1, static_cast<size_t>(n)));
}

void AddToLastUndoSnapshot(int index)
{
    DrawUndoEntry* last = ringState().newest();
    // The newest step on the whole ring must belong to this store; a newer step of another drawing
    // blocks the addition.
    if (!last || !g_current.holds(index) || ringState().newestOwner() != currentStore())
        return;
    DrawUndoEntry& e = *last;
    if (e.kind != 2)
        return;
    if (std::any_of(e.slots.begin(), e.slots.end(), [index](const DrawUndoEntry::Slot& s) { return s.index == index; }))
        return;
    e.slots.push_back({index, CloneDrawObject(g_current.objects[static_cast<size_t>(index)])});
    e.objectCount = static_cast<int>(e.slots.size());
}

void WithdrawLastUndoStep() { ringState().dropNewest(); }

bool UndoLastStep()
{
    const DrawObject* store = currentStore();
    if (!store)
        return false;
    // Takes only this store's newest step; the entry is destroyed on return, releasing whatever
    // undoChanged did not hand over.
    std::optional<DrawUndoEntry> e = ringState().takeNewestOf(store);
    if (!e)
        return false;
    if (e->kind == 1)
        undoAppended(*e);
    else if (e->kind == 2)
        undoChanged(*e);
    return true;
}

bool HasUndoStep(const DrawObject* store) { return store && ringState().holdsStepOf(store); }

int UndoDepth() { return ringState().depth; }

void DropUndoStepsOf(const DrawObject* store)
{
    if (store)
        ringState().dropStepsOf(store);
}

void DropStepsOfCurrentDrawing() { DropUndoStepsOf(currentStore()); }

void ClearUndoRing() { ringState().clear(); }

void SetUndoRefreshHook(UndoRefreshHook hook) { g_refresh = hook; }

// The current ring moves into saved_ and a fresh empty one takes its place; the destructor moves
// it back, which destroys the editor's ring and its steps.
SetAsideUndoRing::SetAsideUndoRing() : saved_(std::exchange(g_ring, std::make_unique<UndoRingState>())) {}

SetAsideUndoRing::~SetAsideUndoRing() { g_ring = std::move(saved_); }
