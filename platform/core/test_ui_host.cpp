/*
 * Plays a scripted desktop for tests. Each answer* call queues a reply, and the matching request
 * later takes the oldest queued reply. When that queue is empty, the request falls back to the
 * answer that does nothing. Every request is also written to events_ as a "request: detail" line,
 * which shown, count and messageBoxes search afterwards, so a test queues answers before the code
 * under test asks and checks the log after. Timers keep due times on a clock that moves only in
 * advance, which calls OnTimer in due order.
 */
#include "platform/core/test_ui_host.h"

#include <algorithm>

namespace plat {
namespace {

// The next scripted answer, taken off its queue; fallback when none is queued.
template <typename T>
T takeNext(std::deque<T>& queue, T fallback)
{
    if (queue.empty())
        return fallback;
    // Moved out before pop_front, which destroys the front element.
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
}

}  // namespace

// Each kind of request has its own first-in, first-out queue; an answer queued for one kind is
// never used by another.
void TestUiHost::answerMessageBox(int result) { messageAnswers_.push_back(result); }
void TestUiHost::answerDialog(std::function<int(Dialog&)> script) { dialogScripts_.push_back(std::move(script)); }
void TestUiHost::answerFileDialog(FileDialogResult result) { fileAnswers_.push_back(std::move(result)); }
void TestUiHost::answerFontDialog(std::optional<FontChoice> choice) { fontAnswers_.push_back(std::move(choice)); }
void TestUiHost::answerFolderDialog(std::optional<std::string> folder) { folderAnswers_.push_back(std::move(folder)); }

void TestUiHost::note(std::string_view request, std::string_view detail)
{
    // shown and count compare whole lines, so a test gives the detail exactly, e.g.
    // startProgram("tool", {"a b"}) logs the line program: tool "a b".
    events_.push_back(std::string(request) + ": " + std::string(detail));
}

// Lets a one-line request log itself and return its canned answer in a single expression.
bool TestUiHost::noted(std::string_view request, std::string_view detail, bool answer)
{
    note(request, detail);
    return answer;
}

bool TestUiHost::shown(std::string_view line) const { return count(line) > 0; }

int TestUiHost::count(std::string_view line) const
{
    // Exact equality, not a prefix match: a line "message box: Saved twice" does not count for
    // "message box: Saved".
    return static_cast<int>(std::count(events_.begin(), events_.end(), line));
}

std::vector<std::string> TestUiHost::messageBoxes() const
{
    // Caption lines begin "message box caption: ", which differs from this prefix right after
    // "box", so only the texts are collected.
    constexpr std::string_view kPrefix = "message box: ";
    std::vector<std::string> texts;
    for (const auto& e : events_)
        if (e.starts_with(kPrefix))
            texts.push_back(e.substr(kPrefix.size()));
    return texts;
}

int TestUiHost::messageBox(std::string_view text, std::string_view caption, unsigned type)
{
    releaseMouseForModal();
    note("message box", text);
    note("message box caption", caption);
    // Without a queued answer the box acts as closed, e.g. type kMbYesNo | kMbIconQuestion (0x24)
    // yields kIdNo.
    return takeNext(messageAnswers_, closedMessageBoxAnswer(type));
}

void TestUiHost::messageBeep() { events_.push_back("beep"); }

int TestUiHost::runModal(Dialog& dialog)
{
    releaseMouseForModal();
    events_.push_back("dialog " + std::to_string(dialogIdOf ? dialogIdOf(dialog) : 0));
    // An unscripted dialog ends as kIdCancel without running anything; a script receives the
    // dialog itself, can work its controls and returns what runModal gives back.
    const auto script = takeNext(dialogScripts_, {});
    return script ? script(dialog) : kIdCancel;
}

FileDialogResult TestUiHost::fileDialog(const FileDialogRequest& request)
{
    releaseMouseForModal();
    // Logged by its filter only; the whole request is kept in fileRequests_ for tests that check
    // the default name or folder.
    note(request.open ? "file dialog open" : "file dialog save", request.filter);
    fileRequests_.push_back(request);
    // The default result has an empty path, which stands for a cancelled dialog.
    return takeNext(fileAnswers_, {});
}

std::optional<FontChoice> TestUiHost::fontDialog(const FontChoice& initial)
{
    releaseMouseForModal();
    note("font dialog", initial.face);
    // nullopt when unanswered, the same as cancelling the dialog.
    return takeNext(fontAnswers_, {});
}

// The start folder is neither logged nor used.
std::optional<std::string> TestUiHost::folderDialog(std::string_view title, std::string_view)
{
    releaseMouseForModal();
    note("folder dialog", title);
    return takeNext(folderAnswers_, {});
}

bool TestUiHost::showTextFile(std::string_view path) { return noted("text viewer", path, true); }

// Succeeds or fails as programsStart_ says, so a test can make every start fail.
bool TestUiHost::startProgram(std::string_view commandLine) { return noted("program", commandLine, programsStart_); }

int TestUiHost::runProgram(std::string_view commandLine, unsigned)
{
    note("program run", commandLine);
    // A failed start gives -1 as the interface asks; otherwise programRun_ decides the exit code,
    // 0 when it is unset.
    if (!programsStart_)
        return -1;
    return programRun_ ? programRun_(commandLine) : 0;
}

namespace {

// Builds one log line with each argument wrapped in quotes as it is, with no escaping, e.g. "tool"
// with {"a b"} gives tool "a b".
std::string programLine(const std::string& program, const std::vector<std::string>& arguments)
{
    std::string line = program;
    for (const std::string& argument : arguments)
        line += " \"" + argument + "\"";
    return line;
}

}  // namespace

// Both overloads go through the command-line forms, so tests see the same log line and
// programsStart_ check whichever form the code used.
bool TestUiHost::startProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    return startProgram(programLine(program, arguments));
}

