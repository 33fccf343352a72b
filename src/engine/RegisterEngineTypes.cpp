#include "engine/RegisterEngineTypes.h"

namespace Inkvale {

void RegisterEngineTypes() {
    RegisterSceneTypes();
    RegisterUiTypes();
    RegisterTextTypes();
    RegisterAudioTypes();
}

}  // namespace Inkvale
