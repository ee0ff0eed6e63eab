// Net tracing from a trace, by the copper model's one rule of connection: the net is the
// conductor the trace is part of, so the tracer, the netlist of the artwork, the rats nest and
// the router agree on what copper joins.
#include "tracelyn/core/net_tracing.h"

#include "platform/core/ui_host.h"
#include "tracelyn/copper/copper_joins.h"
#include "tracelyn/core/board_state.h"

namespace {

NetTrace stopped(NetTrace trace, const char* message)
{
    plat::MessageBox(message);
    trace.stopped = true;
    return trace;
}

}  // namespace

NetTrace TraceNetFrom(int start)
{
    g_netPinNames.names.clear();
    if (g_board.objects == nullptr || start < 1 || start > g_board.count)
        return {};
    const BoardObject& from = g_board.objects[start];
    if (from.kind() != kKindLine && from.kind() != kKindArc)
        return {};
    NetTrace trace;
    trace.objects.push_back(start);
    const CopperJoins copper;
    // Copper off the copper layers (silk) reaches nothing.
    const int conductor = copper.traceConductor(start);
    if (conductor < 0)
        return trace;
    for (const CopperJoins::PinCopper& pin : copper.partPins()) {
        if (pin.conductor != conductor || FindNetPin(pin.pin) != 0)
            continue;
        if (g_netPinNames.names.size() >= kMaxNetPinNames)
            return stopped(std::move(trace), kTooManyPinsMessage);
        g_netPinNames.names.push_back(pin.pin);
    }
    for (int i = 1; i <= g_board.count; ++i) {
        if (i == start || !copper.isPartOf(i, conductor))
            continue;
        if (trace.objects.size() >= static_cast<size_t>(kMaxTraceDepth))
            return stopped(std::move(trace), kNetTooComplicatedMessage);
        trace.objects.push_back(i);
    }
    if (!g_netPinNames.names.empty())
        trace.status = JoinNetPinNames(g_netPinNames.names);
    return trace;
}
