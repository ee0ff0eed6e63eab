#pragma once
// Which pins of the placed parts the board's copper joins, by the rule the films are read with:
// copper joins on its own layer only, and layers join only through a hole. Traces and arcs (by
// their chord) join what they touch on their copper layer, a pad wherever they reach its copper
// (a trace end anywhere inside it); pads drilled on all layers and through vias reach every
// copper layer, a layer-pair via its own layer and the one above, other pads their own layer
// (a free pad on all layers without a hole is copper on each layer, joining none to another);
// a thermal pad joins the through copper under it to its plane, and each plane is one
// conductor. The rats nest leaves out, and the batch router counts as routed, every connection
// that copper already makes, so that reading a netlist again over a routed board never doubles
// its copper; the net tracer, Utilities > Netlist and Compare Nets read the board's nets here.

#include "tracelyn/copper/copper_pads.h"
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

    // The conductor of store record `slot` when it is a trace or arc on a copper layer, else -1.
    int traceConductor(int slot) const;
    // Whether record `slot`, a copper trace or arc or a free pad or via, is copper of the
    // conductor (a free pad without a hole on any of its layers).
    bool isPartOf(int slot, int conductor) const;

    // A pad of a placed part: its pin name as FormatPinName gives it ("R1-2") and its conductor.
    struct PinCopper {
        std::string pin;
        int conductor = 0;
    };
    // Every pad of every placed part, in store order.
    std::vector<PinCopper> partPins() const;

private:
    int node(std::string_view pin) const;
    int root(int n) const;
    void join(int a, int b);

    std::vector<CopperPad> pads_;
    mutable std::vector<int> parent_;
    int traceBase_ = 0;
    int planeBase_ = 0;
    std::unordered_map<std::string, int> pinNodes_;
    std::unordered_multimap<int, int> freePadNodes_;   // store slot -> its pad nodes
};

// Marks every connection of the loaded netlist that the copper already makes as routed (route
// state 0 with no objects of its own, so no pass rips it up or routes it) and counts it in its
// net; returns how many.
int MarkCopperJoinedConnections();
