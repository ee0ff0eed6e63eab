#pragma once
// Objects outside of the board outline: copper (traces, pads, vias, fills, copper text) and
// placed parts (their pads and their package drawing) with any part beyond the board's edge or
// lying across it.

#include "tracelyn/check/drc_copper.h"
#include "tracelyn/check/drc_findings.h"
#include "tracelyn/check/drc_silkscreen.h"
#include "tracelyn/copper/outline_region.h"

#include <vector>

// Adds a finding for every object beyond the outline; noOutline is set (and nothing found)
// when the board has no outline. False when the work was stopped.
bool CheckOutline(const BoardCopper& copper, const BoardSilk& silk, DrcWork& work, std::vector<DrcFinding>& findings,
                  bool& noOutline);
