#pragma once
// The routing tests' reader of a manufacturing set: the copper films (extended Gerber, as the
// set writes it: inch units, four decimals, round, rectangle and oblong apertures, strokes,
// single-quadrant quarter arcs, flashes and regions, dark and clear) and the drill files. Copper
// on one film is one conductor where it touches; a film that clears copper (a power plane) is
// read cell by cell, each object laying or taking away copper in the order written. Films join
// only where a drill hit of a file that drills through both goes through copper on both. It
// knows nothing of the board: a pin is found by its position, a drilled pin through its hit, a
// surface pin by the pad flash or region on its side's film.

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace film_test {

struct Point {
    double x = 0, y = 0;
};

// One piece of copper: every point within `radius` of its core (a point, a segment, or a filled
// polygon of three points or more). Coordinates as the file gives them, in 1/10000 inch.
struct Piece {
    std::vector<Point> core;
    double radius = 0;
    bool pad = false;   // a flash or a region: what a pin can stand on
    bool clear = false; // takes copper away (clear polarity)
    double minX = 0, maxX = 0, minY = 0, maxY = 0;

    void bound()
    {
        minX = maxX = core.front().x;
        minY = maxY = core.front().y;
        for (const Point& p : core) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        minX -= radius, maxX += radius, minY -= radius, maxY += radius;
    }
};

struct Hit {
    double x = 0, y = 0, diameter = 0;
    uint64_t films = ~uint64_t{0};   // the films (by index in the set) the file drills through
};

inline double segmentPointDistance(Point a, Point b, Point p)
{
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    const double t = len == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

inline bool segmentsCross(Point a, Point b, Point c, Point d)
{
    const auto side = [](Point p, Point q, Point r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

inline bool polygonHolds(const std::vector<Point>& poly, Point p)
{
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            inside = !inside;
    }
    return inside;
}

// The edges of a core: none for a point, one for a segment, the closed outline of a polygon.
inline std::vector<std::pair<Point, Point>> edges(const Piece& piece)
{
    std::vector<std::pair<Point, Point>> out;
    const size_t n = piece.core.size();
    if (n == 1)
        out.push_back({piece.core[0], piece.core[0]});
    else if (n == 2)
        out.push_back({piece.core[0], piece.core[1]});
    else
        for (size_t i = 0; i < n; ++i)
            out.push_back({piece.core[i], piece.core[(i + 1) % n]});
    return out;
}

inline double gap(const Piece& a, const Piece& b)
{
    if (a.core.size() >= 3 && polygonHolds(a.core, b.core.front()))
        return 0;
    if (b.core.size() >= 3 && polygonHolds(b.core, a.core.front()))
        return 0;
    double nearest = 1e300;
    for (const auto& [p, q] : edges(a)) {
        for (const auto& [r, s] : edges(b)) {
            if (segmentsCross(p, q, r, s))
                return 0;
            nearest = std::min({nearest, segmentPointDistance(p, q, r), segmentPointDistance(p, q, s),
                                segmentPointDistance(r, s, p), segmentPointDistance(r, s, q)});
        }
    }
    return std::max(nearest - a.radius - b.radius, 0.0);
}

inline bool holds(const Piece& piece, Point p)
{
    if (p.x < piece.minX || p.x > piece.maxX || p.y < piece.minY || p.y > piece.maxY)
        return false;
    if (piece.core.size() >= 3 && polygonHolds(piece.core, p))
        return true;
    Piece dot;
    dot.core = {p};
    return gap(piece, dot) <= 0.5;
}

// Reads one copper film. Anything the set does not write (other units, formats, polarities)
// makes the reader give up with an empty film and a reason.
inline std::vector<Piece> ReadFilm(const std::string& text, std::string& refusal)
{
    struct Aperture {
        char shape = 'C';
        double x = 0, y = 0;
    };
    std::map<int, Aperture> apertures;
    std::vector<Piece> pieces;
    int current = -1;
    bool clear = false;
    char mode = '1';
    bool region = false;
    std::vector<Point> outline;
    Point at;
    const auto number = [](const std::string& s, size_t& i) {
        size_t end = i;
        while (end < s.size() && (std::isdigit(static_cast<unsigned char>(s[end])) || s[end] == '-' || s[end] == '.'))
            ++end;
        const double v = std::strtod(s.substr(i, end - i).c_str(), nullptr);
        i = end;
        return v;
    };
    const auto stroke = [&](Point from, Point to) {
        const Aperture& a = apertures[current];
        Piece p;
        p.core = {from, to};
        p.radius = (a.shape == 'C' ? a.x : std::min(a.x, a.y)) / 2;
        p.clear = clear;
        p.bound();
        pieces.push_back(p);
    };
    const auto flash = [&](Point c) {
        const Aperture& a = apertures[current];
        Piece p;
        p.pad = true;
        if (a.shape == 'C') {
            p.core = {c};
            p.radius = a.x / 2;
        } else if (a.shape == 'R') {
            p.core = {{c.x - a.x / 2, c.y - a.y / 2}, {c.x + a.x / 2, c.y - a.y / 2}, {c.x + a.x / 2, c.y + a.y / 2},
                      {c.x - a.x / 2, c.y + a.y / 2}};
        } else {
            const double r = std::min(a.x, a.y) / 2, run = std::max(a.x, a.y) / 2 - r;
            p.core = a.x >= a.y ? std::vector<Point>{{c.x - run, c.y}, {c.x + run, c.y}}
                                : std::vector<Point>{{c.x, c.y - run}, {c.x, c.y + run}};
            p.radius = r;
        }
        p.clear = clear;
        p.bound();
        pieces.push_back(p);
    };
    // A quarter arc: the centre is the one of the four offsets that lies as far from both ends.
    const auto arc = [&](Point from, Point to, double i, double j) {
        Point centre = from;
        double best = 1e300;
        for (const double si : {-1.0, 1.0})
            for (const double sj : {-1.0, 1.0}) {
                const Point c{from.x + si * i, from.y + sj * j};
                const double miss = std::abs(std::hypot(to.x - c.x, to.y - c.y) - std::hypot(from.x - c.x, from.y - c.y));
                if (miss < best)
                    best = miss, centre = c;
            }
        const double r = std::hypot(from.x - centre.x, from.y - centre.y);
        double a0 = std::atan2(from.y - centre.y, from.x - centre.x), a1 = std::atan2(to.y - centre.y, to.x - centre.x);
        double sweep = a1 - a0;
        while (sweep > M_PI)
            sweep -= 2 * M_PI;
        while (sweep < -M_PI)
            sweep += 2 * M_PI;
        Point last = from;
        for (int k = 1; k <= 8; ++k) {
            const double t = a0 + sweep * k / 8;
            const Point next = k == 8 ? to : Point{centre.x + r * std::cos(t), centre.y + r * std::sin(t)};
            stroke(last, next);
            last = next;
        }
    };

    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('*', start);
        if (end == std::string::npos)
            break;
        std::string block = text.substr(start, end - start);
        start = end + 1;
        block.erase(std::remove_if(block.begin(), block.end(), [](char c) { return c == '\n' || c == '\r'; }), block.end());
        if (!block.empty() && block[0] == '%') {
            block.erase(0, 1);
            if (start < text.size() && text[start] == '%')
                ++start;
            if (block.rfind("FS", 0) == 0 && block != "FSLAX34Y34")
                return refusal = "format " + block, std::vector<Piece>{};
            if (block.rfind("MO", 0) == 0 && block != "MOIN")
                return refusal = "units " + block, std::vector<Piece>{};
            if (block.rfind("LP", 0) == 0 && block != "LPD" && block != "LPC")
                return refusal = "polarity " + block, std::vector<Piece>{};
            if (block.rfind("LP", 0) == 0)
                clear = block == "LPC";
            if (block.rfind("ADD", 0) == 0) {
                size_t i = 3;
                const int code = static_cast<int>(number(block, i));
                Aperture a;
                a.shape = block[i];
                i += 2;
                a.x = a.y = number(block, i) * 10000;
                if (i < block.size() && block[i] == 'X') {
                    ++i;
                    a.y = number(block, i) * 10000;
                }
                apertures[code] = a;
            }
            continue;
        }
        if (block.rfind("G04", 0) == 0 || block == "M02" || block == "G74" || block.empty())
            continue;
        if (block == "G75")
            return refusal = "multi-quadrant arcs", std::vector<Piece>{};
        if (block == "G36") {
            region = true;
            outline.clear();
            continue;
        }
        if (block == "G37") {
            region = false;
            if (outline.size() >= 3) {
                Piece p;
                p.pad = true;
                p.clear = clear;
                p.core = outline;
                p.bound();
                pieces.push_back(p);
            }
            continue;
        }
        Point to = at;
        double i = 0, j = 0;
        int op = 0;
        for (size_t k = 0; k < block.size();) {
            const char letter = block[k++];
            const double v = number(block, k);
            switch (letter) {
            case 'G': mode = static_cast<int>(v) == 1 ? '1' : static_cast<int>(v) == 2 ? '2' : '3'; break;
            case 'X': to.x = v; break;
            case 'Y': to.y = v; break;
            case 'I': i = v; break;
            case 'J': j = v; break;
            case 'D':
                if (v >= 10)
                    current = static_cast<int>(v);
                else
                    op = static_cast<int>(v);
                break;
            default: return refusal = "block " + block, std::vector<Piece>{};
            }
        }
        if (op == 2 && region)
            outline = {to};
        else if (op == 1 && region)
            outline.push_back(to);
        else if (op == 1 && mode == '1')
            stroke(at, to);
        else if (op == 1)
            arc(at, to, i, j);
        else if (op == 3)
            flash(to);
        if (op != 0)
            at = to;
    }
    return pieces;
}

// `films`: the films the file's holes go through, a bit per film of the set.
inline std::vector<Hit> ReadDrill(const std::string& text, uint64_t films = ~uint64_t{0})
{
    std::map<int, double> tools;
    std::vector<Hit> hits;
    int tool = 0;
    bool body = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line == "%") {
            body = true;
        } else if (!line.empty() && line[0] == 'T') {
            const size_t c = line.find('C');
            const int t = std::atoi(line.c_str() + 1);
            if (!body && c != std::string::npos)
                tools[t] = std::strtod(line.c_str() + c + 1, nullptr) * 10000;
            else
                tool = t;
        } else if (body && !line.empty() && line[0] == 'X') {
            const size_t y = line.find('Y');
            hits.push_back({std::strtod(line.c_str() + 1, nullptr) * 10000, std::strtod(line.c_str() + y + 1, nullptr) * 10000,
                            tools[tool], films});
        }
    }
    return hits;
}

