/*
 * Turns a button press into the end of a round. A win first raises the level number and perhaps
 * the trophy, then both buttons meet in EndRound, which hides the screen through the UI manager.
 * The buttons are listened to only between OnEnable and OnDisable, which use them unchecked, so
 * CheckContent insists on both; the label may be missing.
 */
#include "kit/KitIngameScreen.h"

#include "engine/base/Fields.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "foundation/contracts/IStatisticsManager.h"
#include "foundation/services/Services.h"
#include "uikit/builder/service/IBuilderService.h"
#include "uikit/builder/unlock/BuilderUnlock.h"
#include "uikit/managers/IUiManager.h"

namespace Inkvale {

void KitIngameScreen::Fields(FieldVisitor& visit) {
    IngameScreenBase::Fields(visit);
    visit("winButton", winButton);
    visit("loseButton", loseButton);
    visit("levelLabel", levelLabel);
}

void KitIngameScreen::CheckContent() {
    IngameScreenBase::CheckContent();
    if (!winButton || !loseButton) throw ContentError("the kit's round needs its win and lose buttons");
}

void KitIngameScreen::Initialize(const UiKit::IScreenSettings* settings, UiKit::IScreenStateEvents* stateEvents) {
    IngameScreenBase::Initialize(settings, stateEvents);
    const Ref<IStatisticsManager> statistics = Services::StatisticsManager();
    // Shows 1 when there is no statistics service.
    if (levelLabel) levelLabel->SetText(fmt::format("{}", statistics ? statistics->CurrentLevelNumber() : 1));
}

void KitIngameScreen::OnEnable() {
    IngameScreenBase::OnEnable();
    winButton->OnClick.AddOnce(this, &KitIngameScreen::WinButton_OnClick);
    loseButton->OnClick.AddOnce(this, &KitIngameScreen::LoseButton_OnClick);
}

void KitIngameScreen::OnDisable() {
    winButton->OnClick.Remove(this, &KitIngameScreen::WinButton_OnClick);
    loseButton->OnClick.Remove(this, &KitIngameScreen::LoseButton_OnClick);
    IngameScreenBase::OnDisable();
}

void KitIngameScreen::WinButton_OnClick() {
    // A second press while the screen hides wins nothing more.
    if (!IsInteractable()) return;
    // Without a statistics service the win counts for nothing, but the round still ends.
    if (const Ref<IStatisticsManager> statistics = Services::StatisticsManager()) {
        const int won = statistics->CurrentLevelNumber();
        statistics->SetCurrentLevelNumber(won + 1);
        const Ref<UiKit::IBuilderService> builder = UiKit::IBuilderService::Service();
        // Tests the level just won, not the raised number: winning level 5 gives 5 % 5 == 0 and a
        // trophy, while winning level 4 gives none, though the stored number is then 5.
        if (builder && won % TrophyRounds == 0) builder->Trophies().IncrementLevelTrophy(TrophyType);
    }
    EndRound();
}

void KitIngameScreen::LoseButton_OnClick() {
    EndRound();
}

void KitIngameScreen::EndRound() {
    if (!IsInteractable()) return;
    if (const Ref<UiKit::IUiManager> ui = UiManager()) ui->Hide(ItemType().type);
}

}  // namespace Inkvale
