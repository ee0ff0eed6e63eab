/*
 * Keeps one process-wide resource set (strings, menus, accelerators, dialogs, toolbars, images and
 * command images) and answers lookups against it. registerResources replaces the whole set at
 * once. Each find function searches the matching list by id and returns a pointer into the set, or
 * null when nothing matches. LoadString resolves text in layers: the program's own table first,
 * then its name for the title, then the framework's built-in texts. The format helpers build on
 * LoadString to put "%1" and "%2" arguments into those texts.
 */
#include "platform/app/resources.h"

#include "platform/app/command_ids.h"
#include "platform/core/ui_host.h"

#include <algorithm>

namespace plat {
namespace {

// Strings the framework itself shows; a program's table may replace any of them.
const std::map<unsigned, std::string>& frameworkStrings()
{
    // Built once, on the first call, and shared by every later lookup.
    static const std::map<unsigned, std::string> strings = {
        {kIdsIdleMessage, "Ready"},
        {kIdsUntitled, "Untitled"},
        {kIdpAskToSave, "Save changes to %1?"},
        {kIdpFailedToOpenDoc, "Unable to open document %1."},
        {kIdpFailedToSaveDoc, "Unable to save document %1."},
        {kIdpFailedToCreateDoc, "Failed to create empty document."},
        {kIdpReplacePartlyRead, "%1 was read only in part. Replace the whole file with what was read?"},
        {kIdpFileTooLarge, "Unable to open document %1: the file is larger than any document of its kind (%2 at most)."},
        {kIdpNoMemoryToOpen, "Not enough memory to open document %1."},
        {kIdpReplaceChangedOnDisk, "%1 has been changed on disk since it was read. Save over it?"},
        {kIdpOpenInAnotherWindow, "%1 is open in another window. Close it there first, or save under another name."},
        {kIdsOpenFileTitle, "Open"},
        {kIdsSaveFileTitle, "Save As"},
        {kIdsAllFilter, "All Files (*.*)"},
        {kIdpFailedToPrint, "The document could not be printed."},
    };
    return strings;
}

ResourceSet& programSet()
{
    // A function-local static exists on first use, so lookups made before any registration see an
    // empty set rather than failing.
    static ResourceSet set;
    return set;
}

template <class T>
const T* findById(const std::vector<T>& list, unsigned id)
{
    // With duplicate ids the first element in the list wins.
    const auto it = std::find_if(list.begin(), list.end(), [id](const T& r) { return r.id == id; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

MenuItem menuItem(unsigned id, std::string text, unsigned flags)
{
    MenuItem m;
    m.kind = MenuItem::Kind::Command;
    m.id = id;
    m.text = std::move(text);
    m.flags = flags;
    return m;
}

MenuItem menuPopup(std::string text, std::vector<MenuItem> items)
{
    MenuItem m;
    m.kind = MenuItem::Kind::Popup;
    m.text = std::move(text);
    m.items = std::move(items);
    return m;
}

MenuItem menuSeparator()
{
    MenuItem m;
    m.kind = MenuItem::Kind::Separator;
    return m;
}

// The new set replaces the old one wholesale, so pointers returned earlier by the find functions
// must not be kept across this call.
void registerResources(ResourceSet set) { programSet() = std::move(set); }
const ResourceSet& registeredResources() { return programSet(); }

// Lookup order: the program's table, then the program name for kIdsAppTitle, then the framework
// table. If a program table has its own kIdsUntitled, that text wins over "Untitled". When nothing
// matches it returns false and leaves text unchanged.
bool LoadString(unsigned id, std::string& text)
{
    const auto& program = programSet().strings;
    if (const auto it = program.find(id); it != program.end()) {
        text = it->second;
        return true;
    }
    if (id == kIdsAppTitle && !programSet().name.empty()) {
        text = programSet().name;
        return true;
    }
    const auto& framework = frameworkStrings();
    if (const auto it = framework.find(id); it != framework.end()) {
        text = it->second;
        return true;
    }
    return false;
}

// Yields an empty string for an unknown id, because text starts empty and the lookup leaves it
// untouched.
std::string LoadString(unsigned id)
{
    std::string text;
    LoadString(id, text);
    return text;
}

// The prompt is the text before the first newline, so "Open a file\nOpen" gives "Open a file".
// Text with no newline is returned whole, because find returns npos.
std::string commandPrompt(unsigned id)
{
    const std::string s = LoadString(id);
    return s.substr(0, s.find('\n'));
}

// For "Open a file\nOpen" this gives "Open". Text with no newline gives an empty tooltip.
std::string commandTooltip(unsigned id)
{
    const std::string s = LoadString(id);
    const auto nl = s.find('\n');
    return nl == std::string::npos ? std::string() : s.substr(nl + 1);
}

// Only "%1" and "%2" are replaced. Any other '%' is copied as it is, including a trailing one,
// because next is then 0. Inserted arguments are not scanned again. Example: "Save changes to %1?"
// with "a.txt" becomes "Save changes to a.txt?".
std::string FormatString2(std::string_view format, std::string_view arg1, std::string_view arg2)
{
    std::string out;
    // The reservation only covers one use of each placeholder; repeated placeholders let the
    // string grow past it.
    out.reserve(format.size() + arg1.size() + arg2.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : 0;
        if (format[i] == '%' && (next == '1' || next == '2')) {
            out += next == '1' ? arg1 : arg2;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string FormatString2(unsigned stringId, std::string_view arg1, std::string_view arg2)
{
    return FormatString2(LoadString(stringId), arg1, arg2);
}

std::string FormatString1(std::string_view format, std::string_view arg)
{
    // A "%2" in a one-argument text stays as it is.
    return FormatString2(format, arg, "%2");
}

std::string FormatString1(unsigned stringId, std::string_view arg)
{
    return FormatString1(LoadString(stringId), arg);
}

int MessageBoxId(unsigned stringId, unsigned type) { return MessageBox(LoadString(stringId), type); }

const MenuResource* findMenu(unsigned id) { return findById(programSet().menus, id); }
const AcceleratorResource* findAccelerators(unsigned id) { return findById(programSet().accelerators, id); }
const DialogTemplate* findDialogTemplate(unsigned id) { return findById(programSet().dialogs, id); }
const ToolbarResource* findToolbar(unsigned id) { return findById(programSet().toolbars, id); }
const ImageResource* findImage(unsigned id) { return findById(programSet().images, id); }

// Matches both id and kind, so images that share an id but differ in kind can be told apart; the
// one-argument findImage returns the first of them.
const ImageResource* findImage(unsigned id, ImageResource::Kind kind)
{
    const auto& list = programSet().images;
    const auto it = std::find_if(list.begin(), list.end(), [&](const ImageResource& r) { return r.id == id && r.kind == kind; });
    return it == list.end() ? nullptr : &*it;
}

// Keyed by the command number, not by a resource id.
const CommandImage* findCommandImage(unsigned command)
{
    const auto& list = programSet().commandImages;
    const auto it = std::find_if(list.begin(), list.end(), [command](const CommandImage& c) { return c.command == command; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace plat
