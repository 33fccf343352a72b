/*
 * Declares the cycle of showing and hiding that charge offers share, with an event at each end. A
 * derived class steers it through the virtual methods: whether it may show, how it shows, and
 * whether a timer takes it away.
 */
#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/data/AdActionResultType.h"

namespace Inkvale {

class Animator;
class BaseRewardedVideoButton;

/// A bubble that offers to charge the current pet for a video, and goes away by itself.
class BasePetChargeButton : public Component, public IInitializable, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    virtual bool AllowShow() const;
    bool IsShowing() const { return isShowing; }
    virtual void Show();
    void Hide();

    Event<> OnShowButton;
    Event<> OnHideButton;

protected:
    // Asked when the timer would be set, not when it runs out.
    virtual bool HidesByItself() const { return true; }
    // Drops every call scheduled on this object, not just the hide.
    void CancelHide();

    Ref<BaseRewardedVideoButton> rewardedVideoButton;

private:
    void HideAfter(float seconds);
    void Video_OnVideoShowEnded(AdActionResultType result);

    Ref<Animator> mainAnimator;
    bool isShowing = false;
};

}  // namespace Inkvale
