#pragma once

#include "engine/base/Color.h"
#include "targets/components/OutlineLevelTargetComponent.h"

namespace Inkvale {

/// Keeps a boss outlined in the colour that can hit it.
class LevelTargetConstHighlightComponent final : public OutlineLevelTargetComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    /// Plays the outline anew.
    void ShowStageColor();
    void Boss_OnAppeared();

    Color shownColor;
};

}  // namespace Inkvale
