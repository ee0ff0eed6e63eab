#pragma once
// DXF files the import tests write: entities, a whole file with a header, and the files that
// yield nothing with the reason each import gives.

#include <string>
#include <vector>

namespace quill_test {

inline std::string DxfLine(double x1, double y1, double x2, double y2)
{
    return "0\nLINE\n8\n0\n10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1) + "\n11\n" +
           std::to_string(x2) + "\n21\n" + std::to_string(y2) + "\n";
}

// A file of the header variables and entities given.
inline std::string DxfFile(const std::string& entities, const std::string& header = {})
{
    return "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

struct DxfYieldingNothing {
    const char* name;
    std::string bytes;
    std::string why;   // what follows "Nothing could be read from <path>: "
};

// A binary DXF, a picture named ".dxf" and a file of MTEXT only.
inline std::vector<DxfYieldingNothing> DxfFilesYieldingNothing()
{
    return {
        {"binary.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0\0\x02HEADER", 30),
         "it is a binary DXF file, and only text DXF files are read."},
        {"picture.dxf", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20), "it is not a DXF file."},
        {"mtext.dxf", DxfFile("0\nMTEXT\n10\n0\n20\n0\n1\nnote\n0\nMTEXT\n10\n1\n20\n0\n1\nmore\n"),
         "it holds no entity the import takes (LINE, POLYLINE, CIRCLE, ARC, TEXT).\nLeft out of the DXF file:\n"
         "2 MTEXT entities"},
    };
}

struct DxfTextCase {
    const char* name;
    std::string header;     // header variables
    std::string text;       // as the file holds it
    std::string expected;   // as the editors hold it (Latin-1)
};

// Texts of several versions and codings: AC1021 and later are UTF-8, older files are in their
// code page; control codes become their characters, and what Latin-1 cannot hold becomes '?'.
inline std::vector<DxfTextCase> DxfTextCases()
{
    return {
        {"AC1021 is UTF-8", "9\n$ACADVER\n1\nAC1021\n9\n$DWGCODEPAGE\n3\nANSI_1252\n", "Tsch\xC3\xBCss \xE2\x82\xAC",
         "Tsch\xFCss ?"},
        {"AC1009 without a code page is Windows-1252", "9\n$ACADVER\n1\nAC1009\n", "Tsch\xFCss", "Tsch\xFCss"},
        {"AC1015 in its code page", "9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1252\n", "Tsch\xFCss \x80",
         "Tsch\xFCss ?"},
        {"a code page the editors cannot show", "9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1251\n", "\xC4\xE0 1",
         "?? 1"},
        {"control codes and escapes", "9\n$ACADVER\n1\nAC1027\n", "%%c10 %%D %%p0.1 \\U+00B5F 100%%% \\U+2300",
         "\xD8" "10 \xB0 \xB1" "0.1 \xB5" "F 100% ?"},
        {"underline and strike-through switches", "9\n$ACADVER\n1\nAC1027\n", "%%uR1%%U 10%%k0%%K %%%%u",
         "R1 100 %%u"},
    };
}

// A file of one TEXT entity at the origin.
inline std::string DxfTextFile(const DxfTextCase& c)
{
    return DxfFile("0\nTEXT\n10\n0\n20\n0\n1\n" + c.text + "\n", c.header);
}

}  // namespace quill_test
