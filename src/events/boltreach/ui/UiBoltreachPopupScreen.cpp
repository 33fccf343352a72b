/*
 * Shows the event's popup with a skinned character that fires a projectile bouncing around the
 * canvas. Show sets the controller before the base class's Show, and RefreshVisual dresses the
 * character and attaches effects to its animation events. The shot event leads to PerformNoriShot,
 * which works out the whole path at once and schedules one animation per segment. Those calls and
 * animations share noriShotGuid, so a new shot or Deinitialize can cancel them together.
 */
#include "events/boltreach/ui/UiBoltreachPopupScreen.h"

#include <cmath>
#include <limits>

#include "core/animation/AnimationActionHandler.h"
#include "core/keys/AudioKeys.h"
#include "core/services/GameServices.h"
#include "core/skeleton/SkeletonUtility.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "events/EventLookups.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "events/boltreach/BoltreachVisualSettings.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/players/AnimationEffectPlayerHandler.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/sound/SoundManager.h"
#include "shooting/skins/ShooterSkinComponent.h"

namespace Inkvale {

void UiBoltreachPopupScreen::Fields(FieldVisitor& visit) {
    UiLiveOpsPreviewScreen::Fields(visit);
    visit("idleEffect", idleEffect);
    visit("shooterSkinAnimation", shooterSkinAnimation);
}

// Looks the controller up instead of returning the field, so it also answers before Show has set
// it.
Inkvale::LiveOpsProposeController* UiBoltreachPopupScreen::GetController() const {
    return EventLookups::Boltreach(*GameServices::Instance()->ProposalService());
}

void UiBoltreachPopupScreen::OnShouldShowLiveOpsScreen() {
    Ui::UiScreenManager::Instance()->ShowScreen(ScreenType::BoltreachMap);
}

void UiBoltreachPopupScreen::Show() {
    // Must be set before the shot event is subscribed, because each shot files its work under this
    // key.
    noriShotGuid = Guid::NewGuid();
    controller = EventLookups::Boltreach(*GameServices::Instance()->ProposalService());
    UiLiveOpsPreviewScreen::Show();
    const BoltreachVisualSettings& settings = controller->VisualSettings();
    if (shooterSkinAnimation) {
        animationActionHandler = Make<AnimationActionHandler>(shooterSkinAnimation.Get(), settings.noriShotEvent);
        animationActionHandler->Initialize();
        animationActionHandler->OnEventHappened.Add(this, &UiBoltreachPopupScreen::PerformNoriShot);
    }
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::LIVEOPS_POPUP_APPEAR);
}

void UiBoltreachPopupScreen::RefreshVisual() {
    UiLiveOpsPreviewScreen::RefreshVisual();
    // Lets a refresh work even when it comes before Show.
    if (!controller) controller = EventLookups::Boltreach(*GameServices::Instance()->ProposalService());
    const BoltreachVisualSettings& settings = controller->VisualSettings();
    const GameMode mode = controller->LiveOpsGameMode();
    const BoltreachVisualSettings::SkinAnimationData skin = settings.FindGameModeSkinAnimationData(mode);

    // The old effect is stopped before the key changes, and the new one is created from the new
    // key.
    idleEffect.StopEffect();
    idleEffect.SetFxKey(settings.FindPopupIdleFxKey(mode));
    idleEffect.CreateAndPlayEffect();

    if (!shooterSkinAnimation) return;
    shooterSkinAnimation->skeletonData = skin.asset;
    shooterSkinAnimation->initialSkinName = "";
    // The asset and skin name are written first, so that this forced rebuild uses them. The outfit
    // and animations must follow it, as they apply to the rebuilt skeleton.
    shooterSkinAnimation->Initialize(true);
    if (shooterSkinAnimation->IsValid()) {
        ShooterSkinComponent::WearOutfit(skin.skinType, shooterSkinAnimation.Get(), ShooterColorType::Default);
        SkeletonUtility::SafeSetAnimation(shooterSkinAnimation.Get(), skin.startAnimation, 0, false);
        // Queued behind the start animation on the same track, so the loop takes over when the
        // start has played once.
        SkeletonUtility::SafeAddAnimation(shooterSkinAnimation.Get(), skin.loopAnimation, 0, true);
    }

    // A refresh may come more than once; without this the handlers of the earlier mode would play
    // along with the new ones.
    ClearEffectHandlers();
    for (const BoltreachVisualSettings::EventFxData& data : settings.FindPopupEventFxData(mode)) {
        auto handler =
            Make<AnimationEffectPlayerHandler>(shooterSkinAnimation.Get(), data.animEvent, data.bone, data.fxKey);
        // Attachment and stop event are set before the loop below initializes the handlers.
        handler->SetAttachToRoot(data.shouldAttachToRoot);
        handler->SetStopFxEvent(data.animStopEvent);
        animationEffectPlayerHandlers.push_back(std::move(handler));
    }
    for (const auto& handler : animationEffectPlayerHandlers) handler->Initialize();
}

