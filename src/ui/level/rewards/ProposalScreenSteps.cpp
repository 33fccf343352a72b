/*
 * Shared steps that a proposal screen calls with its own controls: one prepares the HUD's
 * balances, one runs the entrance, one builds the analytics record, one sets the skip caption. The
 * functions keep no state, so whatever they change lives in the objects passed in. The entrance
 * uses the same record builder that callers can use themselves, which keeps the fields alike for
 * one analytics name.
 */
#include "ui/level/rewards/ProposalScreenSteps.h"

#include <string>

#include "core/enums/CurrencyType.h"
#include "core/enums/GameMode.h"
#include "core/keys/AudioKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/rewards/CommonRewardSettings.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "engine/text/Format.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "foundation/analytics/CommonEvents.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale::ProposalScreenSteps {

// The exclusion is set before the refresh, so the refresh already works with the dice left out.
void InitializeHud(UiHudTop& hud) {
    hud.InitializeCurrencyRefresh();
    hud.SetupExcludedTypes({CurrencyType::RollBones});
    hud.RefreshCurrencyVisual(0.0f);
}

// The button is locked and the caption made transparent before the fade starts; the fade's end
// callback unlocks the button. That callback holds the button by reference, so the button must
// outlive the fade.
void Enter(Object& screen, Button& nextButton, UiText& skipText, std::string_view analyticsName) {
    nextButton.SetInteractable(false);
    skipText.SetAlpha(0.0f);
    IngameData::Settings().commonRewardSettings->SkipRootAlphaAnimation().Play(
        {&skipText, &UiText::SetAlpha}, &screen, {&screen, [&nextButton] { nextButton.SetInteractable(true); }});
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::SHOPENTER);
    CommonEvents::SendLevelStart(DescribeAsLevel(analyticsName));
}

// With the name "shop" and 12 finished Draw levels, the number is 12, the level name "shop_12",
// and both type and mode "shop".
LevelEventInfo DescribeAsLevel(std::string_view analyticsName) {
    const int number = GameModeExtension::GetFinishedLevels(GameMode::Draw);
    return {.levelNumber = number,
            .levelName = Format("{0}_{1}", analyticsName, number),
            .levelCount = GameServices::Instance()->CommonStatisticService()->LevelsCount(),
            .levelDiff = "normal",
            .levelType = std::string(analyticsName),
            .gameMode = std::string(analyticsName)};
}

// Sets a localization term, not finished text; a caption without a Localize component is left as
// it is.
void SetSkipTerm(const UiText& skipText, std::string_view term) {
    if (const Ref<Localize> caption = skipText.GetComponent<Localize>()) caption->SetTerm(term);
}

}  // namespace Inkvale::ProposalScreenSteps
