/*
 * Shows one point of the map as locked, current or passed, by comparing its index with the
 * controller's level count, and animates the change from one to the next. Initialize picks the
 * resting look and must come before the animations, which use the controller it fetches. Unlocking
 * runs as a chain: a blend, a delay, Bounce, OnBounced and a return bounce. The bounces and the
 * delayed call are registered to this point, which is how Deinitialize can cancel them.
 */
#include "events/boltreach/ui/BoltreachMapPoint.h"

#include "core/keys/AudioKeys.h"
#include "core/services/GameServices.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/text/UiText.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventLookups.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/effects/EffectHandler.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/BlendImage.h"
#include "presentation/widgets/BlendTextureComponent.h"

namespace Inkvale {

void BoltreachMapPoint::Fields(FieldVisitor& visit) {
    UiBehaviour::Fields(visit);
    visit("shadowIcon", shadowIcon);
    visit("forestPosition", forestPosition);
    visit("icon", icon);
    visit("idleFxRoot", idleFxRoot);
    visit("textInfo", textInfo);
    visit("bossActiveTextRoot", bossActiveTextRoot);
    visit("bossCompletedTextRoot", bossCompletedTextRoot);
}

BoltreachVisualSettings& BoltreachMapPoint::Settings() const {
    return controller->VisualSettings();
}

int BoltreachMapPoint::Counter() const {
    return controller->LiveOpsLevelCounter();
}

void BoltreachMapPoint::Initialize(int pointIndex, MapPointType pointType) {
    index = pointIndex;
    type = pointType;
    controller = EventLookups::Boltreach(*GameServices::Instance()->ProposalService());
    // The point's own record, because Bounce and OnBounced rewrite its delay while the settings
    // serve the other points too.
    activePointBounceAnimation = Settings().activePointBounceAnimation;

    const int counter = Counter();
    Ref<Sprite> sprite;
    // With a count of 2, point 3 is locked, point 2 is current and point 1 is passed.
    if (index > counter) {
        sprite = Settings().FindMapPointLockedIcon(type);
        PlayIdleFx();
    } else if (index == counter) {
        sprite = Settings().FindMapPointActiveIcon(type);
        SetTextColor(false, true);
        PlayActiveIdleFx();
        PlayIdleFx();
    } else {
        sprite = Settings().FindMapPointDisableIcon(type);
        SetTextColor(true, true);
    }
    SetupText();
    ShowSprite(sprite);
    if (shadowIcon) {
        shadowIcon->sprite = Settings().FindMapPointShadowIcon(type);
        shadowIcon->SetEnabled(shadowIcon->sprite != nullptr);
        shadowIcon->color =
            forestPosition ? Settings().mapPointShadowForestColor : Settings().mapPointShadowCanyonColor;
        shadowIcon->SetNativeSize();
    }
    if (icon && sprite) {
        // At rest both textures are the same sprite, so the icon looks alike at any stage of the
        // blend. The animations load two different ones later.
        icon->CreateTextureComponent(Settings().materialBlendAnimation, sprite.Get(), sprite.Get());
        icon->TextureComponent()->Initialize();
    }
}

void BoltreachMapPoint::Deinitialize() {
    if (icon && icon->TextureComponent()) icon->TextureComponent()->Deinitialize();
    StopIdleFx();
    StopActiveIdleFx();
    Tweens::Kill(this);
    // Asks for the scheduler in the form that may give null, so teardown also works when there is
    // none.
    if (IScheduler* scheduler = Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
}

void BoltreachMapPoint::ShowSprite(Sprite* sprite) {
    if (!icon) return;
    icon->sprite = sprite;
    icon->SetEnabled(sprite != nullptr);
    if (sprite != nullptr) icon->SetNativeSize();
}

bool BoltreachMapPoint::LoadTextures(Sprite* first, Sprite* second) {
    // Nothing has been touched yet, so a missing sprite leaves the present look in place and the
    // caller skips its blend.
    if (first == nullptr || second == nullptr) {
        CustomDebug::LogFormat("ActiveSprite or completedSprite is NULL in {0}", Name());
        return false;
    }
    ShowSprite(first);
    if (icon) {
        icon->CreateTextureComponent(Settings().materialBlendAnimation, first, second);
        icon->TextureComponent()->SetupTextures(first, second);
    }
    return true;
}

void BoltreachMapPoint::SetupText() {
    const int counter = Counter();
    const bool isBoss = type == MapPointType::Boss;
    if (textInfo) {
        // Shown numbers start at 1: index 4 reads 5. The number is hidden on boss points and on
        // locked ones.
        textInfo->SetText(std::to_string(index + 1));
        textInfo->sceneObject->SetActive(!isBoss && counter >= index);
    }
    // A boss point shows one of these two roots in place of a number. The switch comes when the
    // count reaches its index, not when it passes it.
    if (bossCompletedTextRoot) bossCompletedTextRoot->SetActive(isBoss && counter >= index);
    if (bossActiveTextRoot) bossActiveTextRoot->SetActive(isBoss && counter < index);
}

void BoltreachMapPoint::SetTextColor(bool isDisabled, bool isImmediately) {
    if (!textInfo) return;
    const ColorAnimation& animation = Settings().materialTextAnimation;
    const Color target = isDisabled ? animation.endValue : animation.beginValue;
    // Done for an immediate change too, or a running tween would overwrite the new colour. The key
    // is the text, not the point, so a colour change and a bounce do not cancel each other.
    Tweens::Kill(textInfo.Get());
    if (isImmediately) return textInfo->SetColor(target);
    // Starts from the opposite colour. The last argument of Play is true on the way to the active
    // colour, so one record serves both directions.
    textInfo->SetColor(isDisabled ? animation.beginValue : animation.endValue);
    animation.Play({textInfo.Get(), [text = textInfo](Color color) { text->SetColor(color); }}, textInfo.Get(), nullptr,
                   !isDisabled);
}

void BoltreachMapPoint::PlayIdleFx() {
    const std::string key = Settings().FindMapPointFxKey(type);
    if (key.empty() || !idleFxRoot) return;
    // An effect from an earlier call goes back first, since its handle is about to be overwritten.
    idleEffectHandler.ReturnToPool();
    idleEffectHandler = EffectManager::Instance()->CreateSystem(key, true, {}, {}, idleFxRoot, TransformMode::Local);
    if (EffectHandler* effect = idleEffectHandler) {
        effect->transform->SetLocalScale(Vector3{1.0f});
        effect->Play();
    }
}

void BoltreachMapPoint::PlayActiveIdleFx() {
    const std::string key = Settings().FindMapPointActiveFxKey(type);
    if (key.empty() || !idleFxRoot) return;
    idleActiveEffectHandler.ReturnToPool();
    idleActiveEffectHandler =
        EffectManager::Instance()->CreateSystem(key, true, {}, {}, idleFxRoot, TransformMode::Local);
    if (EffectHandler* effect = idleActiveEffectHandler) {
        effect->transform->SetLocalScale(Vector3{1.0f});
        effect->Play();
    }
}

void BoltreachMapPoint::PlayCompletedAnimation() {
    // Completes rather than kills, so a bounce still under way ends at its final scale and not
    // halfway.
    Tweens::Complete(this);
    const Ref<Sprite> active = Settings().FindMapPointActiveIcon(type);
    const Ref<Sprite> passed = Settings().FindMapPointDisableIcon(type);
    if (LoadTextures(active.Get(), passed.Get())) icon->TextureComponent()->BlendToSecond();
    StopActiveIdleFx();
    SetTextColor(true, false);
}

void BoltreachMapPoint::PlayUnlockedAnimation() {
    Tweens::Complete(this);
    const Ref<Sprite> locked = Settings().FindMapPointLockedIcon(type);
    const Ref<Sprite> active = Settings().FindMapPointActiveIcon(type);
    const bool isLoaded = LoadTextures(locked.Get(), active.Get());
    // Blank until OnBounced calls SetupText, so the number appears once the bounce has played.
    if (textInfo) textInfo->SetText("");
    SetTextColor(false, true);
    if (isLoaded) icon->TextureComponent()->BlendToSecond();
    StopActiveIdleFx();
    Scheduler::Instance()->CallMethodWithDelay(this, &BoltreachMapPoint::Bounce, Settings().playUnlockedAnimationDelay);
}

void BoltreachMapPoint::Bounce() {
    // Puts back the delay that OnBounced sets to zero for the way back; without this a second
    // bounce would lose its delay.
    activePointBounceAnimation.SetupDelay(Settings().activePointBounceAnimation.delay);
    activePointBounceAnimation.Play({this, [this](Vector3 scale) { transform->SetLocalScale(scale); }}, this,
                                    {this, &BoltreachMapPoint::OnBounced});
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::LIVEOPS_MAP_UNLOCK);
}

void BoltreachMapPoint::OnBounced() {
    SetupText();
    const std::string unlockKey = Settings().FindUnlockFxKey(type);
    if (!unlockKey.empty() && idleFxRoot) {
        // Played in world space without a parent, so it stays where it started even if the map
        // moves.
        if (const Ref<EffectHandler> effect = EffectManager::Instance()->PlaySystemOnce(
                unlockKey, idleFxRoot->Position(), idleFxRoot->Rotation(), nullptr, TransformMode::World,
                MonitorEffectType::LevelUnload)) {
            effect->transform->SetLocalScale(Settings().FindUnlockFxKeyScale(type));
        }
    }
    PlayActiveIdleFx();
    // Plays the same record in reverse with no wait. It passes no callback: with OnBounced here
    // the bounce would never end.
    activePointBounceAnimation.SetupDelay(0.0f);
    activePointBounceAnimation.Play({this, [this](Vector3 scale) { transform->SetLocalScale(scale); }}, this, nullptr,
                                    true);
}

}  // namespace Inkvale
