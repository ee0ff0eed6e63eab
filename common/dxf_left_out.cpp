/*
 * Builds the messages a DXF import shows from its DxfLeftOut counts, with singular or plural
 * wording for each count. DxfLeftOutSummary lists each non-zero count on its own line.
 * DxfNothingReadText explains an empty import by the file's content, then appends that summary.
 */
#include "common/dxf_left_out.h"

std::string DxfLeftOutSummary(const DxfLeftOut& leftOut, std::string_view holds)
{
    // An empty result lets DxfNothingReadText append no newline.
    if (leftOut.empty())
        return {};
    std::string text = "Left out of the DXF file:";
    // kinds is a std::map, so names come in sorted order: {"HATCH": 3, "SPLINE": 1} gives "3 HATCH
    // entities" before "1 SPLINE entity".
    for (const auto& [name, count] : leftOut.kinds)
        text += "\n" + std::to_string(count) + " " + name + (count == 1 ? " entity" : " entities");
    if (leftOut.noRadius > 0)
        text += "\n" + std::to_string(leftOut.noRadius) + (leftOut.noRadius == 1 ? " circle or arc" : " circles or arcs") +
                " of radius 0 or less";
    if (leftOut.straightArcs > 0)
        text += "\n" + std::to_string(leftOut.straightArcs) +
                (leftOut.straightArcs == 1 ? " arc came in as straight lines" : " arcs came in as straight lines");
    if (leftOut.paperSpace > 0)
        text += "\n" + std::to_string(leftOut.paperSpace) + (leftOut.paperSpace == 1 ? " entity" : " entities") +
                " of the paper space (only the model space is read)";
    if (leftOut.emptyTexts > 0)
        text += "\n" + std::to_string(leftOut.emptyTexts) + (leftOut.emptyTexts == 1 ? " text" : " texts") +
                " without characters";
    if (leftOut.beyondRange > 0)
        text += "\n" + std::to_string(leftOut.beyondRange) + (leftOut.beyondRange == 1 ? " entity" : " entities") +
                " beyond what " + std::string(holds) + " holds";
    return text;
}

std::string DxfNothingReadText(std::string_view path, DxfContent content, const DxfLeftOut& leftOut,
                               std::string_view holds)
{
    const std::string head = "Nothing could be read from " + std::string(path) + ": ";
    switch (content) {
    case DxfContent::Binary: return head + "it is a binary DXF file, and only text DXF files are read.";
    case DxfContent::NotDxf: return head + "it is not a DXF file.";
    // A text DXF falls through to the reason taken from the counts.
    case DxfContent::Text: break;
    }
    // Range is named as the cause only when no unknown kind and no zero-radius shape was counted:
    // beyondRange 2, kinds empty and noRadius 0 gives "all its entities lie beyond…".
    const std::string why = leftOut.beyondRange > 0 && leftOut.kinds.empty() && leftOut.noRadius == 0
                                ? "all its entities lie beyond what " + std::string(holds) + " holds."
                                : "it holds no entity the import takes (LINE, POLYLINE, CIRCLE, ARC, TEXT).";
    const std::string summary = DxfLeftOutSummary(leftOut, holds);
    return head + why + (summary.empty() ? "" : "\n" + summary);
}

