/*
 * Ties a nickname field, a pair of open buttons, a hint text and the league's cup to one league
 * controller. The controller arrives separately through SetupController, and the handlers that use
 * it test it first, so the screen can be initialized before it has one.
 */
#pragma once

#include <vector>

#include "core/enums/ScreenType.h"
#include "presentation/effects/players/IdleEffect.h"
#include "presentation/screens/AnimatorScreen.h"

namespace Inkvale {

class Button;
class LeagueProposeController;
class Localize;
class SkeletonGraphic;
class UiText;
class UserInputField;

/// Before the first board: the league's cup, and the name under which the player is listed.
class UiLeagueApplyScreen final : public AnimatorScreen {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize(ViewCallbacks callbacks) override;
    void Deinitialize() override;
    ScreenType GetScreenType() const override { return ScreenType::LeagueApply; }
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    void SetupController(LeagueProposeController* value);

private:
    void UserInputField_OnInputSubmited(const std::string& nickname);
    void OpenButton_OnClick();
    void OpenButtonDisable_OnClick();
    void InfoButton_OnClick();

    Ref<Button> infoButton;
    std::vector<IdleEffect> idleEffects;
    Ref<Localize> headerLocalizeText;
    Ref<UserInputField> userInputField;
    // Of this button and the next, one is active after each submitted name: this one when the
    // stored name is not empty.
    Ref<Button> openButtonAvailable;
    Ref<Button> openButtonDisable;
    Ref<UiText> enterNameText;
    Ref<SkeletonGraphic> cupSkeletonGraphic;
    Ref<LeagueProposeController> controller;
};

}  // namespace Inkvale
