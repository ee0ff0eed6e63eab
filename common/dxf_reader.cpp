#include "common/dxf_reader.h"

#include "common/dxf_entity_scaling.h"
#include "common/dxf_text.h"
#include "common/file_reading.h"
#include "platform/core/ui_host.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <map>
#include <optional>

namespace {

using dxf::FileEntity;
using dxf::WideEntity;

// A B-size sheet is 8500 units wide: the file's extents are fitted to it.
constexpr double kSheetWidthB = 8500;
constexpr double kDefaultScale = 1000;
constexpr std::size_t kMaxLineChars = 199;
constexpr std::size_t kLongestSilentName = 5;
constexpr double kTinyAngle = 1e-6;   // degrees: less is the same point on any drawing
// Far more lines than any editor's store holds: past them, a file of arcs is not allowed to
// take memory by the dozen lines an arc; each further piece comes in as its chord.
constexpr std::size_t kMostArcLines = std::size_t{1} << 16;

// Lines of the file, one at a time, without their CR and cut to kMaxLineChars.
class LineSource {
public:
    explicit LineSource(std::string_view file) : rest_(file) {}

    bool next(std::string_view& line)
    {
        if (rest_.empty())
            return false;
        const std::size_t end = rest_.find('\n');
        line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = line.substr(0, std::min(line.size(), kMaxLineChars));
        return true;
    }

private:
    std::string_view rest_;
};

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// A number too small for a double has a negative exponent; one too large does not.
bool hasNegativeExponent(std::string_view text)
{
    const std::size_t e = text.find_first_of("eE");
    return e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
}

std::optional<double> parseNumber(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range && hasNegativeExponent(text))
        return 0.0;
    if (error != std::errc() || end == text.data() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Inches per drawing unit of a "$INSUNITS" code; codes without a length (unitless, or any this
// reader does not know) count as inches.
double inchesPerUnit(int code)
{
    constexpr double kMm = 1 / 25.4;
    switch (code) {
    case 2: return 12;              // feet
    case 4: return kMm;
    case 5: return 10 * kMm;        // centimetres
    case 6: return 1000 * kMm;      // metres
    case 8: return 1e-6;            // microinches
    case 9: return 1e-3;            // mils
    case 10: return 36;             // yards
    case 13: return 1e-3 * kMm;     // micrometres
    case 14: return 100 * kMm;      // decimetres
    default: return 1;
    }
}

constexpr std::string_view kBinaryMark = "AutoCAD Binary DXF";

int clampToInt(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// A name that can be an entity's: capitals, digits and underscores, a capital among them. Some
// begin with a digit (3DFACE, 3DSOLID).
bool isEntityName(std::string_view value)
{
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (value.size() < 2 || value.size() > 31 || !std::any_of(value.begin(), value.end(), capital))
        return false;
    return std::all_of(value.begin(), value.end(),
                       [&](char c) { return capital(c) || (c >= '0' && c <= '9') || c == '_'; });
}

// Sections that hold no drawing of their own: tables, block definitions, classes, the
// dictionary objects and the data records of newer files.
bool holdsNoDrawing(std::string_view section)
{
    return section == "TABLES" || section == "BLOCKS" || section == "CLASSES" || section == "OBJECTS" ||
           section == "ACDSDATA" || section == "HEADER";
}

struct Pair {
    int code = 0;
    std::string_view value;
};

// Group-code and value pairs. A code line that is no number is passed over, so a stray line
// costs one pair at most instead of shifting the rest of the file.
class PairSource {
public:
    explicit PairSource(std::string_view file) : lines_(file) {}

    bool next(Pair& pair)
    {
        std::string_view line;
        while (lines_.next(line)) {
            const std::string_view code = trimmed(line);
            int value = 0;
            const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
            if (error != std::errc() || end != code.data() + code.size() || code.empty())
                continue;
            if (!lines_.next(line))
                return false;
            pair = {value, line};
            return true;
        }
        return false;
    }

private:
    LineSource lines_;
};

// The groups of one entity, by code; the first of repeated codes counts.
class Groups {
public:
    void clear() { values_.clear(); }
    void add(const Pair& pair) { values_.emplace(pair.code, std::string(pair.value)); }
    bool has(std::initializer_list<int> codes) const
    {
        return std::all_of(codes.begin(), codes.end(), [this](int c) { return values_.count(c) != 0; });
    }
    std::string_view text(int code) const { return values_.at(code); }
    // A group that holds no number gives NaN: the entity is then left out and counted, never
    // put at the origin.
    double number(int code) const { return parseNumber(values_.at(code)).value_or(std::nan("")); }
    bool seenFromBelow() const;
    bool inPaperSpace() const { return has({67}) && number(67) == 1; }
    int flags() const;

private:
    std::map<int, std::string> values_;
};

class Reader {
public:
    explicit Reader(const DxfReadOptions& options)
        : ask_(options.ask), fitExtents_(options.fitExtents), fitInto_(options.fitInto), headerUnits_(options.headerUnits),
          unitsPerInch_(options.scale), limit_(options.limit), splitArcs_(options.splitArcs),
          drawnQuarters_(options.drawnQuarters)
    {
        result_.scale = options.scale;
    }

    DxfReadResult read(std::string_view file);

private:
    void startEntity(std::string_view name);
    void finishEntity();
    void readExtent(PairSource& pairs, Pair& pair, bool isMax);
    void takeHeaderValue(const Pair& pair);
    void takeUnits(std::string_view value);
    FileEntity& append(DxfEntity::Kind kind, std::initializer_list<double> values);
    void finishLine();
    void finishCircle();
    void finishArc();
    void appendArc(double cx, double cy, double radius, double start, double end);
    bool drawsAsArc(double from, double to) const;
    void finishText();
    void finishPolyline();
    void finishVertex();
    void closePolyline();
    void leaveOut(std::string_view name);
    void leaveOutPaperSpace();
    void convert();
    std::vector<WideEntity> widened(double scale);
    void fitToSheet(std::vector<WideEntity>& wide);
    void hand(const std::vector<WideEntity>& wide);

    const DxfUnknownEntityQuestion& ask_;
    bool fitExtents_;
    std::array<double, 2> fitInto_;
    bool headerUnits_;
    double unitsPerInch_;
    int64_t limit_;
    bool splitArcs_;
    unsigned drawnQuarters_;
    std::string headerVariable_;   // the header variable whose value the next pair gives
    std::string version_;
    std::string codePage_;
    bool sawName_ = false;         // a pair with code 0 named something: the file is a DXF
    bool extentsSet_ = false;      // the header's extents gave the scale
    std::vector<std::string> asked_;
    std::vector<FileEntity> read_;
    DxfReadResult result_;
    std::string section_;
    std::string entity_;
    Groups groups_;
    bool inPolyline_ = false;
    bool polylineFromBelow_ = false;
    bool polylineLeftOut_ = false;
    std::vector<std::array<double, 2>> vertices_;
    std::optional<std::array<double, 2>> extMin_;
};

FileEntity& Reader::append(DxfEntity::Kind kind, std::initializer_list<double> values)
{
    FileEntity& e = read_.emplace_back();
    e.kind = kind;
    std::copy(values.begin(), values.end(), e.v.begin());
    return e;
}

void Reader::finishLine()
{
    if (groups_.has({10, 20, 11, 21}))
        append(DxfEntity::Kind::Line, {groups_.number(10), groups_.number(20), groups_.number(11), groups_.number(21)});
}

// Circles, arcs, texts and 2D polylines give their points in the entity's own coordinate
// system. One seen from below (extrusion z negative, as mirroring leaves them) has its x axis
// turned over: the point lies at -x in the drawing.
bool Groups::seenFromBelow() const
{
    return has({230}) && number(230) < 0;
}

void Reader::finishCircle()
{
    if (!groups_.has({10, 20, 40}))
        return;
    const double x = groups_.number(10);
    append(DxfEntity::Kind::Circle, {groups_.seenFromBelow() ? -x : x, groups_.number(20), groups_.number(40)});
}

// Seen from below, an arc from a to b runs the other way round, from 180 - b to 180 - a.
void Reader::finishArc()
{
    if (!groups_.has({10, 20, 40, 50, 51}))
        return;
    const double x = groups_.number(10), start = groups_.number(50), end = groups_.number(51);
    if (groups_.seenFromBelow())
        appendArc(-x, groups_.number(20), groups_.number(40), 180 - end, 180 - start);
    else
        appendArc(x, groups_.number(20), groups_.number(40), start, end);
}

// Split, an arc comes in as pieces that each lie within one quadrant, and an arc whose ends
// meet as the full circle; a piece the editor's arc object does not draw is marked to come in
// as lines, and the arc counted once. Angles no arc has are handed on as they stand, to be
// counted as beyond range.
void Reader::appendArc(double cx, double cy, double radius, double start, double end)
{
    constexpr double kFarthestAngle = 1e9;
    if (!splitArcs_ || !(std::abs(start) <= kFarthestAngle && std::abs(end) <= kFarthestAngle)) {
        append(DxfEntity::Kind::Arc, {cx, cy, radius, start, end});
        return;
    }
    start = std::fmod(start, 360.0) + (start < 0 ? 360 : 0);
    end = std::fmod(end, 360.0) + (end < 0 ? 360 : 0);
    while (end <= start + kTinyAngle)
        end += 360;
    bool straight = false;
    for (double from = start; end - from > kTinyAngle;) {
        double to = (std::floor(from / 90 + kTinyAngle) + 1) * 90;
        if (end - to < kTinyAngle)
            to = end;
        FileEntity& piece = append(DxfEntity::Kind::Arc, {cx, cy, radius, from, to});
        piece.asLines = !drawsAsArc(from, to);
        straight = straight || (piece.asLines && dxf::isPlausible(piece) && radius > 0);
        from = to;
    }
    if (straight)
        ++result_.leftOut.straightArcs;
}

// Whether the editor's arc object draws the piece from `from` to `to` as it lies.
bool Reader::drawsAsArc(double from, double to) const
{
    if (drawnQuarters_ == 0)
        return true;
    const auto quarter = static_cast<unsigned>(std::lround(from / 90)) % 4;
    return std::abs(to - from - 90) < kTinyAngle && (drawnQuarters_ >> quarter & 1) != 0;
}

void Reader::finishText()
{
    if (!groups_.has({10, 20, 1}))
        return;
    const double x = groups_.number(10);
    FileEntity& e = append(DxfEntity::Kind::Text, {groups_.seenFromBelow() ? -x : x, groups_.number(20)});
    e.text = CleanDxfText(groups_.text(1));
}

// The bits of a flags group (70); 0 when there is none.
int Groups::flags() const
{
    const double value = has({70}) ? number(70) : 0;
    return std::isfinite(value) ? static_cast<int>(std::fmod(value, 65536)) : 0;
}

// A 3D polyline's vertices lie in the drawing's coordinates; a 2D one's in its own. A mesh is
// a surface, no line work: it is left out whole.
void Reader::finishPolyline()
{
    constexpr int k3d = 8;
    constexpr int kMesh = 16 | 64;
    const int flags = groups_.flags();
    polylineLeftOut_ = (flags & kMesh) != 0;
    if (polylineLeftOut_)
        ++result_.leftOut.kinds["POLYLINE mesh"];
    polylineFromBelow_ = groups_.seenFromBelow() && (flags & (k3d | kMesh)) == 0;
}

// A spline-fit polyline also lists the control points of its frame, which are not on it. A
// vertex with a bulge begins an arc, which comes in as its chord.
void Reader::finishVertex()
{
    constexpr int kFrameControlPoint = 16;
    if (!inPolyline_ || polylineLeftOut_ || !groups_.has({10, 20}) || (groups_.flags() & kFrameControlPoint) != 0)
        return;
    if (groups_.has({42}) && groups_.number(42) != 0)
        ++result_.leftOut.straightArcs;
    const double x = groups_.number(10);
    const std::array<double, 2> point{polylineFromBelow_ ? -x : x, groups_.number(20)};
    if (!vertices_.empty())
        append(DxfEntity::Kind::Line, {vertices_.back()[0], vertices_.back()[1], point[0], point[1]});
    vertices_.push_back(point);
}

// Every polyline comes in closed: the last vertex joins the first.
void Reader::closePolyline()
{
    if (inPolyline_ && vertices_.size() > 1)
        append(DxfEntity::Kind::Line, {vertices_.back()[0], vertices_.back()[1], vertices_.front()[0], vertices_.front()[1]});
    inPolyline_ = false;
    polylineFromBelow_ = false;
    polylineLeftOut_ = false;
    vertices_.clear();
}

// Paper space holds the layouts' sheets and title blocks, in paper units over the model: only
// the model is the drawing. A paper-space polyline is left out with its vertices.
void Reader::leaveOutPaperSpace()
{
    if (entity_ == "POLYLINE")
        polylineLeftOut_ = true;
    if (entity_ != "VERTEX" && entity_ != "SEQEND")
        ++result_.leftOut.paperSpace;
}

void Reader::finishEntity()
{
    if (!entity_.empty() && groups_.inPaperSpace())
        leaveOutPaperSpace();
    else if (entity_ == "LINE")
        finishLine();
    else if (entity_ == "CIRCLE")
        finishCircle();
    else if (entity_ == "ARC")
        finishArc();
    else if (entity_ == "TEXT")
        finishText();
    else if (entity_ == "POLYLINE")
        finishPolyline();
    else if (entity_ == "VERTEX")
        finishVertex();
    entity_.clear();
    groups_.clear();
}

// An entity of a kind the reader does not take is counted; a long name is asked about once.
void Reader::leaveOut(std::string_view name)
{
    if (!isEntityName(name))
        return;
    ++result_.leftOut.kinds[std::string(name)];
    if (name.size() <= kLongestSilentName || std::find(asked_.begin(), asked_.end(), name) != asked_.end())
        return;
    asked_.emplace_back(name);
    if (!ask_ || !ask_(name))
        result_.stopped = true;
}

void Reader::startEntity(std::string_view name)
{
    if (name == "POLYLINE") {
        closePolyline();
        inPolyline_ = true;
    } else if (name == "SEQEND") {
        closePolyline();
    } else if (name != "LINE" && name != "CIRCLE" && name != "ARC" && name != "TEXT" && name != "VERTEX") {
        leaveOut(name);
        return;
    }
    entity_ = name;
}

void Reader::readExtent(PairSource& pairs, Pair& pair, bool isMax)
{
    std::optional<double> x, y;
    while (pairs.next(pair)) {
        if (pair.code == 10)
            x = parseNumber(pair.value);
        else if (pair.code == 20)
            y = parseNumber(pair.value);
        if (pair.code == 0 || pair.code == 9 || (x && y))
            break;
    }
    if (!x || !y || !fitExtents_)
        return;
    if (!isMax) {
        extMin_ = std::array<double, 2>{*x, *y};
        return;
    }
    if (!extMin_)
        return;
    // Files from elsewhere leave the extents unset (+1e20 / -1e20) or give a single point:
    // only a real box sets the scale.
    const double spanX = *x - (*extMin_)[0];
    const double spanY = *y - (*extMin_)[1];
    extentsSet_ = spanX > 0 && spanY > 0 && std::isfinite(spanX) && std::isfinite(spanY);
    result_.scale = extentsSet_ ? std::abs(kSheetWidthB / spanY) + std::abs(kSheetWidthB / spanX) : kDefaultScale;
}

// The header variables that follow their name directly: the unit, the version and the code page.
void Reader::takeHeaderValue(const Pair& pair)
{
    const std::string_view value = trimmed(pair.value);
    if (headerVariable_ == "$INSUNITS" && pair.code == 70)
        takeUnits(value);
    else if (headerVariable_ == "$ACADVER" && pair.code == 1)
        version_ = value;
    else if (headerVariable_ == "$DWGCODEPAGE" && pair.code == 3)
        codePage_ = value;
    headerVariable_ = pair.code == 9 ? std::string(value) : std::string();
}

void Reader::takeUnits(std::string_view value)
{
    if (!headerUnits_)
        return;
    const std::optional<double> code = parseNumber(value);
    const bool whole = code && *code >= 0 && *code <= INT_MAX && *code == std::floor(*code);
    const int unit = whole ? static_cast<int>(*code) : 0;
    result_.scale = unitsPerInch_ * inchesPerUnit(unit);
    result_.unitNamed = unit == 1 || inchesPerUnit(unit) != 1;
}

// The entities at scale; those without a radius, and those at coordinates no drawing has, are
// counted and left out.
std::vector<WideEntity> Reader::widened(double scale)
{
    std::vector<WideEntity> wide;
    wide.reserve(read_.size());
    result_.leftOut.noRadius = 0;
    result_.leftOut.beyondRange = 0;
    std::size_t arcLines = 0;
    for (const FileEntity& f : read_) {
        if (!dxf::isPlausible(f)) {
            ++result_.leftOut.beyondRange;
            continue;
        }
        WideEntity w = dxf::toWide(f, scale);
        if (!dxf::hasRadius(w))
            ++result_.leftOut.noRadius;
        else if (f.asLines)
            arcLines += dxf::appendArcLines(f, scale, kMostArcLines - std::min(arcLines, kMostArcLines), wide);
        else
            wide.push_back(w);
    }
    return wide;
}

// A file without extents that is larger than the editor holds is measured by the box of its
// own entities and fitted into the editor's box whole, its shape kept.
void Reader::fitToSheet(std::vector<WideEntity>& wide)
{
    const auto box = dxf::boxOf(wide);
    if (!box || result_.scale <= 0)
        return;
    const double spanX = static_cast<double>((*box)[2] - (*box)[0]) / result_.scale;
    const double spanY = static_cast<double>((*box)[3] - (*box)[1]) / result_.scale;
    double scale = HUGE_VAL;
    if (spanX > 0)
        scale = std::min(scale, fitInto_[0] / spanX);
    if (spanY > 0)
        scale = std::min(scale, fitInto_[1] / spanY);
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    result_.scale = scale;
    result_.fittedToSheet = true;
    wide = widened(scale);
}

// The entities as the editor takes them: those without a radius are left out; when some lie
// beyond the limit the whole drawing is moved, or fitted, so that it fits, and what still does
// not is left out.
void Reader::convert()
{
    std::vector<WideEntity> wide = widened(result_.scale);
    if (const auto box = dxf::boxOf(wide)) {
        result_.spanX = (*box)[2] - (*box)[0];
        result_.spanY = (*box)[3] - (*box)[1];
    }
    const auto fits = [this](const WideEntity& w) { return dxf::fitsLimit(w, limit_); };
    if (!std::all_of(wide.begin(), wide.end(), fits)) {
        auto box = dxf::boxOf(wide);
        const auto spanFits = [this](const std::array<int64_t, 4>& b) {
            return b[2] - b[0] <= 2 * limit_ && b[3] - b[1] <= 2 * limit_;
        };
        if (box && !spanFits(*box) && fitExtents_ && !extentsSet_) {
            fitToSheet(wide);
            box = dxf::boxOf(wide);
        }
        if (box && spanFits(*box)) {
            const int64_t dx = -((*box)[0] + ((*box)[2] - (*box)[0]) / 2);
            const int64_t dy = -((*box)[1] + ((*box)[3] - (*box)[1]) / 2);
            for (WideEntity& w : wide)
                dxf::shiftWide(w, dx, dy);
            result_.moved = !result_.fittedToSheet;
            if (result_.moved) {
                result_.movedX = dx;
                result_.movedY = dy;
            }
        }
    }
    hand(wide);
}

// The characters a drawing or board file gives back for a text: up to a NUL, without the
// trailing blanks the files drop; none for a text that has no others.
std::string storedText(std::string text)
{
    text.resize(std::min(text.find('\0'), text.size()));
    const std::size_t last = text.find_last_not_of(' ');
    text.resize(last == std::string::npos ? 0 : last + 1);
    return text;
}

void Reader::hand(const std::vector<WideEntity>& wide)
{
    const DxfTextCoding coding = DxfTextCodingOf(version_, codePage_);
    result_.entities.reserve(wide.size());
    for (const WideEntity& w : wide) {
        if (!dxf::fitsLimit(w, limit_) || !dxf::fitsLimit(w, INT32_MAX)) {
            ++result_.leftOut.beyondRange;
            continue;
        }
        // A text without characters shows nothing, and no editor's file holds one.
        std::string text = w.kind == DxfEntity::Kind::Text ? storedText(DecodeDxfText(w.from->text, coding)) : "";
        if (w.kind == DxfEntity::Kind::Text && text.empty()) {
            ++result_.leftOut.emptyTexts;
            continue;
        }
        DxfEntity& e = result_.entities.emplace_back();
        e.kind = w.kind;
        e.x1 = static_cast<int32_t>(w.p[0]);
        e.y1 = static_cast<int32_t>(w.p[1]);
        e.x2 = static_cast<int32_t>(w.p[2]);
        e.y2 = static_cast<int32_t>(w.p[3]);
        e.text = std::move(text);
    }
}

DxfReadResult Reader::read(std::string_view file)
{
    if (file.starts_with(kBinaryMark)) {
        result_.content = DxfContent::Binary;
        return std::move(result_);
    }
    PairSource pairs(file);
    Pair pair;
    bool sectionName = false;
    while (!result_.stopped && pairs.next(pair)) {
        const std::string_view value = trimmed(pair.value);
        if (section_ == "HEADER") {
            takeHeaderValue(pair);
            if (pair.code == 9 && (value == "$EXTMIN" || value == "$EXTMAX")) {
                readExtent(pairs, pair, value == "$EXTMAX");
                headerVariable_.clear();
                if (pair.code != 0)
                    continue;
            }
        }
        if (pair.code == 2 && sectionName) {
            section_ = trimmed(pair.value);
            sectionName = false;
            continue;
        }
        if (pair.code != 0) {
            if (!entity_.empty())
                groups_.add(pair);
            continue;
        }
        sawName_ = sawName_ || isEntityName(value);
        finishEntity();
        sectionName = value == "SECTION";
        if (value == "SECTION" || value == "ENDSEC") {
            closePolyline();
            section_.clear();
            continue;
        }
        if (value == "EOF")
            break;
        if (holdsNoDrawing(section_))
            continue;
        startEntity(value);
    }
    if (!result_.stopped)
        finishEntity();
    closePolyline();
    if (!sawName_)
        result_.content = DxfContent::NotDxf;
    convert();
    return std::move(result_);
}

}  // namespace

DxfReadResult ReadDxfEntities(std::string_view file, const DxfReadOptions& options)
{
    return Reader(options).read(file);
}

int ScaleDxfValue(std::string_view text, double scale)
{
    return clampToInt(parseNumber(text).value_or(0) * scale);
}

std::string CleanDxfText(std::string_view text)
{
    constexpr std::string_view kOverline = "%%o";
    if (const std::size_t start = text.find(kOverline); start != std::string_view::npos)
        text = text.substr(start + kOverline.size());
    if (const std::size_t end = text.find(kOverline); end != std::string_view::npos)
        text = text.substr(0, end);
    return std::string(text);
}

bool IsNumericText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<plat::Archive> LoadDxfFile(std::string_view path, std::string_view cannotOpen)
{
    return LoadFileForReader(path, kMaxDxfFileBytes, cannotOpen, plat::kMbIconStop);
}
