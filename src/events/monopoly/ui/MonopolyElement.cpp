/*
 * Draws the reward cells of the dice board and blends them between an unclaimed and a claimed
 * look. The base class keeps the reward record and the claimed flag and drives icon and text,
 * while the subclasses supply sprites and further images through virtual calls. SetupReward has to
 * come first: it stores the record that RefreshVisual reads and creates the texture components
 * without which SetClaimed leaves an image alone. Tweens started here carry the cell as their id,
 * so one Kill on it ends them together.
 */
#include "events/monopoly/ui/MonopolyElement.h"

#include "core/keys/EffectKeys.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "events/monopoly/MonopolyLinks.h"
#include "events/monopoly/MonopolyVisualSettings.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/widgets/BlendImage.h"
#include "presentation/widgets/BlendTextureComponent.h"

namespace Inkvale {

namespace {

void LogNotImplemented(const RewardData* reward) {
    CustomDebug::LogFormat("Not implemented logic for {0}", reward ? EnumName(reward->Type()) : "null");
}

}  // namespace

void MonopolyElement::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("textInfo", textInfo);
    visit("icon", icon);
    visit("iconCurrencyTransform", iconCurrencyTransform);
}

MonopolyVisualSettings& MonopolyElement::Settings() {
    return *MonopolyLinks::Get().visualSettings;
}

// An entry is null when its image is not assigned, so a new loop over this list has to test for
// that as the present ones do.
std::vector<BlendImage*> MonopolyElement::BlendImages() const {
    return {icon.Get()};
}

std::vector<UiText*> MonopolyElement::TextToAnimateMaterial() const {
    return {textInfo.Get()};
}

// Both looks are loaded up front, the active sprite as first texture and the claimed one as
// second, so SetClaimed later only has to move the blend. The background images get a component
// and a blend factor here, but no textures.
void MonopolyElement::SetupReward(std::shared_ptr<Inkvale::RewardData> reward) {
    rewardData = std::move(reward);
    for (BlendImage* image : BlendImages()) {
        if (image == nullptr) continue;
        image->CreateTextureComponent(Settings().materialBlendAnimation);
        // Factor 0 shows the first, unclaimed texture. The claimed flag is not touched here; only
        // SetClaimed changes it.
        image->TextureComponent()->SetBlendFactor(0.0f);
    }
    if (icon && icon->TextureComponent()) {
        icon->TextureComponent()->SetupTextures(GetRewardActiveSprite(rewardData.get()),
                                                GetRewardClaimedTexture(rewardData.get()));
    }
}

// Works in both directions. Images blend through their texture components, while the text colours
// are set or tweened here. The flag changes at once, so during a blend IsClaimed tells the target
// state and not what is on screen.
void MonopolyElement::SetClaimed(bool claimed, bool isImmediately) {
    isClaimed = claimed;
    for (BlendImage* image : BlendImages()) {
        if (image == nullptr || !image->TextureComponent()) continue;
        claimed ? image->TextureComponent()->BlendToSecond(isImmediately)
                : image->TextureComponent()->BlendToFirst(isImmediately);
    }
    const MonopolyVisualSettings& settings = Settings();
    for (UiText* text : TextToAnimateMaterial()) {
        if (text == nullptr) continue;
        if (isImmediately) {
            const auto& outline = settings.materialTextOutlineAnimation;
            const auto& face = settings.materialTextAnimation;
            text->SetOutlineColor(claimed ? outline.endValue : outline.beginValue);
            text->SetColor(claimed ? face.endValue : face.beginValue);
            continue;
        }
        const Ref<UiText> target = text;
        // The last argument plays the animation backwards: claiming runs from begin to end and
        // undoing a claim from end to begin, so one pair of colours serves both.
        settings.materialTextOutlineAnimation.Play({this, [target](Color color) { target->SetOutlineColor(color); }},
                                                   this, nullptr, !claimed);
        settings.materialTextAnimation.Play({this, [target](Color color) { target->SetColor(color); }}, this, nullptr,
                                            !claimed);
    }
}

// Shows the unclaimed icon and the amount of the stored record. A skin has no amount, so its text
// is cleared without a log; a null record or another type clears it too, but is logged.
void MonopolyElement::RefreshVisual() {
    std::string text;
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(rewardData.get())) {
        text = currency->UiRewardText();
    } else if (!rewardData ||
               (rewardData->Type() != RewardType::WeaponSkin && rewardData->Type() != RewardType::ShooterSkin)) {
        LogNotImplemented(rewardData.get());
    }
    if (icon) {
        icon->sprite = GetRewardActiveSprite(rewardData.get());
        icon->SetNativeSize();
    }
    if (textInfo) textInfo->SetText(text);
}

