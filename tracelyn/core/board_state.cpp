/*
 * Defines the one instance of each state struct, and works out a new object's layer and a work
 * area's size from its letter.
 */
#include "tracelyn/core/board_state.h"

CurrentBoard g_board;
ActiveDocument g_active;
BoardSelection g_selection;
BoardEditState g_edit;
BoardLoadState g_load;
FootprintEditorLink g_footprintEditor;
ObjectCountWarning g_countWarning;
OpenDocumentTable g_openDocuments;

int NewObjectLayer()
{
    if (g_edit.currentLayer == kLayerAll && !g_footprintEditor.open)
        return kLayerTop;
    return g_edit.currentLayer;
}

WorkAreaSize WorkAreaOf(int32_t sizeLetter)
{
    // Each letter doubles one side, width first: 'C' is 8000 by 8000 and 'D' is 16000 by 8000.
    static constexpr WorkAreaSize kSizes[] = {
        {4000, 4000}, {8000, 4000}, {8000, 8000}, {16000, 8000},
        {16000, 16000}, {32000, 16000}, {32000, 32000},
    };
    if (sizeLetter < 'A' || sizeLetter > 'G')
        sizeLetter = 'A';
    return kSizes[sizeLetter - 'A'];
}
