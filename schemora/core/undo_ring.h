#pragma once
// The schematic undo ring: the last ten edits of one drawing.
//
// Two kinds of step: objects appended (kind 1: the operation added records at the end of the
// store) and objects changed (kind 2: copies of the records taken before they were changed).
// Every step owns what it restores (snapshot records carry their own texts, part names and
// point lists) and remembers the store it was made for. The ring serves every drawing window:
// each drawing takes back only its own steps, and the steps of the others stay on the ring.

#include "schemora/core/draw_object.h"

#include <memory>
#include <span>
#include <utility>
#include <vector>

inline constexpr int kUndoSteps = 10;

// One recorded step.
struct DrawUndoEntry {
    struct Slot {
        int index = 0;           // 1-based object index
        DrawObject object;       // owned copy (released with the entry)
    };
    int kind = 0;                // 0 empty, 1 appended, 2 changed
    int objectCount = 0;         // kind 1: the count when recorded; kind 2: number of slots
    int appendedCount = 0;       // kind 1
    std::vector<Slot> slots;     // kind 2

    DrawUndoEntry() = default;
    ~DrawUndoEntry() { clear(); }
    DrawUndoEntry(const DrawUndoEntry&) = delete;
    DrawUndoEntry& operator=(const DrawUndoEntry&) = delete;
    // The copies pass to the new entry; the old one is left empty.
    DrawUndoEntry(DrawUndoEntry&& other) noexcept { *this = std::move(other); }
    DrawUndoEntry& operator=(DrawUndoEntry&& other) noexcept;
    // Frees the owned copies and empties the entry.
    void clear();
};

// Records a kind-1 step: `appended` objects were just appended to the current store.
void RecordAppendedStep(int appended);
// Records a kind-2 step with copies of the selected objects (SelectionList) and marks the
// drawing modified; the routines that change objects in place call it first.
void PushUndoSnapshot();
// The same for an explicit list of object indexes (entries below 1 are skipped).
void PushUndoSnapshotOf(std::span<const int> indexes);
// Adds a copy of object `index` to the most recent kind-2 step (an object that the operation
// under way turns out to change as well, such as a wire absorbed by a merge). Nothing happens
// when the last step is not a kind-2 step of this drawing or already holds the object.
void AddToLastUndoSnapshot(int index);
// Takes the most recent step back without applying it (an operation that turned out to change
// nothing, such as copies dropped where they were made).
void WithdrawLastUndoStep();
// Edit > Undo: applies and drops the current drawing's most recent step. Returns false when the
// drawing has none; the steps of other drawings stay.
bool UndoLastStep();
// Whether the drawing whose store is `store` has a step to take back (Edit > Undo is greyed
// without one).
bool HasUndoStep(const DrawObject* store);
// Number of steps on the ring, of every drawing (0 to 10).
int UndoDepth();
// Drops the steps of the drawing whose store is `store`: it is read anew, cleared, renumbered
// or closed. The other drawings keep theirs.
void DropUndoStepsOf(const DrawObject* store);
// The same for the current drawing.
void DropStepsOfCurrentDrawing();
// Empties the ring (the part editor begins a new part).
void ClearUndoRing();
// The ring of the drawing beneath an editor that keeps its own steps (the part editor): set
// aside while the editor runs on an empty ring, given back when it ends, and the editor's steps
// freed with it.
struct UndoRingState;
class SetAsideUndoRing {
public:
    SetAsideUndoRing();
    ~SetAsideUndoRing();
    SetAsideUndoRing(const SetAsideUndoRing&) = delete;
    SetAsideUndoRing& operator=(const SetAsideUndoRing&) = delete;

private:
    std::unique_ptr<UndoRingState> saved_;
};

// Called after a kind-1 undo took objects back, so junction dots can be recomputed; null: none.
using UndoRefreshHook = void (*)();
void SetUndoRefreshHook(UndoRefreshHook hook);
