#pragma once

#include "engine/base/Callback.h"

namespace Inkvale {

class SceneObject;

/// The steps of start-up that name the game's own services and singletons.
class InitializationUtil {
public:
    /// Starts the framework's services. One that fails is logged and done without, unless it forbids the start.
    static void Initialize(Callback<> onInitialized, SceneObject* uiKitManagerTemplate);
    /// Needs the managers, both cameras and the event system.
    static void InitializeIngame();
    static void DeinitializeIngame();
};

}  // namespace Inkvale
