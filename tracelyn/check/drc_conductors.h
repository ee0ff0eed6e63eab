#pragma once
// Conductors: the check's copper sources joined as the films join them. Copper touching on a
// layer is one conductor; a source on several layers (a through pad, a via) carries it from
// layer to layer; each power plane is one conductor joining the holes its film joins. Each
// conductor knows the nets of the pins it holds.

#include "tracelyn/check/drc_copper.h"
#include "tracelyn/check/drc_findings.h"
#include "tracelyn/copper/plane_film.h"

#include <vector>

class Conductors {
public:
    // One node per source of `copper`, then one per power plane.
    explicit Conductors(const BoardCopper& copper);

    int find(int node);
    // Joins the conductors of a and b; true when that brings different nets together.
    bool join(int a, int b);
    // Whether a and b belong to one net: one conductor, or conductors that share a net.
    bool sameNet(int a, int b);
    // The node of plane `slot` (its place in kPowerPlaneLayers).
    int planeNode(int slot) const { return planeBase_ + slot; }

    static constexpr int kPlaneCount = static_cast<int>(kPowerPlaneLayers.size());

private:
    static bool shareNet(const std::vector<int>& a, const std::vector<int>& b);

    std::vector<int> parent_;
    std::vector<std::vector<int>> nets_;
    int planeBase_ = 0;
};

// Ties each hole a plane joins (PlaneJoins, the films' rule) to that plane; a tie that brings
// two nets together is a short at the thermal pad that makes it.
void JoinThroughPlanes(const BoardCopper& copper, Conductors& conductors, std::vector<DrcFinding>& findings);
