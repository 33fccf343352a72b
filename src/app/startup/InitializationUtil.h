#pragma once

#include <memory>
#include <vector>

#include "engine/base/Callback.h"

namespace Inkvale {

class IAdvertisingAbTestData;
class IAdvertisingNecessaryInfo;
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

    /// The settings that the analytics and ad managers start from, as framework singletons. Another program on the
    /// game's services gives its own A/B records beside the game's, and its own facts for the ad rules in place of
    /// the game's.
    static void RegisterAnalyticsSettings();
    static void RegisterAdvertisingSettings(std::vector<std::shared_ptr<IAdvertisingAbTestData>> extraRecords = {},
                                            std::shared_ptr<IAdvertisingNecessaryInfo> advertisingInfo = nullptr);
};

}  // namespace Inkvale
