#pragma once

#include "uikit/menu/MainMenuScreen.h"

namespace Inkvale {

class UiText;

/// The kit's stand-in for a round of a game: winning raises the level, every fifth level won raises the builder's
/// trophy, and either way the screen hides, which ends the round.
class KitIngameScreen final : public UiKit::IngameScreenBase {
public:
    static constexpr int TrophyRounds = 5;
    static constexpr auto TrophyType = "star";

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void Initialize(const UiKit::IScreenSettings* settings, UiKit::IScreenStateEvents* stateEvents) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void WinButton_OnClick();
    void LoseButton_OnClick();
    void EndRound();

    Ref<Button> winButton;
    Ref<Button> loseButton;
    Ref<UiText> levelLabel;
};

}  // namespace Inkvale
