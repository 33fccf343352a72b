/*
 * Declares the badge as a plain Object that its owner holds by value, and so must initialize and
 * deinitialize itself.
 */
#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "core/timers/LoopedInvokeTimer.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class BoltreachProposeController;
class FieldVisitor;
class Image;
class RectTransform;
class SceneObject;
class UiText;

/// The map's badge of the event: its time left and the reward that waits at the end of the map.
class UiBoltreachMapPropose final : public Object, public IInitializable, public IDeinitializable {
public:
    // Local scale of the picture for a reward that isn't currency.
    static constexpr float ScaleIconSkinsMultiplier = 0.85f;

    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    // Call it after Initialize, which sets the controller it reads.
    void RefreshVisual();
    void RefreshTimeLeft();
    void RefreshRootSceneObject();
    bool AllowWorkWithLiveOps() const;

private:
    void Controller_OnStarted();

    Ref<RectTransform> rootRectTransform;
    Ref<SceneObject> rootRectTransformActive;
    // On whenever the event isn't active, the opposite of rootRectTransformActive.
    Ref<SceneObject> rootRectTransformReload;
    Ref<UiText> timerText;
    Ref<Image> modeImage;
    Ref<UiText> rewardText;

    Ref<BoltreachProposeController> controller;
    // Created by the first Initialize and reused by later ones.
    std::unique_ptr<LoopedInvokeTimer> timeLeftRefreshTimer;
};

}  // namespace Inkvale