// A film that clears copper, cell by cell: each object lays copper on the cells whose centre it
// holds, or takes it away, in the order the film gives them; dark cells that share a side are
// one conductor.
class RasterFilm {
public:
    explicit RasterFilm(const std::vector<Piece>& pieces)
    {
        if (pieces.empty())
            return;
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
        for (const Piece& p : pieces)
            minX = std::min(minX, p.minX), minY = std::min(minY, p.minY), maxX = std::max(maxX, p.maxX),
            maxY = std::max(maxY, p.maxY);
        // A mil a cell, coarser on a board too large for 4 million cells.
        cell_ = std::max(10.0, std::sqrt((maxX - minX) * (maxY - minY) / 4e6));
        x0_ = minX - cell_;
        y0_ = minY - cell_;
        width_ = static_cast<int>((maxX - x0_) / cell_) + 2;
        height_ = static_cast<int>((maxY - y0_) / cell_) + 2;
        std::vector<uint8_t> dark(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
        for (const Piece& p : pieces)
            paint(p, dark);
        label(dark);
    }

    size_t conductors() const { return count_; }

    // The conductor at p, none where the film has no copper.
    std::optional<size_t> at(Point p) const
    {
        const int i = static_cast<int>(std::floor((p.x - x0_) / cell_)), j = static_cast<int>(std::floor((p.y - y0_) / cell_));
        if (i < 0 || j < 0 || i >= width_ || j >= height_)
            return std::nullopt;
        const int n = label_[static_cast<size_t>(j) * static_cast<size_t>(width_) + static_cast<size_t>(i)];
        return n < 0 ? std::nullopt : std::optional<size_t>(static_cast<size_t>(n));
    }

private:
    Point centre(int i, int j) const { return {x0_ + (i + 0.5) * cell_, y0_ + (j + 0.5) * cell_}; }

    void paint(const Piece& p, std::vector<uint8_t>& dark) const
    {
        const int i0 = std::max(0, static_cast<int>((p.minX - x0_) / cell_)), i1 = std::min(width_ - 1, static_cast<int>((p.maxX - x0_) / cell_) + 1);
        const int j0 = std::max(0, static_cast<int>((p.minY - y0_) / cell_)), j1 = std::min(height_ - 1, static_cast<int>((p.maxY - y0_) / cell_) + 1);
        const uint8_t value = p.clear ? 0 : 1;
        for (int j = j0; j <= j1; ++j) {
            uint8_t* row = dark.data() + static_cast<size_t>(j) * static_cast<size_t>(width_);
            if (p.core.size() >= 3) {
                // A region: the row's crossings of its edges, filled between pairs.
                const double y = centre(0, j).y;
                std::vector<double> xs;
                for (size_t a = 0, b = p.core.size() - 1; a < p.core.size(); b = a++)
                    if ((p.core[a].y > y) != (p.core[b].y > y))
                        xs.push_back(p.core[a].x + (y - p.core[a].y) * (p.core[b].x - p.core[a].x) / (p.core[b].y - p.core[a].y));
                std::sort(xs.begin(), xs.end());
                for (size_t k = 0; k + 1 < xs.size(); k += 2)
                    for (int i = std::max(i0, static_cast<int>(std::ceil((xs[k] - x0_) / cell_ - 0.5)));
                         i <= i1 && centre(i, j).x <= xs[k + 1]; ++i)
                        row[i] = value;
                continue;
            }
            const Point a = p.core.front(), b = p.core.back();
            for (int i = i0; i <= i1; ++i)
                if (segmentPointDistance(a, b, centre(i, j)) <= p.radius)
                    row[i] = value;
        }
    }

    void label(const std::vector<uint8_t>& dark)
    {
        label_.assign(dark.size(), -1);
        std::vector<size_t> stack;
        for (size_t start = 0; start < dark.size(); ++start) {
            if (!dark[start] || label_[start] >= 0)
                continue;
            const int n = static_cast<int>(count_++);
            label_[start] = n;
            stack.push_back(start);
            while (!stack.empty()) {
                const size_t c = stack.back();
                stack.pop_back();
                const size_t i = c % static_cast<size_t>(width_);
                const size_t next[4] = {i > 0 ? c - 1 : c, i + 1 < static_cast<size_t>(width_) ? c + 1 : c,
                                        c >= static_cast<size_t>(width_) ? c - static_cast<size_t>(width_) : c,
                                        c + static_cast<size_t>(width_) < dark.size() ? c + static_cast<size_t>(width_) : c};
                for (const size_t m : next)
                    if (dark[m] && label_[m] < 0) {
                        label_[m] = n;
                        stack.push_back(m);
                    }
            }
        }
    }

    double x0_ = 0, y0_ = 0, cell_ = 10;
    int width_ = 0, height_ = 0;
    std::vector<int> label_;
    size_t count_ = 0;
};

inline bool clearsCopper(const std::vector<Piece>& film)
{
    return std::any_of(film.begin(), film.end(), [](const Piece& p) { return p.clear; });
}

// The conductors of a set: every piece of every film numbered once (a film that clears copper:
// every conductor of its cells); pieces of one film that touch are one conductor, and a drill
// hit joins the copper of every film it goes through.
class Conductors {
public:
    Conductors(const std::vector<std::vector<Piece>>& films, const std::vector<Hit>& hits) : films_(films)
    {
        for (const std::vector<Piece>& film : films) {
            offsets_.push_back(count_);
            rasters_.emplace_back();
            if (clearsCopper(film)) {
                rasters_.back().emplace(film);
                count_ += rasters_.back()->conductors();
            } else {
                count_ += film.size();
            }
        }
        parent_.resize(count_);
        std::iota(parent_.begin(), parent_.end(), size_t{0});
        for (size_t f = 0; f < films.size(); ++f)
            if (!rasters_[f])
                joinTouching(f);
        for (const Hit& hit : hits) {
            std::optional<size_t> first;
            for (size_t f = 0; f < films.size(); ++f)
                for (const size_t node : nodesAt(f, hit)) {
                    if (first)
                        join(*first, node);
                    else
                        first = node;
                }
        }
    }

