// The host's life, message boxes, modal dialogs, the clock and ending the process.
#include "platform/qt_host/qt_host_impl.h"
#include "platform/qt_host/qt_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPalette>
#include <QThread>
#include <chrono>
#include <cstdio>
#include <iostream>

namespace plat {
namespace {

// Function-local static that holds the runner installed by setModalRunner. It stays empty until
// one is set, and runModal then answers kIdCancel.
std::function<int(Dialog&)>& modalRunner()
{
    static std::function<int(Dialog&)> runner;
    return runner;
}

QMessageBox::Icon iconFor(unsigned type)
{
    // The type word carries the icon in bits 4-7 and the buttons in bits 0-3. An icon value not
    // listed shows no icon.
    switch (type & 0xF0) {
    case kMbIconStop: return QMessageBox::Critical;
    case kMbIconQuestion: return QMessageBox::Question;
    case kMbIconExclamation: return QMessageBox::Warning;
    case kMbIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons buttonsFor(unsigned type)
{
    // A button code not listed falls back to a lone OK button.
    switch (type & 0xF) {
    case kMbOkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case kMbYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case kMbYesNo: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

int answerFor(QMessageBox::StandardButton button, unsigned type)
{
    switch (button) {
    case QMessageBox::Ok: return kIdOk;
    case QMessageBox::Cancel: return kIdCancel;
    case QMessageBox::Yes: return kIdYes;
    case QMessageBox::No: return kIdNo;
    // Any other result, such as NoButton when the box is closed without a click, is mapped by
    // closedMessageBoxAnswer using the same type.
    default: return closedMessageBoxAnswer(type);
    }
}

}  // namespace

// The active window parents every dialog. It is null when no window of the application is active.
QWidget* dialogParent() { return QApplication::activeWindow(); }

// Deletes the text windows and the help window that are still held. Deleting a null pointer does
// nothing.
QtUiHost::Impl::~Impl()
{
    for (auto& [path, window] : textWindows)
        delete window.data();
    delete helpWindow.data();
}

QtUiHost::QtUiHost() : impl_(std::make_unique<Impl>()) {}

QtUiHost::~QtUiHost() = default;

void QtUiHost::setModalRunner(std::function<int(Dialog&)> runner) { modalRunner() = std::move(runner); }

int QtUiHost::messageBox(std::string_view text, std::string_view caption, unsigned type)
{
    releaseMouseForModal();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // No widgets can exist yet; the text must still reach the person.
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
        // The answer is the same one a box closed without a button would give.
        return closedMessageBoxAnswer(type);
    }
    QMessageBox box(dialogParent());
    // A box given no caption is titled "Error", as the programs' boxes always were.
    box.setWindowTitle(caption.empty() ? QStringLiteral("Error") : messageToQString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(messageToQString(text));
    box.setIcon(iconFor(type));
    const QMessageBox::StandardButtons buttons = buttonsFor(type);
    box.setStandardButtons(buttons);
    // OK is the default button when shown; otherwise Yes is the default, as in the yes/no types.
    // Whenever Cancel is shown, Escape also presses it.
    box.setDefaultButton(buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Yes);
    if (buttons.testFlag(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return answerFor(box.standardButton(box.clickedButton()), type);
}

void QtUiHost::messageBeep() { QApplication::beep(); }

int QtUiHost::runModal(Dialog& dialog)
{
    releaseMouseForModal();
    const auto& runner = modalRunner();
    // With no runner installed, every modal dialog is answered as cancelled.
    return runner ? runner(dialog) : kIdCancel;
}

uint32_t QtUiHost::tickCount()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Wraps after 49.7 days, as the programs' tick arithmetic expects of a 32-bit count.
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Returns colours packed as 0x00BBGGRR, red in the low byte: pure blue is 0xFF0000. Indices with
// no palette role, and any index asked before a QApplication exists, use the base UiHost value.
uint32_t QtUiHost::sysColor(int index)
{
    QPalette::ColorRole role;
    switch (index) {
    case kColorWindow: role = QPalette::Base; break;
    case kColorWindowText: role = QPalette::Text; break;
    case kColorBtnFace: role = QPalette::Button; break;
    case kColorBtnShadow: role = QPalette::Dark; break;
    case kColorBtnText: role = QPalette::ButtonText; break;
    case kColorBtnHighlight: role = QPalette::Light; break;
    default: return UiHost::sysColor(index);
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return UiHost::sysColor(index);
    const QColor c = QApplication::palette().color(QPalette::Active, role);
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8)
           | (static_cast<uint32_t>(c.blue()) << 16);
}

// Each call with on=true pushes a wait cursor, and each push needs one call with false to pop it.
// Calls are ignored when no QApplication exists.
void QtUiHost::showWaitCursor(bool on)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Flushes both the C++ and the C output streams before leaving. If an event loop is running, the
// code is recorded and the loop is told to exit with it. ProcessExit is thrown in every case, so
// the stack unwinds to whoever catches it.
void QtUiHost::exitProcess(int code)
{
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0) {
        exitRequested_ = code;
        QCoreApplication::exit(code);
    }
    throw ProcessExit{code};
}

}  // namespace plat