int TestUiHost::runProgram(const std::string& program, const std::vector<std::string>& arguments, unsigned timeoutMs)
{
    return runProgram(programLine(program, arguments), timeoutMs);
}

void TestUiHost::showHelp(std::string_view helpFile, unsigned command, unsigned long data)
{
    // data is kept apart in helpData_ because the log line holds only the help file and the
    // command number.
    helpData_.push_back(data);
    note("help", std::string(helpFile) + " " + std::to_string(command));
}

bool TestUiHost::openWebPage(std::string_view url) { return noted("web page", url, true); }

bool TestUiHost::playSound(std::string_view path) { return noted("sound", path, soundWorks_); }

void TestUiHost::setClipboard(std::string_view format, std::vector<uint8_t> bytes)
{
    note("clipboard set", format);
    // Formats are stored apart: setting one replaces only that format's bytes, and only
    // clearClipboard empties them all, without logging.
    clipboard_[std::string(format)] = std::move(bytes);
}

std::optional<std::vector<uint8_t>> TestUiHost::clipboard(std::string_view format)
{
    const auto it = clipboard_.find(format);
    if (it == clipboard_.end())
        return std::nullopt;
    // The caller gets a copy of the stored bytes.
    return it->second;
}

void TestUiHost::clearClipboard() { clipboard_.clear(); }

void TestUiHost::setTimer(TimerTarget* target, unsigned id, unsigned periodMs)
{
    // A restart replaces the running timer: one event, not a kill and a set.
    std::erase_if(timers_, [&](const Timer& t) { return t.target == target && t.id == id; });
    events_.push_back("timer set " + std::to_string(id) + " " + std::to_string(periodMs));
    // First due one period from now_; a period of 0 counts as 1 ms so advance cannot fire the same
    // timer forever at one instant.
    timers_.push_back({target, id, periodMs, now_ + std::max(periodMs, 1u)});
}

void TestUiHost::killTimer(TimerTarget* target, unsigned id)
{
    const auto it = std::find_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.target == target && t.id == id; });
    // Killing a timer that is not running logs nothing.
    if (it == timers_.end())
        return;
    timers_.erase(it);
    events_.push_back("timer killed " + std::to_string(id));
}

void TestUiHost::killTimers(TimerTarget* target)
{
    // Unlike killTimer, this logs nothing.
    std::erase_if(timers_, [&](const Timer& t) { return t.target == target; });
}

void TestUiHost::advance(uint32_t ms)
{
    // Example: a 100 ms timer set at now_ 0, then advance(250), fires at 100 and 200, leaves now_
    // at 250 and the timer due at 300.
    const uint64_t end = now_ + ms;
    for (;;) {
        // The earliest due tick; a handler may set or kill timers, so search again each time.
        auto next = std::min_element(timers_.begin(), timers_.end(),
                                     [](const Timer& a, const Timer& b) { return a.due < b.due; });
        if (next == timers_.end() || next->due > end)
            break;
        now_ = next->due;
        // Rescheduled before the handler runs, and next is not touched after OnTimer, since a
        // handler's set or kill may erase or move elements of timers_.
        next->due += std::max(next->period, 1u);
        TimerTarget* target = next->target;
        const unsigned id = next->id;
        target->OnTimer(id);
    }
    now_ = end;
}

