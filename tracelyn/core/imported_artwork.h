#pragma once
// Artwork read from another program's file (Gerber, DXF) lies where that program drew it, often
// far beyond the work area, where the view, Draw to Fit and the router never look. These
// routines bring what an import appended to where the user sees it, and keep out of the store
// what a board file cannot hold, so that a save never wraps it into another shape.

#include "tracelyn/core/object_extent.h"

#include <cstdint>
#include <string>

struct ImportedArtworkPlacement {
    enum class How {
        AsDrawn,         // it lay inside the work area already
        WorkAreaGrown,   // the work area grew to hold it where it lies
        Moved,           // it moved inside as a whole (the work area may have grown first)
        TooLarge,        // larger than the largest work area: it stays where it lies
    };
    How how = How::AsDrawn;
    int32_t sizeLetter = 'A';       // the work area afterwards
    bool grown = false;             // the work area is larger than before
    int64_t dx = 0, dy = 0;         // how far the artwork moved, board units, the reader's move included
    bool inRegister = false;        // it took the move of the import before it into this board
    bool notInRegister = false;     // it could not: that move would leave it outside every work area
    int kept = 0;                   // objects left in the store
    int leftOut = 0;                // objects removed: a board file cannot hold them
};

// The box about objects first..last of the current store (their plain extents).
BoardBox ExtentOfObjects(int first, int last);

// How far a box must move to lie inside [-half, half]; one wider than that keeps its low side.
int32_t ShiftIntoWorkArea(int32_t low, int32_t high, int32_t half);

// The view (the current board's and the active document's origin) centred on the box moved by
// (dx, dy).
void CentreViewOn(const BoardBox& box, int32_t dx = 0, int32_t dy = 0);

// Objects first..last, the last ones of the current store, just appended by an import at the
// file's own coordinates, or moved by (movedX, movedY) already by the file's reader. When an
// earlier import into this board had to move its artwork, this one takes the same move, so that
// the layers of one design stay in register, if that leaves it inside a work area (grown to the
// smallest that holds it there). Otherwise artwork inside the work area stays; else the work
// area grows to the smallest that holds it where it lies; when no work area holds it there, it
// moves inside as a whole, after the work area grew to the smallest that holds its size;
// artwork larger than every work area stays where it lies. The first move an import takes is
// remembered for the board. Then every object a board file cannot hold is removed (its data
// freed, the later ones moved down, the count lowered), and the view is centred on what remains.
ImportedArtworkPlacement PlaceImportedArtwork(int first, int last, int64_t movedX = 0, int64_t movedY = 0);

// What the placement did, for the end of the import's status line: "" when it lay inside;
// ", work area enlarged to 16x16"; ", moved by 1200 x -300 mils into the work area" (millimetres
// in metric units); ", moved by ... in register with the import before it";
// ", larger than the largest work area: left where the file puts it".
std::string PlacementText(const ImportedArtworkPlacement& placement);
