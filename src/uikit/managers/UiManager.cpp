/*
 * Routes show and hide requests to the screen or popup manager by type string, and fade requests
 * to a view chosen by index. Awake publishes the instance and hands the camera to both managers,
 * which has to happen before an item is made, because items read the camera through Instance when
 * they wake.
 */
#include "uikit/managers/UiManager.h"

#include "engine/base/ClassWide.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/contracts/ISoundManager.h"
#include "foundation/services/Services.h"
#include "uikit/managers/UiPopupManager.h"
#include "uikit/managers/UiScreenManager.h"
#include "uikit/transitions/AbstractTransitionView.h"

namespace Inkvale::UiKit {

namespace {

struct State {
    Ref<UiManager> instance;
};

}  // namespace

Ref<UiManager> UiManager::Instance() {
    return ClassWide<State>().instance;
}

void UiManager::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("uiCamera", uiCamera);
    visit("screenManager", screenManager);
    visit("popupManager", popupManager);
    visit("transitions", transitions);
}

InitQueueServiceAttribute UiManager::InitQueueService() {
    return {
        23, ServiceType::Of<IUiManager>(), {ServiceType::Of<IAdvertisingManager>(), ServiceType::Of<ISoundManager>()}};
}

IAdvertisingManager* UiManager::AdvertisingManager() const {
    return Services::AdvertisingManager();
}

Ref<ISoundManager> UiManager::SoundManager() const {
    return Services::SoundManager();
}

// A type that neither manager knows ends up with the popups, where the template lookup logs a
// warning and nothing is shown.
void UiManager::Show(std::string_view type, const IScreenSettings* settings, IScreenStateEvents* stateEvents) {
    if (screenManager->ContainsItem(type)) {
        screenManager->Show(type, settings, stateEvents);
    } else {
        popupManager->Show(type, settings, stateEvents);
    }
}

void UiManager::Hide(std::string_view type, Callback<> hideCallback, Callback<> hiddenCallback) {
    if (screenManager->ContainsItem(type)) {
        screenManager->Hide(type, hideCallback, hiddenCallback);
    } else {
        popupManager->Hide(type, hideCallback, hiddenCallback);
    }
}

void UiManager::FadeIn(Callback<> callback, int viewIndex) {
    // An index outside the list, a negative one included, makes at throw std::out_of_range.
    transitions.at(viewIndex)->FadeIn(callback);
}

void UiManager::FadeOut(Callback<> callback, int viewIndex) {
    transitions.at(viewIndex)->FadeOut(callback);
}

void UiManager::FadeInOut(Callback<> inCallback, Callback<> outCallback, int viewIndex) {
    // Appended, so the caller's inCallback runs first, while the view is still faded in, and the
    // fade-out of the same view follows. With viewIndex 1, view 1 fades in, inCallback runs, then
    // view 1 fades out and outCallback is handed to it.
    inCallback += {this, [this, outCallback, viewIndex] { FadeOut(outCallback, viewIndex); }};
    FadeIn(inCallback, viewIndex);
}

bool UiManager::IsFadedIn(int viewIndex) const {
    return transitions.at(viewIndex)->IsFadedIn();
}

void UiManager::Awake() {
    ClassWide<State>().instance = this;
    screenManager->Initialize(uiCamera);
    popupManager->Initialize(uiCamera);
}

}  // namespace Inkvale::UiKit
