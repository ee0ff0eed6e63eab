/*
 * Places package-local points on the board about the shared g_partPosition, and reads package
 * definitions and their object chains from g_packages. TransformPoint and the extent functions
 * read g_partPosition, so callers set it first. TransformPartPoint sets it from a part record for
 * one call and puts the old value back. SetPartLabelAnchor copies a package's label placeholder
 * into a part, and may replace the part's heap text. Package indices are used only from 1 to
 * min(count, kMaxPackages).
 */
#include "tracelyn/core/package_geometry.h"

#include "common/rounding.h"
#include "common/scoped_replace.h"
#include "common/string_helpers.h"
#include "platform/system/ascii_case.h"
#include "tracelyn/core/board_mapping.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/package_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

// Read by every TransformPoint call; it holds whatever the last caller set.
CurrentPart g_partPosition;

namespace {

std::string upperTrimmed(std::string_view text)
{
    return plat::upperCaseAscii(Trimmed(text, " "));
}

// A part that already has its reference letters (from a netlist, a board or Edit Part) keeps
// them: the package's placeholder only names parts placed without any. What stands before the
// first ':' or '!' is letters only in a reference ("U", "IC"); a value ("10K") or a package's
// name (library and part) takes the placeholder's letters as before.
bool hasOwnReference(std::string_view name)
{
    const std::string prefix = upperTrimmed(name.substr(0, name.find_first_of(":!")));
    // "IC:10K" gives "IC" and counts as a reference; "10K" and an empty prefix do not.
    return !prefix.empty() && std::all_of(prefix.begin(), prefix.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool isLoadedPackage(int n)
{
    return n >= 1 && n <= std::min(g_packages.count, kMaxPackages);
}

bool inPackageStore(int i)
{
    return i >= 1 && i < kPackageStoreSize;
}

// One of a loaded package's extents (chosen by `which`) through the current part position,
// rotation and mirror; a package that is not loaded leaves the outputs as they were.
void mappedExtent(int package, int32_t* (PackageDef::*which)(), int32_t& x1, int32_t& y1, int32_t& x2,
                  int32_t& y2, int32_t rotation, int mirror)
{
    if (!isLoadedPackage(package))
        return;
    // `which` picks extent or extent2; both give four words: two corners.
    const int32_t* e = (g_packages.defs[static_cast<size_t>(package)].*which)();
    int32_t ax = e[0], ay = e[1], bx = e[2], by = e[3];
    WorldToScreen(ax, ay);
    WorldToScreen(bx, by);
    TransformPoint(ax, ay, x1, y1, rotation, mirror);
    TransformPoint(bx, by, x2, y2, rotation, mirror);
    // A half turn or mirror can swap the corners, so they are put back in order: left before
    // right, top before bottom.
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
}

}  // namespace

int IsOrthogonalRotation(int32_t rotation)
{
    // The low 12 bits hold the angle in tenths of a degree; bit 12 is the mirror flag, so
    // 0x1000|900 still gives 1.
    const int32_t r = rotation & 0xFFF;
    return r == 0 || r == 900 || r == 1800 || r == 2700 ? 1 : 0;
}

void TransformPoint(int32_t x, int32_t y, int32_t& outX, int32_t& outY, int32_t rotation,
                    int mirror, bool raw)
{
    pcb::TransformPackagePoint(g_board.zoomIndex, g_partPosition.x, g_partPosition.y, x, y, outX, outY, rotation,
                               mirror, raw);
}

void TransformPartPoint(const BoardObject& part, int32_t x, int32_t y, int32_t& outX, int32_t& outY)
{
    // The part's words 0 and 1 become the centre until return; word 6 carries the rotation and, in
    // bit 12, the mirror.
    const ScopedReplace<CurrentPart> at(g_partPosition, {part.w[0], part.w[1]});
    TransformPoint(x, y, outX, outY, part.w[6] & 0xFFF, (part.w[6] >> 12) & 1, true);
}

int FindPackageByName(int start, std::string_view name, int& index)
{
    std::string wanted = upperTrimmed(name);
    if (wanted.empty())
        return 0;
    // '!' wins over ':'. " lib:soic8 " becomes "LIB:SOIC8" and then "SOIC8"; "A!B:C" keeps "B:C".
    size_t cut = wanted.find('!');
    if (cut == std::string::npos)
        cut = wanted.find(':');
    if (cut != std::string::npos)
        wanted.erase(0, cut + 1);
    // A start below 1 is lifted to 1; the first match wins, so a later one is found by passing
    // index + 1.
    for (int n = std::max(start, 1); n <= std::min(g_packages.count, kMaxPackages); ++n) {
        if (g_packages.defs[static_cast<size_t>(n)].name == wanted) {
            index = n;
            return 1;
        }
    }
    return 0;
}

void FindPartPin(int package, int& sections, int& count, int& first, int key, int& value)
{
    if (!isLoadedPackage(package))
        return;
    const PackageDef& def = g_packages.defs[static_cast<size_t>(package)];
    // Written whenever the package is loaded, whether or not a header matches.
    value = def.w[2];
    int i = def.w[1];
    // The first header index is def word 1, and each next header follows the last object of the
    // one before. The walk stops after five headers or when the index leaves the store.
    for (int tries = 0; tries < 5 && inPackageStore(i); ++tries) {
        const BoardObject& header = g_packages.objects[static_cast<size_t>(i)];
        if (header.w[3] == key) {
            // A stored section count of 0 counts as 1.
            sections = header.w[4] == 0 ? 1 : header.w[4];
            count = header.w[0];
            first = i + 1;
            return;
        }
        i = header.w[1] + 1;
    }
}

void GetPackageExtent(int package, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2,
                      int32_t rotation, int mirror)
{
    mappedExtent(package, &PackageDef::extent, x1, y1, x2, y2, rotation, mirror);
}

void GetPackageExtent2(int package, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2,
                       int32_t rotation, int mirror)
{
    mappedExtent(package, &PackageDef::extent2, x1, y1, x2, y2, rotation, mirror);
}

void SetPartLabelAnchor(BoardObject& part, int* placeholder)
{
    // Cleared first, so it stays 0 when the package is not loaded or has no "p?" text.
    if (placeholder != nullptr)
        *placeholder = 0;
    const int n = part.package();
    if (!isLoadedPackage(n))
        return;
    const PackageDef& def = g_packages.defs[static_cast<size_t>(n)];
    const int first = std::clamp(def.firstObject(), 1, kPackageStoreSize);
    // Keeps the walk inside the store even for a negative count or an out-of-range first object.
    const int end = std::clamp(first + std::max(def.objectCount(), 0), first, kPackageStoreSize);
    for (int i = first; i < end; ++i) {
        const BoardObject& o = g_packages.objects[static_cast<size_t>(i)];
        if (pcb::IsNamePlaceholder(o)) {
            if (placeholder != nullptr)
                *placeholder = 1;
            continue;
        }
        if (!pcb::IsReferencePlaceholder(o))
            continue;
        const std::string_view text = o.text();
        // Drops the trailing '?', so "r?" gives the prefix "R".
        const std::string prefix = upperTrimmed(text.substr(0, text.size() - 1));
        // The placeholder's position is used only when the part has no label position yet (words 2
        // and 3 both zero).
        if (part.w[2] == 0 && part.w[3] == 0) {
            part.w[2] = o.w[0];
            part.w[3] = o.w[1];
        }
        const std::string old = part.text() ? part.text() : "";
        // The label position may already have been set above; only the text is kept.
        if (hasOwnReference(old))
            return;
        const bool hasValue = old.find_first_of(":!") != std::string::npos;
        // With placeholder "r?", "7:10K" becomes "R:7:10K", while text without ':' or '!' becomes
        // just "R".
        const std::string name = hasValue ? prefix + ":" + old : prefix;
        char* copy = StrDupChecked(name);
        // If the copy fails, the part keeps its old text.
        if (copy != nullptr) {
            char* owned = part.text();
            FreeStr(owned);
            part.data = copy;
        }
        return;
    }
}

int32_t PartLabelAngle(const BoardObject& part)
{
    if ((part.w[4] & 0x100) != 0)
        return 0;
    const int32_t rotation = part.w[6] & 0xFFF;
    // A turn of 900 gives 2700, and zero stays zero; the mirror then sets bit 12.
    int32_t angle = rotation == 0 ? 0 : 3600 - rotation;
    if (((part.w[6] >> 12) & 1) != 0)
        angle |= 0x1000;
    return angle;
}
