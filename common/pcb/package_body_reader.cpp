/*
 * Reads a package body one record at a time: ReadPackageBodyHeader takes the header and name
 * records, PackageRecordSize picks 16- or 20-byte object records, and a PackageBodyReader then
 * walks the object records with next. Each next call decodes the shared words through
 * DecodeObjectRecord, then reads or skips what follows that kind: a string chain, a vertex block,
 * outline segments or a part name. The file position is the state every call shares, so each call
 * must consume exactly its record's bytes or every later record is misread. The placeholder tests
 * sort texts by their first and last characters.
 */
#include "common/pcb/package_body_reader.h"

#include "common/pcb/little_endian.h"
#include "common/string_helpers.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pcb {
namespace {

constexpr int kFirstTwentyByteVersion = 12;
constexpr int32_t kTextSizeMask = 0x7F00;

// Texts of a size the package painters cannot use are shown at size index 7.
void fixTextSize(BoardObject& o, int version)
{
    // From version 8 the size index is bits 8-14 of word 2, and an index of 0 or above 7 becomes
    // 7: w[2] = 0x0A05 has index 10 and becomes 0x0705. Older versions compare the masked field
    // with 0xA00 and cap it at 6.
    if (version >= 8) {
        const int index = (o.w[2] >> 8) & 0x7F;
        if (index == 0 || index > 7)
            o.w[2] = (o.w[2] & ~kTextSizeMask) | 0x700;
    } else if ((o.w[2] & kTextSizeMask) >= 0xA00) {
        o.w[2] = (o.w[2] & ~kTextSizeMask) | 0x600;
    }
}

}  // namespace

bool StartsWith(const char* text, std::string_view prefix)
{
    // Only prefix.size() characters are compared; a null text never matches, and an empty prefix
    // matches any non-null text.
    return text != nullptr && std::strncmp(text, prefix.data(), prefix.size()) == 0;
}

bool IsNamePlaceholder(const BoardObject& o)
{
    const char* text = o.kind() == kKindText ? o.text() : nullptr;
    // text[1] is read only after text[0] was 'p', so a one-character text stops at its terminator.
    return text != nullptr && text[0] == 'p' && text[1] == '?';
}

bool IsReferencePlaceholder(const BoardObject& o)
{
    // Tested first because "p?" also ends in '?'.
    if (IsNamePlaceholder(o))
        return false;
    const char* text = o.kind() == kKindText ? o.text() : nullptr;
    const size_t length = text != nullptr ? std::strlen(text) : 0;
    // The text needs at least one character, the last must be '?' and the first not ';': "?" alone
    // counts, ";note?" does not.
    return length > 0 && text[length - 1] == '?' && text[0] != ';';
}

bool IsLabelPlaceholder(const BoardObject& o) { return IsNamePlaceholder(o) || IsReferencePlaceholder(o); }

std::optional<PackageBodyHeader> ReadPackageBodyHeader(plat::Archive& file, size_t headerSize)
{
    BoardRecord r{};
    // A larger headerSize is cut to 20 so the read never overruns r.
    headerSize = std::min(headerSize, kRecordSize);
    if (file.Read(r.data(), headerSize) != headerSize)
        return std::nullopt;
    PackageBodyHeader header;
    // The count is bytes 0-1 as a signed 16-bit value; the version is byte 10 read as a digit, so
    // the mark '<' gives 12.
    header.count = le::getS16(r, 0);
    header.version = static_cast<int>(r[10]) - '0';
    r.fill(0);
    if (file.Read(r.data(), headerSize) != headerSize)
        return std::nullopt;
    // The name stops at the first NUL, or after headerSize bytes when there is none.
    const auto end = std::find(r.begin(), r.begin() + static_cast<long>(headerSize), uint8_t{0});
    header.name.assign(r.begin(), end);
    return header;
}

size_t PackageRecordSize(int version, bool exportFile)
{
    // Export files use 20-byte records whatever their version.
    return exportFile || version >= kFirstTwentyByteVersion ? kRecordSize : kOldRecordSize;
}

