/*
 * Turns the body of a Gerber aperture macro into statements and, given one aperture's parameters,
 * works out the box its exposed primitives cover about the macro's origin. ParseGerberMacro splits
 * the body at '*', drops comment primitives and all whitespace, and caps the number and length of
 * statements. EvaluateGerberMacro then runs the statements in order, setting $n variables and
 * evaluating each comma field through Expression; each primitive becomes a Piece, already rotated,
 * and shapeOf unites the exposed pieces' bounds and tells whether the result is one round shape or
 * exactly one plain one.
 */
#include "tracelyn/output/gerber_macros.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>

namespace {

constexpr size_t kMaxStatements = 10000;
constexpr size_t kMaxStatementChars = 16384;
// Bound on nested brackets and unary signs in one expression, so a chain such as "((((" ends in a
// failed read instead of ever deeper recursion.
constexpr int kMaxNesting = 32;
// Highest $n a macro may read or set; parameters past the 9999th get no variable.
constexpr int kMaxVariable = 9999;

struct Point {
    double x, y;
};

// Arithmetic of macro expressions: + - x / with brackets, numbers and $n variables.
class Expression {
public:
    // Keeps a reference to the variable map, which must outlive the Expression; every use in this
    // file builds one and reads value() on the spot.
    Expression(std::string_view text, const std::map<int, double>& variables) : text_(text), variables_(variables) {}

    std::optional<double> value()
    {
        const std::optional<double> v = sum(0);
        // The whole text must be consumed, so "1+2)" fails at the ')', as does any result that
        // overflowed to infinity.
        if (!v || at_ != text_.size() || !std::isfinite(*v))
            return std::nullopt;
        return v;
    }

private:
    // Lowest precedence, taken left to right: "3-1-1" is (3-1)-1 = 1.
    std::optional<double> sum(int depth)
    {
        std::optional<double> v = product(depth);
        while (v && at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
            const char op = text_[at_++];
            const std::optional<double> r = product(depth);
            if (!r)
                return std::nullopt;
            v = op == '+' ? *v + *r : *v - *r;
        }
        return v;
    }

    std::optional<double> product(int depth)
    {
        std::optional<double> v = factor(depth);
        // 'x' and 'X' multiply; "$1x2+0.5" with $1 = 0.03 gives 0.06 here and 0.56 in sum. A
        // division by zero fails the whole expression instead of giving infinity.
        while (v && at_ < text_.size() && (text_[at_] == 'x' || text_[at_] == 'X' || text_[at_] == '/')) {
            const char op = text_[at_++];
            const std::optional<double> r = factor(depth);
            if (!r)
                return std::nullopt;
            v = op == '/' ? (*r == 0 ? std::optional<double>() : *v / *r) : *v * *r;
        }
        return v;
    }

    std::optional<double> factor(int depth)
    {
        // Only unary signs and brackets raise the depth, so "--5" reads 5 at depth 2; past
        // kMaxNesting levels the read fails.
        if (depth > kMaxNesting || at_ >= text_.size())
            return std::nullopt;
        const char c = text_[at_];
        if (c == '+' || c == '-') {
            ++at_;
            const std::optional<double> v = factor(depth + 1);
            return v && c == '-' ? std::optional<double>(-*v) : v;
        }
        if (c == '(') {
            ++at_;
            const std::optional<double> v = sum(depth + 1);
            if (!v || at_ >= text_.size() || text_[at_] != ')')
                return std::nullopt;
            ++at_;
            return v;
        }
        if (c == '$') {
            ++at_;
            const std::optional<int> n = index();
            if (!n)
                return std::nullopt;
            const auto found = variables_.find(*n);
            return found != variables_.end() ? found->second : 0.0;   // an unset variable reads 0
        }
        return number();
    }

    std::optional<int> index()
    {
        const size_t start = at_;
        int n = 0;
        // The loop stops once n passes kMaxVariable, so n stays at most 99999 and "$12345" fails
        // instead of overflowing; "$" with no digits fails as well.
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) && n <= kMaxVariable)
            n = n * 10 + (text_[at_++] - '0');
        if (at_ == start || n > kMaxVariable)
            return std::nullopt;
        return n;
    }

    std::optional<double> number()
    {
        const size_t start = at_;
        double v = 0;
        // Digits only, with no sign or exponent: "5." reads 5, ".25" reads 0.25 and a lone "."
        // fails; a very long digit string may grow to infinity, which value() rejects.
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
            v = v * 10 + (text_[at_++] - '0');
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            for (double scale = 0.1; at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])); scale /= 10)
                v += (text_[at_++] - '0') * scale;
        }
        if (at_ == start || (at_ == start + 1 && text_[start] == '.'))
            return std::nullopt;
        return v;
    }

    std::string_view text_;
    const std::map<int, double>& variables_;
    size_t at_ = 0;
};

