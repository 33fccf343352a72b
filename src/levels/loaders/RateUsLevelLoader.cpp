/*
 * Puts the question first and shows the screen only from its callback.
 */
#include "levels/loaders/RateUsLevelLoader.h"

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "presentation/input/TouchManager.h"

namespace Inkvale {

void RateUsLevelLoader::LoadLevel(Callback<> onLoaded) {
    // In a boss level the stage controller is switching touches.
    const bool locksTouches = !GameServices::Instance()->LevelEnvironment()->Context()->isBossLevel;
    if (locksTouches) TouchManager::Instance()->SetEnabled(false);
    // The choice is captured, so touches are switched on again only if this call switched them
    // off, whatever the context says by then.
    proposal->Propose({this, [this, locksTouches, onLoaded] {
                           if (locksTouches) TouchManager::Instance()->SetEnabled(true);
                           CommonLoader::LoadLevel(onLoaded);
                       }});
}

}  // namespace Inkvale
