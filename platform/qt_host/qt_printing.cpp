// The printing side of the desktop host: the default printer, the print and print setup
// dialogs, and the print preview window.
#include "platform/qt_host/print_preview_window.h"
#include "platform/qt_host/print_target_qt.h"
#include "platform/qt_host/qt_host_impl.h"

#include <QPrintDialog>
#include <QPrinterInfo>
#include <algorithm>

namespace plat {

// Fills in only the printer name of the system default. When no default printer exists, isNull
// holds and the result is nullopt.
std::optional<PrintTarget> QtUiHost::defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::nullopt;
    PrintTarget target;
    target.printerName = info.printerName().toStdString();
    return target;
}

bool QtUiHost::printDialog(PrintDialogRequest& request)
{
    releaseMouseForModal();
    // The printer is seeded from the request's target and page span, so the dialog opens showing
    // the previous choices.
    QPrinter printer(QPrinter::HighResolution);
    configurePrinter(printer, request.target);
    printer.setFromTo(static_cast<int>(request.fromPage), static_cast<int>(request.toPage));
    QPrintDialog dialog(&printer, dialogParent());
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
                      | QAbstractPrintDialog::PrintShowPageSize);
    // minPage..maxPage bounds the page numbers the dialog's range fields accept.
    dialog.setMinMax(static_cast<int>(request.minPage), static_cast<int>(request.maxPage));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.target = targetOf(printer);
    // For an explicit range, the start is at least 1 and the end is at least the start: a choice
    // of 5..3 comes back as 5..5. Every other range choice (all, selection, current page) reports
    // the whole minPage..maxPage span.
    if (printer.printRange() == QPrinter::PageRange) {
        request.fromPage = static_cast<unsigned>(std::max(printer.fromPage(), 1));
        request.toPage = static_cast<unsigned>(std::max(printer.toPage(), printer.fromPage()));
    } else {
        request.fromPage = request.minPage;
        request.toPage = request.maxPage;
    }
    return true;
}

// Setup chooses the printer (or a PDF file) and its paper; no pages are printed from here.
bool QtUiHost::printSetupDialog(PrintTarget& target)
{
    releaseMouseForModal();
    QPrinter printer(QPrinter::HighResolution);
    configurePrinter(printer, target);
    QPrintDialog dialog(&printer, dialogParent());
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The target is written back only on acceptance. A cancel leaves the caller's target
    // untouched.
    target = targetOf(printer);
    return true;
}

PreviewAction QtUiHost::showPrintPreview(const PrintPreviewRequest& preview)
{
    releaseMouseForModal();
    // With no pages there is nothing to show, so Close is returned without opening the window.
    // Otherwise the window runs modally and reports the action chosen in it.
    if (preview.pages.empty())
        return PreviewAction::Close;
    PrintPreviewWindow window(preview, dialogParent());
    window.exec();
    return window.action();
}

}  // namespace plat
