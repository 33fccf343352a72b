#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/ui/UiBehaviour.h"
#include "presentation/views/IView.h"

namespace Inkvale {

class Animator;
class AnimatorView;
class HideState;
class IphoneXOffset;
class ShowState;

/// The function may also take no argument: `{this, &Loader::Screen_OnHidden}`.
using ViewCallback = Callback<AnimatorView*>;

/// Each runs at most once. The two begin callbacks run when the animator enters the state, at its next update.
struct ViewCallbacks {
    ViewCallback onShowEnd;
    ViewCallback onHideEnd;
    ViewCallback onShowBegin;
    ViewCallback onHideBegin;
};

/// A canvas that its animator shows and hides. UI input is off while either runs: a show ends on the clip event
/// "ShowState_OnShowEnd", a hide when the animator leaves the state that has the `HideState`.
///
/// A subclass that overrides `Show`, `Hide` or `HideImmediately` needs a `using` to keep the forms with callbacks.
class AnimatorView : public UiBehaviour, public IDeinitializable, public IView, public IClipEventReceiver {
public:
    /// After any view has finished hiding.
    static inline Event<> OnHided;

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void ClipMethods(ClipCall& call) override;

    /// Leaves the view inactive, ready to be shown.
    virtual void Initialize(ViewCallbacks newCallbacks);
    void Deinitialize() override { UnsubscribeEvents(); }

    virtual void Show();
    virtual void Hide();
    /// From any state, without animation. A show that it cuts short keeps its end callback for the next one.
    virtual void HideImmediately();
    /// These add their callbacks after those already stored.
    void Show(const ViewCallback& onShowEnd, const ViewCallback& onShowBegin = nullptr);
    void Hide(const ViewCallback& onHideEnd, const ViewCallback& onHideBegin = nullptr);
    void HideImmediately(const ViewCallback& onHideEnd);
    void AddShowBeginCallback(const ViewCallback& callback) { callbacks.onShowBegin += callback; }
    void AddOnHiddenCallback(const ViewCallback& callback) { callbacks.onHideEnd += callback; }

    /// From the end of its show to the start of its hide.
    bool IsShown() const { return isShown; }

    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int value) override { sortingOrder = value; }
    float ZPosition() const override { return zPosition; }
    void SetZPosition(float value) override { zPosition = value; }

    void FillIphoneXOffset();

    Event<AnimatorView*> OnHideEnd;
    Event<AnimatorView*> OnHideBegin;
    Event<AnimatorView*> OnShowBegin;
    Event<AnimatorView*> OnShowEnd;

protected:
    /// Triggers of the animator.
    virtual std::string_view ShowKey() const = 0;
    virtual std::string_view HideKey() const = 0;
    /// States of the animator, or empty. The hide starts from the first.
    virtual std::string_view IdleBeforeHideKey() const { return {}; }
    virtual std::string_view IdleAfterShowKey() const { return {}; }
    virtual void InitPosition() = 0;

    void OnDestroy() override;
    void UnsubscribeEvents();

    std::vector<Ref<IphoneXOffset>> monobrowOffsets;
    Ref<Animator> mainAnimator;

private:
    void SubscribeEvents();
    void ShowState_OnShowBegin() { callbacks.onShowBegin.Take()(this); }
    void ShowState_OnShowEnd();
    void HideState_OnHideBegin() { callbacks.onHideBegin.Take()(this); }
    void HideAtOnce();
    void FinishHide();

    std::vector<Ref<ShowState>> showStates;
    std::vector<Ref<HideState>> hideStates;
    ViewCallbacks callbacks;
    int sortingOrder = 0;
    float zPosition = 0.0f;
    bool isShown = false;
    unsigned hidesAtOnce = 0;
};

}  // namespace Inkvale
