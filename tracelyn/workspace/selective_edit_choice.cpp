/*
 * Turns a selective-edit command into an object-class filter. Offset 0 from kCmdSelectiveFirst
 * enables every kind; any other offset turns on only switch offset-1. The command id is recorded
 * as the mode and the status bar names the class. The selection and any drag are dropped. The
 * offset is returned, or -1 when out of range.
 */
#include "tracelyn/workspace/selective_edit_choice.h"

#include "resources/tracelyn/tracelyn_ids.h"
#include "tracelyn/core/app_state.h"
#include "tracelyn/core/board_edit.h"
#include "tracelyn/core/board_selection.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/workspace_services.h"

#include <string>

using namespace tly;

namespace {

constexpr const char* kClassWords[] = {"ALL OBJECTS", "TEXT",  "PADS",     "TRACES",    "ARCS", "ELLIPSES",
                                       "RECTANGLES",  "PARTS", "POLYGONS", "NO-ROUTES", "NETS"};

}  // namespace

int ChooseSelectiveEditClass(unsigned id)
{
    const int which = static_cast<int>(id) - kCmdSelectiveFirst;
    // Valid offsets run from 0 to kSelectiveEditSwitchCount, and each indexes kClassWords.
    if (which < 0 || which > kSelectiveEditSwitchCount)
        return -1;
    if (which == 0) {
        EnableEveryObjectKind();
    } else {
        g_selectiveEdit.on.fill(0);
        g_selectiveEdit.on[static_cast<size_t>(which - 1)] = 1;
    }
    g_gesture.selectiveMode = static_cast<int32_t>(id);
    SetStatusText(std::string("Selected edit ") + kClassWords[which] + " only", kPaneMessage);
    ForgetSelection();
    g_gesture.dragging = false;
    return which;
}
