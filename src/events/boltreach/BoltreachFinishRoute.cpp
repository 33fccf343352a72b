#include "events/boltreach/BoltreachFinishRoute.h"

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "events/boltreach/ui/UiBoltreachMapScreen.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

Callback<> BoltreachFinishRoute::FindHome() {
    // Read before the level goes: the last win of a mode completes it, and the event is then no longer active.
    const LevelContext* context = GameServices::Instance()->LevelEnvironment()->Context();
    if (context == nullptr || !GameModeExtension::IsBoltreachLiveOps(context->mode) || !boltreach->IsActive())
        return {};
    // Shows the map, and on it the step from the point just passed to the next.
    return [boltreach = boltreach] {
        Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::BoltreachMap);
        if (const Ref<UiBoltreachMapScreen> map =
                Ui::UiScreenManager::Instance()->LoadedScreen<UiBoltreachMapScreen>(ScreenType::BoltreachMap)) {
            map->PlayLevelCompleteAnimation(boltreach->LiveOpsLevelCounter() - 1);
        }
    };
}

std::optional<std::pair<GameMode, int>> BoltreachFinishRoute::FindNextSublevel() {
    const LevelContext* context = GameServices::Instance()->LevelEnvironment()->Context();
    if (context == nullptr || !GameModeExtension::IsBoltreachLiveOps(context->mode)) return std::nullopt;
    return boltreach->CurrentModeAndIndexToPlay();
}

}  // namespace Inkvale