// The record size is capped at 20 so reads never overrun record_.
PackageBodyReader::PackageBodyReader(plat::Archive& file, int version, size_t recordSize, bool editorRules)
    : file_(file), version_(version), recordSize_(std::min(recordSize, kRecordSize)), editorRules_(editorRules)
{
}

BodyItem PackageBodyReader::next(BoardObject& o)
{
    // Cleared on every call, so a 16-byte read leaves bytes 16-19 zero and nothing carries over
    // from the previous record.
    o = BoardObject{};
    record_.fill(0);
    if (file_.Read(record_.data(), recordSize_) != recordSize_)
        return BodyItem::End;
    // 16-byte records have no nibble bytes, whatever their version says.
    DecodeObjectRecord(record_, recordSize_ == kRecordSize ? version_ : std::min(version_, 10), o);
    const int kind = o.kind();
    if (kind == kKindText) {
        // Before version 8, bytes 8-15 are the first piece of the string itself (passed below as
        // inRecord), so word 3 is zero there.
        o.w[3] = version_ >= 8 ? le::getS16(record_, 8) : 0;
        o.w[5] = o.w[6] = o.w[7] = 0;
        std::optional<std::string> text;
        if (version_ >= 8)
            text = ReadStringRecords(file_, recordSize_);
        else
            text = ReadStringRecords(file_, recordSize_, std::string(record_.begin() + 8, record_.begin() + 16));
        // A file ending inside the chain ends the body; an empty text gives no object.
        if (!text)
            return BodyItem::End;
        if (text->empty())
            return BodyItem::Skipped;
        fixTextSize(o, version_);
        o.data = StrDupChecked(*text);
        return BodyItem::Object;
    }
    if (kind == kKindPolygon) {
        // DecodeObjectRecord leaves these polygon words to the reader; they are taken raw from
        // bytes 8-15.
        o.w[3] = le::getS16(record_, 8);
        o.w[5] = le::getS16(record_, 10);
        o.w[6] = le::getS16(record_, 12);
        o.w[7] = le::getS16(record_, 14);
        std::array<uint8_t, kPolygonBlockBytes> block{};
        // The whole 16-vertex block is read even when fewer vertices are used, which keeps the
        // file on the next record.
        if (file_.Read(block.data(), block.size()) != block.size())
            return BodyItem::End;
        // A stored vertex count of 20 becomes 16, a negative one 0.
        o.w[2] = std::clamp(o.w[2], 0, kPackagePolygonVertices);
        int32_t* vertices = NewPointBlock(kPackagePolygonVertices * kVertexWords);
        // The block is already consumed, so a failed allocation drops this object without losing
        // the file position.
        if (vertices == nullptr)
            return BodyItem::Skipped;
        for (size_t v = 0; v < kPackagePolygonVertices * kVertexWords; ++v)
            vertices[v] = le::getS32(block, 4 * v);
        o.data = vertices;
        return BodyItem::Object;
    }
    if (kind == kKindOutline) {
        // A package has no board outline: its segments are read past.
        const long bytes = static_cast<long>(std::max(o.w[2], 0)) * kSegmentWords * 4;
        return file_.SeekRelative(bytes) ? BodyItem::Skipped : BodyItem::End;
    }
    if (kind == kPartRecordKind || kind == kKindPart) {
        // A package cannot hold a placed part; its name is read past.
        const std::optional<std::string> name = version_ >= 8
            ? ReadStringRecords(file_, recordSize_)
            : ReadStringRecords(file_, recordSize_, std::string(record_.begin() + 8, record_.begin() + 16));
        return name ? BodyItem::Skipped : BodyItem::End;
    }
    // Kinds above a part give no object, and nothing after their record is read.
    if (kind > kKindPart)
        return BodyItem::Skipped;
    // Corners (100,50) and (300,150) become the size 200 x 100.
    if ((kind == kKindRectangle || kind == 12) && version_ < 8) {
        // Old parts stored the second corner, not the size.
        o.w[2] -= o.w[0];
        o.w[3] -= o.w[1];
    }
    if (editorRules_ && kind == kKindLine && version_ < 5)
        o.w[7] = 0;
    // A deleted record is still consumed but gives no object.
    return kind == kKindDeleted ? BodyItem::Skipped : BodyItem::Object;
}

}  // namespace pcb
