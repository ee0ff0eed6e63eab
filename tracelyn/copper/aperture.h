#pragma once
// The shape and size of a flash: what layer artwork puts on film for a pad or a via, and
// what the photoplotter's aperture table (tracelyn/output/gerber_primitives.h) keeps.

#include <cstdint>

// Aperture shapes, numbered as the imported D-code types are.
enum ApertureShape : int32_t {
    kApertureRound = 0,
    kApertureOval = 1,
    kApertureRectangle = 3,
};

struct Aperture {
    int32_t shape = kApertureRound;
    int32_t x = 0;      // diameter or width, board units
    int32_t y = 0;      // height (the diameter again for round apertures)
};
