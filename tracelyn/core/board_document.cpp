/*
 * Keeps each open board's object store and header values in a BoardDocumentData, and points the
 * shared globals (g_board, g_active, g_netlist) at whichever document is current. InitNewBoard and
 * PrepareBoardForOpen first call allocateStore, which drops nets and frees the old objects before
 * it replaces the store. They then call LoadBoardGlobals, which moves the loaded nets between
 * documents before g_board takes the new store. CloseBoardDocument reverses this and clears every
 * global still pointing at the store. A fixed table of open documents, where an empty name marks a
 * free entry, lets DropPackagesNoBoardUses reach every open store.
 */
#include "tracelyn/core/board_document.h"

#include "platform/core/ui_host.h"
#include "platform/system/paths.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/object_append.h"
#include "tracelyn/core/open_documents.h"
#include "tracelyn/core/package_tables.h"
#include "tracelyn/core/tracelyn_doc.h"
#include "tracelyn/core/route_services.h"

#include <algorithm>
#include <vector>

namespace {

void freeObjects(BoardDocumentData& doc)
{
    if (!doc.objects)
        return;
    // Records are 1-based, and slot 0 is never freed; a negative count frees nothing, and a count
    // of 5 frees records 1 to 5.
    const int last = std::clamp(doc.objectCount, 0, kBoardStoreSize - 1);
    for (int i = 1; i <= last; ++i)
        FreeObjectData((*doc.objects)[i]);
    // The store itself stays allocated; callers replace or reset doc.objects.
    doc.objectCount = 0;
}

// The store is going: a later store may get its memory, and the nets loaded for this one are
// not that board's.
void dropNetsOf(BoardDocumentData& doc)
{
    if (doc.objects && g_netlist.loadedBoard == doc.objects->data())
        g_netlist.loadedBoard = nullptr;
    doc.keptNets.reset();
}

bool allocateStore(BoardDocumentData& doc)
{
    g_active.viewActivation = 0;
    // Both calls look at the old store through doc.objects, so they must run before the assignment
    // below replaces it.
    dropNetsOf(doc);
    freeObjects(doc);
    doc.objects = AllocateBoardStore();
    doc.paintIndex.clear();
    if (!doc.objects) {
        plat::MessageBox("Not enough memory for arrays----quitting\n");
        return false;
    }
    doc.objectCount = 0;
    // A move taken by imports into the board that was here belongs to that board.
    doc.importMoved = false;
    doc.importMoveX = doc.importMoveY = 0;
    return true;
}

}  // namespace

BoardDocumentData::~BoardDocumentData()
{
    freeObjects(*this);
    if (g_active.data == this)
        g_active.data = nullptr;
}

bool InitNewBoard(BoardDocumentData& doc)
{
    if (!allocateStore(doc))
        return false;
    doc.viewOriginX = 0;
    doc.viewOriginY = 0;
    doc.zoomIndex = kNewBoardZoomIndex;
    doc.gridCommand = kNewBoardGridCommand;
    // The size letter comes from the current global, so a new board takes the work area of the
    // board that was current before it.
    doc.sizeLetter = g_board.sizeLetter;
    // This must come before the outline: CreateDefaultOutline writes through g_board and
    // g_active.data, so it fills record 1 of this store and sets this document's count.
    LoadBoardGlobals(doc);
    CreateDefaultOutline();
    g_router.ratsNestCount = 0;
    return true;
}

bool PrepareBoardForOpen(BoardDocumentData& doc)
{
    if (!allocateStore(doc))
        return false;
    LoadBoardGlobals(doc);
    return true;
}

