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

}  // namespace quill_test
