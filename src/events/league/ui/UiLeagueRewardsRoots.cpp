/*
 * Draws one reward of a league: its icon and, for a currency, its amount. The setters just store
 * the owner, the league flag and the reward, and nothing changes on screen until Refresh builds a
 * key from them and asks the visual settings for the icon. FindIcon is the virtual step, through
 * which the end screen uses its own icons. The main prize adds a background coloured by its holder
 * and a fade that hides the change.
 */
#include "events/league/ui/UiLeagueRewardsRoots.h"

#include "core/utils/FloatExtension.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "events/league/LeagueProposeController.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"

namespace Inkvale {

void UiLeagueLeaderBoardRewardsRootElement::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("icon", icon);
    visit("amountText", amountText);
}

// On null an earlier reward is kept, so HasReward can still be true afterwards and Refresh goes on
// drawing that one.
void UiLeagueLeaderBoardRewardsRootElement::SetupRewardData(std::shared_ptr<RewardData> value) {
    if (!value) {
        CustomDebug::LogFormat("Can't setup reward for <color=red>{0}</color>. Reward data is null", Name());
        return;
    }
    reward = std::move(value);
}

void UiLeagueLeaderBoardRewardsRootElement::SetVisible(bool isVisible) {
    sceneObject->SetActive(isVisible);
}

Ref<Sprite> UiLeagueLeaderBoardRewardsRootElement::FindIcon(const LeagueVisualSettings& settings,
                                                            const UiLeagueLeaderBoardElementSelectorKey& key,
                                                            float& scale) const {
    return settings.FindRewardIconBaseSprite(key, reward.get(), scale);
}

Ref<Sprite> UiLeagueEndRewardsRootElement::FindIcon(const LeagueVisualSettings& settings,
                                                    const UiLeagueLeaderBoardElementSelectorKey& key,
                                                    float& scale) const {
    return settings.FindRewardIconEndScreenSprite(key, reward.get(), scale);
}

void UiLeagueLeaderBoardRewardsRootElement::Refresh() {
    // The reward and a controller with visual settings must be in place first; until then the call
    // changes nothing.
    if (!reward || !controller || !controller->VisualSettings()) return;
    UiLeagueLeaderBoardElementSelectorKey key(ownerType, isNextLeagueAchived);
    // FindIcon may write a scale for the chosen picture here. Starting at 1 keeps the normal size
    // when it does not.
    float scale = 1.0f;
    if (icon) {
        icon->sprite = FindIcon(*controller->VisualSettings(), key, scale);
        icon->transform->SetLocalScale(scale);
    }
    if (amountText) {
        const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
        // A reward that is no currency hides the amount. It is switched back on here when the same
        // element is later given a currency.
        amountText->sceneObject->SetActive(currency != nullptr);
        if (currency) amountText->SetText(FloatExtension::ToShortFormat(currency->value));
    }
}

void UiLeagueLeaderBoardRewardsRootElement::Deintiailize() {
    reward.reset();
    // The fades are played with this object as their owner, so this stops them and keeps their
    // callbacks from running after the reward is gone.
    Tweens::Kill(this);
}

void UiLeagueLeaderBoardRewardRootMain::Fields(FieldVisitor& visit) {
    UiLeagueLeaderBoardRewardsRootElement::Fields(visit);
    visit("background", background);
    visit("playerColor", playerColor);
    visit("botColor", botColor);
}

void UiLeagueLeaderBoardRewardRootMain::RefreshOwnerLook() {
    // Whatever is not the player gets the bot colour.
    if (background) background->color = ownerType == LeaderBordItemType::Player ? playerColor : botColor;
}

void UiLeagueLeaderBoardRewardRootMain::PlayGraphicChangeAnimation() {
    // Without settings there is neither a fade nor an icon to look up, so the background alone is
    // updated.
    if (!controller || !controller->VisualSettings()) return RefreshOwnerLook();
    const FactorAnimation& fade = controller->VisualSettings()->mainRewardFadeAnimation;
    CanvasGroup* group = sceneObject->GetComponent<CanvasGroup>();
    // With nothing to fade, the new look is applied at once.
    if (!group) {
        RefreshOwnerLook();
        return Refresh();
    }
    // The trailing true marks the fade-out, and the second Play without it brings the group back.
    // The callback refers to `fade` inside the visual settings, so these have to live until the
    // fade-out ends.
    fade.Play({this, [group](float alpha) { group->alpha = alpha; }}, this,
              {this,
               [this, group, &fade] {
                   // The colour and icon change between the two fades, while the prize is faded
                   // out, so the player does not see them jump.
                   RefreshOwnerLook();
                   Refresh();
                   fade.Play({this, [group](float alpha) { group->alpha = alpha; }}, this);
               }},
              true);
}

}  // namespace Inkvale
