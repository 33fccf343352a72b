/*
 * Declares the kit's entry point, a scene behaviour that is also the IUiManager service; callers
 * reach it through the service or through Instance, and it passes their requests on to the
 * managers and views it refers to.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/services/InitQueueServiceAttribute.h"
#include "uikit/managers/IUiManager.h"

namespace Inkvale {
class ISoundManager;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class AbstractTransitionView;

/// Owns the kit's camera, its two managers and its fade views. The start-up queue makes it from a template.
class UiManager final : public Behaviour, public IUiManager {
public:
    /// The last that woke.
    static Ref<UiManager> Instance();
    static InitQueueServiceAttribute InitQueueService();

    void Fields(FieldVisitor& visit) override;

    IAdvertisingManager* AdvertisingManager() const override;
    UiScreenManager* ScreenManager() const override { return screenManager; }
    UiPopupManager* PopupManager() const override { return popupManager; }
    Camera* UiCamera() const override { return uiCamera; }

    Ref<ISoundManager> SoundManager() const;

    // The default arguments are declared in IUiManager alone and follow the static type, so a call
    // through a UiManager has to pass every argument.
    void Show(std::string_view type, const IScreenSettings* settings, IScreenStateEvents* stateEvents) override;
    void Hide(std::string_view type, Callback<> hideCallback, Callback<> hiddenCallback) override;
    void FadeIn(Callback<> callback, int viewIndex) override;
    void FadeOut(Callback<> callback, int viewIndex) override;
    void FadeInOut(Callback<> inCallback, Callback<> outCallback, int viewIndex) override;
    bool IsFadedIn(int viewIndex) const override;

private:
    void Awake() override;

    // Handed to both managers in Awake, so it has to be filled in by then.
    Ref<Camera> uiCamera;
    Ref<UiScreenManager> screenManager;
    Ref<UiPopupManager> popupManager;
    // The position in this list is the viewIndex of the fade methods, so reordering it changes
    // which view a caller gets.
    std::vector<Ref<AbstractTransitionView>> transitions;
};

}  // namespace Inkvale::UiKit
