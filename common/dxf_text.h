#pragma once
// DXF text values in the editors' character set (Latin-1). A file says how its texts are coded:
// UTF-8 from version AC1021 on, before that the code page of "$DWGCODEPAGE" (Windows-1252 when
// it names none). Characters the editors cannot hold become '?'; the control codes %%c, %%d,
// %%p, %%% and %%nnn and the escape \U+XXXX become the characters they stand for; the style
// switches %%u, %%k and %%o are dropped.

#include <string>
#include <string_view>

enum class DxfTextCoding {
    Latin,       // Windows-1252 or ISO 8859-1: the upper half as the editors hold it
    Utf8,
    OtherPage,   // a code page whose upper half the editors cannot show
};

// The coding of a file's texts from its "$ACADVER" and "$DWGCODEPAGE" values (either may be empty).
DxfTextCoding DxfTextCodingOf(std::string_view version, std::string_view codePage);

// A text value of a file in the given coding, turned into the editors' characters.
std::string DecodeDxfText(std::string_view text, DxfTextCoding coding);
