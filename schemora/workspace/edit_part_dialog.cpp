/*
 * Edits one placed part, picked by its index in the current drawing, through a modal dialog.
 * OnInitDialog decodes the part's label text and the fields packed in w[4] to w[7] into the
 * controls, and the button handlers change only what the dialog shows. OnOK resolves the typed
 * value to a library symbol, takes an undo snapshot and writes the fields and a rebuilt label
 * back. Each handler looks the part up again through partAt, so one whose index no longer names a
 * part does nothing or cancels. RunEditPartDialog is the entry point and refuses some symbols
 * outright.
 */
#include "schemora/workspace/edit_part_dialog.h"

#include "common/part_edit_fields.h"
#include "platform/core/ui_host.h"
#include "platform/system/ascii_case.h"
#include "resources/schemora/part_dialog_ids.h"
#include "schemora/core/current_document.h"
#include "schemora/core/library_folder.h"
#include "schemora/core/part_library.h"
#include "schemora/core/part_painter.h"
#include "schemora/core/part_transform.h"
#include "schemora/core/schemora_doc.h"
#include "common/string_helpers.h"
#include "schemora/core/symbol_elements.h"
#include "schemora/core/undo_ring.h"
#include "schemora/workspace/model_package_pickers.h"
#include "schemora/workspace/part_editor.h"

#include <algorithm>
#include <cstdio>

namespace {

// Added to the rotation in w[7].
constexpr int kMirrorFlag = 4096;
constexpr int kFixedBit = 1 << 14;
// w[4] bit 14 marks a fixed part; clearing it keeps only bits 0 to 13, so any higher bits are
// dropped as well.
constexpr int kKeptKindBits = 0x3FFF;
// w[5] packs the instance minus 1 in bits 0-2, the variant in bits 3-4, surface mount in bit 5 and
// hidden in bit 15: instance 3, variant 1, surface and hidden give 2 + 8 + 32 + 32768 = 32810.
constexpr int kSurfaceBit = 32;
constexpr int kHiddenBit = 32768;
// A w[5] of this value is never decoded or rewritten by the dialog.
constexpr int kLeftAlone = -1;
// Most characters read from the value and package fields.
constexpr int kMaxValue = 50;
// Every "u" in a typed value is stored as this character, both when writing the label and when
// comparing it.
constexpr char kMicroSign = '\xB5';
// Number of variant radio buttons; variantCount never reports more.
constexpr int kVariantRadios = 4;

// The fields of a label: "PREFIX", "PREFIX:VALUE", "PREFIX:\VALUE" (value below), each
// optionally followed by "!PACKAGE".
struct LabelFields {
    std::string prefix;
    std::string value;
    std::string package;
    bool below = false;
};

// "U3:\74LS00!DIP14" gives prefix "U3", value "74LS00" shown below, and package "DIP14"; without a
// colon the whole head is the prefix and the value stays empty. Only the first "!" and the first
// ":" split.
LabelFields splitLabel(std::string_view label)
{
    LabelFields f;
    const size_t bang = label.find('!');
    if (bang != std::string_view::npos)
        f.package = std::string(label.substr(bang + 1));
    const std::string_view head = label.substr(0, bang);
    const size_t colon = head.find(':');
    f.prefix = std::string(head.substr(0, colon));
    if (colon != std::string_view::npos) {
        std::string_view value = head.substr(colon + 1);
        f.below = !value.empty() && value.front() == '\\';
        f.value = std::string(f.below ? value.substr(1) : value);
    }
    return f;
}

// The gates of the symbol's package and the body variants it draws.
int gateCount(int symbolIndex)
{
    int gates = 1, count = 0, first = 0;
    // A symbol FindPartPin cannot resolve counts as one gate, as does a gate count below 1.
    if (FindPartPin(symbolIndex, &gates, &count, &first, 0, nullptr) == 0)
        return 1;
    return std::max(1, gates);
}

int variantCount(const PartSymbol& symbol)
{
    int variants = 0;
    // w[1] is the symbol's first element and w[2] its element count; each variant's header gives
    // in its w[1] the last element of that variant, and the next starts right after. With w[1]
    // 100, w[2] 30 and headers pointing to 114 and 129, two variants are found.
    const int end = symbol.w[1] + symbol.w[2];
    for (int h = symbol.w[1]; h >= 1 && h < end && h <= g_symbolElements.count && variants < kVariantRadios;) {
        ++variants;
        const int last = g_symbolElements[h].w[1];
        // A header pointing backwards stops the walk instead of going back over elements.
        if (last < h)
            break;
        h = last + 1;
    }
    return std::max(1, variants);
}

std::string withMicroSigns(std::string value)
{
    std::replace(value.begin(), value.end(), 'u', kMicroSign);
    return value;
}

// The text before the first backslash, or the whole name when there is none.
std::string libraryOf(const std::string& symbolFile) { return symbolFile.substr(0, symbolFile.find('\\')); }

// The part type's package text holds the through-hole package, a comma and the surface-mount
// one; a text without a comma serves both.
std::string mountingPackage(const PartSymbol& symbol, bool surface)
{
    // "DIP14,SO14" gives "DIP14" for through-hole and "SO14" for surface; "TO92" gives "TO92" for
    // both.
    const size_t comma = symbol.package.find(',');
    if (!surface)
        return symbol.package.substr(0, comma);
    return comma == std::string::npos ? symbol.package : symbol.package.substr(comma + 1);
}

DrawObject* partAt(int index)
{
    // Null for an index outside the store's count or size, or for a slot that is not a part.
    if (index < 1 || index > g_current.count || static_cast<size_t>(index) >= g_current.objects.size())
        return nullptr;
    DrawObject& o = g_current.objects[static_cast<size_t>(index)];
    return o.isPart() ? &o : nullptr;
}

}  // namespace

