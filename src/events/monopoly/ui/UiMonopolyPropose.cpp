/*
 * Draws the menu entries that open the dice board. The shared base finds the board's controller
 * through the proposal service and sends a click to it, the big entry adds the icon and amount of
 * the last lap's prize, and the small one hides itself while the controller is not active.
 */
#include "events/monopoly/ui/UiMonopolyPropose.h"

#include "core/services/GameServices.h"
#include "core/utils/FloatExtension.h"
#include "engine/base/Fields.h"
#include "engine/text/UiText.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventLookups.h"
#include "events/monopoly/MonopolyProposeController.h"
#include "events/monopoly/MonopolyVisualSettings.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"

namespace Inkvale {

void UiMonopolyBasePropose::Initialize() {
    // Set before the base initializes, so that a hook the base calls on the way already finds the
    // controller.
    controller = EventLookups::DiceBoard(*GameServices::Instance()->ProposalService());
    UiLiveOpsPropose::Initialize();
}

Inkvale::LiveOpsProposeController* UiMonopolyBasePropose::LiveOpsProposeController() const {
    return EventLookups::DiceBoard(*GameServices::Instance()->ProposalService());
}

void UiMonopolyBasePropose::OnClickOpenButton(bool) {
    controller->Propose();
    controller->MarkForceProposed();
}

void UiMonopolyBigPropose::Fields(FieldVisitor& visit) {
    UiMonopolyBasePropose::Fields(visit);
    visit("rewardImage", rewardImage);
    visit("rewardText", rewardText);
}

void UiMonopolyBigPropose::OnShouldRefreshVisual() {
    // With no active event the prize drawn last stays as it was.
    if (!controller || !controller->IsActive()) return;
    const RewardList rewards = controller->GeneratedLiveOpsReward();
    if (rewards.empty() || !rewards.back()) return;
    // Only a currency prize has an amount. Blanking first keeps an old one from standing beside a
    // skin.
    if (rewardText) rewardText->SetText("");
    const RewardData& last = *rewards.back();
    const MonopolyVisualSettings& visual = controller->VisualSettings();
    Ref<Sprite> icon;
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(&last)) {
        if (rewardText) rewardText->SetText(FloatExtension::ToShortFormat(currency->value));
        icon = visual.FindLapsCurrencyActiveIcon(currency->currencyType);
    } else if (const auto* shooter = dynamic_cast<const ShooterSkinReward*>(&last)) {
        icon = visual.FindLapsShooterSkinActiveIcon(shooter->skinType);
    } else if (const auto* weapon = dynamic_cast<const WeaponSkinReward*>(&last)) {
        icon = visual.FindLapsWeaponSkinActiveIcon(weapon->skinType);
    } else {
        CustomDebug::LogFormat("Not implemented logic for {0}", EnumName(last.Type()));
        return;
    }
    if (!rewardImage) return;
    rewardImage->sprite = icon;
    // A currency icon keeps scale 1, a skin icon is drawn at 0.76 of it.
    rewardImage->transform->SetLocalScale(
        Vector3{last.Type() == RewardType::Currency ? 1.0f : ScaleIconSkinsMultiplier});
    rewardImage->SetNativeSize();
}

// The base's own conditions still count; this only narrows them.
bool UiMonopolySmallPropose::ShouldShowProposalRoot() const {
    return UiMonopolyBasePropose::ShouldShowProposalRoot() && controller && controller->IsActive();
}

}  // namespace Inkvale
