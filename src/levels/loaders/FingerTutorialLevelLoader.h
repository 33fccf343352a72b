#pragma once

#include "core/enums/ScreenType.h"
#include "core/tutorial/TutorialType.h"
#include "levels/loaders/CommonLoader.h"

namespace Inkvale {

class AnimatorView;

/// Opens a tutorial over the in-level screen, where it stays during play.
class FingerTutorialLevelLoader final : public CommonLoader {
public:
    /// What the finger teaches.
    enum class Lesson { Stroke, Other };

    /// A lesson on strokes shows its finger only while the level takes a stroke: a bonus level takes none before its
    /// first throw slows down, nor between throws.
    FingerTutorialLevelLoader(TutorialType tutorialType, ScreenType screenType, Lesson lesson)
        : tutorialType(tutorialType), screenType(screenType), lesson(lesson) {}

    void LoadLevel(Callback<> onLoadedCallback) override;

private:
    void StartTutorial();
    void Complete() { onLoaded.Take()(); }

    TutorialType tutorialType;
    ScreenType screenType;
    Lesson lesson;
    Callback<> onLoaded;
};

}  // namespace Inkvale
