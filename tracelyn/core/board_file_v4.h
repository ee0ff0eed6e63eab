#pragma once
// Save As "Tracelyn V4.0": the board in the earlier file form that the program's previous
// release reads. Polygons travel without their vertices; the outline travels as its lines and
// arcs on the outline layer (outline_drawing.h), or, when that drawing would not come back as
// the outline, as a bare record that gives it up; parts carry their label and package name in
// the "label!package" form that release reads.

#include <string_view>

namespace plat { class Archive; }

// Mode 3 writes version 11 (';'); other modes keep the version mark of today's files.
inline constexpr int kV4ModeEarlier = 3;

void WriteBoardV4(plat::Archive& archive, int mode);

// The live polygons of the current board (copper fills among them): the earlier form has no
// room for their vertices, so they do not come back when the file is opened.
int PolygonsLeftOutOfV4();

// Whether the board's outline cannot travel in the earlier form (see above): the copy then
// opens with the default outline.
bool OutlineLeftOutOfV4();

// Writes the current board under path; "Can't open file: %s" when it cannot be written.
// Refuses to run while it is already running. True when the file was written.
bool SaveBoardV4(std::string_view path, int mode);
