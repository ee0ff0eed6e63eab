// The Gerber reader: extended Gerber text into the imported D-code table and board objects of
// one layer, every number, aperture and count checked, a refusal naming its line.
#include "tracelyn/output/gerber_import.h"

#include "tracelyn/core/board_store.h"
#include "tracelyn/output/gerber_macros.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numbers>
#include <optional>
#include <set>

namespace {

constexpr size_t kMaxBlockChars = 65536;
constexpr int kMaxDcodeNumber = 999999;
// More digits than any format states are still read at the format's decimal point; beyond
// this a number is no coordinate.
constexpr int kMaxCoordinateDigits = 18;
constexpr double kMaxFileUnits = 1e15;           // board units a coordinate may reach
// Objects reaching beyond this are too far out to be moved onto any board; what lies within
// moves without its words overflowing.
constexpr int64_t kMaxHeldUnits = 500000000;
constexpr double kMaxApertureInches = 10.0;
// A board polygon counts its vertices in a 16-bit word.
constexpr size_t kMaxRegionVertices = INT16_MAX;
constexpr size_t kMaxNamedRegions = 5;
constexpr size_t kMaxMacroNameChars = 127;
constexpr size_t kMaxNamedIgnored = 20;
constexpr int kArcSteps = 16;

struct Failure {
    std::string message;
};

bool held(int64_t v) { return v >= -kMaxHeldUnits && v <= kMaxHeldUnits; }

// The aperture as the reader draws with it.
struct ReaderAperture {
    int index = 0;            // record in the imported table
    int32_t type = kDcodeRound;
    double x = 0, y = 0;      // inches
    double offsetX = 0, offsetY = 0;   // the pad's centre from the flash point, inches, y up
    bool approximated = false;         // a flash draws a covering pad, not the aperture's shape
    bool empty = false;                // a macro that exposes nothing
};

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == '\r' || s.front() == '\n' || s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A decimal number as a parameter holds it; nothing when it is not one.
std::optional<double> decimal(std::string_view s)
{
    if (s.empty() || s.size() > 30)
        return std::nullopt;
    const std::string copy(s);
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

class GerberReader {
public:
    GerberReader(std::string_view text, int layer) : text_(text), layer_(layer) {}

    GerberImport run()
    {
        GerberImport result;
        try {
            parse();
            result.ok = true;
            result.dcodes = std::move(dcodes_);
            result.objects = std::move(objects_);
            result.approximatedFlashes = approximated_;
            result.leftOut = leftOut_;
            result.tooWide = tooWide_;
            result.beyondStore = beyondStore_;
            result.arcTraces = arcTraces_;
            result.largeRegions = std::move(largeRegions_);
            result.regionsTooLarge = regionsTooLarge_;
        } catch (const Failure& f) {
            result.error = f.message;
            for (BoardObject& o : objects_)
                FreeObjectData(o);
            objects_.clear();
        }
        result.ignored = std::move(ignored_);
        result.ignoredMore = ignoredMore_;
        return result;
    }

private:
    // Every refusal names the line of the command it stopped at.
    [[noreturn]] void fail(std::string message) const
    {
        throw Failure{std::move(message) + " (line " + std::to_string(lineOfBlock()) + ")"};
    }

    // Counted on from the last block asked about: blocks only move forward.
    size_t lineOfBlock() const
    {
        if (blockAt_ < countedTo_) {
            countedTo_ = 0;
            linesBefore_ = 0;
        }
        linesBefore_ += static_cast<size_t>(std::count(text_.begin() + static_cast<ptrdiff_t>(countedTo_),
                                                       text_.begin() + static_cast<ptrdiff_t>(blockAt_), '\n'));
        countedTo_ = blockAt_;
        return 1 + linesBefore_;
    }

    void parse()
    {
        size_t at = 0;
        while (at < text_.size() && !ended_) {
            const char c = text_[at];
            if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
                ++at;
                continue;
            }
            blockAt_ = at;
            if (c == '%') {
                const size_t close = text_.find('%', at + 1);
                if (close == std::string_view::npos)
                    fail("The Gerber file ends inside a command");
                if (close - at > kMaxBlockChars)
                    fail("A Gerber command is too long");
                extended(withoutLineEnds(text_.substr(at + 1, close - at - 1)));
                at = close + 1;
                continue;
            }
            const size_t star = text_.find('*', at);
            if (star == std::string_view::npos)
                fail("The Gerber file ends inside a command");
            if (star - at > kMaxBlockChars)
                fail("A Gerber command is too long");
            dataBlock(withoutLineEnds(text_.substr(at, star - at)));
            at = star + 1;
        }
        if (regionOpen_)
            fail("The Gerber file ends inside a region");
        if (!blocks_.empty())
            fail("The Gerber file ends inside an aperture block");
    }

    // Line ends carry no meaning in Gerber: writers break long blocks, even between a code and
    // its coordinates. The block as if written on one line (a view of the file when it was).
    std::string_view withoutLineEnds(std::string_view block)
    {
        if (block.find_first_of("\r\n") == std::string_view::npos)
            return block;
        joined_.clear();
        for (const char c : block)
            if (c != '\r' && c != '\n')
                joined_ += c;
        return joined_;
    }

    // A command read past: named once in the summary of the import.
    void ignore(std::string_view command)
    {
        const std::string name(command.substr(0, 40));
        if (std::find(ignored_.begin(), ignored_.end(), name) != ignored_.end() || seenMore_.count(name) != 0)
            return;
        if (ignored_.size() < kMaxNamedIgnored) {
            ignored_.push_back(name);
        } else if (seenMore_.size() < 10000) {
            seenMore_.insert(name);
            ++ignoredMore_;
        }
    }

    // ---- extended commands: %...% ----

    void extended(std::string_view body)
    {
        // An aperture macro's primitives follow its name in the same command.
        if (trim(body).substr(0, 2) == "AM") {
            macro(trim(body).substr(2));
            return;
        }
        size_t at = 0;
        while (at < body.size()) {
            const size_t star = body.find('*', at);
            const std::string_view block = trim(body.substr(at, star == std::string_view::npos ? body.size() - at : star - at));
            if (!block.empty())
                parameter(block);
            if (star == std::string_view::npos)
                break;
            at = star + 1;
        }
    }

    void parameter(std::string_view p)
    {
        const std::string_view code = p.substr(0, 2);
        const std::string_view value = p.substr(std::min<size_t>(2, p.size()));
        if (code == "FS")
            format(value);
        else if (code == "MO")
            units(value);
        else if (code == "AD")
            apertureDefinition(value);
        else if (code == "AB")
            apertureBlock(value);
        else if (code == "TF" || code == "TA" || code == "TD" || code == "TO" || code == "IN" || code == "LN")
            return;   // attributes and names change nothing drawn
        else if (!changesNothing(code, value))
            ignore(p);
    }

    // Commands this reader does not carry out, in the forms that change nothing anyway.
    static bool changesNothing(std::string_view code, std::string_view value)
    {
        if (code == "LP")
            return value == "D";
        if (code == "IP")
            return value == "POS";
        if (code == "OF" || code == "MI" || code == "IO")
            return factorsAre(value, 0.0);
        if (code == "SF")
            return factorsAre(value, 1.0);
        if (code == "SR")
            return value.empty() || stepAndRepeatOnce(value);
        if (code == "IR" || code == "LR")
            return decimal(value) == 0.0;
        if (code == "LS")
            return decimal(value) == 1.0;
        if (code == "LM")
            return value == "N";
        if (code == "AS")
            return value == "AXBY";
        return false;
    }

    // "A<number>B<number>", either part may be left out: whether every number given is `n`.
    static bool factorsAre(std::string_view value, double n)
    {
        while (!value.empty()) {
            if (value[0] != 'A' && value[0] != 'B')
                return false;
            size_t end = 1;
            while (end < value.size() && value[end] != 'A' && value[end] != 'B')
                ++end;
            if (decimal(value.substr(1, end - 1)) != n)
                return false;
            value.remove_prefix(end);
        }
        return true;
    }

    // "X1Y1" with any step: one copy, drawn where it stands.
    static bool stepAndRepeatOnce(std::string_view value)
    {
        const size_t y = value.find('Y'), i = value.find('I');
        if (value.empty() || value[0] != 'X' || y == std::string_view::npos)
            return false;
        return decimal(value.substr(1, y - 1)) == 1.0 &&
               decimal(value.substr(y + 1, (i == std::string_view::npos ? value.size() : i) - y - 1)) == 1.0;
    }

    // [L|T|D][A|I][Nn][Gn]XidYid[Dn][Mn]: the zero mode and the notation may be left out.
    void format(std::string_view f)
    {
        const std::string shown = "%FS" + std::string(f.substr(0, 30)) + "%";
        size_t at = 0;
        leadingOmitted_ = true;
        if (at < f.size() && (f[at] == 'L' || f[at] == 'T' || f[at] == 'D'))
            leadingOmitted_ = f[at++] != 'T';
        incremental_ = false;
        if (at < f.size() && (f[at] == 'A' || f[at] == 'I'))
            incremental_ = f[at++] == 'I';
        const auto skipDigitField = [&](char letter) {
            if (at + 1 < f.size() && f[at] == letter && std::isdigit(static_cast<unsigned char>(f[at + 1])))
                at += 2;
        };
        skipDigitField('N');
        skipDigitField('G');
        const auto axis = [&](char letter, int& whole, int& decimals) {
            if (at + 2 >= f.size() + 0 || f[at] != letter)
                fail("Gerber format statement not understood: " + shown + ": no " + std::string(1, letter) + " format");
            const auto digit = [&](char c) {
                if (c < '0' || c > '7')
                    fail("Gerber format statement not understood: " + shown + ": digit counts run from 0 to 7");
                return c - '0';
            };
            whole = digit(f[at + 1]);
            decimals = digit(f[at + 2]);
            at += 3;
        };
        int xWhole = 0, xDecimals = 0, yWhole = 0, yDecimals = 0;
        axis('X', xWhole, xDecimals);
        axis('Y', yWhole, yDecimals);
        skipDigitField('D');
        skipDigitField('M');
        if (at != f.size())
            fail("Gerber format statement not understood: " + shown);
        if (xWhole != yWhole || xDecimals != yDecimals)
            fail("Gerber format statement not understood: " + shown + ": X and Y formats differ");
        if (xWhole + xDecimals == 0)
            fail("Gerber format statement not understood: " + shown + ": no digits");
        intDigits_ = xWhole;
        decDigits_ = xDecimals;
        formatSet_ = true;
    }

    void units(std::string_view u)
    {
        if (u == "IN")
            millimetres_ = false;
        else if (u == "MM")
            millimetres_ = true;
        else
            fail("Gerber unit not understood: %MO" + std::string(u.substr(0, 20)) + "%");
    }

    void macro(std::string_view body)
    {
        const size_t star = body.find('*');
        const std::string_view name = trim(body.substr(0, star));
        if (name.empty())
            fail("Gerber aperture macro without a usable name: it has none");
        if (name.size() > kMaxMacroNameChars)
            fail("Gerber aperture macro without a usable name: it is longer than 127 characters");
        if (const std::string why = refusedNameCharacter(name); !why.empty())
            fail("Gerber aperture macro without a usable name: \"" + std::string(name.substr(0, 40)) + "\" " + why);
        std::string error;
        std::optional<GerberMacro> m =
            ParseGerberMacro(star == std::string_view::npos ? std::string_view() : body.substr(star + 1), error);
        if (!m)
            fail("Aperture macro \"" + std::string(name) + "\": " + error);
        macros_[std::string(name)] = std::move(*m);
    }

    // Writers name macros with more than the letters, digits and "_.$" of the name syntax
    // ("Rect-W1650000-H..."): any printable character is taken where nothing else can be
    // meant. Not a comma, which ends the name where an aperture uses it, nor a blank or a byte
    // outside printable ASCII, which readers take apart differently, nor a digit first, which
    // would be read on as the aperture's number. What a name cannot hold, said as the person
    // can find it in the file; empty when it holds nothing of that.
    static std::string refusedNameCharacter(std::string_view name)
    {
        if (std::isdigit(static_cast<unsigned char>(name[0])))
            return "begins with the digit '" + std::string(1, name[0]) + "', which an aperture would read as part of its number";
        for (const char c : name) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == ',')
                return "holds a comma, which ends the name where an aperture uses it";
            if (c == ' ' || c == '\t')
                return "holds a blank";
            if (byte < 0x21 || byte > 0x7e) {
                char code[8];
                std::snprintf(code, sizeof code, "%02X", byte);
                return std::string("holds the character of code ") + code + " (hexadecimal)";
            }
        }
        return {};
    }

    double inches(double v) const { return millimetres_ ? v / 25.4 : v; }

    // A size of a standard aperture, in inches.
    double size(double v, int number)
    {
        if (v < 0)
        {
            char shown[32];
            std::snprintf(shown, sizeof shown, "%g", v);
            fail("Aperture D" + std::to_string(number) + " has a negative size: " + shown);
        }
        if (inches(v) > kMaxApertureInches)
            fail("Aperture D" + std::to_string(number) + " is larger than 10 inches");
        return inches(v);
    }

    std::vector<double> parameters(std::string_view rest, int number)
    {
        std::vector<double> params;
        while (true) {
            const size_t x = rest.find('X');
            if (params.size() >= 100)
                fail("Too many aperture parameters for D" + std::to_string(number));
            const std::string_view text = trim(rest.substr(0, x));
            const std::optional<double> v = decimal(text);
            if (!v)
                fail("Aperture D" + std::to_string(number) + ": parameter \"" + std::string(text.substr(0, 20)) + "\" is no number");
            params.push_back(*v);
            if (x == std::string_view::npos)
                return params;
            rest = rest.substr(x + 1);
        }
    }

    // "D<number>" at the start of d; `at` is left after the number.
    int apertureNumber(std::string_view d, size_t& at, std::string_view command)
    {
        if (d.empty() || d[0] != 'D')
            fail("Aperture definition not understood: %" + std::string(command) + std::string(d.substr(0, 20)) + "%");
        at = 1;
        int64_t number = 0;
        while (at < d.size() && std::isdigit(static_cast<unsigned char>(d[at])) && at < 9)
            number = number * 10 + (d[at++] - '0');
        if (at == 1 || number < 10 || number > kMaxDcodeNumber)
            fail("Aperture number out of range: %" + std::string(command) + std::string(d.substr(0, 20)) + "%");
        return static_cast<int>(number);
    }

    void apertureDefinition(std::string_view d)
    {
        size_t at = 0;
        const int n = apertureNumber(d, at, "AD");
        const size_t comma = d.find(',', at);
        const std::string_view name = trim(d.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
        const std::vector<double> params =
            comma == std::string_view::npos ? std::vector<double>{} : parameters(d.substr(comma + 1), n);
        const auto count = [&](size_t low, size_t high) {
            if (params.size() < low || params.size() > high)
                fail("Wrong number of parameters for aperture D" + std::to_string(n) + ": " + std::to_string(params.size()));
        };
        ReaderAperture a;
        // The standard apertures may carry a hole: one diameter, or in older files its width
        // and height; the hole does not change the pad's outline.
        if (name == "C") {
            count(1, 3);
            a.type = kDcodeRound;
            a.x = a.y = size(params[0], n);
            for (size_t k = 1; k < params.size(); ++k)
                size(params[k], n);
        } else if (name == "R" || name == "O") {
            count(2, 4);
            a.type = name == "R" ? kDcodeRectangle : kDcodeOval;
            a.x = size(params[0], n);
            a.y = size(params[1], n);
            for (size_t k = 2; k < params.size(); ++k)
                size(params[k], n);
        } else if (name == "P") {
            // Diameter, vertices, then a rotation of either sense and the hole.
            count(2, 5);
            if (params[1] < 3 || params[1] > 12 || params[1] != std::floor(params[1]))
                fail("Wrong number of vertices for aperture D" + std::to_string(n));
            a.type = kDcodeRound;
            a.x = a.y = size(params[0], n);
            for (size_t k = 3; k < params.size(); ++k)
                size(params[k], n);
            a.approximated = true;
        } else if (const auto found = macros_.find(std::string(name)); found != macros_.end()) {
            a = macroAperture(found->second, params, n, name);
        } else {
            fail("Aperture D" + std::to_string(n) + " uses an undefined macro \"" + std::string(name.substr(0, 40)) + "\"");
        }
        defineAperture(n, a);
    }

    // Some writers repeat a definition word for word; only one that changes the aperture is
    // refused, since which of the two the draws mean cannot be told.
    void defineAperture(int n, ReaderAperture a)
    {
        if (const auto known = apertures_.find(n); known != apertures_.end()) {
            if (sameShape(known->second, a))
                return;
            fail("Aperture D" + std::to_string(n) + " is defined twice");
        }
        if (dcodes_.size() >= kMaxImportedDcodes)
            fail("Too many apertures in the Gerber file");
        ImportedDcode record;
        std::snprintf(record.name.data(), record.name.size(), "D%d", n);
        record.type = a.type;
        record.x = static_cast<float>(a.x);
        record.y = static_cast<float>(a.y);
        a.index = static_cast<int>(dcodes_.size());
        dcodes_.push_back(record);
        apertures_[n] = a;
    }

    static bool sameShape(const ReaderAperture& a, const ReaderAperture& b)
    {
        return a.type == b.type && a.x == b.x && a.y == b.y && a.offsetX == b.offsetX && a.offsetY == b.offsetY &&
               a.approximated == b.approximated && a.empty == b.empty;
    }

    // %ABD10*% ... %AB*%: what is drawn between becomes aperture D10, and its flashes are the
    // pads that cover it.
    void apertureBlock(std::string_view value)
    {
        if (!value.empty()) {
            size_t at = 0;
            const int n = apertureNumber(value, at, "AB");
            if (at != value.size())
                fail("Aperture block not understood: %AB" + std::string(value.substr(0, 20)) + "%");
            if (blocks_.size() >= 32)
                fail("Aperture blocks nested too deeply");
            blocks_.push_back({n, objects_.size(), approximated_, leftOut_, tooWide_});
            return;
        }
        if (blocks_.empty())
            fail("An aperture block ends that was not begun");
        const Block block = blocks_.back();
        blocks_.pop_back();
        bool any = false;
        int64_t left = 0, top = 0, right = 0, bottom = 0;
        for (size_t k = block.first; k < objects_.size(); ++k) {
            const auto [l, t, r, b] = boxOf(objects_[k]);
            left = any ? std::min(left, l) : l;
            top = any ? std::min(top, t) : t;
            right = any ? std::max(right, r) : r;
            bottom = any ? std::max(bottom, b) : b;
            any = true;
            FreeObjectData(objects_[k]);
        }
        objects_.resize(block.first);
        approximated_ = block.approximated;
        leftOut_ = block.leftOut;
        tooWide_ = block.tooWide;
        ReaderAperture a;
        a.empty = !any;
        a.type = any ? kDcodeRectangle : kDcodeDraw;
        a.approximated = true;
        a.x = static_cast<double>(right - left) / 10000.0;
        a.y = static_cast<double>(bottom - top) / 10000.0;
        a.offsetX = static_cast<double>(left + right) / 20000.0;
        a.offsetY = -static_cast<double>(top + bottom) / 20000.0;   // the objects' y is turned over
        if (!(a.x <= kMaxApertureInches && a.y <= kMaxApertureInches && std::fabs(a.offsetX) <= kMaxApertureInches &&
              std::fabs(a.offsetY) <= kMaxApertureInches))
            fail("Aperture D" + std::to_string(block.number) + " is larger than 10 inches");
        defineAperture(block.number, a);
    }

    // The box an object read so far covers, board units.
    static std::array<int64_t, 4> boxOf(const BoardObject& o)
    {
        if (o.kind() == kKindPolygon) {
            std::array<int64_t, 4> box{o.points()[0], o.points()[1], o.points()[0], o.points()[1]};
            for (int k = 1; k < o.w[2]; ++k) {
                box[0] = std::min<int64_t>(box[0], o.points()[2 * k]);
                box[1] = std::min<int64_t>(box[1], o.points()[2 * k + 1]);
                box[2] = std::max<int64_t>(box[2], o.points()[2 * k]);
                box[3] = std::max<int64_t>(box[3], o.points()[2 * k + 1]);
            }
            return box;
        }
        if (o.kind() == kKindPad)
            return {int64_t{o.w[0]} - o.w[2] / 2, int64_t{o.w[1]} - o.w[3] / 2, int64_t{o.w[0]} + o.w[2] / 2,
                    int64_t{o.w[1]} + o.w[3] / 2};
        const int64_t half = o.w[7] / 2;
        return {std::min(o.w[0], o.w[2]) - half, std::min(o.w[1], o.w[3]) - half, std::max(o.w[0], o.w[2]) + half,
                std::max(o.w[1], o.w[3]) + half};
    }

    // A macro aperture flashes as the pad that covers its primitives: round when they are
    // round about one centre, else the rectangle of their extent, centred on that extent.
    ReaderAperture macroAperture(const GerberMacro& m, const std::vector<double>& params, int n, std::string_view name)
    {
        std::string error;
        const std::optional<MacroShape> shape = EvaluateGerberMacro(m, params, error);
        if (!shape)
            fail("Aperture D" + std::to_string(n) + " (macro \"" + std::string(name.substr(0, 40)) + "\"): " + error);
        ReaderAperture a;
        if (shape->empty) {
            a.type = kDcodeDraw;
            a.empty = true;
            return a;
        }
        a.type = shape->round ? kDcodeRound : kDcodeRectangle;
        a.x = inches(shape->right - shape->left);
        a.y = inches(shape->top - shape->bottom);
        a.offsetX = inches((shape->right + shape->left) / 2);
        a.offsetY = inches((shape->top + shape->bottom) / 2);
        if (!(a.x <= kMaxApertureInches && a.y <= kMaxApertureInches && std::fabs(a.offsetX) <= kMaxApertureInches &&
              std::fabs(a.offsetY) <= kMaxApertureInches))
            fail("Aperture D" + std::to_string(n) + " is larger than 10 inches");
        a.approximated = !shape->exact;
        return a;
    }

    // ---- data blocks ----

    void dataBlock(std::string_view block)
    {
        block = trim(block);
        if (block.empty())
            return;
        if (block.substr(0, 3) == "G04" || (block.substr(0, 2) == "G4" && (block.size() == 2 || !std::isdigit(static_cast<unsigned char>(block[2])))))
            return;   // a comment
        std::optional<int64_t> x, y, i, j;
        int operation = 0;
        size_t at = 0;
        while (at < block.size()) {
            const char letter = block[at++];
            size_t start = at;
            if (at < block.size() && (block[at] == '+' || block[at] == '-'))
                ++at;
            const size_t digits = at;
            while (at < block.size() && std::isdigit(static_cast<unsigned char>(block[at])))
                ++at;
            const std::string_view number = block.substr(start, at - start);
            if (at == digits)
                fail("Gerber command not understood: " + std::string(block.substr(0, 40)));
            switch (letter) {
            case 'X': x = coordinate(number, block); break;
            case 'Y': y = coordinate(number, block); break;
            case 'I': i = coordinate(number, block); break;
            case 'J': j = coordinate(number, block); break;
            case 'N': break;   // a sequence number of older files
            case 'G': gcode(code(number, block)); break;
            case 'M':
                if (const int m = code(number, block); m == 2 || m == 0 || m == 1)
                    ended_ = true;
                else
                    fail("Gerber command not understood: " + std::string(block.substr(0, 40)));
                break;
            case 'D': {
                const int d = code(number, block);
                if (d >= 1 && d <= 3)
                    operation = d;
                else
                    select(d);
                break;
            }
            default:
                fail("Gerber command not understood: " + std::string(block.substr(0, 40)));
            }
        }
        if (operation == 0 && (x || y))
            operation = lastOperation_;   // coordinates alone repeat the last operation
        if (operation != 0)
            operate(operation, x, y, i, j);
    }

    int code(std::string_view number, std::string_view block)
    {
        if (number.empty() || number.size() > 7 || number[0] == '-' || number[0] == '+')
            fail("Gerber command not understood: " + std::string(block.substr(0, 40)));
        int value = 0;
        for (const char c : number)
            value = value * 10 + (c - '0');
        return value;
    }

    // A coordinate in board units (before y is turned over). Digits beyond the format's count
    // are read at its decimal point: after the integer digits when trailing zeros are left
    // out, before the decimal digits otherwise.
    int64_t coordinate(std::string_view number, std::string_view block)
    {
        if (!formatSet_)
            fail("Coordinates before the Gerber format statement");
        bool negative = false;
        if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
            negative = number[0] == '-';
            number.remove_prefix(1);
        }
        if (number.empty() || static_cast<int>(number.size()) > kMaxCoordinateDigits)
            fail("Gerber coordinate with more than 18 digits: " + std::string(block.substr(0, 40)));
        double digits = 0;
        for (const char c : number)
            digits = digits * 10 + (c - '0');
        const int decimals = leadingOmitted_ ? decDigits_ : static_cast<int>(number.size()) - intDigits_;
        double value = digits / std::pow(10.0, decimals);
        if (millimetres_)
            value /= 25.4;
        value *= 10000.0;
        if (negative)
            value = -value;
        if (std::fabs(value) > kMaxFileUnits)
            fail("Gerber coordinate beyond any board: " + std::string(block.substr(0, 40)));
        return std::llround(value);
    }

    void gcode(int g)
    {
        switch (g) {
        case 1: case 2: case 3: interpolation_ = g; break;
        case 74: multiQuadrant_ = false; break;
        case 75: multiQuadrant_ = true; break;
        case 36:
            regionOpen_ = true;
            contour_.clear();
            contourVertices_ = 0;
            contourLine_ = lineOfBlock();
            contourHeld_ = true;
            break;
        case 37:
            closeContour();
            regionOpen_ = false;
            break;
        case 54: case 55: break;
        case 90: incremental_ = false; break;
        case 70: millimetres_ = false; break;
        case 71: millimetres_ = true; break;
        case 91: incremental_ = true; break;
        default: fail("Gerber command G" + std::to_string(g) + " not understood");
        }
    }

    void select(int d)
    {
        if (d < 10 || apertures_.count(d) == 0)
            fail("Aperture D" + std::to_string(d) + " is used but not defined");
        aperture_ = d;
    }

    const ReaderAperture& current()
    {
        if (aperture_ == 0)
            fail("Gerber draw or flash before an aperture is chosen");
        return apertures_.at(aperture_);
    }

    void operate(int operation, std::optional<int64_t> x, std::optional<int64_t> y, std::optional<int64_t> i,
                 std::optional<int64_t> j)
    {
        lastOperation_ = operation;
        int64_t nx = x ? *x : px_, ny = y ? *y : py_;
        if (incremental_) {
            nx = px_ + (x ? *x : 0);
            ny = py_ + (y ? *y : 0);
            if (std::fabs(static_cast<double>(nx)) > kMaxFileUnits || std::fabs(static_cast<double>(ny)) > kMaxFileUnits)
                fail("Gerber coordinate beyond any board");
        }
        if (operation == 1) {
            if (regionOpen_) {
                if (contour_.empty())
                    addContourPoint(px_, py_);
                if (interpolation_ == 1)
                    addContourPoint(nx, ny);
                else
                    arcPoints(nx, ny, i.value_or(0), j.value_or(0), [&](int64_t ax, int64_t ay) { addContourPoint(ax, ay); });
            } else {
                const ReaderAperture& a = current();
                if (interpolation_ == 1) {
                    trace(px_, py_, nx, ny, a);
                } else if (storeFull()) {
                    // Past what a board holds a file of arcs is not drawn only to be counted.
                    const int steps = arcPoints(nx, ny, i.value_or(0), j.value_or(0), [](int64_t, int64_t) {}, false);
                    beyondStore_ += steps;
                    arcTraces_ += steps;
                } else {
                    int64_t lx = px_, ly = py_;
                    arcPoints(nx, ny, i.value_or(0), j.value_or(0), [&](int64_t ax, int64_t ay) {
                        trace(lx, ly, ax, ay, a);
                        ++arcTraces_;
                        lx = ax;
                        ly = ay;
                    });
                }
            }
        } else if (operation == 2) {
            if (regionOpen_) {
                closeContour();
                contourLine_ = lineOfBlock();   // the next contour begins here
            }
        } else {
            if (regionOpen_)
                fail("Gerber flash inside a region");
            pad(nx, ny, current());
        }
        px_ = nx;
        py_ = ny;
    }

    // Points along the arc from the current point to (x, y), the end included; how many there
    // are (only counted, not made, without pointsWanted).
    template <class Sink> int arcPoints(int64_t x, int64_t y, int64_t i, int64_t j, Sink sink, bool pointsWanted = true)
    {
        const bool clockwise = interpolation_ == 2;
        double cx = 0, cy = 0;
        if (multiQuadrant_) {
            cx = static_cast<double>(px_ + i);
            cy = static_cast<double>(py_ + j);
        } else {
            // Single quadrant: the offsets are unsigned; the centre is the one that makes a
            // turn of at most a quarter in the arc's direction.
            double best = 1e300;
            for (const int sx : {1, -1}) {
                for (const int sy : {1, -1}) {
                    const double ccx = static_cast<double>(px_ + sx * std::llabs(i));
                    const double ccy = static_cast<double>(py_ + sy * std::llabs(j));
                    const double sweep = sweepOf(ccx, ccy, x, y, clockwise);
                    const double r1 = std::hypot(px_ - ccx, py_ - ccy), r2 = std::hypot(x - ccx, y - ccy);
                    const double score = std::fabs(r1 - r2) + (sweep > std::numbers::pi / 2 + 1e-6 ? 1e9 : 0);
                    if (score < best) {
                        best = score;
                        cx = ccx;
                        cy = ccy;
                    }
                }
            }
        }
        const double r = std::hypot(px_ - cx, py_ - cy);
        if (r > kMaxFileUnits * 2)
            fail("Gerber arc beyond any board");
        const double start = std::atan2(py_ - cy, px_ - cx);
        const double sweep = sweepOf(cx, cy, x, y, clockwise);
        const int steps = std::max(1, static_cast<int>(kArcSteps * sweep / (std::numbers::pi / 2)));
        if (!pointsWanted)
            return steps;
        for (int s = 1; s < steps; ++s) {
            const double t = start + (clockwise ? -1 : 1) * sweep * s / steps;
            sink(std::llround(cx + r * std::cos(t)), std::llround(cy + r * std::sin(t)));
        }
        sink(x, y);
        return steps;
    }

    // The turn from the current point to (x, y) about the centre, in the arc's direction
    // (plotter axes: y up, counter-clockwise positive); a full circle when the ends meet.
    double sweepOf(double cx, double cy, int64_t x, int64_t y, bool clockwise) const
    {
        const double a1 = std::atan2(py_ - cy, px_ - cx), a2 = std::atan2(y - cy, x - cx);
        double sweep = clockwise ? a1 - a2 : a2 - a1;
        while (sweep <= 1e-9)
            sweep += 2 * std::numbers::pi;
        return sweep;
    }

    void trace(int64_t x1, int64_t y1, int64_t x2, int64_t y2, const ReaderAperture& a)
    {
        if (!held(x1) || !held(y1) || !held(x2) || !held(y2)) {
            ++leftOut_;
            return;
        }
        // A trace's width is a 16-bit word of the board file.
        const int32_t width = StrokeWidthAcross(a.type, a.x, a.y, static_cast<double>(x2 - x1), static_cast<double>(y2 - y1));
        if (width > INT16_MAX) {
            ++tooWide_;
            return;
        }
        BoardObject o;
        o.w = {static_cast<int32_t>(x1), static_cast<int32_t>(-y1), static_cast<int32_t>(x2), static_cast<int32_t>(-y2)};
        o.w[4] = static_cast<int32_t>(static_cast<uint32_t>(layer_) << 10) | kKindLine;
        o.w[6] = a.index;
        o.w[7] = width;
        add(o);
    }

    void pad(int64_t x, int64_t y, const ReaderAperture& a)
    {
        if (a.empty)
            return;
        x += BoardUnitsOfInches(a.offsetX);
        y += BoardUnitsOfInches(a.offsetY);
        if (!held(x) || !held(y)) {
            ++leftOut_;
            return;
        }
        BoardObject o;
        o.w[0] = static_cast<int32_t>(x);
        o.w[1] = static_cast<int32_t>(-y);
        o.w[2] = BoardUnitsOfInches(a.x);
        o.w[3] = BoardUnitsOfInches(a.y);
        o.w[4] = static_cast<int32_t>(static_cast<uint32_t>(layer_) << 10) | kKindPad;
        o.w[5] = a.type;
        o.w[7] = a.index;
        add(o);
        approximated_ += a.approximated ? 1 : 0;
    }

    // A contour of more vertices than a board polygon holds is left out whole; past the limit
    // its points are only counted.
    void addContourPoint(int64_t x, int64_t y)
    {
        if (++contourVertices_ > kMaxRegionVertices)
            return;
        contourHeld_ = contourHeld_ && held(x) && held(y);
        contour_.push_back(static_cast<int32_t>(std::clamp<int64_t>(x, -kMaxHeldUnits, kMaxHeldUnits)));
        contour_.push_back(static_cast<int32_t>(-std::clamp<int64_t>(y, -kMaxHeldUnits, kMaxHeldUnits)));
    }

    void closeContour()
    {
        const size_t n = contour_.size() / 2;
        if (contourVertices_ > kMaxRegionVertices) {
            if (largeRegions_.size() < kMaxNamedRegions)
                largeRegions_.push_back({contourLine_, contourVertices_});
            ++regionsTooLarge_;
        } else if (n >= 3 && !contourHeld_) {
            ++leftOut_;
        } else if (n >= 3) {
            BoardObject o;
            o.w[2] = static_cast<int32_t>(n);
            o.w[4] = static_cast<int32_t>(static_cast<uint32_t>(layer_) << 10) | kKindPolygon;
            o.w[6] = 1;
            o.w[7] = 1;
            int32_t* points = NewPointBlock(contour_.size());
            if (points == nullptr)
                fail("Not enough memory for a Gerber region");
            std::copy(contour_.begin(), contour_.end(), points);
            o.data = points;
            add(o);
        }
        contour_.clear();
        contourVertices_ = 0;
        contourHeld_ = true;
    }

    // Past what any board holds the objects are only counted, so that the import can say how
    // many the layer needs; what an aperture block draws must be kept to be measured.
    bool storeFull() const { return objects_.size() >= static_cast<size_t>(kMaxBoardObjects) && blocks_.empty(); }

    void add(BoardObject& o)
    {
        if (objects_.size() >= static_cast<size_t>(kMaxBoardObjects)) {
            FreeObjectData(o);
            if (!blocks_.empty())
                fail("A Gerber aperture block draws more objects than a board holds");
            ++beyondStore_;
            return;
        }
        objects_.push_back(o);
    }

    std::string_view text_;
    int layer_;
    size_t blockAt_ = 0;
    mutable size_t countedTo_ = 0;
    mutable size_t linesBefore_ = 0;
    bool ended_ = false;
    bool formatSet_ = false;
    bool leadingOmitted_ = true;
    bool incremental_ = false;
    int intDigits_ = 2, decDigits_ = 4;
    bool millimetres_ = false;
    bool multiQuadrant_ = false;
    bool regionOpen_ = false;
    bool contourHeld_ = true;
    int interpolation_ = 1;
    int lastOperation_ = 0;
    int aperture_ = 0;
    int64_t px_ = 0, py_ = 0;
    int approximated_ = 0;
    int leftOut_ = 0;
    int tooWide_ = 0;
    int beyondStore_ = 0;
    int arcTraces_ = 0;
    std::vector<GerberImport::LargeRegion> largeRegions_;
    int regionsTooLarge_ = 0;
    struct Block {
        int number;
        size_t first;       // its objects, from here to the end
        int approximated;   // the counts before it began
        int leftOut;
        int tooWide;
    };
    std::vector<Block> blocks_;
    std::map<std::string, GerberMacro> macros_;
    std::map<int, ReaderAperture> apertures_;
    std::vector<ImportedDcode> dcodes_;
    std::vector<BoardObject> objects_;
    std::vector<int32_t> contour_;
    size_t contourVertices_ = 0;   // of the contour being read, kept or not
    size_t contourLine_ = 0;
    std::string joined_;
    std::vector<std::string> ignored_;
    std::set<std::string> seenMore_;
    int ignoredMore_ = 0;
};

}  // namespace

int32_t BoardUnitsOfInches(double inches)
{
    return static_cast<int32_t>(std::lround(inches * 10000.0));
}

int32_t StrokeWidthAcross(int32_t type, double x, double y, double dx, double dy)
{
    const double length = std::hypot(dx, dy);
    double across = x;
    if ((type == kDcodeRectangle || type == kDcodeOval) && length == 0) {
        across = std::max(x, y);
    } else if (type == kDcodeRectangle) {
        across = x * std::fabs(dy) / length + y * std::fabs(dx) / length;
    } else if (type == kDcodeOval) {
        // A rectangle between two half circles of the smaller size's diameter.
        across = x >= y ? (x - y) * std::fabs(dy) / length + y : (y - x) * std::fabs(dx) / length + x;
    }
    return std::max(BoardUnitsOfInches(across), 1);
}

GerberImport::~GerberImport()
{
    for (BoardObject& o : objects)
        FreeObjectData(o);
}

GerberImport ReadGerber(std::string_view text, int layer)
{
    return GerberReader(text, layer).run();
}
