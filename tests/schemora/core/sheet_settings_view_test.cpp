// What the Setup menu's display switches change on the sheet, read back from the pixels of the
// real view: Visible Snap Grid shows and hides the grid dots, Page Breaks Display draws the
// lines along which B to E sheets are cut into pages.
#include "schemora/core/edit_view_fixture.h"

#include "platform/app/win_constants.h"
#include "resources/schemora/frame_ids.h"
#include "schemora/core/settings.h"
#include "schemora/core/sheet_mapping.h"
#include "schemora/core/app_state.h"

namespace schemora_test {
namespace {

using namespace scm;

class SheetSettingsView : public EditView {
protected:
    // The sheet alone, without the cursor mark over it.
    void repaint()
    {
        g_cursorMark.visible = false;
        view()->RedrawWindow(nullptr, plat::kRdwInvalidate | plat::kRdwErase | plat::kRdwUpdateNow);
        harness->idle();
    }
    // Drawing points along the sheet's vertical (or horizontal) centre line, one per pixel,
    // across the window less a margin; how many of them are not the background.
    int markedAlongCentre(bool vertical, uint32_t background) const
    {
        const plat::Rect r = view()->clientRect();
        const int zoom = std::max(1, g_current.zoomFactor);
        const int half = (vertical ? r.height() : r.width()) / 2 - 4;
        int marked = 0;
        for (int k = -half; k <= half; ++k) {
            const int along = k * zoom;
            const uint32_t p = vertical ? pixelAt(0, g_current.viewCentreY + along) : pixelAt(g_current.viewCentreX + along, 0);
            marked += p != background ? 1 : 0;
        }
        return marked;
    }
};

TEST_F(SheetSettingsView, VisibleGridAndPageBreaksChangeWhatTheSheetShows)
{
    ASSERT_EQ(g_settings.visible, 1);
    ASSERT_EQ(g_settings.breaks, 0);
    ASSERT_EQ(g_current.sheetSize, 'A');
    repaint();
    // The grid has a dot on the sheet centre (a multiple of every grid step).
    const uint32_t dot = pixelAt(0, 0);
    {
        SCOPED_TRACE("Setup > Visible Snap Grid off");
        ASSERT_TRUE(command(kCmdVisibleGrid));
        EXPECT_EQ(g_settings.visible, 0);
        repaint();
    }
    const uint32_t background = pixelAt(0, 0);
    EXPECT_NE(dot, background) << "the dot on the centre is gone with the grid";
    EXPECT_EQ(markedAlongCentre(true, background), 0) << "nothing on the centre line of an A sheet";
    {
        SCOPED_TRACE("Setup > Visible Snap Grid on again");
        ASSERT_TRUE(command(kCmdVisibleGrid));
        repaint();
        EXPECT_EQ(pixelAt(0, 0), dot);
        ASSERT_TRUE(command(kCmdVisibleGrid));
        repaint();
    }

    ASSERT_TRUE(command(kCmdPageBreaks));
    ASSERT_EQ(g_settings.breaks, 1);
    const struct {
        char size;
        bool vertical, horizontal;
    } sheets[] = {{'A', false, false}, {'B', true, false}, {'C', true, false}, {'D', true, true}, {'E', true, true}};
    for (const auto& s : sheets) {
        SCOPED_TRACE(std::string("size ") + s.size);
        ASSERT_TRUE(command(static_cast<unsigned>(kFirstSizeCommand + (s.size - 'A'))));
        ASSERT_EQ(g_current.sheetSize, s.size);
        repaint();
        const plat::Rect r = view()->clientRect();
        // A dotted line: every other pixel of it, give or take its ends.
        const int vertical = markedAlongCentre(true, background);
        const int horizontal = markedAlongCentre(false, background);
        if (s.vertical)
            EXPECT_GE(vertical, r.height() / 2 - 8);
        else
            EXPECT_EQ(vertical, 0);
        // The horizontal centre line crosses the vertical line once.
        if (s.horizontal)
            EXPECT_GE(horizontal, r.width() / 2 - 8);
        else
            EXPECT_LE(horizontal, 1);
    }
    {
        SCOPED_TRACE("Setup > Page Breaks Display off");
        ASSERT_TRUE(command(kCmdPageBreaks));
        repaint();
        EXPECT_EQ(markedAlongCentre(true, background), 0);
        EXPECT_EQ(markedAlongCentre(false, background), 0);
    }
}

}  // namespace
}  // namespace schemora_test
