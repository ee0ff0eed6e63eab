#pragma once
// The board outline in the earlier board form, which has no outline object: the edge travels as
// lines and arcs drawn on the outline layer, one for each segment, and a board of that form
// whose outline-layer lines and arcs close into one chain takes them back as its outline.

#include "tracelyn/core/board_object.h"

#include <vector>

// The lines and arcs that draw the current board's outline, in segment order; empty when the
// board has no outline, or when the drawing would not come back as this outline (an edge that
// does not close, or lines and arcs already on the outline layer that would join it).
std::vector<BoardObject> OutlineAsDrawing();

// Among objects first..last of the current store, the lines and arcs of the outline layer:
// when they close into one chain of at most the outline's 50 segments, object 1 (the outline)
// takes them as its edge and they leave the store, the objects after them moving down. The
// number of objects taken (0 when the drawing is no outline).
int AdoptDrawnOutline(int first, int last);
