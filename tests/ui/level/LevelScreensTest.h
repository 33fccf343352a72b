#pragma once

#include "app/GameTest.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "drive/LevelWatcher.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/tutorial/TutorialManager.h"

namespace Inkvale {

/// The whole game, past its first tutorial, in one of the small levels made for the screens' tests.
class LevelScreensTest : public GameTest {
protected:
    void Play(std::string_view title, std::string_view options = {}, std::string_view mode = "Draw") {
        Boot(options);
        driver->WaitUntil([] { return LevelWatcher::CurrentState() != LevelState::None; }, "the game did not start");
        TutorialManager::CompleteTutorial(TutorialManager::DrawTutorialType());
        Run(fmt::format("level {} {}\nuntil screen Ingame", mode, title));
    }

    static LevelState State() { return LevelsManager::Instance()->GetLevel()->CurrentState(); }
    static bool IsOpen(ScreenType type) { return Ui::UiScreenManager::Instance()->IsScreenActive(type); }

    /// The component `T` of the first object of that name on a screen, active or not.
    template <class T = Transform>
    static T& Widget(ScreenType type, std::string_view name) {
        const Ref<AnimatorScreen> screen = Ui::UiScreenManager::Instance()->LoadedScreen(type);
        for (T* component : screen->GetComponentsInChildren<T>(Inactive::Include)) {
            if (component->sceneObject->Path().ends_with(fmt::format("/{}", name))) return *component;
        }
        throw std::invalid_argument(fmt::format("no widget \"{}\"", name));
    }
    static bool IsSeen(ScreenType type, std::string_view name) {
        return Widget(type, name).sceneObject->IsActiveInHierarchy();
    }
};

}  // namespace Inkvale
