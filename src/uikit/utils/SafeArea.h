#pragma once

#include "engine/base/Rect.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Inkvale::UiKit {

/// Anchors its rectangle to the part of the screen that notches leave free.
class SafeArea final : public Component {
public:
    void Refresh() { ApplySafeArea(Screen::SafeArea()); }
    /// `area` is in pixels.
    void ApplySafeArea(const Rect& area) {
        RectTransform::Of(*this).SetAnchors(area.Min() / Screen::Size(), area.Max() / Screen::Size());
    }

private:
    void OnEnable() override { Refresh(); }
};

}  // namespace Inkvale::UiKit