CEditPartDlg::CEditPartDlg(int index, plat::Wnd* parent) : plat::Dialog(scm::kIddEditPart, parent), index_(index)
{
    onCommand(scm::kIdcPartThruHole, &CEditPartDlg::OnThruHole);
    onCommand(scm::kIdcPartSurface, &CEditPartDlg::OnSurface);
    onCommand(scm::kIdcPartDefaultPackage, &CEditPartDlg::OnDefaultPackage);
    onCommand(scm::kIdcPartUserPackage, &CEditPartDlg::OnUserPackage);
    onCommand(scm::kIdcPartBrowse, &CEditPartDlg::OnBrowse);
    onCommand(scm::kIdcPartFindModel, &CEditPartDlg::OnFindModel);
    onCommand(scm::kIdcPartReset, &CEditPartDlg::OnReset);
    onCommand(scm::kIdcPartExpand, &CEditPartDlg::OnExpand);
}

bool CEditPartDlg::OnInitDialog()
{
    const DrawObject* part = partAt(index_);
    const PartSymbol* symbol = part ? SymbolOfInstance(*part) : nullptr;
    // Without a part or symbol the controls stay empty; OnOK then ends the dialog as Cancel.
    if (!symbol)
        return true;
    const LabelFields label = splitLabel(part->text ? part->text : "");
    const int w5 = part->w[5];
    const bool hidden = w5 != kLeftAlone && (w5 & kHiddenBit) != 0;
    SetDlgItemText(scm::kIdcPartPrefix, label.prefix);
    // The number field stays blank for a visible part numbered 0 or less.
    if (hidden || part->w[6] > 0)
        SetDlgItemInt(scm::kIdcPartNumber, part->w[6]);
    SetDlgItemText(scm::kIdcPartValue, label.value);
    CheckDlgButton(scm::kIdcPartAlignBelow, label.below);
    CheckDlgButton(scm::kIdcPartFix, (part->w[4] & kFixedBit) != 0);
    CheckDlgButton(scm::kIdcPartHide, hidden);

    const int gates = gateCount(part->symbolIndex());
    char of[32];
    // Shows the gate total beside the instance, for example "of 4".
    std::snprintf(of, sizeof of, "of %d", gates);
    SetDlgItemText(scm::kIdcPartOf, of);
    // A left-alone w[5] reads as all zero: instance 1, through-hole, first variant, not hidden.
    const int fields = w5 == kLeftAlone ? 0 : w5;
    SetDlgItemInt(scm::kIdcPartInstance, (fields & 7) + 1);
    CheckRadioButton(scm::kIdcPartThruHole, scm::kIdcPartSurface,
                     (fields & kSurfaceBit) ? scm::kIdcPartSurface : scm::kIdcPartThruHole);
    const int variants = variantCount(*symbol);
    CheckRadioButton(scm::kIdcPartSymbolFirst, scm::kIdcPartSymbolLast,
                     scm::kIdcPartSymbolFirst + static_cast<unsigned>(std::min((fields >> 3) & 3, variants - 1)));
    for (int v = variants; v < kVariantRadios; ++v)
        EnableDlgItem(scm::kIdcPartSymbolFirst + static_cast<unsigned>(v), false);

    // A package in the label makes it the part's own; otherwise the default radio is checked and
    // Browse is disabled.
    const bool user = !label.package.empty();
    CheckRadioButton(scm::kIdcPartDefaultPackage, scm::kIdcPartUserPackage,
                     user ? scm::kIdcPartUserPackage : scm::kIdcPartDefaultPackage);
    // A part without a package of its own shows the one its part type gives for its mounting.
    const std::string typePackage = mountingPackage(*symbol, (fields & kSurfaceBit) != 0);
    SetDlgItemText(scm::kIdcPartPackage, user ? label.package : typePackage.empty() ? "None" : typePackage);
    EnableDlgItem(scm::kIdcPartBrowse, user);

    SetDlgItemText(scm::kIdcPartRotation, quill::AngleText(PartOrientation(part->w[7])));
    CheckDlgButton(scm::kIdcPartMirror, PartMirror(part->w[7]));
    SetDlgItemText(scm::kIdcPartSymbolFile, symbol->name);
    // Runs after the label is split, since the model family can depend on the prefix's first
    // letter.
    fillModel(*symbol, label.prefix);
    return true;
}

