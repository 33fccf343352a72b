#pragma once

#include <memory>
#include <vector>

#include "engine/base/Guid.h"
#include "presentation/effects/players/IdleEffect.h"
#include "ui/liveops/UiLiveOpsPreviewScreen.h"

namespace Inkvale {

class AnimationActionHandler;
class AnimationEffectPlayerHandler;
class BoltreachProposeController;
class RectTransform;
class SkeletonGraphic;

/// The preview of a spin-off period, dressed for its mode: the mode's outfit acts out its clip, and at each shot of
/// it a projectile bounces from edge to edge of the screen. Its way in leads to the map.
class UiBoltreachPopupScreen final : public UiLiveOpsPreviewScreen {
public:
    using UiLiveOpsPreviewScreen::Show;

    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::BoltreachPreview; }
    void Show() override;
    void Deinitialize() override;

    /// From the shot bone, along each direction in turn to the edge of the canvas.
    void PerformNoriShot();
    void DestroyNoriProjectile();

    /// Null between shots.
    RectTransform* NoriProjectile() const { return noriProjectileRectTransform.Get(); }
    const Guid& NoriShotGuid() const { return noriShotGuid; }

    /// Where a ray from `from` along `direction` leaves the rectangle, if it does.
    static std::optional<Vector2> ExitPoint(const Rect& bounds, Vector2 from, Vector2 direction);

protected:
    void RefreshVisual() override;
    Inkvale::LiveOpsProposeController* GetController() const override;
    void OnShouldShowLiveOpsScreen() override;

private:
    void ClearEffectHandlers();

    IdleEffect idleEffect;
    Ref<SkeletonGraphic> shooterSkinAnimation;

    std::vector<std::shared_ptr<AnimationEffectPlayerHandler>> animationEffectPlayerHandlers;
    std::shared_ptr<AnimationActionHandler> animationActionHandler;
    Ref<RectTransform> noriProjectileRectTransform;
    Ref<BoltreachProposeController> controller;
    Guid noriShotGuid;
};

}  // namespace Inkvale
