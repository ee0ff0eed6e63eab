/*
 * Supplies the tip-of-the-day list. ProgramTips hands over the fixed tip texts together with
 * pointers to the settings fields holding the current tip and the show-tips switch, so whatever
 * shows the tips can read and advance them in the settings.
 */
#include "schemora/workspace/tip_dialog.h"

#include "schemora/core/settings.h"

namespace {

constexpr const char* kTips[] = {
    "Press PgUp and PgDn to zoom in and out around the middle of the window.",
    "Parts are placed from the libraries in the LIB folder beside the program.",
    ("Junction dots are placed automatically where three or more wires meet, unless you switch "
     "automatic dots off."),
    "Utilities > Netlist writes the netlist next to the drawing, ready for the board program.",
    "A drawing can have up to 32 sheets; each object belongs to one sheet.",
    "F5 opens the Library Parts browser to place a part; F9 goes back to edit mode.",
    "Right-click a placed part to edit its reference, value, package, rotation and mirroring.",
    "X rotates the selection and M mirrors it about a vertical axis.",
    ("Checking your schematic is recommended before you simulate or make a printed circuit board. "
     "Aux > Check Schematic corrects overlapped lines and wires that stop short of a pin; Ctrl+Z "
     "takes the corrections back."),
    ("Check Schematic reports every pin left unconnected. To leave a pin open on purpose, put a text "
     "such as NC on its end."),
    "Drag a part from the Parts Bin into the drawing to place it; the bin holds up to twenty parts.",
};

}  // namespace

// The pointers refer to g_settings itself, so changes made through them are saved with the
// settings.
TipOfTheDay ProgramTips() { return {kTips, &g_settings.CurrentTip, &g_settings.DoTips}; }
