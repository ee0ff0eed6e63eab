#pragma once
// Copper as it will be made: layers join only through a hole. The check finds the places where
// copper changes layer with no hole to carry it, and the trace ends that meet a pad on a layer
// the pad is not on.

#include "tracelyn/check/drc_findings.h"

#include <vector>

struct CopperPad;

// Traces of two copper layers that meet end to end with no drilled copper there (a via or pad
// without a hole carries nothing between layers), one of them going on on its own layer
// neither by another trace nor by a pad of that layer, are a change of layer without a hole; a trace
// end on a pad that is not on the trace's layer, with no hole there, is copper off its pad's
// layer. `pads` are the board's pads (CollectCopperPads with free pads).
void CheckLayerJoins(const std::vector<CopperPad>& pads, std::vector<DrcFinding>& findings);