// The image blends belong to the texture components, which are shut down one by one; the Kill then
// ends the tweens owned by the cell itself. The record and the claimed flag stay as they are.
void MonopolyElement::Deinitialize() {
    for (BlendImage* image : BlendImages()) {
        if (image != nullptr && image->TextureComponent()) image->TextureComponent()->Deinitialize();
    }
    Tweens::Kill(this);
}

void MonopolyDeskElement::Fields(FieldVisitor& visit) {
    MonopolyElement::Fields(visit);
    visit("type", type);
    visit("backUpRectTransform", backUpRectTransform);
    visit("backUpBlendImage", backUpBlendImage);
    visit("backDownBlendImage", backDownBlendImage);
}

void MonopolyDeskElement::OnDestroy() {
    Tweens::Kill(this);
}

std::vector<BlendImage*> MonopolyDeskElement::BlendImages() const {
    std::vector<BlendImage*> images = MonopolyElement::BlendImages();
    images.push_back(backUpBlendImage.Get());
    images.push_back(backDownBlendImage.Get());
    return images;
}

// The bumped state is not stored, so the caller has to pair a raise with a lowering. With a begin
// y of 0 and an end y of 12, raising moves the top from 0 to 12, and lowering plays the same
// animation from 12 to 0.
void MonopolyDeskElement::PlayBumpAnimation(bool isBumped, bool isImmediately) {
    if (!backUpRectTransform) return;
    // Copied on first use and kept by the cell, so a later change to the settings does not reach a
    // cell that has already bumped.
    if (!bumpAnimation) bumpAnimation = Settings().deskElementBumpAnimation;
    if (isImmediately) {
        const Vector3 to = isBumped ? bumpAnimation->endValue : bumpAnimation->beginValue;
        backUpRectTransform->SetAnchoredPosition({to.x, to.y});
        return;
    }
    const Ref<RectTransform> top = backUpRectTransform;
    bumpAnimation->Play({this,
                         [top](Vector3 value) {
                             top->SetAnchoredPosition({value.x, value.y});
                         }},
                        this, nullptr, !isBumped);
}

void MonopolyDeskElement::ShowWinEffect() {
    EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIMonopolyStep, transform->Position(),
                                              transform->Rotation(), nullptr, TransformMode::World,
                                              MonitorEffectType::LevelUnload);
}

void MonopolyDeskElement::ShowLapsFinishEffect() {
    EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIMonopolyStepFullCycle, transform->Position(),
                                              transform->Rotation(), nullptr, TransformMode::World,
                                              MonitorEffectType::LevelUnload);
}

// The icon depends on the cell's own colour type as well as on the currency, so the same reward
// can look different on two cells. A reward that is not a currency yields null.
Ref<Sprite> MonopolyDeskElement::GetRewardActiveSprite(const Inkvale::RewardData* reward) const {
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward))
        return Settings().FindDeskCurrencyActiveIcon(type, currency->currencyType);
    LogNotImplemented(RewardData().get());
    return nullptr;
}

Ref<Sprite> MonopolyDeskElement::GetRewardClaimedTexture(const Inkvale::RewardData* reward) const {
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward))
        return Settings().FindDeskCurrencyClaimedIcon(type, currency->currencyType);
    LogNotImplemented(RewardData().get());
    return nullptr;
}

void MonopolyLapsElement::Fields(FieldVisitor& visit) {
    MonopolyElement::Fields(visit);
    visit("idleRewardEffect", idleRewardEffect);
    visit("idleRewardFadeAnimation", idleRewardFadeAnimation);
    visit("backBlendImage", backBlendImage);
    visit("lapsInfoBlendImage", lapsInfoBlendImage);
    visit("lapsTextInfo", lapsTextInfo);
    visit("claimDoneIcon", claimDoneIcon);
    visit("claimDoneAnimation", claimDoneAnimation);
}

void MonopolyLapsElement::OnDestroy() {
    Tweens::Kill(this);
}

std::vector<BlendImage*> MonopolyLapsElement::BlendImages() const {
    std::vector<BlendImage*> images = MonopolyElement::BlendImages();
    images.push_back(backBlendImage.Get());
    images.push_back(lapsInfoBlendImage.Get());
    return images;
}

