#pragma once
// Bringing a group of new objects (a paste, an imported file) into the work area, where they
// are shown, printed and routed: the group moves as a whole, or the work area grows to hold
// it, and the view goes to it.

#include "tracelyn/core/object_extent.h"

#include <string>

enum class WorkAreaFit {
    Inside,     // the group lay inside already
    Moved,      // the group was moved inside as a whole
    Grown,      // the work area was enlarged to hold it (and the group moved inside it)
    TooLarge,   // wider than the largest work area: left where it was
};

struct WorkAreaPlacement {
    WorkAreaFit fit = WorkAreaFit::Inside;
    BoardBox box;   // the group's box where it now lies
};

// The box of objects first..last of the current board.
BoardBox ExtentOfObjects(int first, int last);

// Moves objects first..last as a whole so that they lie inside the work area; a group wider
// than it keeps its low side inside. When mayGrow is set and the group is larger than the work
// area, the work area first grows to the smallest size that holds it (a group larger than the
// largest stays where it is). The view origin goes to the group's middle unless it lay inside.
// Nothing moves in the footprint editor.
WorkAreaPlacement BringObjectsIntoWorkArea(int first, int last, bool mayGrow);

// How the placement reads on the status line after "Imported ... objects": empty when the
// group lay inside already.
std::string WorkAreaPlacementText(const WorkAreaPlacement& placement);
