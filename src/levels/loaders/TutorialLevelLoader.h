/*
 * Declares a loader that waits for the end of one given tutorial type.
 */
#pragma once

#include "core/tutorial/TutorialType.h"
#include "levels/loaders/ILevelLoader.h"

namespace Inkvale {

/// Holds play back until a mode's tutorial has ended.
class TutorialLevelLoader final : public ILevelLoader {
public:
    TutorialLevelLoader(TutorialType tutorType, Callback<> onTutorialStart)
        : tutorType(tutorType), onTutorialStart(std::move(onTutorialStart)) {}

    void LoadLevel(Callback<> onLoaded) override;

private:
    void TutorialManager_OnTutorEnded(TutorialType type);

    TutorialType tutorType;
    // Called just before the tutorial starts.
    Callback<> onTutorialStart;
    // Held from LoadLevel until the matching end, then taken out and called.
    Callback<> onLevelLoaded;
};

}  // namespace Inkvale
