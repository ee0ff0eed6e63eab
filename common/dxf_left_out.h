#pragma once
// What a DXF import left out, and why a file yielded nothing, as the one message each import
// shows.

#include <map>
#include <string>
#include <string_view>

// What a file held that the import did not take.
struct DxfLeftOut {
    std::map<std::string, int> kinds;   // entities of the kinds the reader does not take, by name
    int noRadius = 0;                   // circles and arcs of radius 0 or less
    int beyondRange = 0;                // entities with a coordinate the editor's file cannot hold
    int straightArcs = 0;               // arcs drawn straight: polylines' (a vertex's bulge), and
                                        // arcs or pieces the editor's arc object cannot draw
    int paperSpace = 0;                 // entities of the paper space (the layouts), not of the model
    int emptyTexts = 0;                 // texts without a character to show
    bool empty() const
    {
        return kinds.empty() && noRadius == 0 && beyondRange == 0 && straightArcs == 0 && paperSpace == 0 &&
               emptyTexts == 0;
    }
};

// What the bytes are: a text DXF, the binary form (not read), or no DXF at all.
enum class DxfContent { Text, Binary, NotDxf };

// What an import left out, for one message: the entity kinds by name with their counts, circles
// and arcs without a radius, arcs drawn straight, entities of the paper space, texts
// without characters, and entities beyond what the editor's file holds (holds names it, e.g.
// "a drawing (+-32,767 units)"); empty when nothing was left out.
std::string DxfLeftOutSummary(const DxfLeftOut& leftOut, std::string_view holds);
// Why nothing came in from the file at path: the binary form, no DXF, or no entity the import
// takes (with what the file held instead).
std::string DxfNothingReadText(std::string_view path, DxfContent content, const DxfLeftOut& leftOut,
                               std::string_view holds);