unsigned TestUiHost::timerPeriod(const TimerTarget* target, unsigned id) const
{
    for (const auto& t : timers_)
        if (t.target == target && t.id == id)
            return t.period;
    return 0;
}

// Matches the first running timer with this id of any target; 0 when none runs.
unsigned TestUiHost::timerPeriod(unsigned id) const
{
    for (const auto& t : timers_)
        if (t.id == id)
            return t.period;
    return 0;
}

void TestUiHost::showWaitCursor(bool on) { record(on ? "wait cursor shown" : "wait cursor ended"); }

uint32_t TestUiHost::sysColor(int index)
{
    const auto it = sysColors_.find(index);
    // Tests override single indexes in sysColors_; every other index gets the base's colour.
    return it != sysColors_.end() ? it->second : UiHost::sysColor(index);
}

std::string TestUiHost::printoutPath() const
{
    // Printing is off until a print folder is set; then every job goes to the same file in it.
    return printFolder_.empty() ? std::string() : printFolder_ + "/printout.pdf";
}

void TestUiHost::answerPrintDialog(std::function<bool(PrintDialogRequest&)> script)
{
    printDialogScripts_.push_back(std::move(script));
}

void TestUiHost::answerPrintSetup(std::function<bool(PrintTarget&)> script)
{
    printSetupScripts_.push_back(std::move(script));
}

void TestUiHost::answerPrintPreview(PreviewAction action) { previewAnswers_.push_back(action); }

std::optional<PrintTarget> TestUiHost::defaultPrinter()
{
    // No print folder means no printer, as in the base.
    if (printFolder_.empty())
        return std::nullopt;
    PrintTarget target;
    target.pdfPath = printoutPath();
    return target;
}

bool TestUiHost::printDialog(PrintDialogRequest& request)
{
    releaseMouseForModal();
    events_.push_back("print dialog");
    // Kept before the script runs, so it shows what the code asked rather than what the script
    // changed.
    lastPrintDialog_ = request;
    const auto script = takeNext(printDialogScripts_, {});
    // An unscripted dialog counts as cancelled; a script edits request in place and returns
    // whether it was confirmed.
    return script && script(request);
}

bool TestUiHost::printSetupDialog(PrintTarget& target)
{
    releaseMouseForModal();
    events_.push_back("print setup");
    const auto script = takeNext(printSetupScripts_, {});
    return script && script(target);
}

PreviewAction TestUiHost::showPrintPreview(const PrintPreviewRequest& preview)
{
    releaseMouseForModal();
    events_.push_back("print preview");
    lastPreview_ = preview;
    // An unanswered preview closes without printing.
    return takeNext(previewAnswers_, PreviewAction::Close);
}

void TestUiHost::exitProcess(int code)
{
    events_.push_back("exit " + std::to_string(code));
    // Throws instead of ending the process, so a test can catch ProcessExit and read the code; the
    // log line is written before the unwind.
    throw ProcessExit{code};
}

void TestUiHost::publishDocument(std::string_view path, DocumentOwnerHandler handler)
{
    // Publishing again replaces the handler; withdrawing a path that was never published does
    // nothing.
    if (handler)
        published_.insert_or_assign(std::string(path), std::move(handler));
    else if (const auto held = published_.find(path); held != published_.end())
        published_.erase(held);
}

std::vector<std::string> TestUiHost::publishedDocuments() const
{
    std::vector<std::string> paths;
    for (const auto& [path, handler] : published_)
        paths.push_back(path);
    return paths;
}

DocumentOwnerAnswer TestUiHost::askDocumentOwner(std::string_view path, DocumentOwnerRequest request)
{
    events_.push_back(std::string("document owner ") + (request == DocumentOwnerRequest::Reload ? "reload" : "state") +
                      ": " + std::string(path));
    // Queued owner answers take priority over published handlers, so a test can act as another
    // program holding the file.
    if (!ownerAnswers_.empty())
        return takeNext(ownerAnswers_, DocumentOwnerAnswer::NotOpen);
    const auto held = published_.find(path);
    if (held == published_.end())
        return DocumentOwnerAnswer::NotOpen;
    // A copy: the handler may withdraw (and so destroy) its own entry while it answers.
    const DocumentOwnerHandler handler = held->second;
    return handler(request);
}

}  // namespace plat
