#pragma once

#include "core/enums/ScreenType.h"
#include "core/tutorial/TutorialType.h"
#include "levels/loaders/CommonLoader.h"

namespace Inkvale {

class AnimatorView;

/// Opens a tutorial over the in-level screen, where it stays during play.
class FingerTutorialLevelLoader final : public CommonLoader {
public:
    FingerTutorialLevelLoader(TutorialType tutorialType, ScreenType screenType)
        : tutorialType(tutorialType), screenType(screenType) {}

    void LoadLevel(Callback<> onLoadedCallback) override;

private:
    void StartTutorial();
    void Complete() { onLoaded.Take()(); }

    TutorialType tutorialType;
    ScreenType screenType;
    Callback<> onLoaded;
};

}  // namespace Inkvale
