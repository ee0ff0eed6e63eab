#pragma once
// Moving many objects at once (snapping to the grid) without changing what is connected: the
// wires, pin leads, junction dots and net names that touch before the move still touch after
// it, and nothing comes to touch that did not.

#include "schemora/core/draw_object.h"
#include "schemora/core/segment_contact.h"

#include <array>
#include <span>
#include <vector>

using DrawObjectWords = std::array<int32_t, kDrawObjectWords>;

// proposed[i] holds object i's words after the move (index 0 unused), moves[i] whether object i
// is to take them. Clears moves[i] for every object that has to stay where it is so that the
// rest can move: a part with a pin that would leave its wire stays, and so does that wire.
void KeepContactsOfMoves(std::span<const DrawObjectWords> proposed, std::vector<char>& moves);
// Whether the netlister joins o to the wire: a wire or pin lead of o touching it, a junction dot
// near it, or a net name (a text, or a ground or supply symbol's origin) on it.
bool TouchesWire(const DrawObject& o, const Segment& wire);
