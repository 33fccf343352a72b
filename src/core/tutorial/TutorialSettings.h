#pragma once

#include <vector>

#include "core/enums/GameMode.h"
#include "core/tutorial/TutorialType.h"
#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Animator;
class SkeletonData;

/// What each tutorial shows.
class TutorialSettings final : public Asset {
public:
    struct GameTutorialData {
        void Fields(FieldVisitor& visit);

        TutorialType type = TutorialType::None;
        GameMode mode = GameMode::None;
        Ref<SkeletonData> animationDataAsset;
        std::string startAnimation;
        /// Seconds before the tutorial's button can be pressed.
        float buttonEnableDelay = 0.0f;
    };
    struct FingersTutorialData {
        void Fields(FieldVisitor& visit);

        TutorialType type = TutorialType::None;
        /// On the root of a template.
        Ref<Animator> fingerAnimator;
    };
    struct TutorialTemplatesData {
        void Fields(FieldVisitor& visit);

        TutorialType type = TutorialType::None;
        /// On the root of a template.
        Ref<Animator> animator;
    };

    void Fields(FieldVisitor& visit) override;

    TutorialType FindModeTutorialType(GameMode mode) const;
    /// Each logs a missing row and gives null.
    const GameTutorialData* FindGameData(TutorialType type) const;
    const FingersTutorialData* FindFingerTutorialData(TutorialType type) const;
    Ref<Animator> FindTutorialTemplatesAnimator(TutorialType type) const;

private:
    std::vector<GameTutorialData> data;
    std::vector<FingersTutorialData> fingerData;
    std::vector<TutorialTemplatesData> templatesData;
};

}  // namespace Inkvale