// One exposed primitive: its outline points (or a circle) about the macro's origin.
struct Piece {
    std::vector<Point> corners;   // a polygon's corners, or what sticks out of a round piece
    Point centre{};
    double radius = 0;
    bool round = false;           // a circle, or a shape about one centre that its circle covers
    bool plain = false;           // a circle, or a rectangle square to the axes
};

Point rotated(Point p, double degrees)
{
    // Turns the point counter-clockwise about the macro's origin, not the primitive's centre: (1,
    // 0) at 90 degrees becomes about (0, 1).
    const double a = degrees * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// True for 0, 90, -180, 270 and the like; any other angle, even one off by rounding, counts as
// turned.
bool squareToAxes(double degrees) { return std::fmod(std::fabs(degrees), 90.0) == 0.0; }

Piece rectangle(Point a, Point b, Point c, Point d, double degrees)
{
    Piece piece;
    piece.corners = {rotated(a, degrees), rotated(b, degrees), rotated(c, degrees), rotated(d, degrees)};
    // Each corner is rotated on its own, so the outline is true at any angle; plain only when the
    // angle keeps the sides on the axes.
    piece.plain = squareToAxes(degrees);
    return piece;
}

Piece roundAbout(double cx, double cy, double radius, double degrees, bool plain)
{
    Piece piece;
    piece.centre = rotated({cx, cy}, degrees);
    // A negative diameter still gives a circle of its size.
    piece.radius = std::fabs(radius);
    piece.round = true;
    piece.plain = plain;
    return piece;
}

// The primitive's piece from its parameters (exposure first, except for moiré and thermal);
// the rotation, when given, is the last one the primitive takes.
std::optional<Piece> pieceOf(int code, const std::vector<double>& p, std::string& error)
{
    const auto need = [&](size_t n) {
        if (p.size() >= n)
            return true;
        // The reason is returned to the caller through error, which then gives up the whole macro.
        error = "primitive " + std::to_string(code) + " lacks parameters";
        return false;
    };
    // An omitted rotation reads 0 degrees.
    const auto rotation = [&](size_t at) { return p.size() > at ? p[at] : 0.0; };
    switch (code) {
    case 1:
        if (!need(4))
            return std::nullopt;
        // Circle: exposure, diameter, centre x and y, rotation at index 4.
        return roundAbout(p[2], p[3], p[1] / 2, rotation(4), true);
    case 2:
    case 20: {
        if (!need(6))
            return std::nullopt;
        // Vector line (20, and 2 read the same): exposure, width, start, end, rotation at index 6.
        const Point s{p[2], p[3]}, e{p[4], p[5]};
        const double length = std::hypot(e.x - s.x, e.y - s.y);
        const double half = std::fabs(p[1]) / 2;
        Point n{0, half};
        // n is half the width, perpendicular to the line: from (0, 0) to (2, 0) with width 0.2 it
        // is (0, 0.1), giving corners (0, 0.1), (0, -0.1), (2, -0.1) and (2, 0.1). A zero-length
        // line takes n straight up, so its corners fold into a vertical segment.
        if (length > 0)
            n = {-(e.y - s.y) / length * half, (e.x - s.x) / length * half};
        Piece piece = rectangle({s.x + n.x, s.y + n.y}, {s.x - n.x, s.y - n.y}, {e.x - n.x, e.y - n.y},
                                {e.x + n.x, e.y + n.y}, rotation(6));
        // Only a horizontal or vertical line at a square angle stays an exact rectangle.
        piece.plain = piece.plain && (s.x == e.x || s.y == e.y);
        return piece;
    }
    case 21: {
        if (!need(5))
            return std::nullopt;
        // Centre line: exposure, width, height, centre, rotation at index 5; w and h are half
        // sizes.
        const double w = std::fabs(p[1]) / 2, h = std::fabs(p[2]) / 2;
        return rectangle({p[3] - w, p[4] - h}, {p[3] + w, p[4] - h}, {p[3] + w, p[4] + h}, {p[3] - w, p[4] + h},
                         rotation(5));
    }
    case 22: {
        if (!need(5))
            return std::nullopt;
        // Lower-left line: the same parameters, but (p[3], p[4]) is a corner, so the others lie
        // whole sizes away.
        const double w = std::fabs(p[1]), h = std::fabs(p[2]);
        return rectangle({p[3], p[4]}, {p[3] + w, p[4]}, {p[3] + w, p[4] + h}, {p[3], p[4] + h}, rotation(5));
    }
    case 4: {
        // Outline: p[1] counts the vertices after the start point. Testing it against the
        // parameter count before the size_t cast keeps a NaN, negative or huge count from becoming
        // a size; with 1 vertex there are 2 points and the rotation sits at index 6.
        if (!need(2) || !(p[1] >= 1) || p[1] > static_cast<double>(p.size())) {
            error = "primitive 4 has a wrong number of points";
            return std::nullopt;
        }
        // A fractional count is cut: 3.7 reads as 3 vertices, so 4 points.
        const size_t points = static_cast<size_t>(p[1]) + 1;
        if (!need(2 + 2 * points))
            return std::nullopt;
        // An outline piece is neither round nor plain, even when its sides lie on the axes.
        Piece piece;
        for (size_t k = 0; k < points; ++k)
            piece.corners.push_back(rotated({p[2 + 2 * k], p[3 + 2 * k]}, rotation(2 + 2 * points)));
        return piece;
    }
    case 5:
        if (!need(5))
            return std::nullopt;
        // Polygon: exposure, vertex count, centre, diameter, rotation at index 5; it is kept as
        // the circle through its vertices, which covers it for any vertex count, so it is round
        // but not plain.
        return roundAbout(p[2], p[3], p[4] / 2, rotation(5), false);
    case 6: {
        if (!need(8))
            return std::nullopt;
        // The rings, and the crosshair's two bars across them.
        Piece piece = roundAbout(p[0], p[1], p[2] / 2, rotation(8), false);
        // Moiré has no exposure: centre, outer diameter, ring thickness, gap, ring count,
        // crosshair thickness at 6 and length at 7, rotation at 8. The outer ring gives the
        // circle, and the eight ends of the two bars are kept as corners because bars longer than
        // the diameter stick out.
        const double length = std::fabs(p[7]) / 2, thickness = std::fabs(p[6]) / 2;
        for (const Point& c : {Point{length, thickness}, Point{length, -thickness}, Point{-length, thickness},
                               Point{-length, -thickness}, Point{thickness, length}, Point{-thickness, length},
                               Point{thickness, -length}, Point{-thickness, -length}})
            piece.corners.push_back(rotated({p[0] + c.x, p[1] + c.y}, rotation(8)));
        return piece;
    }
    case 7:
        if (!need(5))
            return std::nullopt;
        // Thermal: centre, outer diameter, inner diameter, gap, rotation at index 5; its outer
        // circle covers it.
        return roundAbout(p[0], p[1], p[2] / 2, rotation(5), false);
    default:
        // Codes without a case, such as 3, fail the macro with this reason.
        error = "primitive " + std::to_string(code) + " does not exist";
        return std::nullopt;
    }
}

// Moiré and thermal carry no exposure parameter and always expose; for the others a first
// parameter of 0 clears instead of drawing.
bool exposes(int code, const std::vector<double>& p) { return code == 6 || code == 7 || p.empty() || p[0] != 0; }

std::vector<std::string_view> splitAt(std::string_view s, char c)
{
    // Always gives at least one part and keeps empty ones: "1,,2" gives "1", "" and "2", and ""
    // gives one empty part.
    std::vector<std::string_view> parts;
    size_t at = 0;
    while (true) {
        const size_t next = s.find(c, at);
        parts.push_back(s.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos)
            return parts;
        at = next + 1;
    }
}

void join(MacroShape& shape, double x1, double y1, double x2, double y2)
{
    // The first bounds set the box and clear empty; later ones only widen it, so the box is the
    // union of all joined bounds. round and exact are set by shapeOf afterwards.
    if (shape.empty) {
        shape = {false, x1, y1, x2, y2, false, false};
        return;
    }
    shape.left = std::min(shape.left, x1);
    shape.bottom = std::min(shape.bottom, y1);
    shape.right = std::max(shape.right, x2);
    shape.top = std::max(shape.top, y2);
}

MacroShape shapeOf(const std::vector<Piece>& pieces, bool anyClear)
{
    MacroShape shape;
    bool round = true;
    for (const Piece& piece : pieces) {
        // A round piece adds its circle's square, and its corners (a moiré's bar ends) add their
        // points as well.
        if (piece.round)
            join(shape, piece.centre.x - piece.radius, piece.centre.y - piece.radius, piece.centre.x + piece.radius,
                 piece.centre.y + piece.radius);
        for (const Point& c : piece.corners)
            join(shape, c.x, c.y, c.x, c.y);
        const Piece& first = pieces.front();
        // round holds only while each exposed piece is round and centred, within 1e-9, on the
        // first piece's centre: circles of radii 1 and 2 about (0, 0) stay round, two circles side
        // by side do not.
        round = round && piece.round && std::fabs(piece.centre.x - first.centre.x) < 1e-9 &&
                std::fabs(piece.centre.y - first.centre.y) < 1e-9;
    }
    shape.round = round && !pieces.empty();
    // Clearing primitives add nothing to the box, so with any of them the box covers more than is
    // drawn and is not exact; several exposed pieces are not exact either. With no exposed piece
    // nothing is joined and the shape stays as MacroShape begins.
    shape.exact = pieces.size() == 1 && !anyClear && pieces.front().plain;
    return shape;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<GerberMacro> ParseGerberMacro(std::string_view primitives, std::string& error)
{
    GerberMacro macro;
    // Each primitive ends in '*', so the text after the last one is empty and dropped below.
    for (std::string_view statement : splitAt(primitives, '*')) {
        statement = trimmed(statement);
        if (statement.empty())
            continue;
        // A comment primitive's text may hold anything, commas included.
        if (statement[0] == '0' && (statement.size() == 1 || !std::isdigit(static_cast<unsigned char>(statement[1])))
            && (statement.size() == 1 || statement[1] != '.'))
            continue;
        // A statement of "0" or "0" followed by anything but a digit or '.' is a comment and was
        // skipped above, while "0.5" and "01" are kept as expressions. The limits count kept
        // statements only, and length before whitespace is removed.
        if (statement.size() > kMaxStatementChars || macro.statements.size() >= kMaxStatements) {
            error = "the macro is too long";
            return std::nullopt;
        }
        // All whitespace goes, inside too: "1, 1, 0.5, 0, 0" is stored as "1,1,0.5,0,0", so
        // evaluation splits at commas without skipping spaces.
        std::string kept;
        for (const char c : statement)
            if (!std::isspace(static_cast<unsigned char>(c)))
                kept += c;
        macro.statements.push_back(std::move(kept));
    }
    // Only the two limits fail a parse; a wrong primitive or expression is reported by
    // EvaluateGerberMacro.
    return macro;
}

std::optional<MacroShape> EvaluateGerberMacro(const GerberMacro& macro, std::span<const double> parameters,
                                              std::string& error)
{
    std::map<int, double> variables;
    // Parameters become $1, $2 and so on in order: 0.5 and 0.2 set $1 = 0.5 and $2 = 0.2.
    for (size_t k = 0; k < parameters.size() && k < static_cast<size_t>(kMaxVariable); ++k)
        variables[static_cast<int>(k) + 1] = parameters[k];
    std::vector<Piece> pieces;
    bool anyClear = false;
    for (const std::string& statement : macro.statements) {
        // A '$' statement assigns: "$3=$1x2" with $1 = 0.05 sets $3 to 0.1 for every later
        // statement, overriding a parameter of the same number.
        if (statement[0] == '$') {
            const size_t equals = statement.find('=');
            const std::string_view name = std::string_view(statement).substr(1, equals == std::string::npos ? 0 : equals - 1);
            int n = 0;
            for (const char c : name)
                n = std::isdigit(static_cast<unsigned char>(c)) && n <= kMaxVariable ? n * 10 + (c - '0') : -1;
            const std::optional<double> v = equals == std::string::npos || name.empty() || n < 1 || n > kMaxVariable
                ? std::nullopt
                : Expression(std::string_view(statement).substr(equals + 1), variables).value();
            if (!v) {
                error = "variable definition \"" + statement.substr(0, 40) + "\" not understood";
                return std::nullopt;
            }
            variables[n] = *v;
            continue;
        }
        const std::vector<std::string_view> fields = splitAt(statement, ',');
        // fields[0] always exists; the code is itself an expression, so "$4" may choose the
        // primitive, but it must come out a whole number from 0 to 99.
        const std::optional<double> code = Expression(fields[0], variables).value();
        if (!code || *code != std::floor(*code) || *code < 0 || *code > 99) {
            error = "primitive \"" + statement.substr(0, 40) + "\" not understood";
            return std::nullopt;
        }
        std::vector<double> values;
        for (size_t k = 1; k < fields.size(); ++k) {
            // Each parameter field must evaluate, so an empty field as in "1,,0.5" fails the
            // macro.
            const std::optional<double> v = Expression(fields[k], variables).value();
            if (!v) {
                error = "expression \"" + std::string(fields[k].substr(0, 40)) + "\" not understood";
                return std::nullopt;
            }
            values.push_back(*v);
        }
        const int primitive = static_cast<int>(*code);
        const std::optional<Piece> piece = pieceOf(primitive, values, error);
        if (!piece)
            return std::nullopt;
        // A clearing primitive is still built, so its parameters are checked, but it only marks
        // the shape inexact.
        if (exposes(primitive, values))
            pieces.push_back(*piece);
        else
            anyClear = true;
    }
    return shapeOf(pieces, anyClear);
}
