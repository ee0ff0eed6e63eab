/*
 * Models dialog boxes and their controls in memory from dialog templates. buildControls makes one
 * Control per ControlTemplate, plus the template's menu. DoModal runs OnInitDialog and then hands
 * the dialog to the UI host, while Create shows it modeless. A Control keeps its text, check, list
 * entries, scroll values and tree nodes. Its setters only call changed(), which bumps a revision
 * and runs the dialog's hook. The user-action methods (click, type, choose, expand, scroll, spin,
 * focus) also notify the dialog, which sends button clicks to OnCommand and everything else to
 * OnNotify.
 */
#include "platform/app/dialog.h"

#include "platform/app/keys.h"
#include "platform/app/menu.h"

#include "platform/app/wnd_state.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/core/test_ui_host.h"
#include "platform/system/ascii_case.h"

#include <QDialog>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace plat {
namespace {

// The test host records dialogs by their template id.
const bool g_dialogIdRegistered = [] {
    // The initialiser runs once during static initialisation and installs the hook; the bool
    // exists only to make it run.
    TestUiHost::dialogIdOf = [](const Dialog& d) { return static_cast<int>(d.templateId()); };
    return true;
}();

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    // ASCII case is ignored, and an empty prefix matches any text.
    return prefix.size() <= text.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

bool lessNoCase(std::string_view a, std::string_view b)
{
    // Compares by ASCII-lowercased characters, so "apple" sorts before "Banana".
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return toLowerAscii(x) < toLowerAscii(y); });
}

bool isList(ControlKind k)
{
    // Kinds that hold string entries; tab controls count as lists of their tabs.
    return k == ControlKind::ListBox || k == ControlKind::ComboDropList || k == ControlKind::ComboDropDown ||
           k == ControlKind::ComboOwnerDraw || k == ControlKind::Tab;
}

