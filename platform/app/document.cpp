/*
 * Implements the life cycle of one open file and the views that show it. Opening loads the file
 * into a loading Archive and hands it to Serialize. Saving serializes into a storing Archive and
 * writes the bytes atomically. A stamp recorded for each file read or written lets DoFileSave warn
 * when something else has changed that file. mayWriteOver refuses a path that another document
 * holds. holdPath publishes the path to the UI host, so other programs can call
 * answerOtherProgram, which closes the document and reopens it through the app.
 */
#include "platform/app/document.h"

#include "platform/app/command_ids.h"
#include "platform/app/doc_template.h"
#include "platform/app/file_dialog_folder.h"
#include "platform/app/frame_wnd.h"
#include "platform/app/message_pump.h"
#include "platform/app/resources.h"
#include "platform/app/view.h"
#include "platform/app/win_app.h"
#include "platform/app/wnd_state.h"
#include "platform/core/input_file.h"
#include "platform/core/ui_host.h"
#include "platform/system/ascii_case.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <algorithm>
#include <new>

namespace plat {

namespace {

std::string openFailureText(const std::string& path, LoadFailure failure, std::uintmax_t limit)
{
    // Only TooLarge uses limit, formatted by sizeText. CannotOpen, and any value not listed, falls
    // through to the generic text.
    switch (failure) {
    case LoadFailure::TooLarge: return FormatString2(kIdpFileTooLarge, path, sizeText(limit));
    case LoadFailure::OutOfMemory: return FormatString1(kIdpNoMemoryToOpen, path);
    case LoadFailure::NotAFile: return notAFileText(path);
    case LoadFailure::CannotOpen: break;
    }
    return FormatString1(kIdpFailedToOpenDoc, path);
}

}  // namespace

Document::Document()
{
    onCommand(kIdFileSave, &Document::OnFileSave);
    onCommand(kIdFileSaveAs, &Document::OnFileSaveAs);
    onCommand(kIdFileClose, &Document::OnFileClose);
}

Document::~Document()
{
    // Withdraws the published callback, which captures this, before the object is gone.
    holdPath({});
    // Views may outlive the document, so each remaining one is detached here.
    for (View* v : views_)
        v->SetDocument(nullptr);
}

bool Document::OnNewDocument()
{
    DeleteContents();
    path_.clear();
    SetModifiedFlag(false);
    return true;
}

bool Document::OnOpenDocument(const std::string& path)
{
    // The resolved path is used for reading and stamping. Messages show the path as the caller
    // gave it.
    const std::string resolved = resolvePath(path);
    const std::uintmax_t limit = maxFileBytes();
    // Starts as CannotOpen, so a loader that never sets it gets the generic message.
    LoadFailure failure = LoadFailure::CannotOpen;
    std::optional<Archive> archive = Archive::loadFile(resolved, limit, &failure);
    if (!archive) {
        MessageBox(openFailureText(path, failure, limit), kMbOk | kMbIconExclamation);
        return false;
    }
    // Contents are cleared only once the file has loaded.
    DeleteContents();
    SetModifiedFlag(true);   // a half-read document is not the file's contents
    try {
        // An allocation failure is turned into a refusal, so it goes through the same cleanup as a
        // file the reader rejected.
        Serialize(*archive);
    } catch (const std::bad_alloc&) {
        // What was read stays with the document until DeleteContents; the reader said nothing yet.
        archive->refuse();
        MessageBox(FormatString1(kIdpNoMemoryToOpen, path), kMbOk | kMbIconExclamation);
    }
    // A refused file is not kept in part. The contents are discarded, the flag is cleared and no
    // stamp is recorded.
    if (archive->refused()) {
        DeleteContents();
        SetModifiedFlag(false);
        return false;
    }
    // A damaged file still opens. The flag makes mayWriteOver ask before saving over the same
    // file.
    partlyRead_ = archive->damaged();
    noteFileStamp(resolved);
    SetModifiedFlag(false);
    return true;
}

bool Document::OnSaveDocument(const std::string& path)
{
    const std::string resolved = resolvePath(path);
    Archive archive(Archive::Mode::Store, {}, resolved);
    Serialize(archive);
    // On failure the modified flag and the old stamp stay as they were. The message adds the
    // writer's own reason on a second line.
    if (const WriteResult written = writeFileAtomically(resolved, archive.bytes()); !written) {
        MessageBox(FormatString1(kIdpFailedToSaveDoc, path) + "\n" + written.message(), kMbOk | kMbIconExclamation);
        return false;
    }
    // Restamps, so the next save does not mistake this program's own write for an outside change.
    noteFileStamp(resolved);
    SetModifiedFlag(false);
    return true;
}

void Document::OnCloseDocument()
{
    holdPath({});
    closeFrames();
    DeleteContents();
    // What the template gives back is deleted later. The caller may still be running inside this
    // object.
    if (template_)
        deferDelete(template_->RemoveDocument(this));
}

void Document::closeFrames()
{
    // Works on a copy because destroying a frame or calling RemoveView removes entries from views_
    // during the loop.
    const std::vector<View*> views = views_;
    for (View* v : views) {
        if (MDIChildWnd* frame = v->childFrame(); frame && frame->IsWindow())
            frame->DestroyWindow();
        else
            RemoveView(v);
    }
}

bool Document::IsModified() { return modified_; }
void Document::SetModifiedFlag(bool modified) { modified_ = modified; }

bool Document::SaveModified()
{
    if (!IsModified())
        return true;
    // Uses the title, or the file name when there is no title.
    const std::string name = title_.empty() ? fileNameOf(path_) : title_;
    switch (MessageBox(FormatString1(kIdpAskToSave, name), kMbYesNoCancel | kMbIconExclamation)) {
    case kIdCancel: return false;
    case kIdNo: return true;
    // Yes saves, and with no path DoFileSave asks for one. A cancelled or failed save returns
    // false and stops the close.
    default: return DoFileSave();
    }
}

bool Document::mayWriteOver(const std::string& path)
{
    const std::string target = resolvePath(path);
    // Paths are compared resolved and without case, so "Plan.sch" and "plan.sch" count as one
    // file. Documents without a path are skipped.
    if (WinApp* app = GetApp())
        for (const auto& t : app->docTemplates())
            for (const auto& d : t->documents())
                if (d.get() != this && !d->path_.empty() && equalsNoCase(resolvePath(d->path_), target)) {
                    MessageBox(FormatString1(kIdpOpenInAnotherWindow, path), kMbOk | kMbIconExclamation);
                    return false;
                }
    // What was read of a damaged file is less than the file: replacing it loses the rest.
    return !partlyRead_ || path_.empty() || !equalsNoCase(resolvePath(path_), target) ||
           MessageBox(FormatString1(kIdpReplacePartlyRead, path_), kMbYesNo | kMbIconExclamation) == kIdYes;
}

bool Document::DoFileSave()
{
    // Another program (or another run of this one) wrote the file: saving would drop its work.
    if (!path_.empty() && fileChangedSinceRead()
        && MessageBox(FormatString1(kIdpReplaceChangedOnDisk, path_), kMbYesNo | kMbIconExclamation) != kIdYes)
        return false;
    // An empty path makes DoSave ask. The disk check above only runs when there is a path.
    return DoSave(path_);
}

void Document::noteFileStamp(const std::string& path)
{
    // If the stamp cannot be read now, the earlier stamp for that path stays.
    if (const std::optional<FileStamp> stamp = fileStampOf(path))
        stamps_.insert_or_assign(path, *stamp);
}

bool Document::fileChangedSinceRead() const
{
    const std::string resolved = resolvePath(path_);
    const auto known = stamps_.find(resolved);
    // A file never read or saved here, or one whose stamp cannot be read now, counts as unchanged.
    if (known == stamps_.end())
        return false;
    const std::optional<FileStamp> now = fileStampOf(resolved);
    return now && *now != known->second;
}

void Document::holdPath(const std::string& path)
{
    // Holding the same path again is a no-op and does not republish.
    if (path == heldPath_)
        return;
    UiHost* host = installedUiHost();
    // Without a host, heldPath_ is left unchanged, so a later call tries again.
    if (!host)
        return;
    if (!heldPath_.empty())
        host->publishDocument(heldPath_, {});
    heldPath_ = path;
    if (!heldPath_.empty())
        host->publishDocument(heldPath_, [this](DocumentOwnerRequest request) {
            // Stays Failed unless the call inside guarded runs to completion.
            DocumentOwnerAnswer answer = DocumentOwnerAnswer::Failed;
            guarded([&] { answer = answerOtherProgram(request); });
            return answer;
        });
}

DocumentOwnerAnswer Document::answerOtherProgram(DocumentOwnerRequest request)
{
    // Checked first, so Unsaved wins over both State and Busy.
    if (IsModified())
        return DocumentOwnerAnswer::Unsaved;
    if (request == DocumentOwnerRequest::State)
        return DocumentOwnerAnswer::Unchanged;
    WinApp* app = GetApp();
    if (!app || longOperationRunning())
        return DocumentOwnerAnswer::Busy;
    // Read again as a fresh open does, so every table the program keeps of the document is
    // built from the new file; this object goes once the close has run.
    const std::string path = path_;
    OnCloseDocument();
    if (!app->OpenDocumentFile(path))
        return DocumentOwnerAnswer::Failed;
    if (FrameWnd* main = GetMainWnd())
        main->SetForegroundWindow();
    return DocumentOwnerAnswer::Reloaded;
}

bool Document::DoSave(const std::string& path, bool replace)
{
    std::string target = path;
    // Empty path: ask. With filterName "Schema" and ext ".sch", the filter becomes "Schema|*.sch|"
    // followed by the all-files text and "|*.*||".
    if (target.empty()) {
        FileDialogRequest request;
        request.open = false;
        request.defaultName = title_;
        request.initialFolder = FileDialogFolder(this);
        std::string ext;
        if (template_) {
            ext = template_->docString(DocTemplate::filterExt);
            const std::string filterName = template_->docString(DocTemplate::filterName);
            if (!filterName.empty() && !ext.empty())
                request.filter = filterName + "|*" + ext + "|";
        }
        request.filter += LoadString(kIdsAllFilter) + "|*.*||";
        const FileDialogResult result = uiHost().fileDialog(request);
        if (result.path.empty())
            return false;
        target = result.path;
        // The extension is added only when the chosen name has none. "plan" becomes "plan.sch";
        // "plan.txt" is kept as it is.
        if (!ext.empty() && extensionOf(target).empty())
            target += ext;
    }
    if (!mayWriteOver(target))
        return false;
    if (!OnSaveDocument(target))
        return false;
    // With replace false a copy is written, leaving the path, title and partlyRead_ unchanged.
    if (replace) {
        SetPathName(target);
        partlyRead_ = false;   // the document's file now holds all of it
    }
    return true;
}

void Document::SetTitle(std::string_view title)
{
    title_ = std::string(title);
    for (View* v : views_) {
        // Only views whose frame is still a window are retitled. Each frame also refreshes its MDI
        // window list and its Qt widget title.
        if (MDIChildWnd* frame = v->childFrame(); frame && frame->IsWindow()) {
            frame->SetTitle(title_);
            if (MDIFrameWnd* main = frame->GetMDIFrame())
                main->updateWindowList();
            if (frame->state()->widget)
                frame->state()->widget->setWindowTitle(toQt(title_));
        }
    }
    if (FrameWnd* main = GetMainWnd(); main && main->IsWindow())
        main->OnUpdateFrameTitle(true);
}

void Document::SetPathName(std::string_view path, bool addToMru)
{
    std::string full(path);
    // A relative path is joined to the current folder, so later comparisons see full paths. An
    // empty path stays empty.
    if (!full.empty() && !isAbsolutePath(full))
        full = joinPath(currentFolder(), full);
    path_ = full;
    // Only documents that belong to a template publish their path.
    if (template_)
        holdPath(full);
    SetTitle(fileNameOf(full));
    if (addToMru)
        if (WinApp* app = GetApp())
            app->AddToRecentFileList(path_);
}

void Document::AddView(View* view)
{
    // Adding a view twice keeps one entry but still sets its back pointer.
    if (std::find(views_.begin(), views_.end(), view) == views_.end())
        views_.push_back(view);
    view->document_ = this;
}

void Document::RemoveView(View* view)
{
    std::erase(views_, view);
    // Clears the back pointer only if it points here, so a view that already belongs to another
    // document keeps its pointer.
    if (view->document_ == this)
        view->document_ = nullptr;
}

void Document::UpdateAllViews(View* sender, long hint)
{
    // The sender is skipped. A null sender means every view is updated.
    for (View* v : views_)
        if (v != sender)
            v->OnUpdate(sender, hint);
}

void Document::OnFileSave() { DoFileSave(); }
// Always asks for a path, even when the document has one.
void Document::OnFileSaveAs() { DoSave({}); }

void Document::OnFileClose()
{
    // Cancelling, or a failed save, leaves the document open.
    if (!SaveModified())
        return;
    OnCloseDocument();
}

bool Document::OnCmdMsg(unsigned id, CmdUI* ui)
{
    if (dispatchOwn(id, ui))
        return true;
    // Commands this document does not handle itself go to its template, if it has one.
    return template_ && template_->OnCmdMsg(id, ui);
}

}  // namespace plat
