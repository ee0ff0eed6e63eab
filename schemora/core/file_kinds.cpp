/*
 * Sorts a path by its extension, through the platform path helpers, into what File Open does with
 * it and what Save As writes, and builds the name Save As writes. OpenKindOf checks the seven
 * text-output extensions before DXF, so a path matching none of them opens as a drawing.
 * SaveAsKindOf lets an extension win over the dialog's filter index, with DXF tested before
 * encapsulated.
 */
#include "schemora/core/file_kinds.h"

#include "platform/system/paths.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kFilterDxf = 2;
constexpr int kFilterEncapsulated = 3;
constexpr int kFilterPreviousVersion = 4;

}  // namespace

OpenKind OpenKindOf(std::string_view path)
{
    constexpr std::array<std::string_view, 7> kTextOutputs{".NET", ".NTO", ".CIR", ".CKT", ".PRT", ".REF", ".MOD"};
    if (std::any_of(kTextOutputs.begin(), kTextOutputs.end(),
                    [path](std::string_view ext) { return plat::hasExtension(path, ext); }))
        return OpenKind::TextViewer;
    if (plat::hasExtension(path, ".DXF"))
        return OpenKind::Dxf;
    return OpenKind::Drawing;
}

SaveAsKind SaveAsKindOf(std::string_view path, int filterIndex)
{
    if (plat::hasExtension(path, ".DXF") || filterIndex == kFilterDxf)
        return SaveAsKind::Dxf;
    if (plat::hasExtension(path, ".EPC") || filterIndex == kFilterEncapsulated)
        return SaveAsKind::Encapsulated;
    if (filterIndex == kFilterPreviousVersion)
        return SaveAsKind::PreviousVersion;
    return SaveAsKind::Drawing;
}

std::string SaveAsTarget(SaveAsKind kind, std::string_view chosen)
{
    std::string target(chosen);
    switch (kind) {
    // A DXF name that already has any extension, such as "out.txt", is kept as it is; only a bare
    // "out" becomes "out.DXF".
    case SaveAsKind::Dxf: return plat::extensionOf(target).empty() ? target + ".DXF" : target;
    case SaveAsKind::Encapsulated:
    case SaveAsKind::PreviousVersion: return plat::replaceExtension(target, ".pic");
    case SaveAsKind::Drawing: break;
    }
    return plat::extensionOf(target).empty() ? target + ".pic" : target;
}
