#pragma once
// DXF entities between the file and an editor: as the file gives them (file units, y upward)
// and in the editor's units (y downward), held in 64 bits until they are known to fit, so that
// neither scaling nor moving a drawing can wrap a coordinate.

#include "common/dxf_reader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dxf {

// An entity as the file gives it, in file units with y upward: a line's two ends, a circle's
// centre and radius, an arc's centre, radius and start and end angles, a text's anchor.
struct FileEntity {
    DxfEntity::Kind kind = DxfEntity::Kind::Line;
    std::array<double, 5> v{};
    std::string text;
    // An arc piece the editor's arc object cannot draw as it lies: it comes in as short lines
    // along it.
    bool asLines = false;
};

// An entity in the editor's units: the points of DxfEntity, and the radius of circles and arcs.
struct WideEntity {
    DxfEntity::Kind kind = DxfEntity::Kind::Line;
    std::array<int64_t, 4> p{};
    int64_t radius = 1;
    const FileEntity* from = nullptr;

    // The box the entity covers: left, top, right, bottom.
    std::array<int64_t, 4> box() const;
};

// False for an entity at coordinates no drawing has, or with a value that is no number; it is
// left out before a drawing's box is taken, or one stray entity would decide where and how
// large all the others come in.
bool isPlausible(const FileEntity& f);
// The entity at scale, y turned downwards; an arc becomes its two ends in the editors' arc
// direction.
WideEntity toWide(const FileEntity& f, double scale);
void shiftWide(WideEntity& w, int64_t dx, int64_t dy);
bool fitsLimit(const WideEntity& w, int64_t limit);
// An arc piece that comes in as lines: short chords along it, enough that none strays visibly
// from the arc at the editor's scale, but no more than mostLines (one at least), appended to
// list. Their ends meet the ends toWide gives the arc pieces beside it. Returns how many.
std::size_t appendArcLines(const FileEntity& f, double scale, std::size_t mostLines, std::vector<WideEntity>& list);
// False for a circle or arc of radius 0 or less.
bool hasRadius(const WideEntity& w);
// The box of all entities, or nothing when there are none.
std::optional<std::array<int64_t, 4>> boxOf(const std::vector<WideEntity>& list);

}  // namespace dxf
