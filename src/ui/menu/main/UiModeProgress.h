#pragma once

#include <vector>

#include "core/animation/ValueAnimation.h"
#include "core/enums/GameMode.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class Image;

/// The row of dots that shows how far the player is in the chapter, between the pictures of this chapter and the next.
class UiModeProgress final : public Component, public IDeinitializable {
public:
    INKVALE_MEMBER_ENUM(State, None = 0, Completed = 1, Current = 2, NotOpened = 3);

    struct StateInfo {
        void Fields(FieldVisitor& visit);

        State state = State::None;
        Color color;
    };

    void Fields(FieldVisitor& visit) override;
    void Deinitialize() override;

    /// The pictures are those of the loaded backdrop.
    void Refresh(GameMode gameMode);

private:
    void ShowDot(Image* dot, State state);
    void RefreshBackgrounds();

    Ref<Image> currentBackgroundIcon;
    Ref<Image> nextBackgroundIcon;
    std::vector<StateInfo> stateInfo;
    ColorAnimation currentColorAnimation;
    VectorAnimation currentScaleAnimation;
    std::vector<Ref<Image>> stages;
    /// One of these two is the last dot.
    Ref<Image> bossStageImage;
    Ref<Image> bonusStageImage;
};

}  // namespace Inkvale
