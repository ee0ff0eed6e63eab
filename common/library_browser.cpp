/*
 * Runs the shared Library Parts browser dialog. The constructor routes tab, list, edit and button
 * events to handlers, and OnInitDialog fills the library list from the folder's files and copies
 * it into the Search tab's library combo. Each pick passes through takeChosenLibrary, choosePart
 * and showPart into the caller's LibraryChoiceState and chosenPart_. The callbacks in services_ do
 * every read, search, load, delete and draw; the dialog only keeps its lists, name edits, status
 * lines and preview in step with the choice. writingNames_ is raised around each write the code
 * makes to a name edit, so the edit-change handlers ignore those writes.
 */
#include "common/library_browser.h"

#include "common/library_save_names.h"
#include "platform/app/dialog_builder.h"
#include "common/scoped_replace.h"
#include "platform/app/win_constants.h"
#include "platform/core/ui_host.h"
#include "platform/gdi/dc.h"
#include "platform/system/files.h"

#include <array>
#include <cstdio>

namespace quill {

namespace {

// Length limits passed to GetDlgItemText when reading the library and part name edits, the search
// text and the search library combo.
constexpr int kMaxTypedLibrary = 80;
constexpr int kMaxTypedPart = 80;
constexpr int kMaxSearchText = 100;
constexpr int kMaxSearchLibrary = 20;

// Controls shown only on the Libraries tab; OnTabChanged shows or hides them as one group. The
// preview, package, description and buttons belong to neither set, so they stay visible on both
// tabs.
constexpr std::array kLibrariesTab = {kIdcBrowserLibraryLabel, kIdcBrowserPartLabel, kIdcBrowserLibraryName,
                                      kIdcBrowserPartName, kIdcBrowserLibraryList, kIdcBrowserPartList,
                                      kIdcBrowserStatus};
// Search tab controls; OnInitDialog hides them because the dialog opens on the Libraries tab.
constexpr std::array kSearchTab = {kIdcSearchTextLabel, kIdcSearchLibraryLabel, kIdcSearchByGroup, kIdcSearchResultsLabel,
                                   kIdcSearchText, kIdcSearchByName, kIdcSearchByDescription, kIdcSearchLibrary,
                                   kIdcSearchButton, kIdcSearchResults, kIdcSearchStatus};

// Cuts at the last dot, so "STANDARD.CAT" gives "STANDARD". A name without a dot comes back whole,
// because rfind returns npos and substr(0, npos) takes everything.
std::string withoutExtension(const std::string& file) { return file.substr(0, file.rfind('.')); }

// Returns an empty string when the control is absent or nothing is selected; callers read empty as
// no choice.
std::string selected(const plat::Control* list)
{
    const int sel = list ? list->GetCurSel() : -1;
    return sel < 0 ? std::string() : list->GetItemText(sel);
}

}  // namespace

int SelectTypedEntry(plat::Control* list, std::string_view typed)
{
    if (list == nullptr)
        return -1;
    // An empty text skips the search, so -1 is set and the earlier highlight is cleared.
    const int found = typed.empty() ? -1 : list->FindString(-1, typed);
    list->SetCurSel(found);
    return found;
}

// choice_ refers to the caller's state, so the library and part chosen here remain with the
// program after the dialog closes.
LibraryBrowserDlg::LibraryBrowserDlg(unsigned templateId, LibraryBrowserServices services, LibraryChoiceState& choice,
                                     plat::Wnd* parent)
    : plat::Dialog(templateId, parent), services_(std::move(services)), choice_(choice)
{
    onNotify(kIdcBrowserTab, plat::kTcnSelChange, &LibraryBrowserDlg::OnTabChanged);
    onNotify(kIdcBrowserLibraryList, plat::kLbnSelChange, &LibraryBrowserDlg::OnLibraryChosen);
    onNotify(kIdcBrowserPartList, plat::kLbnSelChange, &LibraryBrowserDlg::OnPartChosen);
    onNotify(kIdcSearchResults, plat::kLbnSelChange, &LibraryBrowserDlg::OnResultChosen);
    onNotify(kIdcBrowserLibraryName, plat::kEnChange, &LibraryBrowserDlg::OnLibraryTyped);
    onNotify(kIdcBrowserPartName, plat::kEnChange, &LibraryBrowserDlg::OnPartTyped);
    onCommand(kIdcSearchButton, &LibraryBrowserDlg::OnSearch);
    onCommand(kIdcBrowserModify, &LibraryBrowserDlg::OnModify);
    onCommand(kIdcBrowserDelete, &LibraryBrowserDlg::OnDelete);
    onCommand(kIdcBrowserList, &LibraryBrowserDlg::OnList);
}

bool LibraryBrowserDlg::OnInitDialog()
{
    if (plat::Control* tab = GetDlgItem(kIdcBrowserTab)) {
        tab->InsertItem(0, "Libraries");
        tab->InsertItem(1, "Search");
        tab->SetCurSel(0);
    }
    for (const unsigned id : kSearchTab)
        ShowDlgItem(id, plat::kSwHide);
    // Order matters. fillLibraries lists the parts of the remembered library, showLastPart then
    // looks for the remembered part in that list, and the combo below copies the library list just
    // filled.
    fillLibraries();
    showLastPart();
    if (plat::Control* combo = GetDlgItem(kIdcSearchLibrary)) {
        if (const plat::Control* libraries = GetDlgItem(kIdcBrowserLibraryList))
            for (int i = 0; i < libraries->GetCount(); ++i)
                combo->AddString(libraries->GetItemText(i));
        // "All" is added last and selected, so a search covers every library until another one is
        // picked.
        combo->SetCurSel(combo->AddString(kAllLibraries));
    }
    // Both boxes start checked, so OnSearch's mode starts at 3 (name or description).
    CheckDlgButton(kIdcSearchByName, 1);
    CheckDlgButton(kIdcSearchByDescription, 1);
    return true;
}

void LibraryBrowserDlg::fillLibraries()
{
    plat::Control* list = GetDlgItem(kIdcBrowserLibraryList);
    if (!list)
        return;
    list->ResetContent();
    // The pattern is the folder followed by "*" and the extension, e.g. "*.CAT". Each entry keeps
    // or drops the extension by listWithExtension, and entryOfLibrary and libraryOfEntry mirror
    // that choice.
    for (const std::string& file : plat::listFiles(services_.files.folder + "*" + services_.files.extension))
        list->AddString(services_.files.listWithExtension ? file : withoutExtension(file));
    // Selects the remembered library by exact entry; -1 when the folder no longer holds it, which
    // leaves nothing selected.
    list->SetCurSel(list->FindStringExact(-1, entryOfLibrary(choice_.library)));
    {
        // writingNames_ is true for this block, so OnLibraryTyped ignores the change notification
        // caused by this write.
        const ScopedReplace writing(writingNames_, true);
        SetDlgItemText(kIdcBrowserLibraryName, choice_.library);
    }
    // Parts are listed only when the remembered library was found in the folder.
    if (list->GetCurSel() >= 0)
        showParts();
    // What the folder holds stays said until a part is chosen.
    char status[64];
    // Formatted into 64 bytes; snprintf truncates any longer text.
    std::snprintf(status, sizeof status, "%d libraries available", list->GetCount());
    SetDlgItemText(kIdcBrowserStatus, status);
}

std::string LibraryBrowserDlg::libraryOfEntry(const std::string& entry) const
{
    // With listWithExtension and ".CAT", the entry "STANDARD.CAT" gives the library "STANDARD";
    // entryOfLibrary below turns "STANDARD" back into "STANDARD.CAT".
    return services_.files.listWithExtension ? withoutExtension(entry) : entry;
}

std::string LibraryBrowserDlg::entryOfLibrary(const std::string& library) const
{
    return services_.files.listWithExtension ? library + services_.files.extension : library;
}

void LibraryBrowserDlg::showChoice()
{
    const ScopedReplace writing(writingNames_, true);
    if (plat::Control* list = GetDlgItem(kIdcBrowserLibraryList))
        list->SetCurSel(list->FindStringExact(-1, entryOfLibrary(choice_.library)));
    SetDlgItemText(kIdcBrowserLibraryName, choice_.library);
    if (plat::Control* parts = GetDlgItem(kIdcBrowserPartList))
        parts->SetCurSel(chosenPart_.empty() ? -1 : parts->FindStringExact(-1, chosenPart_));
    SetDlgItemText(kIdcBrowserPartName, chosenPart_);
}

// The board program's browser opens naming the part last loaded, saved or chosen in its part
// field; when the library shown holds that part it is chosen, so that Load Part takes the part
// the field names.
void LibraryBrowserDlg::showLastPart()
{
    if (!services_.namesLastPart)
        return;
    {
        const ScopedReplace writing(writingNames_, true);
        SetDlgItemText(kIdcBrowserPartName, choice_.part);
    }
    plat::Control* parts = GetDlgItem(kIdcBrowserPartList);
    // Only an exact match selects. The part list was filled by fillLibraries for choice_.library
    // before this runs.
    const int entry = parts && !choice_.part.empty() ? parts->FindStringExact(-1, choice_.part) : -1;
    if (entry < 0)
        return;
    parts->SetCurSel(entry);
    showPart(choice_.library, parts->GetItemText(entry));
}

void LibraryBrowserDlg::showParts()
{
    // chosenPart_ is cleared before the repaint, so the preview is blank and Load, Modify and
    // Delete refuse until a part is chosen.
    chosenPart_.clear();
    showPreview();
    plat::Control* parts = GetDlgItem(kIdcBrowserPartList);
    if (!parts)
        return;
    parts->ResetContent();
    const std::vector<std::string> names = services_.files.listParts(choice_.library);
    for (const std::string& name : names)
        parts->AddString(name);
    // The status counts the parts listed, e.g. 12 parts with partsCalled "symbols" show "12
    // symbols".
    SetDlgItemText(kIdcBrowserStatus, std::to_string(names.size()) + " " + services_.partsCalled);
}

void LibraryBrowserDlg::OnTabChanged()
{
    const plat::Control* tab = GetDlgItem(kIdcBrowserTab);
    const int shown = tab ? tab->GetCurSel() : 0;
    // Nothing is redrawn when the tab is unchanged, and a selection of -1 is ignored. A missing
    // tab control reads as tab 0.
    if (shown == shownTab_ || shown < 0)
        return;
    shownTab_ = shown;
    // Index 0 is Libraries and 1 is Search, in the order OnInitDialog inserted them.
    for (const unsigned id : kLibrariesTab)
        ShowDlgItem(id, shown == 0 ? plat::kSwShow : plat::kSwHide);
    for (const unsigned id : kSearchTab)
        ShowDlgItem(id, shown == 1 ? plat::kSwShow : plat::kSwHide);
}

void LibraryBrowserDlg::OnLibraryChosen() { takeChosenLibrary(true); }

void LibraryBrowserDlg::takeChosenLibrary(bool showName)
{
    const std::string library = libraryOfEntry(selected(GetDlgItem(kIdcBrowserLibraryList)));
    if (library.empty())
        return;
    choice_.library = library;
    // A new library drops the remembered part, because the part list is refilled for it.
    choice_.part.clear();
    showParts();
    // While a name is being typed, the typing stays as it is.
    if (showName)
        showChoice();
}

void LibraryBrowserDlg::choosePart(const std::string& library, const std::string& part)
{
    // A search pick from another library lists that library's parts first.
    if (!SameLibraryFile(library, choice_.library)) {
        choice_.library = library;
        showParts();
    }
    showPart(library, part);
    showChoice();
}

void LibraryBrowserDlg::showPart(const std::string& library, const std::string& part)
{
    // A list entry may carry an extension after its name; a name with a dot of its own (the
    // starter packages' "RADIAL0.1") is kept whole when the library holds it by that name.
    std::optional<LibraryPartDetails> details = services_.details(library, part);
    // chosenPart_ starts as the full entry text and changes only on the fallback below.
    chosenPart_ = part;
    // The fallback runs only when the whole name has no details and holds a dot. "R10.PRT" is
    // retried as "R10", cut at the first dot. If that also fails, the cut name is kept and the
    // package and description show blank.
    if (!details && part.find('.') != std::string::npos) {
        chosenPart_ = part.substr(0, part.find('.'));
        details = services_.details(library, chosenPart_);
    }
    // The choice records the name actually used, so Load, Modify and Delete pass that name to the
    // services.
    choice_.library = library;
    choice_.part = chosenPart_;
    SetDlgItemText(kIdcBrowserPackage, details ? details->package : std::string());
    SetDlgItemText(kIdcBrowserDescription, details ? details->description : std::string());
    showPreview();
}

void LibraryBrowserDlg::showPreview()
{
    if (plat::Control* preview = GetDlgItem(kIdcBrowserPreview))
        preview->Invalidate();
}

void LibraryBrowserDlg::OnDrawItem(unsigned ctlId, plat::DrawItem& item)
{
    // Other owner-drawn controls, or a call without a DC, go to the base dialog.
    if (ctlId != kIdcBrowserPreview || !item.dc) {
        plat::Dialog::OnDrawItem(ctlId, item);
        return;
    }
    // The frame is painted white first, so clearing the part leaves a blank preview.
    item.dc->FillRect(item.rcItem, plat::Brush::solid(plat::rgb(255, 255, 255)));
    // drawPreview is optional; without it, or without a part, only the white fill shows.
    if (!chosenPart_.empty() && services_.drawPreview)
        services_.drawPreview(*item.dc, item.rcItem, choice_.library, chosenPart_);
}

void LibraryBrowserDlg::OnPartChosen()
{
    const std::string part = selected(GetDlgItem(kIdcBrowserPartList));
    if (!part.empty())
        choosePart(choice_.library, part);
}

void LibraryBrowserDlg::OnResultChosen()
{
    const std::string line = selected(GetDlgItem(kIdcSearchResults));
    const size_t slash = line.find('/');
    // A search line reads "LIBRARY/PART" and is split at its first slash: "STANDARD/R10" gives
    // "STANDARD" and "R10". A line with no slash, a leading slash or nothing after the slash is
    // ignored.
    if (slash == std::string::npos || slash == 0 || slash + 1 >= line.size())
        return;
    choosePart(line.substr(0, slash), line.substr(slash + 1));
}

void LibraryBrowserDlg::OnLibraryTyped()
{
    plat::Control* list = GetDlgItem(kIdcBrowserLibraryList);
    if (!list || writingNames_)
        return;
    // The earlier selection is kept so that typing which still finds the same library does not
    // refill the part list and drop the chosen part.
    const int before = list->GetCurSel();
    // The parts listed stay those of the library chosen last until a typed name finds another.
    if (const int found = SelectTypedEntry(list, GetDlgItemText(kIdcBrowserLibraryName, kMaxTypedLibrary));
        found >= 0 && found != before)
        takeChosenLibrary(false);
}

void LibraryBrowserDlg::OnPartTyped()
{
    plat::Control* parts = GetDlgItem(kIdcBrowserPartList);
    if (!parts || writingNames_)
        return;
    const int before = parts->GetCurSel();
    const int found = SelectTypedEntry(parts, GetDlgItemText(kIdcBrowserPartName, kMaxTypedPart));
    // An unchanged result, including -1 staying -1, does nothing.
    if (found == before)
        return;
    if (found >= 0) {
        // A prefix match shows the full entry text, not the typed text.
        showPart(choice_.library, parts->GetItemText(found));
        return;
    }
    // A name no entry begins with chooses nothing: Load Part then asks for a part.
    chosenPart_.clear();
    choice_.part.clear();
    SetDlgItemText(kIdcBrowserPackage, "");
    SetDlgItemText(kIdcBrowserDescription, "");
    showPreview();
}

void LibraryBrowserDlg::searchOne(const std::string& library, const std::string& text, int mode, int& total)
{
    // The status names each library while it is searched; OnSearch overwrites it with the final
    // count.
    SetDlgItemText(kIdcSearchStatus, "Searching: " + library);
    std::vector<std::string> lines;
    // Matches from every library add to one total, and their lines are appended to the results;
    // OnSearch clears the list once before the first call.
    total += services_.search(library, text, lines, mode);
    if (plat::Control* results = GetDlgItem(kIdcSearchResults))
        for (const std::string& line : lines)
            results->AddString(line);
}

void LibraryBrowserDlg::OnSearch()
{
    const std::string text = GetDlgItemText(kIdcSearchText, kMaxSearchText);
    // Bit 1 means search by name and bit 2 by description, so both boxes give mode 3.
    const int mode = (IsDlgButtonChecked(kIdcSearchByName) ? 1 : 0) | (IsDlgButtonChecked(kIdcSearchByDescription) ? 2 : 0);
    // Nothing runs with no box checked, or with a description search and no text. A name-only
    // search with empty text still runs.
    if (mode == 0 || ((mode & 2) && text.empty()))
        return;
    if (plat::Control* results = GetDlgItem(kIdcSearchResults))
        results->ResetContent();
    const std::string library = GetDlgItemText(kIdcSearchLibrary, kMaxSearchLibrary);
    int total = 0;
    // The combo holds copies of the list entries, so its text goes through libraryOfEntry. "All"
    // searches every entry of the library list instead.
    if (library != kAllLibraries) {
        searchOne(libraryOfEntry(library), text, mode, total);
    } else if (const plat::Control* libraries = GetDlgItem(kIdcBrowserLibraryList)) {
        for (int i = 0; i < libraries->GetCount(); ++i)
            searchOne(libraryOfEntry(libraries->GetItemText(i)), text, mode, total);
    }
    char status[64];
    // Shows the total, e.g. "No.of matches: 7".
    std::snprintf(status, sizeof status, "No.of matches: %d", total);
    SetDlgItemText(kIdcSearchStatus, status);
}

void LibraryBrowserDlg::OnModify()
{
    if (chosenPart_.empty()) {
        plat::MessageBox("Please select a part", plat::kMbIconInformation);
        return;
    }
    // modify may be unset. The dialog closes with Cancel only when an editor was opened, so the
    // caller does not place a part.
    if (services_.modify && services_.modify(choice_.library, chosenPart_))
        EndDialog(plat::kIdCancel);
}

void LibraryBrowserDlg::OnDelete()
{
    if (chosenPart_.empty()) {
        plat::MessageBox("Please select a part", plat::kMbIconInformation);
        return;
    }
    if (plat::MessageBox("Delect part " + chosenPart_ + "?", plat::kMbYesNo) != plat::kIdYes)
        return;
    // The file path is built from folder, library and extension. A read-only library is refused
    // after the confirmation and before any removal.
    if (plat::isReadOnlyFile(services_.files.folder + choice_.library + services_.files.extension)) {
        plat::MessageBox(kMsgLibraryProtected);
        return;
    }
    services_.remove(choice_.library, chosenPart_);
    choice_.part.clear();
    // Refilling relists the libraries and, when the library is still listed, its parts, and shows
    // the new library count.
    fillLibraries();
}

void LibraryBrowserDlg::OnList()
{
    // Nothing is written while no library has been chosen.
    if (!choice_.library.empty())
        services_.writeList(choice_.library);
}

void LibraryBrowserDlg::OnOK()
{
    if (chosenPart_.empty()) {
        plat::MessageBox("Please select a part", plat::kMbIconInformation);
        return;
    }
    // Only a part that really loaded ends the browser with OK: the caller places it.
    if (!services_.load(choice_.library, chosenPart_))
        return;
    // The OK result tells the caller that load succeeded for choice_.library and chosenPart_.
    EndDialog(plat::kIdOk);
}

plat::DialogTemplate LibraryDialogTemplate(unsigned templateId, std::string title)
{
    // The template has its id and title and no controls; LibraryBrowserTemplate adds its own.
    plat::DialogTemplate t;
    t.id = templateId;
    t.title = std::move(title);
    return t;
}

plat::DialogTemplate LibraryBrowserTemplate(unsigned templateId)
{
    using K = plat::ControlKind;
    plat::DialogTemplate t = LibraryDialogTemplate(templateId, "Library Parts");
    // The two tabs' controls stand in rows of their own; the tab shown hides the other's.
    t.controls = {
        {.id = kIdcBrowserTab, .kind = K::Tab, .text = "Tab1", .row = 0, .span = 2},
        {.id = kIdcBrowserLibraryLabel, .kind = K::Static, .text = "Library", .row = 1},
        {.id = kIdcBrowserPartLabel, .kind = K::Static, .text = "Part", .row = 1, .column = 1},
        {.id = kIdcBrowserLibraryName, .kind = K::Edit, .row = 2},
        {.id = kIdcBrowserPartName, .kind = K::Edit, .row = 2, .column = 1},
        {.id = kIdcBrowserLibraryList, .kind = K::ListBox, .row = 3, .height = kLibraryListHeight},
        {.id = kIdcBrowserPartList, .kind = K::ListBox, .row = 3, .column = 1, .height = kLibraryListHeight},
        {.id = kIdcBrowserStatus, .kind = K::Static, .row = 4, .span = 2},
        // The Search tab's controls share the Libraries tab's rows, so either tab fills the
        // same band of the dialog; they follow the list's controls, which stay outside the
        // Search By frame.
        {.id = kIdcSearchTextLabel, .kind = K::Static, .text = "Search Text:", .row = 1},
        {.id = kIdcSearchLibraryLabel, .kind = K::Static, .text = "Library:", .row = 1, .column = 1},
        {.id = kIdcSearchText, .kind = K::Edit, .row = 2},
        {.id = kIdcSearchLibrary, .kind = K::ComboDropList, .row = 2, .column = 1},
        {.id = kIdcSearchByGroup, .kind = K::GroupBox, .text = "Search By", .row = 3, .span = 2, .rowSpan = 2},
        {.id = kIdcSearchByName, .kind = K::CheckBox, .text = "Name of Part", .row = 4},
        {.id = kIdcSearchByDescription, .kind = K::CheckBox, .text = "Description of Part", .row = 4, .column = 1},
        {.id = kIdcSearchResultsLabel, .kind = K::Static, .text = "Part/Library", .row = 5},
        {.id = kIdcSearchResults, .kind = K::ListBox, .row = 6, .height = kLibraryListHeight},
        {.id = kIdcSearchButton, .kind = K::PushButton, .text = "Search", .row = 6, .column = 1},
        {.id = kIdcSearchStatus, .kind = K::Static, .row = 7, .span = 2},
        // The preview stands beside the rows of either tab.
        plat::GroupBoxAt("Preview", 1, 1, 6, 2),
        {.id = kIdcBrowserPreview, .kind = K::StaticFrame, .row = 2, .column = 2, .width = 140, .height = kLibraryListHeight,
         .rowSpan = 6},
        plat::GroupBoxAt("Package", 12, 2, 1),
        {.id = kIdcBrowserPackage, .kind = K::Static, .row = 13, .span = 2},
        {.id = kNoControlId, .kind = K::Static, .text = "Description", .row = 14},
        {.id = kIdcBrowserDescription, .kind = K::Static, .row = 14, .column = 1, .span = 2},
        {.id = plat::kIdOk, .kind = K::DefPushButton, .text = "Load Part", .row = 15},
        {.id = kIdcBrowserModify, .kind = K::PushButton, .text = "Modify Part", .row = 15, .column = 1},
        {.id = kIdcBrowserDelete, .kind = K::PushButton, .text = "Delete Part", .row = 16},
        {.id = kIdcBrowserList, .kind = K::PushButton, .text = "List Parts", .row = 16, .column = 1},
        {.id = plat::kIdCancel, .kind = K::PushButton, .text = "Cancel", .row = 17},
    };
    return t;
}

}  // namespace quill
