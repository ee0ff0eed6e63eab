/*
 * Routes one connection on the shared maze grid. RouteTrace calls checkGrid, which sets pitch_,
 * the clearances and the origin and resets the grid; then it turns the end points into cells, has
 * buildRouteGrid mark the board's copper, finds pad exits for surface pads in two-layer mode, runs
 * the wave from either end and passes the path to emitRoute. g_mazeSettings supplies the sizes,
 * and g_mazeRoute carries counts and the failure reason back to the batch router.
 * RouteOneConnection is the entry for the view's single-line tool.
 */
#include "tracelyn/route/maze_router.h"

#include "common/rounding.h"
#include "platform/app/keys.h"
#include "platform/core/ui_host.h"
#include "tracelyn/core/board_document.h"
#include "tracelyn/core/board_settings.h"
#include "tracelyn/core/board_state.h"
#include "tracelyn/core/board_view_state.h"
#include "tracelyn/core/frame_services.h"
#include "tracelyn/core/grid_menu_texts.h"
#include "tracelyn/core/mouse_edit.h"
#include "tracelyn/core/netlist_tables.h"
#include "tracelyn/core/route_services.h"
#include "tracelyn/core/router_progress.h"
#include "tracelyn/core/tracelyn_view.h"
#include "tracelyn/core/workspace_services.h"
#include "tracelyn/route/route_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

MazeRouterSettings g_mazeSettings;
MazeRouteState g_mazeRoute;

