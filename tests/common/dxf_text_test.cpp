// DXF texts in the editors' character set: sequences cut short, malformed or beyond Latin-1
// become '?', and control codes that are incomplete stay as written.
#include "common/dxf_text.h"

#include <gtest/gtest.h>

#include <string>

// Every malformed UTF-8 byte sequence yields '?', one per byte for overlong forms and surrogates,
// but a single '?' for a whole four-byte character. A '%%' code or '\U+' escape that is cut short
// or not hex is copied unchanged, and "%%176" decodes by decimal number to the Latin-1 byte 0xB0.
TEST(DxfText, MalformedAndIncompleteInputStaysBounded)
{
    struct Case {
        const char* name;
        std::string text;
        DxfTextCoding coding;
        std::string expected;
    };
    const Case cases[] = {
        {"UTF-8 cut short at the end", "Tsch\xC3", DxfTextCoding::Utf8, "Tsch?"},
        {"overlong UTF-8", "\xC0\xAF" "a", DxfTextCoding::Utf8, "??a"},
        {"a surrogate coded as UTF-8", "\xED\xA0\x80", DxfTextCoding::Utf8, "???"},
        {"a four-byte character", "\xF0\x9F\x98\x80!", DxfTextCoding::Utf8, "?!"},
        {"C1 controls are not shown", "\xC2\x85", DxfTextCoding::Utf8, "?"},
        {"an escape cut short", "\\U+00", DxfTextCoding::Latin, "\\U+00"},
        {"an escape with no hex digits", "\\U+00G1", DxfTextCoding::Latin, "\\U+00G1"},
        {"a control code at the end", "50%%", DxfTextCoding::Latin, "50%%"},
        {"a code by number", "%%176 %%065", DxfTextCoding::Latin, "\xB0 A"},
        {"another code page", "\xE4", DxfTextCoding::OtherPage, "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeDxfText(c.text, c.coding), c.expected);
    }
    // Version AC1018 gives Latin with an empty or lower-case ansi_1252 page, and OtherPage for
    // ANSI_932. AC1032 gives Utf8 even with ANSI_1251 named. An unknown version gives Latin.
    EXPECT_EQ(DxfTextCodingOf("AC1018", ""), DxfTextCoding::Latin);
    EXPECT_EQ(DxfTextCodingOf("AC1018", "ansi_1252"), DxfTextCoding::Latin);
    EXPECT_EQ(DxfTextCodingOf("AC1032", "ANSI_1251"), DxfTextCoding::Utf8);
    EXPECT_EQ(DxfTextCodingOf("AC1018", "ANSI_932"), DxfTextCoding::OtherPage);
    EXPECT_EQ(DxfTextCodingOf("junk", ""), DxfTextCoding::Latin);
}
