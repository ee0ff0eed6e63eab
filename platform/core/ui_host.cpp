/*
 * Keeps the process-wide state behind the host interface: the installed host, the application
 * title used as the default caption and the mouse-release hook, each in a file-local global. Free
 * functions forward to whichever host is installed. The base class supplies the defaults of a
 * desktop without printing or other running programs.
 */
#include "platform/core/ui_host.h"

#include <cstdio>
#include <cstdlib>

namespace plat {
namespace {

UiHost* g_host = nullptr;
std::string g_appTitle;
void (*g_modalMouseRelease)() = nullptr;

}  // namespace

UiHost& uiHost()
{
    // Any forwarding call made before a host is installed stops the program here instead of
    // dereferencing null.
    if (!g_host) {
        std::fputs("internal error: no UI host installed\n", stderr);
        std::abort();
    }
    return *g_host;
}

UiHost* installedUiHost() { return g_host; }

void setUiHost(UiHost* host) { g_host = host; }

int MessageBox(std::string_view text, unsigned type, std::string_view caption)
{
    // An empty caption gets the application title, which stays empty until setApplicationTitle
    // runs.
    return uiHost().messageBox(text, caption.empty() ? std::string_view(g_appTitle) : caption, type);
}

void MessageBeep() { uiHost().messageBeep(); }

void releaseMouseForModal()
{
    if (g_modalMouseRelease)
        g_modalMouseRelease();
}

void setModalMouseRelease(void (*release)()) { g_modalMouseRelease = release; }

int closedMessageBoxAnswer(unsigned type)
{
    // Only the low four bits choose the buttons and icon bits are ignored, e.g. kMbYesNoCancel |
    // kMbIconExclamation (0x33) gives kIdCancel.
    switch (type & 0xF) {
    case kMbOkCancel:
    case kMbYesNoCancel: return kIdCancel;
    case kMbYesNo: return kIdNo;
    default: return kIdOk;
    }
}

uint32_t UiHost::sysColor(int index)
{
    switch (index) {
    case kColorWindow: return 0xFFFFFF;
    case kColorWindowText:
    case kColorBtnText: return 0x000000;
    case kColorBtnFace: return 0xC0C0C0;
    case kColorBtnShadow: return 0x808080;
    case kColorBtnHighlight: return 0xFFFFFF;
    // Any unknown index gets the button-face grey.
    default: return 0xC0C0C0;
    }
}

void UiHost::publishDocument(std::string_view, DocumentOwnerHandler) {}
DocumentOwnerAnswer UiHost::askDocumentOwner(std::string_view, DocumentOwnerRequest) { return DocumentOwnerAnswer::NotOpen; }

std::optional<PrintTarget> UiHost::defaultPrinter() { return std::nullopt; }
bool UiHost::printDialog(PrintDialogRequest&) { return false; }
bool UiHost::printSetupDialog(PrintTarget&) { return false; }
PreviewAction UiHost::showPrintPreview(const PrintPreviewRequest&) { return PreviewAction::Close; }

void UiHost::showWaitCursor(bool) {}

uint32_t GetSysColor(int index) { return uiHost().sysColor(index); }

void setApplicationTitle(std::string title) { g_appTitle = std::move(title); }
const std::string& applicationTitle() { return g_appTitle; }

}  // namespace plat