    size_t find(size_t a)
    {
        while (parent_[a] != a)
            a = parent_[a] = parent_[parent_[a]];
        return a;
    }

    // The conductor a pin at p stands on: through a drill hit there, else the pad on `film`.
    std::optional<size_t> pin(Point p, const std::vector<Hit>& hits, size_t film)
    {
        for (const Hit& hit : hits) {
            if (std::hypot(hit.x - p.x, hit.y - p.y) > std::max(hit.diameter / 2, 10.0))
                continue;
            for (size_t f = 0; f < films_.size(); ++f)
                for (const size_t node : nodesAt(f, hit))
                    return find(node);
            return std::nullopt;
        }
        if (rasters_[film])
            return std::nullopt;
        for (size_t k = 0; k < films_[film].size(); ++k)
            if (films_[film][k].pad && holds(films_[film][k], p))
                return find(offsets_[film] + k);
        return std::nullopt;
    }

private:
    void join(size_t a, size_t b) { parent_[find(a)] = find(b); }

    // The copper of film f that the hit goes through.
    std::vector<size_t> nodesAt(size_t f, const Hit& hit) const
    {
        std::vector<size_t> nodes;
        if (f >= 64 || (hit.films & (uint64_t{1} << f)) == 0)
            return nodes;
        if (rasters_[f]) {
            if (const std::optional<size_t> n = rasters_[f]->at({hit.x, hit.y}))
                nodes.push_back(offsets_[f] + *n);
            return nodes;
        }
        for (size_t k = 0; k < films_[f].size(); ++k)
            if (holds(films_[f][k], {hit.x, hit.y}))
                nodes.push_back(offsets_[f] + k);
        return nodes;
    }

    void joinTouching(size_t f)
    {
        const std::vector<Piece>& film = films_[f];
        std::vector<size_t> order(film.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return film[a].minX < film[b].minX; });
        for (size_t m = 0; m < order.size(); ++m) {
            const Piece& a = film[order[m]];
            for (size_t n = m + 1; n < order.size() && film[order[n]].minX <= a.maxX + 0.5; ++n) {
                const Piece& b = film[order[n]];
                if (b.minY > a.maxY + 0.5 || b.maxY < a.minY - 0.5)
                    continue;
                if (find(offsets_[f] + order[m]) != find(offsets_[f] + order[n]) && gap(a, b) <= 0.5)
                    join(offsets_[f] + order[m], offsets_[f] + order[n]);
            }
        }
    }

    const std::vector<std::vector<Piece>>& films_;
    std::vector<std::optional<RasterFilm>> rasters_;
    std::vector<size_t> offsets_;
    std::vector<size_t> parent_;
    size_t count_ = 0;
};

}  // namespace film_test
