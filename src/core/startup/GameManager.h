#pragma once

#include "core/lifecycle/IInitializable.h"
#include "engine/base/Event.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace Inkvale {

/// Launches the game when start-up has ended, and owns the game-wide pause.
class GameManager final : public SingletonBehaviour<GameManager>, public IInitializable {
public:
    static inline Event<bool> OnGamePausedChange;
    static inline Event<> OnGameLaunched;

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