void CEditPartDlg::fillModel(const PartSymbol& symbol, const std::string& prefix)
{
    // The library is the upper-cased text before the first backslash of the symbol file. A library
    // containing "CMOS" gives CMOS.LIB, one beginning "10" gives ECL.LIB, a DEVICE library with a
    // prefix starting D, Q or J gives SEMICON.MOD, and any other library names its own .MOD file.
    const std::string library = plat::upperCaseAscii(libraryOf(symbol.name));
    std::string family = library;
    bool digital = false;
    if (library.find("GENXX") != std::string::npos || library == "TTL") {
        family = "TTL";
        digital = true;
    } else if (library.find("CMOS") != std::string::npos) {
        family = "CMOS";
        digital = true;
    } else if (library.rfind("10", 0) == 0) {
        family = "ECL";
        digital = true;
    } else if (library.find("DEVICE") != std::string::npos && !prefix.empty() &&
               (prefix[0] == 'D' || prefix[0] == 'Q' || prefix[0] == 'J')) {
        family = "SEMICON";
        // Only this branch sets deviceLetter_ and modelType_, which OnFindModel needs to open the
        // model chooser instead of the plain file view.
        deviceLetter_ = prefix[0];
        modelType_ = PartNameOf(symbol);
    }
    SetDlgItemText(scm::kIdcPartModelFile, family + (digital ? ".LIB" : ".MOD"));
    SetDlgItemText(scm::kIdcPartSimKind, digital ? "(Digital)" : "(SPICE or unknown)");
}

void CEditPartDlg::OnThruHole()
{
    const DrawObject* part = partAt(index_);
    const PartSymbol* symbol = part ? SymbolOfInstance(*part) : nullptr;
    if (symbol)
        SetDlgItemText(scm::kIdcPartPackage, mountingPackage(*symbol, false));
}

void CEditPartDlg::OnSurface()
{
    const DrawObject* part = partAt(index_);
    const PartSymbol* symbol = part ? SymbolOfInstance(*part) : nullptr;
    if (symbol)
        SetDlgItemText(scm::kIdcPartPackage, mountingPackage(*symbol, true));
}

