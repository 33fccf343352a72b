#include "core/settings/IngameData.h"
#include "gameflow/proposal/skins/AdsSkinPanelsSettings.h"

namespace Inkvale {

// Apart from the rest of the hub, which includes none of what it hands out.
void IngameData::Initialize() {
    for (AdsSkinPanelsSettings* panels :
         {Settings().shooterSkinPanelsSettings.Get(), Settings().weaponSkinPanelsSettings.Get()}) {
        if (panels != nullptr) panels->Initialize();
    }
}

}  // namespace Inkvale
