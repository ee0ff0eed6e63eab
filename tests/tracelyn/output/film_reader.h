#pragma once
// The routing tests' reader of a manufacturing set: the copper films (extended Gerber, as the
// set writes it: inch units, four decimals, round, rectangle and oblong apertures, strokes,
// single-quadrant quarter arcs, flashes and regions) and the drill file. Copper on one film is
// one conductor where it touches; films join only where a drill hit goes through copper on both.
// It knows nothing of the board: a pin is found by its position, a drilled pin through its hit,
// a surface pin by the pad flash or region on its side's film.

#include <algorithm>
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
            if (block.rfind("LP", 0) == 0 && block != "LPD")
                return refusal = "polarity " + block, std::vector<Piece>{};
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

inline std::vector<Hit> ReadDrill(const std::string& text)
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
                            tools[tool]});
        }
    }
    return hits;
}

// The conductors of a set: every piece of every film numbered once; pieces of one film that
// touch are one conductor, and a drill hit joins the pieces of every film it goes through.
class Conductors {
public:
    Conductors(const std::vector<std::vector<Piece>>& films, const std::vector<Hit>& hits) : films_(films)
    {
        for (const std::vector<Piece>& film : films) {
            offsets_.push_back(count_);
            count_ += film.size();
        }
        parent_.resize(count_);
        std::iota(parent_.begin(), parent_.end(), size_t{0});
        for (size_t f = 0; f < films.size(); ++f)
            joinTouching(f);
        for (const Hit& hit : hits) {
            std::optional<size_t> first;
            for (size_t f = 0; f < films.size(); ++f)
                for (size_t k = 0; k < films[f].size(); ++k)
                    if (holds(films[f][k], {hit.x, hit.y})) {
                        if (first)
                            join(*first, offsets_[f] + k);
                        else
                            first = offsets_[f] + k;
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
                for (size_t k = 0; k < films_[f].size(); ++k)
                    if (holds(films_[f][k], {hit.x, hit.y}))
                        return find(offsets_[f] + k);
            return std::nullopt;
        }
        for (size_t k = 0; k < films_[film].size(); ++k)
            if (films_[film][k].pad && holds(films_[film][k], p))
                return find(offsets_[film] + k);
        return std::nullopt;
    }

private:
    void join(size_t a, size_t b) { parent_[find(a)] = find(b); }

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
    std::vector<size_t> offsets_;
    std::vector<size_t> parent_;
    size_t count_ = 0;
};

}  // namespace film_test