namespace {

// Written into the placeholder's kind word by toRatsNestLine: kLayerAll times 1024 plus
// kKindNoRoute.
constexpr int32_t kRatsNestKindWord = kLayerAll * 1024 + kKindNoRoute;
constexpr int kIconRouterA = 185;
constexpr int kIconRouterB = 186;
// checkGrid refuses tool routing (mode 2) when the view's zoom index is above this.
constexpr int kMaxZoomForRouting = 6;
constexpr int kViaSpotRetries = 4;   // new waves round corners whose via was refused

// Rounds toward negative infinity, unlike plain division: floorDiv(-7, 2) gives q = -3 with
// remainder -1 and signs that differ, so -4.
int32_t floorDiv(int32_t a, int32_t b)
{
    const int32_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Suppressed while g_mazeRoute.quiet is set, so a batch run with the progress window shows no
// boxes.
void tellUser(std::string_view text)
{
    if (g_mazeRoute.quiet == 0)
        plat::MessageBox(std::string(text));
}

void beep()
{
    if (g_boardSettings.sound != 0)
        plat::MessageBeep();
}

}  // namespace

// Only commands 700 to 704 (701 to 704 in imperial units) give a pitch. The menu text is read as a
// number: imperial text is multiplied by 10, metric text is converted to the same units, so "0.5"
// gives RoundHalfUp(196.85) = 197.
int32_t CMazeRouter::GridPitch(int32_t gridCommand, int32_t units)
{
    const bool metric = units == kUnitsMetric;
    if (gridCommand < (metric ? 700 : 701) || gridCommand > 704)
        return 0;
    const char* text = GridMenuText(units, gridCommand);
    if (text == nullptr)
        return 0;
    const double value = std::atof(text);
    if (!metric)
        return static_cast<int32_t>(value * 10);
    return RoundHalfUp(value * 1000 * 0.39370078);
}

// Nearest cell centre, with a half pitch rounding up: at pitch 500, offset -250 gives q = -1, r =
// 250, so cell 0, and offset 749 gives cell 1.
int32_t CMazeRouter::cellOf(int32_t v, int32_t origin) const
{
    const int32_t offset = v - origin;
    const int32_t q = floorDiv(offset, pitch_);
    const int32_t r = offset - q * pitch_;
    return q + (r >= pitch_ / 2 ? 1 : 0);
}

// The placeholder is always the store's last object, so only its kind word is rewritten; nothing
// is removed.
void CMazeRouter::toRatsNestLine(int mode)
{
    if (g_board.count < 1)
        return;
    BoardObject& placeholder = g_board.objects[g_board.count];
    placeholder.w[4] = kRatsNestKindWord;
    if (mode == 2)
        RedrawObject(g_board.count, 2);
}

// Must run before the grid is built: markBox, cellOf and the centres all read pitch_, the origin
// and gridClearance_ set here.
bool CMazeRouter::checkGrid(int mode)
{
    const int32_t units = g_boardSettings.units;
    const int32_t grid = g_board.gridCommand;
    g_boardSettings.gridCommand = grid;
    pitch_ = GridPitch(grid, units);
    if (pitch_ <= 0) {
        tellUser(kGridRangeMessage);
        return false;
    }
    // These two grids pass GridPitch but may only be used for one-layer routing.
    if ((grid == 700 || grid == 701) && g_boardSettings.RouteMode == kRouteTwoLayers) {
        tellUser(kSingleLayerGridMessage);
        return false;
    }
    if (mode == 2 && g_board.zoomIndex > kMaxZoomForRouting) {
        tellUser(kScaleMessage);
        return false;
    }
    // The grid keeps at least its own clearance, and the one the router was given.
    gridClearance_ = std::max(units == kUnitsMetric ? 178 : 70, g_mazeSettings.clearance);
    clearance_ = gridClearance_;
    const WorkAreaSize area = WorkAreaOf(g_board.sizeLetter);
    const int32_t width = area.width * 10, height = area.height * 10;
    // Rounded toward zero to a whole number of cells.
    originX_ = -(width / 2) / pitch_ * pitch_;
    originY_ = -(height / 2) / pitch_ * pitch_;
    // Example: a width of 100000 at pitch 500 gives origin -50000 and 201 cells along i; either
    // count must stay below kMazeGridSize.
    const int32_t cellsI = width / pitch_ + 1, cellsJ = height / pitch_ + 1;
    if (cellsI >= kMazeGridSize || cellsJ >= kMazeGridSize) {
        tellUser(kGridRangeMessage);
        return false;
    }
    TheMazeGrid().reset(cellsI, cellsJ);
    return true;
}

int CMazeRouter::RouteTrace(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int mode)
{
    // Cleared before any early return, so the batch router never reads the previous connection's
    // counts or reason.
    segments_.clear();
    g_mazeRoute.viaCount = 0;
    g_mazeRoute.length = 0;
    g_mazeRoute.lastFailure = RouteFailure::Other;
    if (g_board.objects == nullptr || g_board.count < 1)
        return 0;
    // Objects 1 to placeholder - 1 are the obstacles; the placeholder itself is not marked.
    const int placeholder = g_board.count;
    if (!checkGrid(mode)) {
        toRatsNestLine(mode);
        return 0;
    }
    g_mazeRoute.failure = 0;
    g_progress.abort = 0;
    // A press since the last look counts as well as a held key: a quick tap between two
    // connections must stop the run too.
    if (plat::GetAsyncKeyState(plat::kVkEscape) != 0) {
        beep();
        g_progress.abort = 1;
        g_progress.stoppedByUser = 1;
        return 0;
    }
    // Every fifth call swaps the status icon: call 5 shows B, call 10 shows A.
    if (++g_mazeRoute.calls % 5 == 0)
        SetStatusIcon((g_mazeRoute.calls / 5) % 2 == 0 ? kIconRouterA : kIconRouterB, kPaneIcon);

    sx_ = x1 * kNetlistUnit;
    sy_ = y1 * kNetlistUnit;
    tx_ = x2 * kNetlistUnit;
    ty_ = y2 * kNetlistUnit;
    source_ = {cellOf(sx_, originX_), cellOf(sy_, originY_)};
    target_ = {cellOf(tx_, originX_), cellOf(ty_, originY_)};
    MazeGrid& grid = TheMazeGrid();
    const bool outside = !grid.inside(source_.i, source_.j) || !grid.inside(target_.i, target_.j);
    // Same, side-by-side or diagonal cells count as too close.
    const bool neighbours = std::abs(source_.i - target_.i) < 2 && std::abs(source_.j - target_.j) <= 1;
    if (outside || neighbours) {
        g_mazeRoute.lastFailure = outside ? RouteFailure::OutsideWindow : RouteFailure::EndsTooClose;
        beep();
        tellUser(kEndPointMessage);
        g_mazeRoute.failure = 1;
        // In a batch run two close ends fail only their own connection.
        if (outside || g_mazeRoute.batch == 0)
            g_progress.abort = 1;
        toRatsNestLine(mode);
        return 0;
    }

    // In two-layer mode the pair starts on an even layer and is clamped to 14 so that layer_ + 1
    // stays at most 15: a route layer of 7 becomes 6, with 7 as the odd layer.
    twoLayer_ = g_boardSettings.RouteMode == kRouteTwoLayers;
    layer_ = g_mazeSettings.routeLayer;
    if (twoLayer_)
        layer_ &= ~1;
    layer_ = std::clamp(layer_, 0, twoLayer_ ? 14 : 15);

    // Also fills sourcePad_ and targetPad_, which the layer check below needs.
    buildRouteGrid(placeholder);
    for (const RouteEndPad* end : {&sourcePad_, &targetPad_}) {
        if (!twoLayer_ && end->present && IsSurfacePad(end->pad) && end->pad.layer != layer_) {
            g_mazeRoute.lastFailure = RouteFailure::PadOnOtherLayer;
            tellUser(kUnableMessage);
            toRatsNestLine(mode);
            return 0;
        }
    }
    markWindowEdges();

    sourceExit_ = targetExit_ = false;
    GridCell from = source_, to = target_;
    // findPadExit moves `from` to the exit cell, so the target exit below is aimed at the source's
    // exit and not at its pad.
    if (twoLayer_ && sourcePad_.present && IsSurfacePad(sourcePad_.pad)) {
        if (!findPadExit(sourcePad_, from, target_, sourceExitCell_)) {
                    SetStatusText(kUnableMessage, 0);
            return 0;
        }
        sourceExit_ = true;
    }
    if (twoLayer_ && targetPad_.present && IsSurfacePad(targetPad_.pad)) {
        if (!findPadExit(targetPad_, to, from, targetExitCell_)) {
                    SetStatusText(kUnableMessage, 0);
            return 0;
        }
        targetExit_ = true;
    }

    // The reverse wave is tried only when the first failed without overflow; an overflowed queue
    // would fail again.
    bool found = grid.expandWave(from, to, twoLayer_, path_);
    bool reversed = false;
    if (!found && !grid.overflowed()) {
        found = grid.expandWave(to, from, twoLayer_, path_);
        reversed = true;
        if (found)
            std::reverse(path_.begin(), path_.end());
    }
    if (!found) {
        g_mazeRoute.lastFailure = grid.overflowed() ? RouteFailure::QueueFull : RouteFailure::NoPath;
        if (grid.overflowed()) {
            if (g_mazeRoute.batch != 0)
                ++g_mazeRoute.fifoOverflows;
            else
                tellUser(kFifoMessage);
        }
        SetStatusText(kUnableMessage, 0);
        return 0;
    }
    // path_ runs from `to` back to `from`.
    std::reverse(path_.begin(), path_.end());
    // Whatever search found the path, path_ now runs from `from` to `to`.
    bool emitted = emitRoute(path_, placeholder);
    // The wave takes the shortest path whatever its bends: when that one needs too many vias,
    // the wave from the other end (other ties, other bends) may find one within the limit.
    if (!emitted && !reversed && g_mazeRoute.lastFailure == RouteFailure::TooManyVias &&
        grid.expandWave(to, from, twoLayer_, path_))
        emitted = emitRoute(path_, placeholder);
    // A corner whose via would come too near other copper is closed, and the wave tried again.
    for (int retry = 0; !emitted && viaRefused_ && retry < kViaSpotRetries; ++retry) {
        grid.mark(refusedVia_.i, refusedVia_.j, kStateBlocked, false);
        if (!grid.expandWave(from, to, twoLayer_, path_))
            break;
        std::reverse(path_.begin(), path_.end());
        emitted = emitRoute(path_, placeholder);
    }
    if (!emitted) {
            SetStatusText(kUnableMessage, 0);
        return 0;
    }
    SetStatusText(kRoutedMessage, 0);
    g_mazeRoute.lastFailure = RouteFailure::None;
    if (mode == 2) {
        // Redraws every object from firstNew_ to the end of the store.
        for (int i = firstNew_; i <= g_board.count; ++i)
            RedrawObject(i, kModeCopy);
    }
    return 1;
}

// Returns 0 unless traceIndex names the store's last object and that object is a line.
int RouteOneConnection(int traceIndex)
{
    // The tool's line is the placeholder: the store's last object.
    if (g_board.objects == nullptr || traceIndex < 1 || traceIndex != g_board.count)
        return 0;
    BoardObject& placeholder = g_board.objects[traceIndex];
    if (placeholder.kind() != kKindLine)
        return 0;
    // Layers outside 0 to 15 leave the configured route layer unchanged.
    if (g_edit.currentLayer >= 0 && g_edit.currentLayer <= 15)
        g_mazeSettings.routeLayer = g_edit.currentLayer;
    placeholder.w[7] = g_mazeSettings.traceWidth;
    // The copy keeps the original end points for RemoveMatchingNoRoute even if the failed route
    // rewrites the placeholder's kind word.
    const BoardObject line = placeholder;
    CMazeRouter router;
    // RouteTrace multiplies by kNetlistUnit again, so any remainder of the division is lost.
    const int routed = router.RouteTrace(line.w[0] / kNetlistUnit, line.w[1] / kNetlistUnit, line.w[2] / kNetlistUnit,
                                         line.w[3] / kNetlistUnit, 2);
    if (routed == 1)
        RemoveMatchingNoRoute(line.w[0], line.w[1], line.w[2], line.w[3]);
    RedrawActiveFrame();
    return routed;
}