void UiBoltreachPopupScreen::ClearEffectHandlers() {
    for (const auto& handler : animationEffectPlayerHandlers) handler->Deinitialize();
    animationEffectPlayerHandlers.clear();
}

// Finds where a ray from `from` leaves `bounds`, as the nearest hit on its four side lines. With x
// from -100 to 100, y from -200 to 200 and a ray from (0, 0) along (1, 1), the right side is hit
// at about (100, 100), before the top. Gives nothing for a zero direction or a ray that misses.
std::optional<Vector2> UiBoltreachPopupScreen::ExitPoint(const Rect& bounds, Vector2 from, Vector2 direction) {
    if (glm::length(direction) <= 0.0f) return std::nullopt;
    const Vector2 d = Normalized(direction);
    // The ray starts a little along its way, so that a point on the border leaves by the next side.
    const Vector2 origin = from + d * 0.05f;
    float nearest = std::numeric_limits<float>::infinity();
    const auto consider = [&](float t) {
        // Hits behind the start, and those no nearer than the best so far, are dropped.
        if (t <= 0.0f || t >= nearest) return;
        const Vector2 hit = origin + d * t;
        constexpr float slack = 1e-3f;
        // A side's line runs on past the rectangle, so the hit must also lie within the bounds;
        // the slack absorbs float rounding on the border.
        if (hit.x >= bounds.x - slack && hit.x <= bounds.XMax() + slack && hit.y >= bounds.y - slack &&
            hit.y <= bounds.YMax() + slack) {
            nearest = t;
        }
    };
    // A ray parallel to a pair of sides never meets them, and the division would be by zero.
    if (d.x != 0.0f) {
        consider((bounds.x - origin.x) / d.x);
        consider((bounds.XMax() - origin.x) / d.x);
    }
    if (d.y != 0.0f) {
        consider((bounds.y - origin.y) / d.y);
        consider((bounds.YMax() - origin.y) / d.y);
    }
    if (!std::isfinite(nearest)) return std::nullopt;
    return origin + d * nearest;
}

