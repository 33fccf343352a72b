/*
 * Holds the channel's texts as constants and the icon names as asset fields with defaults.
 */
#pragma once

#include "engine/base/Fields.h"
#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale {

/// The channel and the icons of the game's notifications.
class EngineNotificationSettings final : public AssetSingleton<EngineNotificationSettings> {
public:
    // Registering the channel and sending to it both use this id, so the two can't drift apart.
    static constexpr auto ChannelId = "default_channel";
    static constexpr auto ChannelName = "Application Notifications";
    static constexpr auto ChannelDescription = "All application android notifications";

    void Fields(FieldVisitor& visit) override {
        visit("smallIconName", smallIconName);
        visit("largeIconName", largeIconName);
        visit("showInForeground", showInForeground);
    }

    // Both icon names go with each notification as plain text.
    std::string smallIconName = "app_icon_small";
    std::string largeIconName = "app_icon_large";
    bool showInForeground = true;
};

}  // namespace Inkvale
