#include "schemora/core/part_pins.h"

#include "schemora/core/current_document.h"
#include "schemora/core/part_transform.h"
#include "schemora/core/symbol_elements.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

int PartSection(const DrawObject& part) { return (part.w[5] == -1 ? 0 : part.w[5]) & 7; }

int PartVariant(const DrawObject& part) { return ((part.w[5] == -1 ? 0 : part.w[5]) >> 3) & 3; }

namespace {

bool isPinLine(const DrawObject& e) { return e.type() == kObjLine && e.w[7] != 0 && e.text; }

// How far a pin end lies inside the symbol's outline along the pin (both axes for a slanted
// pin): 0 on the outline.
int depthInside(const PartSymbol& symbol, const DrawObject& e, int x, int y)
{
    const int dx = std::min(std::abs(x - symbol.w[7]), std::abs(x - symbol.w[9]));
    const int dy = std::min(std::abs(y - symbol.w[8]), std::abs(y - symbol.w[10]));
    if (e.w[1] == e.w[3])
        return dx;
    if (e.w[0] == e.w[2])
        return dy;
    return std::min(dx, dy);
}

// Whether a pin line is drawn from the body outwards, as the part wizard draws its right, top
// and bottom pins: its second point then lies on the outline, and that is where it is wired.
bool drawnOutwards(const PartSymbol& symbol, const DrawObject& e)
{
    return isPinLine(e) && depthInside(symbol, e, e.w[2], e.w[3]) < depthInside(symbol, e, e.w[0], e.w[1]);
}

// The lines of the instance's gate section that pass isPin, turned, mirrored and moved.
template <typename IsPin>
std::vector<PinLead> leadsWhere(const DrawObject& part, IsPin isPin)
{
    std::vector<PinLead> leads;
    int gates = 1, count = 0, first = 0;
    const int symbol = part.symbolIndex();
    if (symbol < 1 || symbol >= kPartSymbolSlots || !FindPartPin(symbol, &gates, &count, &first, PartVariant(part), nullptr) ||
        count <= 0)
        return leads;
    gates = std::max(gates, 1);
    const int stride = count / gates;
    const int section = std::min(PartSection(part), gates - 1);
    const int start = first + section * stride;
    const int end = std::min(start + std::max(0, stride - kGateSectionPadding), g_symbolElements.count + 1);
    const int orientation = PartOrientation(part.w[7]);
    const int mirror = PartMirror(part.w[7]);
    g_partOrigin = {part.x(), part.y()};
    for (int i = std::max(start, 1); i < end; ++i) {
        const DrawObject& e = g_symbolElements[i];
        if (e.type() != kObjLine || !isPin(e))
            continue;
        PinLead lead;
        lead.element = i;
        TransformPartPoint(e.w[0], e.w[1], &lead.x1, &lead.y1, orientation, mirror);
        TransformPartPoint(e.w[2], e.w[3], &lead.x2, &lead.y2, orientation, mirror);
        if (drawnOutwards(g_partSymbols.entries[static_cast<std::size_t>(symbol)], e)) {
            std::swap(lead.x1, lead.x2);
            std::swap(lead.y1, lead.y2);
        }
        leads.push_back(lead);
    }
    return leads;
}

}  // namespace

std::vector<PinLead> PartPinLeads(const DrawObject& part)
{
    return leadsWhere(part, isPinLine);
}

std::vector<PinLead> JunctionPinLeads(const DrawObject& part)
{
    const int symbol = part.symbolIndex();
    if (symbol >= 1 && symbol < kPartSymbolSlots &&
        g_partSymbols.entries[static_cast<std::size_t>(symbol)].name.find("GND") != std::string::npos)
        return leadsWhere(part, [](const DrawObject&) { return true; });
    return PartPinLeads(part);
}
