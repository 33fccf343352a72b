#pragma once

#include <memory>
#include <vector>

#include "engine/base/Callback.h"

namespace Inkvale {

class SceneObject;

/// The steps of start-up that name the game's own services and singletons.
class InitializationUtil {
public:
    /// Gives these steps to `ApplicationManager`. Every program on the game's services calls it before its first
    /// scene, as `RegisterTypes` does.
    static void Install();

    /// Starts the framework's services. One that fails is logged and done without, unless it forbids the start.
    static void Initialize(Callback<> onInitialized, SceneObject* uiKitManagerTemplate);
    /// Needs the managers, both cameras and the event system.
    static void InitializeIngame();
    static void DeinitializeIngame();

    /// The settings that the ad manager starts from, as a framework singleton: the game's A/B record, its facts for
    /// the ad rules and its own placements.
    static void RegisterAdvertisingSettings();
};

}  // namespace Inkvale