void CreateDefaultOutline()
{
    // A capacity below 2 leaves no record 1.
    if (g_board.objects == nullptr || g_board.capacity < 2)
        return;
    const WorkAreaSize area = WorkAreaOf(g_board.sizeLetter);
    // For a work-area width of 10000, hx = 50000 - 3000 = 47000, so the rectangle spans -47000 to
    // 47000.
    const int32_t hx = area.width * 10 / 2 - 3000;
    const int32_t hy = area.height * 10 / 2 - 3000;
    BoardObject& outline = g_board.objects[1];
    FreeObjectData(outline);
    outline = BoardObject{};
    outline.w[4] = kLayerOutline * 1024 + kKindOutline;
    if (int32_t* block = NewPointBlock(kOutlineBlockWords)) {
        for (int s = 0; s < 4; ++s)
            block[s * kSegmentWords + 4] = 1;
        outline.data = block;
        // If the block cannot be allocated, w[2] stays 0 and SetOutlineRectangle leaves the record
        // as it is.
        outline.w[2] = 4;
    }
    // The count must be at least 1 before SetOutlineRectangle, which returns early otherwise.
    g_board.count = 1;
    SetOutlineRectangle(-hx, -hy, hx, hy);
    if (g_active.data != nullptr)
        g_active.data->objectCount = 1;
}

void SetOutlineRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (g_board.objects == nullptr || g_board.count < 1)
        return;
    BoardObject& outline = g_board.objects[1];
    int32_t* segments = outline.points();
    // Record 1 may hold something read from a file, so it is changed only when it is an outline
    // with exactly four segments.
    if (outline.kind() != kKindOutline || segments == nullptr || outline.w[2] != 4)
        return;
    // The fifth corner repeats the first, so segment s runs from corners[s] to corners[s + 1] and
    // segment 3 closes the rectangle.
    const int32_t corners[5][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    for (int s = 0; s < 4; ++s) {
        int32_t* segment = segments + s * kSegmentWords;
        segment[0] = corners[s][0];
        segment[1] = corners[s][1];
        segment[2] = corners[s + 1][0];
        segment[3] = corners[s + 1][1];
    }
}

void CloseBoardDocument(BoardDocumentData& doc, CTracelynDoc* document)
{
    dropNetsOf(doc);
    freeObjects(doc);
    // The comparison needs doc.objects, so it must run before the reset below.
    if (doc.objects && g_board.objects == doc.objects->data()) {
        g_board.objects = nullptr;
        g_board.count = 0;
    }
    doc.objects.reset();
    doc.paintIndex.clear();
    if (!g_active.programClosing)
        UnregisterOpenDocument(document);
    if (g_active.data == &doc)
        g_active.data = nullptr;
    if (document != nullptr && g_active.document == document)
        g_active.document = nullptr;
}

namespace {

const BoardObject* storeOf(const BoardDocumentData* doc)
{
    return doc != nullptr && doc->objects ? doc->objects->data() : nullptr;
}

// The nets loaded for one board are never another board's: they go with the board that was
// current, and come back when it is current again.
void bringNetsOf(BoardDocumentData& doc)
{
    const BoardObject* store = storeOf(&doc);
    // Nothing moves when there is no store or the loaded nets already belong to this one.
    if (store == nullptr || g_netlist.loadedBoard == store)
        return;
    BoardDocumentData* previous = g_active.data;
    // Nets are kept with the previous document only when they were loaded for its store; nets of
    // any other store are not taken.
    if (g_netlist.loadedBoard != nullptr && previous != &doc && storeOf(previous) == g_netlist.loadedBoard)
        previous->keptNets = TakeLoadedNetlist();
    if (doc.keptNets) {
        RestoreNetlist(*doc.keptNets, store);
        doc.keptNets.reset();
    }
}

}  // namespace

void LoadBoardGlobals(BoardDocumentData& doc)
{
    // bringNetsOf reads g_active.data as the board that was current, so it must run before the
    // assignment at the end.
    bringNetsOf(doc);
    g_board.objects = doc.objects ? doc.objects->data() : nullptr;
    g_board.capacity = kBoardStoreSize;
    g_board.count = doc.objectCount;
    LoadViewGlobals(doc);
    g_active.data = &doc;
}

