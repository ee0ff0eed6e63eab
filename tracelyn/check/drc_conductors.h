#pragma once
// Conductors: the check's copper sources joined as the films join them. Copper touching on a
// layer is one conductor; a source on several layers (a through pad, a via) carries it from
// layer to layer; a thermal ties the through copper it stands on to its power plane, and each
// plane is one conductor. Each conductor knows the nets of the pins it holds.

#include "tracelyn/check/drc_copper.h"
#include "tracelyn/check/drc_findings.h"

#include <vector>

struct CopperPad;

class Conductors {
public:
    // One node per source of `copper`, then one per power plane.
    explicit Conductors(const BoardCopper& copper);

    int find(int node);
    // Joins the conductors of a and b; true when that brings different nets together.
    bool join(int a, int b);
    // Whether a and b belong to one net: one conductor, or conductors that share a net.
    bool sameNet(int a, int b);
    // The node of plane `slot` (0 to kPlaneCount - 1).
    int planeNode(int slot) const { return planeBase_ + slot; }

    static constexpr int kPlaneCount = 6;

private:
    static bool shareNet(const std::vector<int>& a, const std::vector<int>& b);

    std::vector<int> parent_;
    std::vector<std::vector<int>> nets_;
    int planeBase_ = 0;
};

// Ties to their plane the through pads that thermals on the plane layers (22, 23, 26 to 29)
// stand on; a tie that brings two nets together is a short at the thermal. `pads` are the
// board's pads (CollectCopperPads with free pads).
void JoinThroughPlanes(const BoardCopper& copper, const std::vector<CopperPad>& pads, Conductors& conductors,
                       std::vector<DrcFinding>& findings);