std::vector<UiText*> MonopolyLapsElement::TextToAnimateMaterial() const {
    std::vector<UiText*> texts = MonopolyElement::TextToAnimateMaterial();
    texts.push_back(lapsTextInfo.Get());
    return texts;
}

void MonopolyLapsElement::SetLapsesInfo(int lapsesCount) {
    if (lapsTextInfo) lapsTextInfo->SetText(std::to_string(lapsesCount));
}

void MonopolyLapsElement::ShowIdleEffect() {
    if (const Ref<EffectHandler> effect = idleRewardEffect.CreateAndPlayEffect()) {
        (void)effect;
        // HideIdleEffect may have left the effect faded, so a new show puts the alpha back to
        // full.
        idleRewardEffect.SetAlpha(1.0f);
    }
}

// Fades first and stops the effect when the fade completes; StopIdleEffect is the variant that
// cuts it off at once.
void MonopolyLapsElement::HideIdleEffect() {
    if (!idleRewardEffect.IsCreated()) return;
    idleRewardFadeAnimation.Play({this, [this](float alpha) { idleRewardEffect.SetAlpha(alpha); }}, this,
                                 {this, [this] { idleRewardEffect.StopEffect(); }});
}

void MonopolyLapsElement::StopIdleEffect() {
    if (idleRewardEffect.IsCreated()) idleRewardEffect.StopEffect();
}

// The base call sets the sprite and its native size, then the scale shrinks skin icons: at 0.76 a
// sprite 200 wide is shown 152 wide. Currency icons go back to 1, which matters when a cell that
// held a skin gets a currency.
void MonopolyLapsElement::RefreshVisual() {
    MonopolyElement::RefreshVisual();
    if (icon) {
        const bool isCurrency = RewardData() && RewardData()->Type() == RewardType::Currency;
        icon->transform->SetLocalScale(Vector3{isCurrency ? 1.0f : ScaleIconSkinsMultiplier});
    }
}

void MonopolyLapsElement::SetClaimed(bool claimed, bool isImmediately) {
    MonopolyElement::SetClaimed(claimed, isImmediately);
    if (!claimDoneIcon) return;
    if (isImmediately) {
        claimDoneIcon->SetActive(claimed);
        claimDoneIcon->transform->SetLocalScale(Vector3{claimed ? claimDoneAnimation.endValue : Vector3{1.0f}});
        return;
    }
    // Switched on before the tween in both directions, as scaling an inactive mark would show
    // nothing. When a claim is undone, the animation runs in reverse and the mark is switched off
    // only at its end.
    claimDoneIcon->SetActive(true);
    const Ref<SceneObject> mark = claimDoneIcon;
    claimDoneAnimation.Play({this, [mark](Vector3 scale) { mark->transform->SetLocalScale(scale); }}, this,
                            claimed ? Callback<>() : Callback<>{this, [mark] { mark->SetActive(false); }}, !claimed);
}

Ref<Sprite> MonopolyLapsElement::GetRewardActiveSprite(const Inkvale::RewardData* reward) const {
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward))
        return Settings().FindLapsCurrencyActiveIcon(currency->currencyType);
    if (const auto* weapon = dynamic_cast<const WeaponSkinReward*>(reward))
        return Settings().FindLapsWeaponSkinActiveIcon(weapon->skinType);
    if (const auto* shooter = dynamic_cast<const ShooterSkinReward*>(reward))
        return Settings().FindLapsShooterSkinActiveIcon(shooter->skinType);
    LogNotImplemented(reward);
    return nullptr;
}

// Has to cover the same reward kinds as GetRewardActiveSprite, because SetupReward asks for both
// sprites; a kind handled in only one of them would blend with a null texture. A null reward fails
// the casts and ends at the log.
Ref<Sprite> MonopolyLapsElement::GetRewardClaimedTexture(const Inkvale::RewardData* reward) const {
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward))
        return Settings().FindLapsCurrencyClaimedIcon(currency->currencyType);
    if (const auto* weapon = dynamic_cast<const WeaponSkinReward*>(reward))
        return Settings().FindLapsWeaponSkinClaimedIcon(weapon->skinType);
    if (const auto* shooter = dynamic_cast<const ShooterSkinReward*>(reward))
        return Settings().FindLapsShooterSkinClaimedIcon(shooter->skinType);
    LogNotImplemented(reward);
    return nullptr;
}

}  // namespace Inkvale
