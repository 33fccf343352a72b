/*
 * Turns presses and releases into events, first the monitor's own, then those shared by all
 * monitors.
 */
#include "core/input/IngameTouchMonitor.h"

#include "engine/base/ClassWide.h"

namespace Inkvale {

namespace {

struct State {
    bool isHolding = false;
};

}  // namespace

bool IngameTouchMonitor::IsHolding() {
    return ClassWide<State>().isHolding;
}

void IngameTouchMonitor::OnPress() {
    if (isLocked) return;
    OnTap.Raise();
    OnAnyTap.Raise();
    // Set after the events, so their handlers still get the earlier value from IsHolding.
    ClassWide<State>().isHolding = true;
}

void IngameTouchMonitor::OnRelease() {
    if (isLocked) return;
    OnUp.Raise();
    OnAnyUp.Raise();
    ClassWide<State>().isHolding = false;
}

}  // namespace Inkvale
