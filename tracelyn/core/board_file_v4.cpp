/*
 * Writes the current board in the earlier file form. The output is a header record and an empty
 * second record, then each live object's record, with string records after texts and parts. The
 * outline in slot 1 is replaced by its drawing when one exists. SaveBoardV4 builds the bytes in
 * memory and writes them in one piece; the two checks count what the form loses before a save.
 */
#include "tracelyn/core/board_file_v4.h"

#include "platform/core/archive.h"
#include "platform/core/ui_host.h"
#include "tracelyn/core/board_file.h"
#include "tracelyn/core/board_records.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/outline_drawing.h"
#include "tracelyn/core/outline_editing.h"
#include "tracelyn/core/package_tables.h"

#include <algorithm>
#include <string>

namespace {

constexpr uint8_t kEarlierVersionMark = ';';
constexpr size_t kVersionByte = 10;

// Set for the length of one save, so a call made while that save runs returns false.
bool g_savingV4 = false;

void writeRecord(plat::Archive& archive, const BoardRecord& record)
{
    archive.Write(record.data(), record.size());
}

}  // namespace

void WriteBoardV4(plat::Archive& archive, int mode)
{
    auto [count, header] = StartBoardWrite();
    // The form has no outline object: the edge goes as its drawing on the outline layer, in
    // the outline's place, when it comes back as this outline.
    const std::vector<BoardObject> edge = OutlineAsDrawing();
    if (!edge.empty())
        header.count += static_cast<uint32_t>(edge.size()) - 1;
    BoardRecord first = EncodeHeaderRecord(header);
    if (mode == kV4ModeEarlier)
        first[kVersionByte] = kEarlierVersionMark;
    writeRecord(archive, first);
    writeRecord(archive, BoardRecord{});
    for (int i = 1; i <= count; ++i) {
        const BoardObject& o = g_board.objects[i];
        if (o.kind() == kKindDeleted)
            continue;
        // Only an outline in slot 1 is swapped for its drawing; with no drawing, the outline
        // record is written bare below.
        if (o.kind() == kKindOutline && i == 1 && !edge.empty()) {
            for (const BoardObject& piece : edge)
                writeRecord(archive, EncodeObjectRecord(piece));
            continue;
        }
        writeRecord(archive, EncodeObjectRecord(o));
        if (o.kind() == kKindText)
            WriteStringRecords(archive, o.text() ? o.text() : "");
        else if (o.isPart())
            WriteStringRecords(archive, PartNameString(o));
    }
}

bool OutlineLeftOutOfV4()
{
    return EditableOutline() != nullptr && OutlineAsDrawing().empty();
}

int PolygonsLeftOutOfV4()
{
    if (g_board.objects == nullptr)
        return 0;
    const int last = StartBoardWrite().lastIndex;
    // Counts over slots 1..lastIndex, the same slots the writer walks.
    return static_cast<int>(std::count_if(g_board.objects + 1, g_board.objects + last + 1,
                                          [](const BoardObject& o) { return o.kind() == kKindPolygon; }));
}

bool SaveBoardV4(std::string_view path, int mode)
{
    if (g_savingV4)
        return false;
    g_savingV4 = true;
    plat::Archive archive(plat::Archive::Mode::Store);
    WriteBoardV4(archive, mode);
    // On failure the error is shown and the guard is still cleared below, so a later save can run.
    const plat::WriteResult written = plat::writeFileAtomically(std::string(path), archive.takeBytes());
    if (!written)
        plat::MessageBox(written.message("Can't open file: " + std::string(path)));
    g_savingV4 = false;
    return written;
}
