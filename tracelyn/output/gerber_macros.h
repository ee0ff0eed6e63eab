#pragma once
// Aperture macros of a Gerber file: the primitives are kept as written and evaluated when an
// aperture definition gives the macro its parameters. A board pad has one of a few plain
// shapes, so what the evaluation yields is the box the exposed primitives cover and whether one
// pad shape draws them exactly.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct GerberMacro {
    std::vector<std::string> statements;   // primitives and variable definitions, blanks removed
};

struct MacroShape {
    bool empty = true;      // nothing is exposed
    double left = 0, bottom = 0, right = 0, top = 0;   // file units about the flash point
    bool round = false;     // only round primitives about one centre: a round pad covers it best
    bool exact = false;     // the round or rectangular pad of this box is the macro's own shape
};

// Splits the body of an %AM command after its name into statements. Nothing when a statement
// is too long or there are too many.
std::optional<GerberMacro> ParseGerberMacro(std::string_view primitives, std::string& error);

// Evaluates the macro with the aperture's parameters ($1, $2, ...). Nothing, and the reason in
// `error`, when a primitive is unknown, lacks parameters or an expression cannot be read.
std::optional<MacroShape> EvaluateGerberMacro(const GerberMacro& macro, std::span<const double> parameters,
                                              std::string& error);
