#include "core/content/ScreenKeys.h"
#include "drive/Driver.h"
#include "drive/commands/Commands.h"
#include "engine/ui/events/EventSystem.h"
#include "presentation/screens/UiScreenManager.h"
#include "uikit/managers/UiManager.h"
#include "uikit/managers/UiPopupManager.h"
#include "uikit/managers/UiScreenManager.h"

namespace Inkvale {

namespace {

bool TakesInput(ScreenType type) {
    const Ref<Ui::UiScreenManager> screens = Ui::UiScreenManager::InstanceIfExist();
    const Ref<AnimatorScreen> screen = screens ? screens->LoadedScreen(type) : nullptr;
    return screen && screen->IsShown() && EventSystem::Current() && EventSystem::Current()->IsEnabled();
}

/// The UI kit's screen or top popup of that type string, shown and taking input.
bool KitTakesInput(std::string_view type) {
    const Ref<UiKit::UiManager> kit = UiKit::UiManager::Instance();
    if (!kit || !EventSystem::Current() || !EventSystem::Current()->IsEnabled()) return false;
    const auto& popups = kit->PopupManager()->ActiveItems();
    // A popup that is fading out still stands in front, and keeps touches from what is behind it.
    for (const auto& [name, popup] : kit->PopupManager()->UsedItems()) {
        if (popup && popup->sceneObject->IsActiveInHierarchy() && std::ranges::find(popups, popup) == popups.end())
            return false;
    }
    if (!popups.empty()) {
        const UiKit::UiPopup& top = *popups.back();
        return top.ItemType().type == type && top.IsInteractable() && !top.IsShowing();
    }
    const Ref<UiKit::UiScreen> screen = kit->ScreenManager()->ActiveItem();
    return screen && screen->ItemType().type == type && screen->IsInteractable();
}

Json OpenScreens() {
    Json names = Json::MakeArray();
    if (const Ref<Ui::UiScreenManager> screens = Ui::UiScreenManager::InstanceIfExist()) {
        for (const AnimatorScreen* screen : screens->ActiveScreens()) {
            if (screen != nullptr) names.Push(ScreenKeys::Name(screen->GetScreenType()));
        }
    }
    // The kit's screen and its popups, bottom first, by their type strings.
    if (const Ref<UiKit::UiManager> kit = UiKit::UiManager::Instance()) {
        if (const Ref<UiKit::UiScreen> screen = kit->ScreenManager()->ActiveItem()) names.Push(screen->ItemType().type);
        for (const UiKit::UiPopup* popup : kit->PopupManager()->ActiveItems()) {
            if (popup != nullptr) names.Push(popup->ItemType().type);
        }
    }
    return names;
}

}  // namespace

void AddScreenCommands(Driver& driver) {
    driver.AddWait("screen", [&driver](const std::string& name) {
        // A name is the game's ScreenType or a registered screen key, or a type string of the kit's screens and popups.
        const std::optional<ScreenType> type = ScreenKeys::Parse(name);
        driver.WaitUntil([&] { return (type && TakesInput(*type)) || KitTakesInput(name); },
                         fmt::format("the screen {} did not take input", name));
    });
    driver.OnState.Add(&driver, [](Json& state) { state["screens"] = OpenScreens(); });
}

}  // namespace Inkvale
