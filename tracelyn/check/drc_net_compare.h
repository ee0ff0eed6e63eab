#pragma once
// The copper against the board's netlist, once the conductors are known. An open: a net whose
// pins lie on more than one conductor wants one connection for each conductor past the first,
// found at the pin of the conductor that the nearest pin of the rest of the net reaches (the
// rats nest's choice). Extra copper: a conductor that joins a pin of no net to another pin,
// found at that pin. Shorts are found where the conductors are joined (drc_clearance.h).

#include "tracelyn/check/drc_conductors.h"
#include "tracelyn/check/drc_copper.h"
#include "tracelyn/check/drc_findings.h"

#include <vector>

// Nothing when the board has no netlist.
void CompareWithNetlist(const BoardCopper& copper, Conductors& conductors, std::vector<DrcFinding>& findings);
