#pragma once

#include "core/lifecycle/IInitializable.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace Inkvale {

/// Launches the game when start-up has ended, and owns the game-wide pause.
class GameManager final : public SingletonBehaviour<GameManager>, public IInitializable {
public:
    static inline Event<bool> OnGamePausedChange;
    static inline Event<> OnGameLaunched;

    /// What the launch and the end of the game name in the layers above. The program gives them at start-up
    /// (`InitializationUtil::Install`).
    struct LaunchSteps {
        /// Brings up what the player sees first, and calls back once it has.
        void (*launch)(Callback<> onLaunched) = nullptr;
        /// Takes the finger and the sound away, as the player's personal data is being deleted.
        void (*silence)() = nullptr;
        /// As the manager goes away.
        void (*tearDown)() = nullptr;
    };
    static void SetLaunchSteps(LaunchSteps steps);

    void Initialize() override {}
    void LaunchGame();

    /// The time scale is 0 while any sender asks for the pause. A sender counts once and must take its request back.
    void SetGamePaused(bool isPaused, const Object* pauseSender);
    bool IsGamePaused() const { return isGamePaused; }
    /// True once the player has had their personal data deleted; the game then stays paused.
    bool IsDataDeleted() const { return isDataDeleted; }

    void SetSkulls(float count);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Privacy_OnPersonalDataDeleting();

    std::vector<Lifetime> pauseSenders;
    bool isGamePaused = false;
    float timeScaleBeforePause = 1.0f;
    bool isDataDeleted = false;
};

}  // namespace Inkvale
