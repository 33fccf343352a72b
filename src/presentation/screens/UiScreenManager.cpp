/*
 * Opens screens from templates by type and keeps the open ones in a list, oldest first. Showing
 * creates the object, lists it, initialises it with the callbacks and then starts the show; a
 * handler added to the hide callbacks takes it off the list and destroys it. Lookup, hiding and
 * the touch check all work from that list.
 */
#include "presentation/screens/UiScreenManager.h"

#include "core/content/Content.h"
#include "core/content/ContentStorage.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "presentation/screens/OkayScreen.h"
#include "presentation/screens/dialogs/DialogPopupSettings.h"
#include "presentation/views/ViewManager.h"

namespace Inkvale::Ui {

namespace {

// A popup type without texts leaves the popup as its template has it.
void FillPopup(OkayScreen& popup, OkPopupType type) {
    const auto* texts = IngameData::Settings().dialogPopupSettings->GetSettings(type);
    if (texts == nullptr) return;
    popup.ChangeText(Localization::Translate(texts->contentText));
    popup.ChangeHeader(Localization::Translate(texts->headerText));
}

}  // namespace

bool UiScreenManager::IsTouchable() {
    const ILevelEnvironment* environment = GameServices::Instance()->LevelEnvironment();
    const Ref<UiScreenManager> manager = InstanceIfExist();
    // Touches are let through when there is no level context, in the editor, or when no screen
    // manager exists.
    if (!environment || !environment->Context() || environment->Context()->isEditor || !manager) return true;

    // The tutorial finger may be open along with the level, another screen may not: with Ingame
    // and one popup open the count is 2 against 1 allowed, so the answer is no.
    const std::size_t allowed = manager->IsScreenActive(ScreenType::TutorialFinger) ? 2 : 1;
    return manager->IsScreenActive(ScreenType::Ingame) && manager->activeScreens.size() == allowed;
}

Ref<AnimatorScreen> UiScreenManager::ShowScreen(ScreenType type, ViewCallback onShowed, ViewCallback onHided,
                                                ViewCallback onShowBegin, ViewCallback onHideBegin,
                                                bool isForceHideIfExist) {
    if (AnimatorScreen* open = FindScreen(type)) {
        if (!isForceHideIfExist) {
            CustomDebug::LogFormat("Trying to show already active screen with type {0}", type);
            return nullptr;
        }
        open->HideImmediately();
    }

    const SceneObject* original = Content::Storage()->TemplateByType(type);
    if (original == nullptr) {
        CustomDebug::LogFormat("The screen template of type {0} is missing", type);
        return nullptr;
    }
    const Ref<AnimatorScreen> screen = Instantiate(original)->GetComponent<AnimatorScreen>();
    screen->sceneObject->SetActive(false);
    // Listed before it is initialised and shown, so that callbacks run by those steps can already
    // find it.
    activeScreens.push_back(screen);

    onHided += {this, &UiScreenManager::Screen_OnHidden};
    screen->Initialize({std::move(onShowed), std::move(onHided), std::move(onShowBegin), std::move(onHideBegin)});
    ViewManager::Instance()->AddViewInfo(screen);
    screen->Show();
    return screen;
}

Ref<AnimatorScreen> UiScreenManager::ShowPopup(OkPopupType popupType, ViewCallback onShowed, ViewCallback onHided,
                                               bool isForceHideIfExist, ViewCallback onShowBegin,
                                               ViewCallback onHideBegin) {
    // The texts are filled in when the show begins, because the popup exists only once
    // `ShowScreen` has created it. The cast throws if the view is not an `OkayScreen`.
    onShowBegin += [popupType](AnimatorView* view) { FillPopup(dynamic_cast<OkayScreen&>(*view), popupType); };
    return ShowScreen(ScreenType::OkayScreen, std::move(onShowed), std::move(onHided), std::move(onShowBegin),
                      std::move(onHideBegin), isForceHideIfExist);
}

// Does nothing, and doesn't pass the callback on, when no such screen is open.
void UiScreenManager::HideScreen(ScreenType type, const ViewCallback& callback) {
    if (AnimatorScreen* screen = FindScreen(type)) screen->Hide(callback);
}

void UiScreenManager::HideScreenImmediately(ScreenType type, const ViewCallback& callback) {
    if (AnimatorScreen* screen = FindScreen(type)) screen->HideImmediately(callback);
}

void UiScreenManager::HideAll(bool isImmediately) {
    // Hide callbacks open and close screens.
    for (const std::vector<Ref<AnimatorScreen>> topFirst(activeScreens.rbegin(), activeScreens.rend());
         AnimatorScreen * screen : topFirst) {
        // An earlier hide in this loop may have closed or destroyed this screen, so it is looked
        // up again in the live list.
        if (screen == nullptr || std::ranges::count(activeScreens, screen, &Ref<AnimatorScreen>::Get) == 0) continue;
        isImmediately ? screen->HideImmediately() : screen->Hide();
    }
}

AnimatorScreen* UiScreenManager::FindScreen(ScreenType type) const {
    for (AnimatorScreen* screen : activeScreens) {
        if (screen != nullptr && screen->GetScreenType() == type) return screen;
    }
    return nullptr;
}

void UiScreenManager::Screen_OnHidden(AnimatorView* view) {
    ViewManager::Instance()->RemoveLastViewInfo(view);
    // Entries whose screen no longer exists are dropped along with this one.
    std::erase_if(activeScreens, [&](const AnimatorView* screen) { return screen == nullptr || screen == view; });
    Destroy(view->sceneObject, DefaultViewsDeletion);
    view->Deinitialize();
}

}  // namespace Inkvale::Ui