void UiBoltreachPopupScreen::PerformNoriShot() {
    // Cancels what is left of the previous shot first, so that its delayed segments can't move the
    // new projectile.
    Tweens::Kill(noriShotGuid);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(noriShotGuid);
    if (!shooterSkinAnimation || !mainCanvas) return;
    const BoltreachVisualSettings& settings = controller->VisualSettings();
    RectTransform& canvas = mainCanvas->GetRectTransform();
    const Vector3 start = SkeletonUtility::BoneToWorldPosition(settings.noriShotBone, shooterSkinAnimation.Get());

    DestroyNoriProjectile();
    if (!settings.noriProjectileTemplate) return;
    const Ref<SceneObject> projectile = Instantiate(settings.noriProjectileTemplate.Get(), &canvas);
    noriProjectileRectTransform = &RectTransform::Of(*projectile->transform);
    noriProjectileRectTransform->SetLocalScale(Vector3{1.0f});
    noriProjectileRectTransform->SetPosition(start);

    const Rect bounds = canvas.GetRect();
    // The projectile is a child of the canvas, so after its world position is set its local one is
    // in the same space as `bounds`.
    Vector2 p = noriProjectileRectTransform->LocalPosition();
    float delay = 0.0f;
    const std::vector<Vector2>& directions = settings.noriProjectileShotDirections;
    // A speed of zero or less becomes 1, which keeps the duration below finite.
    const float speed = settings.noriProjectileSpeed > 0.0f ? settings.noriProjectileSpeed : 1.0f;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const Vector2 direction = directions[i];
        // If the ray finds no border, the segment goes to the canvas's local origin and the path
        // carries on from there.
        Vector2 end{0.0f, 0.0f};
        if (const std::optional<Vector2> hit = ExitPoint(bounds, p, direction)) {
            end = *hit;
        } else {
            CustomDebug::Log("No intersection found!");
        }
        VectorAnimation segment = settings.noriProjectileShotAnimation;
        segment.SetupBeginValue({p, 0.0f});
        segment.SetupEndValue({end, 0.0f});
        // Distance over speed keeps the pace even: at a speed of 1000, 500 units take 0.5 and 250
        // units take 0.25.
        segment.SetupDuration(glm::distance(p, end) / speed);
        const bool isLast = i + 1 == directions.size();
        const Vector3 worldEnd = canvas.TransformPoint(Vector3{end, 0.0f});
        const Guid shot = noriShotGuid;
        Scheduler::Instance()->CallMethodWithDelay(
            noriShotGuid,
            {this,
             [this, segment, direction, isLast, worldEnd, shot] {
                 // The projectile may have been destroyed while this call was waiting.
                 if (!noriProjectileRectTransform) return;
                 // Turns the direction into an angle about Z, with rotation 0 along +x: (1, 0)
                 // gives -90 + 90 = 0 and (0, 1) gives 0 + 90 = 90.
                 const float degrees = std::atan2(-direction.x, direction.y) * 180.0f / 3.14159265f + 90.0f;
                 noriProjectileRectTransform->SetLocalRotation(RotationAboutZ(degrees));
                 segment.Play({this,
                               [this](Vector3 position) {
                                   if (noriProjectileRectTransform)
                                       noriProjectileRectTransform->SetLocalPosition(Vector2{position.x, position.y});
                               }},
                              shot, {this, [this, isLast, worldEnd] {
                                         // Only the last segment removes the projectile, but every
                                         // one plays the hit effect. The effect uses the end point
                                         // worked out beforehand, so it doesn't need the
                                         // projectile.
                                         if (isLast) DestroyNoriProjectile();
                                         EffectManager::Instance()->PlaySystemOnce(
                                             "FxWeaponStickCollisionGui", worldEnd, {}, mainCanvas->transform,
                                             TransformMode::World, MonitorEffectType::LevelUnload);
                                     }});
             }},
            delay);
        // Segments are all scheduled now, each delayed by the times of those before it: after two
        // of 0.5 and 0.25 the third starts at 0.75. The next ray starts where this one ended.
        delay += segment.Time();
        p = end;
    }
}

void UiBoltreachPopupScreen::DestroyNoriProjectile() {
    if (noriProjectileRectTransform) Destroy(noriProjectileRectTransform->sceneObject);
    // Clearing the reference lets the pending callbacks see that the projectile is gone, and makes
    // a repeated call do nothing.
    noriProjectileRectTransform = nullptr;
}

void UiBoltreachPopupScreen::Deinitialize() {
    if (animationActionHandler) {
        // Unsubscribed before the rest is torn down, so that no late animation event starts a new
        // shot.
        animationActionHandler->OnEventHappened.Remove(this, &UiBoltreachPopupScreen::PerformNoriShot);
        animationActionHandler->Deinitialize();
        animationActionHandler = nullptr;
    }
    DestroyNoriProjectile();
    idleEffect.StopEffect();
    ClearEffectHandlers();
    Tweens::Kill(noriShotGuid);
    // At teardown the scheduler may already be gone, so it is asked for only if it exists.
    if (IScheduler* scheduler = Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(noriShotGuid);
    UiLiveOpsPreviewScreen::Deinitialize();
}

}  // namespace Inkvale
