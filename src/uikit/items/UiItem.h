#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {
class Animator;
class Camera;
class Canvas;
class CanvasGroup;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class IScreenSettings;
class IScreenStateEvents;
class IUiManager;
class UiItemHideStateMachineBehaviour;
class UiItemShowStateMachineBehaviour;
class UiItemTransition;

/// What screens and popups share: one way to appear and one to disappear, each with a start and an end. They are driven
/// by the animator's state behaviours, or else by a transition on the same object, or else they happen at once.
class UiItem : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    /// The manager has set the sorting by now. `settings` may be null. A flow's record is an `Object` that its state
    /// keeps alive while the item shows, so an item that calls it back later keeps a `Share` of it; another caller's
    /// record may be good only during the call, and an item that keeps nothing of it takes any.
    virtual void Initialize(const IScreenSettings* settings, IScreenStateEvents* stateEvents);

    /// Each replaces the pair of callbacks that is still pending.
    void Show(Callback<> showCallback, Callback<> shownCallback);
    void Hide(Callback<> hideCallback, Callback<> hiddenCallback);
    /// From a show's start to its end.
    bool IsShowing() const { return isShowing; }
    /// Brings a running hide to its end now, with all its callbacks.
    void FinishHide();
    /// Each runs once, at the end of the next show or hide.
    void AddShownCallback(Callback<> callback) { shownCallbacks.push_back(std::move(callback)); }
    void AddHiddenCallback(Callback<> callback) { hidenCallbacks.push_back(std::move(callback)); }

    Ref<Inkvale::CanvasGroup> CanvasGroup() const;
    int SortingOrder() const;
    void SetSortingOrder(int order);
    const std::string& SortingLayerName() const;
    /// An empty name keeps the layer.
    void SetSortingLayerName(std::string_view name);
    bool IsInteractable() const;
    void SetInteractable(bool value);
    Camera* UiCamera() const;
    void SetUiCamera(Camera* camera);

    /// Each may be null.
    Ref<UiItemShowStateMachineBehaviour> ShowBehaviour() const;
    Ref<UiItemHideStateMachineBehaviour> HideBehaviour() const;
    Ref<UiItemTransition> Transition() const;
    static Ref<IUiManager> UiManager();

protected:
    /// An override of any of these calls the one here.
    void Awake() override;
    void OnDisable() override;
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnShown();
    virtual void OnHidden();

    Ref<Canvas> canvas;
    Ref<Animator> animator;

private:
    void HandleShowStart();
    void HandleShowEnd();
    void HandleHideStart();
    void HandleHideEnd();

    Callback<> showFinishCallback;
    Callback<> shownFinishCallback;
    Callback<> hideFinishCallback;
    Callback<> hiddenFinishCallback;
    std::vector<Callback<>> shownCallbacks;
    std::vector<Callback<>> hidenCallbacks;
    Ref<IScreenStateEvents> screenStateEvents;
    bool isHiding = false;
    bool isShowing = false;
};

}  // namespace Inkvale::UiKit