// Only toggles Browse; the package text is kept until OnOK decides from the radio whether to use
// it.
void CEditPartDlg::OnDefaultPackage() { EnableDlgItem(scm::kIdcPartBrowse, false); }

void CEditPartDlg::OnUserPackage() { EnableDlgItem(scm::kIdcPartBrowse, true); }

void CEditPartDlg::OnBrowse()
{
    // A cancelled choice leaves the field as it was.
    if (const std::optional<std::string> package = ChooseBoardPackage(this))
        SetDlgItemText(scm::kIdcPartPackage, *package);
}

void CEditPartDlg::OnFindModel()
{
    // The model file field, read up to 80 characters, is turned into a path by ProgramFilePath.
    const std::string model = ProgramFilePath(GetDlgItemText(scm::kIdcPartModelFile, 80));
    // With deviceLetter_ at 0 the model file is only shown as text; otherwise the chosen model
    // becomes the part's value, which OnOK then resolves as a library part.
    if (deviceLetter_ == 0) {
        plat::uiHost().showTextFile(model);
        return;
    }
    if (const std::optional<std::string> chosen = ChooseSemiconductorModel(model, deviceLetter_, modelType_, this))
        SetDlgItemText(scm::kIdcPartValue, *chosen);
}

// Only marks the request; the anchor is reset in OnOK after the new label is written, and Cancel
// discards it.
void CEditPartDlg::OnReset() { resetLabel_ = true; }

void CEditPartDlg::OnExpand()
{
    const DrawObject* part = partAt(index_);
    const PartSymbol* symbol = part ? SymbolOfInstance(*part) : nullptr;
    if (!symbol)
        return;
    const std::string& name = symbol->name;
    const size_t slash = name.rfind('\\');
    // The symbol file must read "LIBRARY\PART" with both halves non-empty, split at the last
    // backslash: "\R", "LIB\" and "R" are all reported as not found.
    if (slash == std::string::npos || slash == 0 || slash + 1 == name.size()) {
        plat::MessageBox("Part not found: " + name);
        return;
    }
    // The editor borrows the drawing's current-document values and gives them back when it
    // closes, and a save there may load the drawing's part types again: what this dialog shows
    // is stale by then, so Expand always ends it as Cancel.
    RunLibraryPartEditor(this, std::string_view(name).substr(0, slash), std::string_view(name).substr(slash + 1));
    EndDialog(plat::kIdCancel);
}

void CEditPartDlg::applyLabel(DrawObject& part) const
{
    const LabelFields old = splitLabel(part.text ? part.text : "");
    // Only a label that starts with a capital letter is one this dialog rebuilds.
    if (old.prefix.empty() || old.prefix[0] < 'A' || old.prefix[0] > 'Z')
        return;
    const std::string value = withMicroSigns(GetDlgItemText(scm::kIdcPartValue, kMaxValue));
    // The backslash that puts the value below is added only for a non-empty value.
    std::string label = IsDlgButtonChecked(scm::kIdcPartAlignBelow) && !value.empty()
                            ? quill::PrefixValueLabel(old.prefix, "\\" + value)
                            : quill::PrefixValueLabel(old.prefix, value);
    const std::string package = GetDlgItemText(scm::kIdcPartPackage, kMaxValue);
    // A package is appended only for the user radio and a real name; when the label has no colon,
    // ":!" lets splitLabel read the package back with an empty value.
    if (IsDlgButtonChecked(scm::kIdcPartUserPackage) && !package.empty() && package != "None")
        label += (label.find(':') == std::string::npos ? ":!" : "!") + package;
    // If the copy fails, the part keeps its old text.
    char* text = StrDupChecked(label);
    if (!text)
        return;
    FreeStr(part.text);
    part.text = text;
}

