#pragma once
// "Manufacturing File Generation" (template 143): which layers get a Gerber file and whether a
// drill file is made. The layer flags are the program's (g_gerberLayers); the drill flag is the
// dialog object's.

#include "platform/app/dialog.h"

#include <cstdint>

class CManufacturingDlg : public plat::Dialog {
public:
    CManufacturingDlg();
    // Every layer 0-31 that holds an object gets its flag and its box, each time the dialog
    // opens, but silk, masks and paste only when their film would carry something (placed
    // parts' silk, pads and their openings included); the drill box is checked.
    bool OnInitDialog() override;
    // Boxes 1000-1032 into the 33 flags (a missing box reads unchecked), 1097 into m_drill.
    void OnOK() override;

    int32_t m_drill = 0;

private:
    void OnClearSettings();
};