void LoadViewGlobals(const BoardDocumentData& doc)
{
    g_board.sizeLetter = doc.sizeLetter;
    g_board.viewOriginX = doc.viewOriginX;
    g_board.viewOriginY = doc.viewOriginY;
    g_board.zoomIndex = doc.zoomIndex;
    g_board.gridCommand = doc.gridCommand;
}

int SetObjectCount(int count)
{
    // Returns count + 1 below the limit, else limit - 1: with a limit of 100, a count of 98 gives
    // 99 and a count of 99 also gives 99.
    int n = count + 1;
    const int limit = StoreObjectLimit();
    if (n >= limit) {
        n = limit - 1;
        // Nothing here resets the flag, so the warning shows once per process.
        if (!g_countWarning.shown) {
            g_countWarning.shown = true;
            plat::MessageBox("Warning:Maximum memory used.\nSave work, close window and then re-load file.");
        }
    }
    // While the footprint editor is open the store is its own, so no document's count changes.
    if (g_footprintEditor.open) {
        g_footprintEditor.modified = 1;
    } else if (g_active.data != nullptr) {
        g_active.data->objectCount = n;
        g_active.data->modified = true;
    }
    return n;
}

void MarkBoardModified()
{
    if (g_footprintEditor.open)
        g_footprintEditor.modified = 1;
    else if (g_active.data != nullptr)
        g_active.data->modified = true;
}

std::string BoardOpenPath(std::string_view path)
{
    const size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::string result(path);
    // Only the last '/' component is checked: "dir.v2/board" becomes "dir.v2/board.TLZ", and
    // "board.tlz" stays as it is.
    if (name.find('.') == std::string_view::npos)
        result += ".TLZ";
    return result;
}

int BoardFileMode(std::string_view path)
{
    return plat::hasExtension(path, ".XPC") ? 4 : 1;
}

void RegisterOpenDocument(std::string_view name, CTracelynDoc* document, int untitled)
{
    // With no free entry the document is not entered and the count stays unchanged.
    for (OpenDocumentEntry& entry : g_openDocuments.entries) {
        if (!entry.name.empty())
            continue;
        entry.document = document;
        entry.name = std::string(name);
        entry.untitled = untitled;
        ++g_openDocuments.count;
        return;
    }
}

void RenameOpenDocument(const CTracelynDoc* document, std::string_view path)
{
    for (OpenDocumentEntry& entry : g_openDocuments.entries)
        if (!entry.name.empty() && entry.document == document) {
            entry.name = std::string(path);
            entry.untitled = 0;
            return;
        }
}

void UnregisterOpenDocument(CTracelynDoc* document)
{
    for (OpenDocumentEntry& entry : g_openDocuments.entries) {
        if (entry.name.empty() || entry.document != document)
            continue;
        // Resetting the entry clears its name, which frees it for RegisterOpenDocument.
        entry = OpenDocumentEntry{};
        --g_openDocuments.count;
        return;
    }
}

int DropPackagesNoBoardUses()
{
    // Each store once: renumbering a store twice would give its parts the wrong packages.
    std::vector<BoardParts> boards;
    // When two sources share one store, it is listed once with the larger count; for example,
    // counts 12 and 10 give one entry of 12.
    const auto add = [&boards](BoardObject* objects, int32_t count) {
        if (objects == nullptr)
            return;
        const auto same = [objects](const BoardParts& b) { return b.objects == objects; };
        if (auto it = std::find_if(boards.begin(), boards.end(), same); it != boards.end())
            it->count = std::max(it->count, count);
        else
            boards.push_back({objects, count});
    };
    // The count is held to capacity - 1, the last valid index of the 1-based store.
    add(g_board.objects, std::min(g_board.count, g_board.capacity - 1));
    for (const OpenDocumentEntry& entry : g_openDocuments.entries)
        if (!entry.name.empty() && entry.document != nullptr && entry.document->data().objects)
            add(entry.document->data().objects->data(), std::min(entry.document->data().objectCount, kBoardStoreSize - 1));
    return DropUnusedPackages(boards);
}