bool isCombo(ControlKind k)
{
    return k == ControlKind::ComboDropList || k == ControlKind::ComboDropDown || k == ControlKind::ComboOwnerDraw;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Control

Control::Control(Dialog* dialog, const ControlTemplate& t)
    : dialog_(dialog), template_(t), kind_(t.kind), id_(t.id)
{
    // Lists and trees do not take the template text as their own. Sizes are floored at 40 x 12
    // dialog units, so a width of 30 becomes 80 pixels.
    if (!isList(kind_) && kind_ != ControlKind::Tree)
        text_ = t.text;
    WndState& s = wndState(*this);
    s.created = true;
    s.parent = dialog;
    s.id = t.id;
    s.visible = !(t.style & kCsHidden);
    s.enabled = !(t.style & kCsDisabled);
    s.size = {std::max(t.width, 40) * 2, std::max(t.height, 12) * 2};   // dialog units at base 8/16 -> pixels
    s.eraseBackground = kind_ != ControlKind::StaticFrame;
    if (kind_ == ControlKind::Spin) {
        minPos_ = 100;   // an up-down control's default range runs downwards
        maxPos_ = 0;
    }
}

Control::~Control() = default;

void Control::OnPaint()
{
    // Only static frames and owner-drawn buttons paint, and both are painted by the dialog's
    // OnDrawItem.
    if (!dialog_ || (kind_ != ControlKind::StaticFrame && kind_ != ControlKind::OwnerDrawButton))
        return;
    PaintDC dc(this);
    DrawItem item;
    item.ctlId = id_;
    item.dc = dc.get();
    item.rcItem = clientRect();
    dialog_->OnDrawItem(id_, item);
    // An owner-drawn button keeps a frame, so a face painted white still reads as a button.
    if (kind_ == ControlKind::OwnerDrawButton && item.dc)
        item.dc->FrameRect(item.rcItem, Brush::solid(rgb(128, 128, 128)));
}

void Control::changed()
{
    // The revision rises on every change, whether from code or from the user.
    ++revision_;
    if (dialog_ && dialog_->controlChangedHook)
        dialog_->controlChangedHook(*this);
}

void Control::notify(unsigned code)
{
    // Routes a user action to the dialog; a control without a dialog notifies no one.
    if (dialog_)
        dialog_->controlChangedByUser(*this, code);
}

bool Control::isButton() const
{
    return kind_ == ControlKind::PushButton || kind_ == ControlKind::DefPushButton ||
           kind_ == ControlKind::OwnerDrawButton || kind_ == ControlKind::CheckBox || kind_ == ControlKind::RadioButton;
}

void Control::setText(std::string_view text)
{
    text_ = std::string(text);
    // The template limit applies only to edits here: with limit 4, "12345" becomes "1234".
    if (kind_ == ControlKind::Edit || kind_ == ControlKind::MultiLineEdit) {
        if (template_.limit > 0 && static_cast<int>(text_.size()) > template_.limit)
            text_.resize(static_cast<size_t>(template_.limit));
    }
    changed();
    // Setting an edit's text is the one change from code that notifies, as the platform does.
    if (kind_ == ControlKind::Edit || kind_ == ControlKind::MultiLineEdit)
        notify(kEnChange);
}

void Control::SetCheck(int check)
{
    check_ = check;
    changed();
}

// Drop lists and owner-drawn combos clear their text because it mirrors the selection. A drop-down
// keeps its typed text.
void Control::ResetContent()
{
    items_.clear();
    sel_ = -1;
    if (kind_ == ControlKind::ComboDropList || kind_ == ControlKind::ComboOwnerDraw)
        text_.clear();
    changed();
}

int Control::AddString(std::string_view text)
{
    if (!isList(kind_))
        return kLbErr;
    int index = GetCount();
    // upper_bound places a case-insensitively equal entry after the existing ones. With "apple"
    // and "Cherry" listed, "banana" goes to index 1.
    if (template_.style & kCsSorted) {
        const auto it = std::upper_bound(items_.begin(), items_.end(), text,
                                         [](std::string_view t, const Entry& e) { return lessNoCase(t, e.text); });
        index = static_cast<int>(it - items_.begin());
    }
    return InsertString(index, text);
}

int Control::InsertString(int index, std::string_view text)
{
    // Non-list kinds refuse with kLbErr.
    if (!isList(kind_))
        return kLbErr;
    index = insertListEntry(items_, sel_, index, text);
    changed();
    return index;
}

int Control::DeleteString(int index)
{
    // Returns kLbErr when eraseListEntry refuses the index, otherwise the count left.
    if (!eraseListEntry(items_, sel_, index))
        return kLbErr;
    changed();
    return GetCount();
}

int Control::SetCurSel(int index)
{
    // Out-of-range indexes clear the selection and return kLbErr. -1 also clears it, and in a
    // combo empties the text, but returns kLbErr too.
    if (index < -1 || index >= GetCount()) {
        sel_ = -1;
        changed();
        return kLbErr;
    }
    sel_ = index;
    if (isCombo(kind_))
        text_ = index >= 0 ? items_[static_cast<size_t>(index)].text : std::string();
    changed();
    return index < 0 ? kLbErr : index;
}

std::string Control::GetItemText(int index) const { return listEntryText(items_, index); }

int Control::GetTextLen(int index) const
{
    const Entry* item = itemAt(items_, index);
    // kLbErr for an index outside the list.
    return item ? static_cast<int>(item->text.size()) : kLbErr;
}

// The search starts after startAfter and wraps round to the top, as the platform's lists do.
int Control::FindString(int startAfter, std::string_view prefix) const
{
    const int n = GetCount();
    for (int k = 1; k <= n; ++k) {
        // With 3 entries and startAfter 1, rows 2, 0 and 1 are tried in that order. Any negative
        // start begins at row 0, and an empty list finds nothing.
        const int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
        if (startsWithNoCase(items_[static_cast<size_t>(i)].text, prefix))
            return i;
    }
    return kLbErr;
}

int Control::FindStringExact(int startAfter, std::string_view text) const
{
    const int n = GetCount();
    for (int k = 1; k <= n; ++k) {
        const int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
        const std::string& t = items_[static_cast<size_t>(i)].text;
        // Equal length plus a matching prefix means equal text, ignoring ASCII case.
        if (t.size() == text.size() && startsWithNoCase(t, text))
            return i;
    }
    return kLbErr;
}

int Control::SelectString(int startAfter, std::string_view prefix)
{
    // Selects through SetCurSel, so a combo's text follows; no notification is sent.
    const int i = FindString(startAfter, prefix);
    if (i != kLbErr)
        SetCurSel(i);
    return i;
}

void Control::SetItemData(int index, uintptr_t data) { setListEntryData(items_, index, data); }

uintptr_t Control::GetItemData(int index) const { return listEntryData(items_, index); }

// Stores the bounds as given and leaves the position unclamped.
void Control::SetRange(int minPos, int maxPos)
{
    minPos_ = minPos;
    maxPos_ = maxPos;
    changed();
}

void Control::GetRange(int* minPos, int* maxPos) const
{
    if (minPos)
        *minPos = minPos_;
    if (maxPos)
        *maxPos = maxPos_;
}

// Returns the previous position; the new one is not clamped to the range.
int Control::SetPos(int pos)
{
    const int previous = pos_;
    pos_ = pos;
    changed();
    return previous;
}

// Only the fields named in the mask are taken, but the position is clamped every time. top is the
// last position at which a whole page still fits: min 0, max 100 and page 10 give top 91, so a
// position of 95 becomes 91. A page of 0 lets the position reach max.
void Control::SetScrollInfo(const ScrollInfo& info, bool)
{
    if (info.mask & kSifRange) {
        minPos_ = info.min;
        maxPos_ = info.max;
    }
    if (info.mask & kSifPage)
        page_ = info.page;
    if (info.mask & kSifPos)
        pos_ = info.pos;
    const int top = std::max(minPos_, maxPos_ - std::max(static_cast<int>(page_) - 1, 0));
    pos_ = std::clamp(pos_, minPos_, top);
    changed();
}

// With no dragging modelled, trackPos is the position. info must not be null.
void Control::GetScrollInfo(ScrollInfo* info) const
{
    info->min = minPos_;
    info->max = maxPos_;
    info->page = page_;
    info->pos = pos_;
    info->trackPos = pos_;
}

int Control::InsertItem(int index, std::string_view text) { return InsertString(index, text); }

// Reports 1 in both branches, whether or not anything was removed.
int Control::DeleteAllItems()
{
    if (kind_ == ControlKind::Tree) {
        tree_.clear();
        treeSel_ = 0;
        changed();
        return 1;
    }
    ResetContent();
    return 1;
}

// A tree handle is a 1-based index into tree_, and 0 stands for the root. The handle of a new node
// is the new size of tree_.
Control::TreeItem Control::InsertTreeItem(std::string_view text, TreeItem parent, int image, bool hasChildren)
{
    tree_.push_back(TreeNode{std::string(text), parent, image, hasChildren});
    changed();
    return tree_.size();
}

Control::TreeItem Control::GetParentItem(TreeItem item) const
{
    return item >= 1 && item <= tree_.size() ? tree_[item - 1].parent : 0;
}

// Returns the first node whose parent is item, so GetChildItem(0) yields the first top-level node.
Control::TreeItem Control::GetChildItem(TreeItem item) const
{
    for (size_t i = 0; i < tree_.size(); ++i)
        if (tree_[i].parent == item)
            return i + 1;
    return 0;
}

// Searches only the nodes stored after item for one with the same parent.
Control::TreeItem Control::GetNextSiblingItem(TreeItem item) const
{
    if (item < 1 || item > tree_.size())
        return 0;
    const TreeItem parent = tree_[item - 1].parent;
    for (size_t i = item; i < tree_.size(); ++i)
        if (tree_[i].parent == parent)
            return i + 1;
    return 0;
}

bool Control::SelectItem(TreeItem item)
{
    // 0 is accepted and clears the selection; any handle past the end is refused.
    if (item > tree_.size())
        return false;
    treeSel_ = item;
    changed();
    return true;
}

std::string Control::GetTreeItemText(TreeItem item) const
{
    return item >= 1 && item <= tree_.size() ? tree_[item - 1].text : std::string();
}

bool Control::ItemHasChildren(TreeItem item) const
{
    if (item < 1 || item > tree_.size())
        return false;
    // True if the node was marked as having children or actually has one.
    return tree_[item - 1].hasChildren || GetChildItem(item) != 0;
}

bool Control::isExpanded(TreeItem item) const
{
    return item >= 1 && item <= tree_.size() && tree_[item - 1].expanded;
}

// ---- what a person does ----

void Control::expandItem(TreeItem item)
{
    // A node expands once and never collapses. A disabled tree ignores the request.
    if (item < 1 || item > tree_.size() || tree_[item - 1].expanded || !IsWindowEnabled())
        return;
    // expanding_ names the node only while the handler of the expanding notification runs, so the
    // handler can see which node is opening, for example to add its children.
    expanding_ = item;
    notify(kTvnItemExpanding);
    expanding_ = 0;
    tree_[item - 1].expanded = true;
    changed();
}

void Control::clickItem(TreeItem item)
{
    // Selects and then notifies, so the handler sees the new selection.
    if (item < 1 || item > tree_.size() || !IsWindowEnabled())
        return;
    SelectItem(item);
    notify(kTvnSelChanged);
}

void Control::click()
{
    // A disabled or hidden control ignores the click and sends nothing.
    if (!IsWindowEnabled() || !IsWindowVisible())
        return;
    if (kind_ == ControlKind::CheckBox) {
        // A check box toggles between 0 and 1, so a third state of 2 becomes 0.
        check_ = check_ ? 0 : 1;
        changed();
    } else if (kind_ == ControlKind::RadioButton && dialog_) {
        dialog_->checkRadioInGroup(*this);
    }
    notify(kBnClicked);
}

// Unlike setText, the template limit applies to every kind here. Only edits and drop-down combos
// then notify.
void Control::type(std::string_view text)
{
    text_ = std::string(text);
    if (template_.limit > 0 && static_cast<int>(text_.size()) > template_.limit)
        text_.resize(static_cast<size_t>(template_.limit));
    changed();
    if (kind_ == ControlKind::Edit || kind_ == ControlKind::MultiLineEdit)
        notify(kEnChange);
    else if (kind_ == ControlKind::ComboDropDown)
        notify(kCbnEditChange);
}

void Control::choose(int index)
{
    if (index < 0 || index >= GetCount() || !IsWindowEnabled())
        return;
    SetCurSel(index);
    // The notification code depends on the kind: tabs, combos and list boxes each get their own.
    notify(kind_ == ControlKind::Tab ? kTcnSelChange : (isCombo(kind_) ? kCbnSelChange : kLbnSelChange));
}

void Control::scroll(unsigned code, int pos)
{
    if (!dialog_)
        return;
    const bool horizontal = kind_ == ControlKind::ScrollBarH;
    // The control itself goes in the last parameter, so the dialog can tell which bar scrolled.
    auto send = [&](unsigned c) {
        dialog_->SendMessage(horizontal ? kWmHScroll : kWmVScroll, scrollParam(c, pos), reinterpret_cast<intptr_t>(this));
    };
    send(code);
    // Every scroll ends with an end-scroll message, sent once only when that was already the code.
    if (code != kSbEndScroll)
        send(kSbEndScroll);
}

void Control::spin(int delta)
{
    // The delta is stored first so the dialog's handler can read it during the notification.
    spinDelta_ = delta;
    notify(kUdnDeltaPos);
}

void Control::focus(bool gained)
{
    if (kind_ == ControlKind::Edit || kind_ == ControlKind::MultiLineEdit)
        notify(gained ? kEnSetFocus : kEnKillFocus);
    else if (isCombo(kind_))
        notify(gained ? kCbnSetFocus : kCbnKillFocus);
}

void Control::OnLButtonDown(unsigned flags, Point point)
{
    // A field pressed takes the keyboard, as it does on the desktop.
    if (dialog_ && (kind_ == ControlKind::Edit || kind_ == ControlKind::MultiLineEdit || isCombo(kind_)) &&
        IsWindowEnabled())
        SetFocus();
    if (!dialog_ || kind_ != ControlKind::StaticFrame)
        return;
    // A frame that asked for clicks tells its dialog by command, as a clicked static does.
    if ((template_.style & kCsNotify) != 0 && IsWindowEnabled())
        notify(kStnClicked);
    dialog_->OnControlMouse(*this, kWmLButtonDown, flags, point);
}

void Control::OnLButtonUp(unsigned flags, Point point)
{
    // A button is clicked by its release (an owner-drawn one is a painted surface).
    if (dialog_ && isButton() && IsWindowEnabled()) {
        click();
        return;
    }
    if (dialog_ && kind_ == ControlKind::StaticFrame)
        dialog_->OnControlMouse(*this, kWmLButtonUp, flags, point);
}

// Escape in a static frame is handed to the dialog; every other key follows the default handling.
void Control::OnKeyDown(unsigned vk, unsigned repeat, unsigned flags)
{
    if (dialog_ && kind_ == ControlKind::StaticFrame && vk == kVkEscape)
        dialog_->PressEscape();
    else
        Wnd::OnKeyDown(vk, repeat, flags);
}

void Control::OnMouseMove(unsigned flags, Point point)
{
    // The three mouse handlers below forward only a static frame's events to the dialog.
    if (dialog_ && kind_ == ControlKind::StaticFrame)
        dialog_->OnControlMouse(*this, kWmMouseMove, flags, point);
}

void Control::OnRButtonDown(unsigned flags, Point point)
{
    if (dialog_ && kind_ == ControlKind::StaticFrame)
        dialog_->OnControlMouse(*this, kWmRButtonDown, flags, point);
}

void Control::OnRButtonUp(unsigned flags, Point point)
{
    if (dialog_ && kind_ == ControlKind::StaticFrame)
        dialog_->OnControlMouse(*this, kWmRButtonUp, flags, point);
}

// ---------------------------------------------------------------------------------------------
// Dialog

Dialog::Dialog(unsigned templateId, Wnd* parent) : templateId_(templateId), parent_(parent) {}

Dialog::~Dialog()
{
    // Hooks are cleared before the window is destroyed, so any change during teardown runs no
    // hook.
    controlChangedHook = nullptr;
    menuChangedHook = nullptr;
    if (IsWindow())
        Wnd::DestroyWindow();
}

bool Dialog::buildControls()
{
    // Template 0 gives an empty dialog with no controls, while an unknown nonzero template fails.
    // A menu that fails to load is dropped rather than kept half-built.
    controls_.clear();
    const DialogTemplate* t = templateId_ ? findDialogTemplate(templateId_) : nullptr;
    if (templateId_ && !t)
        return false;
    menu_.reset();
    if (t) {
        title_ = t->title;
        for (const ControlTemplate& c : t->controls)
            controls_.push_back(std::make_unique<Control>(this, c));
        if (t->menu != 0) {
            menu_ = std::make_unique<Menu>();
            if (!menu_->LoadMenu(t->menu))
                menu_.reset();
        }
    }
    WndState& s = wndState(*this);
    s.created = true;
    s.parent = parent_;
    s.visible = true;
    if (t && t->width > 0 && t->height > 0)
        s.size = {t->width * 2, t->height * 2};   // dialog units at base 8/16 -> pixels
    return true;
}

std::string Dialog::title() const
{
    // A window name set at run time overrides the template's title.
    if (state() && !state()->name.empty())
        return state()->name;
    return title_;
}

int Dialog::DoModal()
{
    if (!buildControls())
        return -1;
    result_ = -1;
    running_ = true;
    modeless_ = false;
    // End's destructor runs on every exit, including the early one from OnInitDialog. It releases
    // keys, clears running_, and marks the window neither created nor visible.
    struct End {
        Dialog& d;
        ~End()
        {
            releaseKeys();
            d.running_ = false;
            if (d.state()) {
                d.state()->created = false;
                d.state()->visible = false;
            }
        }
    } end{*this};
    OnInitDialog();
    // OnInitDialog may already have called EndDialog, which replaced the -1 that was set just
    // before it.
    if (result_ != -1)
        return result_;   // ended from OnInitDialog
    return uiHost().runModal(*this);
}

void Dialog::EndDialog(int result)
{
    // For a modal dialog shown through a QDialog, done() ends its loop with this result.
    result_ = result;
    running_ = false;
    if (state() && state()->widget) {
        if (modeless_)
            state()->widget->hide();   // a modeless dialog ended stays until DestroyWindow
        else if (auto* qd = qobject_cast<QDialog*>(state()->widget.data()))
            qd->done(result);
    }
}

bool Dialog::Create(unsigned templateId, Wnd* parent)
{
    // Refuses while a modeless window from an earlier Create still exists.
    if (IsWindow() && modeless_)
        return false;
    templateId_ = templateId;
    parent_ = parent;
    if (!buildControls())
        return false;
    modeless_ = true;
    result_ = -1;
    running_ = true;
    OnInitDialog();
    // A headless host keeps the dialog as a model with no Qt window.
    if (!headlessHost())
        showModelessWithQt(*this);
    return true;
}

bool Dialog::DestroyWindow()
{
    if (!IsWindow())
        return false;
    // Same teardown order as the destructor: stop running, drop the hooks, release the keys, then
    // destroy.
    running_ = false;
    controlChangedHook = nullptr;
    menuChangedHook = nullptr;
    releaseKeys();
    return Wnd::DestroyWindow();
}

// A modeless dialog is destroyed outright; a modal one goes through OnCancel.
void Dialog::OnClose()
{
    if (modeless_)
        DestroyWindow();
    else
        OnCancel();
}

Control* Dialog::GetDlgItem(unsigned id) const
{
    for (const auto& c : controls_)
        if (c->id() == id)
            return c.get();
    return nullptr;
}

// A negative maxChars means no limit; a missing control gives an empty string.
std::string Dialog::GetDlgItemText(unsigned id, int maxChars) const
{
    const Control* c = GetDlgItem(id);
    if (!c)
        return {};
    std::string text = c->text();
    if (maxChars >= 0 && static_cast<int>(text.size()) > maxChars)
        text.resize(static_cast<size_t>(maxChars));
    return text;
}

void Dialog::SetDlgItemText(unsigned id, std::string_view text)
{
    if (Control* c = GetDlgItem(id))
        c->setText(text);
}

// Skips leading spaces and tabs, and accepts a sign only when isSigned. It reads digits up to the
// first non-digit, so "12px" gives 12. Accumulation saturates at INT_MAX + 1, so "-2147483648"
// yields INT_MIN and "99999999999" yields INT_MAX. With no digits, as in "-" or "abc", ok becomes
// false and the result is 0.
int Dialog::GetDlgItemInt(unsigned id, bool* ok, bool isSigned) const
{
    const std::string text = GetDlgItemText(id);
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+') && isSigned) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
        digits = true;
        ++i;
    }
    if (ok)
        *ok = digits;
    if (!digits)
        return 0;
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void Dialog::SetDlgItemInt(unsigned id, int value, bool isSigned)
{
    // Unsigned display reinterprets the bits: -1 is shown as 4294967295 where unsigned is 32 bits.
    SetDlgItemText(id, isSigned ? std::to_string(value) : std::to_string(static_cast<unsigned>(value)));
}

void Dialog::CheckDlgButton(unsigned id, int check)
{
    if (Control* c = GetDlgItem(id))
        c->SetCheck(check);
}

int Dialog::IsDlgButtonChecked(unsigned id) const
{
    const Control* c = GetDlgItem(id);
    return c ? c->GetCheck() : 0;
}

void Dialog::CheckRadioButton(unsigned first, unsigned last, unsigned id)
{
    // Every radio button in the id range is set, checked only when its id matches.
    for (const auto& c : controls_)
        if (c->id() >= first && c->id() <= last && c->isRadio())
            c->SetCheck(c->id() == id ? 1 : 0);
}

unsigned Dialog::GetCheckedRadioButton(unsigned first, unsigned last) const
{
    // Returns the first checked radio in the range by control order, or 0.
    for (const auto& c : controls_)
        if (c->id() >= first && c->id() <= last && c->isRadio() && c->GetCheck())
            return c->id();
    return 0;
}

// A radio button's group runs from the nearest control marked as a group start up to the next.
void Dialog::checkRadioInGroup(Control& chosen)
{
    // Given R1 (group start), R2, R3, then Edit (group start), choosing R2 makes R1 the first and
    // Edit the end, so R1 and R3 are unchecked. The backward walk includes the chosen control
    // itself and stops at the first control even when none is marked.
    const auto at = std::find_if(controls_.begin(), controls_.end(), [&](const auto& c) { return c.get() == &chosen; });
    if (at == controls_.end())
        return;
    auto first = at;
    while (first != controls_.begin() && !(*first)->controlTemplate().group)
        --first;
    auto last = at + 1;
    while (last != controls_.end() && !(*last)->controlTemplate().group)
        ++last;
    for (auto it = first; it != last; ++it)
        if ((*it)->isRadio())
            (*it)->SetCheck(it->get() == &chosen ? 1 : 0);
}

void Dialog::EnableDlgItem(unsigned id, bool enable)
{
    if (Control* c = GetDlgItem(id))
        c->EnableWindow(enable);
}

void Dialog::ShowDlgItem(unsigned id, int cmd)
{
    if (Control* c = GetDlgItem(id))
        c->ShowWindow(cmd);
}

void Dialog::GotoDlgCtrl(unsigned id)
{
    if (Control* c = GetDlgItem(id))
        c->SetFocus();
}

unsigned Dialog::GetDefID() const
{
    // An explicit default id wins, then the first DefPushButton, and otherwise OK.
    if (defId_)
        return defId_;
    for (const auto& c : controls_)
        if (c->kind() == ControlKind::DefPushButton)
            return c->id();
    return kIdOk;
}

int Dialog::PressButton(unsigned id)
{
    // A present button is clicked through its user path, so disabled or hidden buttons do nothing.
    if (Control* c = GetDlgItem(id))
        c->click();
    else
        OnCommand(id);   // OK and Cancel work without buttons, as Enter and Escape do
    return modalResult();
}

void Dialog::TypeDlgItemText(unsigned id, std::string_view text)
{
    if (Control* c = GetDlgItem(id))
        c->type(text);
}

void Dialog::ChooseDlgItem(unsigned id, int index)
{
    if (Control* c = GetDlgItem(id))
        c->choose(index);
}

bool Dialog::OnCommand(unsigned id)
{
    // The dialog's own handlers are tried first, so they can replace the default OK and Cancel
    // behaviour.
    if (dispatchOwn(id, nullptr))
        return true;
    if (id == kIdOk) {
        OnOK();
        return true;
    }
    if (id == kIdCancel) {
        OnCancel();
        return true;
    }
    return false;
}

bool Dialog::OnCmdMsg(unsigned id, CmdUI* ui) { return dispatchOwn(id, ui); }

void Dialog::controlChangedByUser(Control& control, unsigned code)
{
    // A click becomes a command with the control's id; every other code becomes a notification.
    if (code == kBnClicked)
        OnCommand(control.id());
    else
        OnNotify(control.id(), code);
}

// The window knows its place at once, so that it reads back where it will open.
void Dialog::OpenAt(Point screenTopLeft)
{
    openAt_ = screenTopLeft;
    SetWindowPos(screenTopLeft.x, screenTopLeft.y, 0, 0, kSwpNoSize | kSwpNoZOrder);
}

void Dialog::OpenAtLastClick(int right)
{
    // Shifts the last click right by the given amount. Without a recorded click the position is
    // left alone.
    if (const std::optional<Point> click = LastClickPoint())
        OpenAt({click->x + right, click->y});
}

}  // namespace plat
