#pragma once
// A power plane as it is made: copper over the whole board inside its outline, kept back from
// the edge. Every hole of the drill files goes through every plane: a hole drilled through the
// board that a thermal pad of the plane stands on joins the plane through a thermal relief (a
// ring of copper round the hole, a gap round the ring and four spokes across it); every other
// hole passes through a clearance. The plane's film, the count of what copper joins (the rats
// nest, the batch router) and the design-rule check take what a plane joins from here alone.

#include "tracelyn/copper/layer_artwork.h"

#include <array>
#include <cstdint>
#include <vector>

// VCC, Ground and Power 1 to Power 4.
inline constexpr std::array<int, 6> kPowerPlaneLayers = {22, 23, 26, 27, 28, 29};

// Plane copper keeps this far from the copper round a hole it does not join, and from the
// board's edge (board units).
inline constexpr int32_t kPlaneHoleClearance = 100;
inline constexpr int32_t kPlaneEdgeClearance = 200;
// A thermal relief: a ring at least this wide round the hole, a gap of at least this much round
// the ring (or as far as the thermal pad reaches), spokes of this width across the gap.
inline constexpr int32_t kReliefRing = 50;
inline constexpr int32_t kReliefGap = 100;
inline constexpr int32_t kReliefSpoke = 150;

// A thermal pad on a plane: its board object, centre and larger size.
struct PlaneThermal {
    int object = 0;
    int32_t x = 0, y = 0, size = 0;
};

struct PlaneHole {
    DrillHit hit;
    bool joined = false;
    PlaneThermal thermal;   // a joined hole: the thermal pad that stands on it
};

// Every drilled hole with whether `plane` joins it: a hole drilled through (not a layer-pair
// via) whose copper holds the centre of a thermal pad on the plane.
std::vector<PlaneHole> PlaneHoles(int plane);

// The holes the planes join, each with its plane and the thermal pad that joins it.
struct PlaneJoin {
    ArtworkSource source;
    int plane = 0;
    PlaneThermal thermal;
};
std::vector<PlaneJoin> PlaneJoins();

// The plane film's own copper, drawn after the objects on the plane's layer: the board inside
// its outline as one region; a clearance cut round each hole the plane joins, the ring and
// spokes of its relief laid again; a clearance cut round every other hole and along the edge.
// The sink ends dark.
void WalkPlaneArtwork(int plane, ArtworkSink& sink);
