#pragma once

#include <map>

#include "engine/base/Guid.h"
#include "presentation/screens/AnimatorScreen.h"
#include "ui/level/result/ResultClaimSkinBehaviour.h"
#include "ui/level/result/ResultCommonCompleteBehaviour.h"
#include "ui/level/result/ResultLoseBehaviour.h"
#include "ui/level/result/ResultPauseBehaviour.h"
#include "ui/level/result/ResultScreenState.h"

namespace Inkvale {

/// The one screen that ends a level, won or lost, and the pause menu. It chooses its look by how the level stands;
/// whoever opened it goes on from its hide callbacks.
class ResultScreen final : public AnimatorScreen {
public:
    using AnimatorScreen::Show;

    void Fields(FieldVisitor& visit) override;
    void ClipMethods(ClipCall& call) override;
    ScreenType GetScreenType() const override { return ScreenType::Result; }

    void Initialize(ViewCallbacks callbacks) override;
    void Deinitialize() override;
    void Show() override;
    /// Each look binds its own.
    void InitializeButtons() override {}
    void DeinitializeButtons() override {}

    ResultScreenState State() const { return state; }
    /// Chooses the look anew. The clip that `SwitchState` starts calls it.
    void RefreshVisual();
    void SwitchState(std::string_view animationTrigger);
    /// Leaves behind the level transition, once.
    void LoadModeHideAction();

private:
    std::string_view IdleBeforeHideKey() const override { return "UiScreenResultIdle"; }
    void Transition_OnShown();

    ResultLoseBehaviour::Data loseData;
    ResultPauseBehaviour::Data pauseData;
    ResultClaimSkinBehaviour::Data skinData;
    ResultCommonCompleteBehaviour::Data levelCompleteData;
    /// In scaled seconds, so above 0 it keeps the jingle out of the pause.
    float levelCompleteSoundDelay = 0.0f;

    std::map<ResultScreenState, std::shared_ptr<ResultBehaviour>> behaviours;
    Ref<ResultBehaviour> currentBehaviour;
    ResultScreenState state = ResultScreenState::None;
    Guid soundGuid;
    bool isLeaving = false;
};

}  // namespace Inkvale
