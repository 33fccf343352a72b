#pragma once

#include "engine/base/Event.h"
#include "engine/physics/IPressListener.h"
#include "engine/scene/Component.h"

namespace Inkvale {

/// Reports the finger pressing and releasing the collider of its object.
class IngameTouchMonitor final : public Component, public IPressListener {
public:
    static inline Event<> OnAnyTap;
    static inline Event<> OnAnyUp;

    /// Whether any monitor is held.
    static bool IsHolding();

    /// A locked monitor ignores presses and releases.
    void Lock(bool value) { isLocked = value; }

    Event<> OnTap;
    Event<> OnUp;

private:
    void OnPress() override;
    void OnRelease() override;

    bool isLocked = false;
};

}  // namespace Inkvale