int CEditPartDlg::symbolOfValue(const DrawObject& part) const
{
    // An unchanged value keeps the part's symbol without loading anything.
    const std::string value = withMicroSigns(GetDlgItemText(scm::kIdcPartValue, kMaxValue));
    if (value == splitLabel(part.text ? part.text : "").value)
        return part.symbolIndex();
    // "TTL\74LS00" loads part 74LS00 from library TTL; a value without a backslash, such as "R",
    // is looked up in DEVICE. The load must return 1 and leave a symbol index no greater than
    // kMaxPlaceableSymbol.
    const size_t slash = value.rfind('\\');
    const std::string library = slash == std::string::npos ? "DEVICE" : value.substr(0, slash);
    const std::string name = slash == std::string::npos ? value : value.substr(slash + 1);
    if (value.empty() || name.empty() || LoadLibraryPart(library, name) != 1 || g_partSymbols.current > kMaxPlaceableSymbol) {
        plat::MessageBox("No library part is named " + (value.empty() ? std::string("by an empty value") : value) +
                         "\nThe value names the part the drawing keeps.");
        // 0 tells OnOK to keep the dialog open.
        return 0;
    }
    return g_partSymbols.current;
}

void CEditPartDlg::OnOK()
{
    DrawObject* found = partAt(index_);
    const PartSymbol* symbol = found ? SymbolOfInstance(*found) : nullptr;
    if (!symbol) {
        EndDialog(plat::kIdCancel);
        return;
    }
    // Nothing changes unless the part will still be found when the drawing is read again.
    const int newSymbol = symbolOfValue(*found);
    // The dialog stays open so the value can be corrected; nothing has been written yet.
    if (newSymbol == 0)
        return;
    // The snapshot is taken before the first write so undo restores the whole edit.
    PushUndoSnapshotOf(std::span<const int>(&index_, 1));
    DrawObject& part = *found;
    part.setType(kObjPart + newSymbol);
    // Looked up again because the type just changed; the gate and variant counts below must come
    // from the new symbol.
    symbol = SymbolOfInstance(part);
    const int rotation = quill::TypedAngleTenths(GetDlgItemText(scm::kIdcPartRotation, 20), true);
    part.w[7] = rotation + (IsDlgButtonChecked(scm::kIdcPartMirror) ? kMirrorFlag : 0);
    part.w[4] = IsDlgButtonChecked(scm::kIdcPartFix) ? (part.w[4] | kFixedBit) : (part.w[4] & kKeptKindBits);
    if (part.w[5] != kLeftAlone) {
        // The instance counts from 1 to the package's number of parts; anything else would
        // spill into the variant bits or mark the part as never renumbered.
        const int instance = std::clamp(GetDlgItemInt(scm::kIdcPartInstance), 1, gateCount(part.symbolIndex())) - 1;
        const unsigned radio = GetCheckedRadioButton(scm::kIdcPartSymbolFirst, scm::kIdcPartSymbolLast);
        // No checked radio reads as variant 0, and a choice past the new symbol's variants is
        // clamped to its last one.
        const int variant = std::min(radio == 0 ? 0 : static_cast<int>(radio - scm::kIdcPartSymbolFirst), variantCount(*symbol) - 1);
        part.w[5] = instance + 8 * variant + (IsDlgButtonChecked(scm::kIdcPartSurface) ? kSurfaceBit : 0) +
                    (IsDlgButtonChecked(scm::kIdcPartHide) ? kHiddenBit : 0);
    }
    // The number is written whether or not w[5] is left alone.
    part.w[6] = GetDlgItemInt(scm::kIdcPartNumber);
    applyLabel(part);
    // Runs only once the new label text is in place.
    if (resetLabel_)
        SetPartLabelAnchor(part);
    EndDialog(plat::kIdOk);
}

bool RunEditPartDialog(int index)
{
    const DrawObject* part = partAt(index);
    const PartSymbol* symbol = part ? SymbolOfInstance(*part) : nullptr;
    if (!symbol)
        return false;
    // Symbols whose upper-cased name contains FUNGEN, PATGEN or GND get no dialog, and the caller
    // sees false as for a missing part.
    const std::string name = plat::upperCaseAscii(symbol->name);
    for (const char* special : {"FUNGEN", "PATGEN", "GND"})
        if (name.find(special) != std::string::npos)
            return false;
    CEditPartDlg dialog(index);
    // True only when OK wrote the changes; Cancel and Expand both give false.
    return dialog.DoModal() == plat::kIdOk;
}
