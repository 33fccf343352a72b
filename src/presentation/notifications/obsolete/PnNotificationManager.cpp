/*
 * Sends notifications through static calls into the native helper library. `Init` turns the
 * settings into a look of texture names and packed colours that later notifications share, so it
 * comes before the first one and must run again for changed settings to show. Both ways of
 * scheduling end in a single native call with a positional list of values.
 */
#include "presentation/notifications/obsolete/PnNotificationManager.h"

#include "engine/base/ClassWide.h"
#include "foundation/native/PnAndroidJavaSingletone.h"
#include "presentation/notifications/obsolete/PnNotificationSettings.h"

namespace Inkvale {

namespace {

using Native = PnAndroidJavaSingletone<PnNotificationManager>;

struct Look {
    NativeValue notificationIconTextureName;
    NativeValue viewIconTextureName;
    NativeValue viewBackgroundTextureName;
    std::int32_t titleColor = 0;
    std::int32_t descriptionColor = 0;
};

// A picture that is not set becomes an empty value instead of a name.
NativeValue NameOf(const Sprite* texture) {
    return texture ? NativeValue(std::string(texture->Name())) : NativeValue();
}

// Packs alpha, red, green and blue from the highest byte down; opaque red gives 0xFFFF0000, which
// is -65536 as a signed number.
std::int32_t ToArgb(Color color) {
    std::uint32_t bits = 0;
    for (const float channel : {color.a, color.r, color.g, color.b}) {
        // Clamping keeps a channel within its 8 bits, so it can't spill into the one beside it.
        bits = bits << 8 | static_cast<std::uint32_t>(RoundToInt(Clamp01(channel) * 255.0f));
    }
    return static_cast<std::int32_t>(bits);
}

// Month first, with a 24-hour clock: 5 March 2024, 9:07:03 becomes "03/05/2024 09:07:03".
std::string ToGeneralText(DateTime date) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.Month(), date.Day(), date.Year(), date.Hour(),
                       date.Minute(), date.Second());
}

}  // namespace

void PnNotificationManager::Init() {
    const PnNotificationSettings& settings = *PnNotificationSettings::Instance();
    ClassWide<Look>() = {NameOf(settings.notificationIconTexture), NameOf(settings.viewIconTexture),
                         NameOf(settings.viewBackgroundTexture), ToArgb(settings.titleColor),
                         ToArgb(settings.descriptionColor)};
    Native::CallStatic("PnNotificationInit");
}

void PnNotificationManager::ScheduleLocalNotification(std::string notificationKey, std::string notificationId,
                                                      std::string title, std::string description, DateTime fireDate,
                                                      int daysRepeat) {
    ScheduleLocalNotification({std::move(notificationKey), std::move(notificationId), std::move(title),
                               std::move(description), fireDate, daysRepeat, std::nullopt});
}

void PnNotificationManager::ScheduleLocalNotification(const Obsolete::NotificationData& data) {
    const Look& look = ClassWide<Look>();
    const auto& viewFactory = data.customViewFactoryClassName;
    // The values are told apart by position, so their order and number must not change on this
    // side alone.
    Native::CallStatic(
        "PnNotificationScheduleLocalNotification",
        {data.key, data.id, look.notificationIconTextureName, look.viewIconTextureName, look.viewBackgroundTextureName,
         data.title, look.titleColor, data.description, look.descriptionColor, ToGeneralText(data.fireDate),
         data.daysRepeat, viewFactory ? NativeValue(*viewFactory) : NativeValue()});
}

void PnNotificationManager::CancelAllLocalNotification(const std::string& notificationKey) {
    Native::CallStatic("PnNotificationCancelAllLocalNotificationWithKey", {notificationKey});
}

}  // namespace Inkvale
