#pragma once
// Which pins of the placed parts the board's copper already joins. Traces and arcs (by their
// chord) join what they touch on their copper layer; through pads and through vias reach every
// copper layer, layer-pair vias their pair, other pads their own layer; a thermal pad joins the
// through copper under it to its plane, and each plane is one conductor. The rats nest leaves
// out, and the batch router counts as routed, every connection that copper already makes, so
// that reading a netlist again over a routed board never doubles its copper.

#include "tracelyn/core/netlist_tables.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CopperJoins {
public:
    // The copper of the current store as it is now.
    CopperJoins();

    // Whether copper joins the connection's two pins (found by their names, "r1-2" in any
    // case); false when either pin has no pad on the board.
    bool joins(const NetConnection& c) const;
    // Whether copper takes the pin to the plane layer (22, 23, 26 to 29).
    bool reachesPlane(std::string_view pin, int planeLayer) const;

private:
    int node(std::string_view pin) const;
    int root(int n) const;
    void join(int a, int b);

    mutable std::vector<int> parent_;
    int planeBase_ = 0;
    std::unordered_map<std::string, int> pinNodes_;
};

// Marks every connection of the loaded netlist that the copper already makes as routed (route
// state 0 with no objects of its own, so no pass rips it up or routes it) and counts it in its
// net; returns how many.
int MarkCopperJoinedConnections();
