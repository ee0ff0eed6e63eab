#pragma once
// The package a placed part is given in Edit Part ("User"): its label ends in "!" and the
// package's name, which may name its catalogue too ("STANDARD\0805").

#include "schemora/core/draw_object.h"

#include <optional>
#include <string_view>

// The part's own package, or nothing when it takes its symbol's.
std::optional<std::string_view> UserPackageOf(const DrawObject& part);
