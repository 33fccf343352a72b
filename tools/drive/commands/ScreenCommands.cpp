#include "drive/Driver.h"
#include "drive/commands/Commands.h"
#include "engine/ui/events/EventSystem.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

namespace {

bool TakesInput(ScreenType type) {
    const Ref<Ui::UiScreenManager> screens = Ui::UiScreenManager::InstanceIfExist();
    const Ref<AnimatorScreen> screen = screens ? screens->LoadedScreen(type) : nullptr;
    return screen && screen->IsShown() && EventSystem::Current() && EventSystem::Current()->IsEnabled();
}

Json OpenScreens() {
    Json names = Json::MakeArray();
    if (const Ref<Ui::UiScreenManager> screens = Ui::UiScreenManager::InstanceIfExist()) {
        for (const AnimatorScreen* screen : screens->ActiveScreens()) {
            if (screen != nullptr) names.Push(EnumName(screen->GetScreenType()));
        }
    }
    return names;
}

}  // namespace

void AddScreenCommands(Driver& driver) {
    driver.AddWait("screen", [&driver](const std::string& name) {
        const std::optional<ScreenType> type = ParseEnum<ScreenType>(name);
        if (!type) throw std::invalid_argument(fmt::format("\"{}\" is no ScreenType", name));
        driver.WaitUntil([&] { return TakesInput(*type); }, fmt::format("the screen {} did not take input", name));
    });
    driver.OnState.Add(&driver, [](Json& state) { state["screens"] = OpenScreens(); });
}

}  // namespace Inkvale
