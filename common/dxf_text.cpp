#include "common/dxf_text.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>

namespace {

constexpr char kReplacement = '?';
// The editors show Latin-1: the diameter sign is not among it, the slashed O stands in for it.
constexpr unsigned char kDiameter = 0xD8;
constexpr unsigned char kDegree = 0xB0;
constexpr unsigned char kPlusMinus = 0xB1;

std::string upper(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// Appends code point cp as the editors hold it: Latin-1 without the C1 controls, else '?'.
void appendCodePoint(std::string& out, uint32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        out += static_cast<char>(cp);
    else
        out += kReplacement;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One UTF-8 sequence at the start of text: its code point and length; nothing when it is not
// a well-formed sequence (the caller then takes one byte as '?').
std::optional<std::pair<uint32_t, std::size_t>> utf8At(std::string_view text)
{
    const auto b0 = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    uint32_t cp = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    return std::pair{cp, length};
}

// The escape "\U+XXXX" at the start of text: its code point; its length is 7.
std::optional<uint32_t> unicodeEscapeAt(std::string_view text)
{
    if (text.size() < 7 || text[0] != '\\' || (text[1] != 'U' && text[1] != 'u') || text[2] != '+')
        return std::nullopt;
    uint32_t cp = 0;
    for (std::size_t i = 3; i < 7; ++i) {
        const int v = hexValue(text[i]);
        if (v < 0)
            return std::nullopt;
        cp = cp * 16 + static_cast<uint32_t>(v);
    }
    return cp;
}

// The control code "%%x" or "%%nnn" at the start of text: the character and the code's length.
std::optional<std::pair<uint32_t, std::size_t>> controlCodeAt(std::string_view text)
{
    if (text.size() < 3 || text[0] != '%' || text[1] != '%')
        return std::nullopt;
    switch (text[2]) {
    case 'c': case 'C': return std::pair<uint32_t, std::size_t>{kDiameter, 3};
    case 'd': case 'D': return std::pair<uint32_t, std::size_t>{kDegree, 3};
    case 'p': case 'P': return std::pair<uint32_t, std::size_t>{kPlusMinus, 3};
    case '%': return std::pair<uint32_t, std::size_t>{'%', 3};
    default: break;
    }
    if (text.size() >= 5 && std::isdigit(static_cast<unsigned char>(text[2])) &&
        std::isdigit(static_cast<unsigned char>(text[3])) && std::isdigit(static_cast<unsigned char>(text[4]))) {
        const uint32_t code = static_cast<uint32_t>((text[2] - '0') * 100 + (text[3] - '0') * 10 + (text[4] - '0'));
        return std::pair<uint32_t, std::size_t>{code, 5};
    }
    return std::nullopt;
}

// The switches "%%u" (underline), "%%k" (strike-through) and "%%o" (overline) at the start of
// text: they change how the text is drawn, and are no characters of it.
bool styleSwitchAt(std::string_view text)
{
    if (text.size() < 3 || text[0] != '%' || text[1] != '%')
        return false;
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[2])));
    return c == 'u' || c == 'k' || c == 'o';
}

}  // namespace

DxfTextCoding DxfTextCodingOf(std::string_view version, std::string_view codePage)
{
    // Versions are "AC" and four digits; from AC1021 on the texts are UTF-8 whatever the page says.
    const std::string v = upper(version);
    if (v.size() == 6 && v.starts_with("AC") && std::all_of(v.begin() + 2, v.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
        v >= "AC1021")
        return DxfTextCoding::Utf8;
    const std::string page = upper(codePage);
    if (page.empty() || page == "ANSI_1252" || page == "ISO8859-1" || page == "ISO_8859-1" || page == "ANSI_28591")
        return DxfTextCoding::Latin;
    if (page == "UTF8" || page == "UTF-8" || page == "ANSI_65001")
        return DxfTextCoding::Utf8;
    return DxfTextCoding::OtherPage;
}

std::string DecodeDxfText(std::string_view text, DxfTextCoding coding)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        if (const auto escape = unicodeEscapeAt(text)) {
            appendCodePoint(out, *escape);
            text.remove_prefix(7);
            continue;
        }
        if (styleSwitchAt(text)) {
            text.remove_prefix(3);
            continue;
        }
        if (const auto code = controlCodeAt(text)) {
            appendCodePoint(out, code->first);
            text.remove_prefix(code->second);
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            text.remove_prefix(1);
            continue;
        }
        if (coding == DxfTextCoding::Utf8) {
            if (const auto sequence = utf8At(text)) {
                appendCodePoint(out, sequence->first);
                text.remove_prefix(sequence->second);
                continue;
            }
            out += kReplacement;
        } else if (coding == DxfTextCoding::Latin) {
            // Windows-1252 puts typographic signs where Latin-1 has controls: none can be shown.
            appendCodePoint(out, byte);
        } else {
            out += kReplacement;
        }
        text.remove_prefix(1);
    }
    return out;
}
