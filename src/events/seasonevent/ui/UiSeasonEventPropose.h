#pragma once

#include <memory>

#include "gameflow/proposal/widgets/UiLiveOpsPropose.h"
#include "ui/menu/announcer/IProposeAnnouncerOwner.h"

namespace Inkvale {

class AnimationEventsListener;
class Animator;
class Image;
class LiveOpsEventController;
class SeasonEventProposeController;
class SkeletonGraphic;
class SkeletonGraphicEffect;
class Transform;
class UiProposeAnnouncer;
class UiSeasonEventBar;

/// The season event's entry in the menu. Its first press after a start opens the preview, later ones the track.
/// Points earned since the menu last showed fly into it.
class UiSeasonEventBasePropose : public UiLiveOpsPropose, public IProposeAnnouncerOwner {
public:
    static constexpr std::string_view PlayRootBounceId = "PlayRootBounceId";

    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    /// When the menu has shown.
    void InitializeAnnouncer() override;
    void ShowAnnouncer();

protected:
    Inkvale::LiveOpsProposeController* LiveOpsProposeController() const override;
    std::shared_ptr<IWidgetInnerEvent> MakeInnerEvent() const override;
    /// Its happy hours.
    Inkvale::LiveOpsEventController* LiveOpsEventController() const;
    bool ShouldDestroyTutorialCanvasAfterClick() const override;
    void OnClickOpenButton(bool isForcePropose) override;

    SeasonEventProposeController* Controller() const { return controller.Get(); }

private:
    void Announcer_OnAnimationFinished();

    Ref<UiProposeAnnouncer> proposeAnnouncer;
    Ref<Transform> proposeAnnouncerStartRoot;
    Ref<Transform> proposeAnnouncerFinishRoot;
    Ref<Animator> rootBounceAnimator;
    Ref<AnimationEventsListener> rootBounceEventsListener;
    Ref<SeasonEventProposeController> controller;
};

/// The large entry: the prize, and the points bar.
class UiSeasonEventBigPropose final : public UiSeasonEventBasePropose {
public:
    UiSeasonEventBigPropose();
    ~UiSeasonEventBigPropose() override;
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

protected:
    void OnShouldRefreshVisual() override;

private:
    Ref<SceneObject> petRewardRoot;
    Ref<SkeletonGraphic> petSkeletonGraphic;
    Ref<SceneObject> commonRewardRoot;
    Ref<Image> commonRewardImage;
    Ref<UiSeasonEventBar> progressBar;
    std::unique_ptr<SkeletonGraphicEffect> petIdleEffect;
};

/// The small entry, only while the event runs: the prize's icon.
class UiSeasonEventSmallPropose final : public UiSeasonEventBasePropose {
public:
    void Fields(FieldVisitor& visit) override;
    bool ShouldShowProposalRoot() const override;

protected:
    void OnShouldRefreshVisual() override;

private:
    Ref<Image> rewardImage;
};

}  // namespace Inkvale
