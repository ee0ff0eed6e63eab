#pragma once
// Clearances and shorts: copper that touches is one conductor; two conductors of different nets
// closer than their clearance are a finding of the pad-to-trace, trace-to-trace or pad-to-via
// rule (pads and vias among themselves keep the pad-to-via clearance), and conductors that
// bring two nets of the board's netlist together are a short, found where they first touch.

#include "tracelyn/check/drc_conductors.h"
#include "tracelyn/check/drc_copper.h"
#include "tracelyn/check/drc_findings.h"

#include <vector>

// Below this two pieces touch: they are one conductor.
inline constexpr double kTouchGap = 1e-6;

// The rule for two sources of these kinds.
DrcRule ClearanceRule(CopperClass a, CopperClass b);

// Joins the conductors where copper touches, adding the shorts, and the clearances of the rules
// switched on. False when the work was stopped.
bool CheckClearances(const BoardCopper& copper, const DrcSettings& settings, DrcWork& work, Conductors& conductors,
                     std::vector<DrcFinding>& findings);
