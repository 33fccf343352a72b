/*
 * Fills the table of TableBridge with fixed values, calls into Platform and answers to callbacks.
 * A callback arrives as a NativeProxy argument and is invoked as "OnCallback", either from a task
 * posted to the main thread or straight from a notice. The constructor registers everything and
 * subscribes to visibility and network changes. The four callback members stay "none" until a call
 * sets them, and answering "none" does nothing.
 */
#include "platform/desktop/DesktopBridge.h"

#include "engine/base/Journal.h"
#include "engine/base/MainThread.h"
#include "platform/IDevice.h"
#include "platform/NetworkState.h"
#include "platform/Platform.h"
#include "platform/SystemDialogs.h"
#include "platform/SystemNotices.h"
#include "platform/bridge/NativeProxy.h"

namespace Inkvale {
namespace {

constexpr std::int32_t SplashScaledToFit = 1;

// "None" casts to a null proxy, so a callback that was never set is skipped. A value that is
// neither "none" nor a proxy raises from the cast.
void Answer(const NativeValue& callback, const NativeArguments& arguments) {
    if (const auto proxy = NativeCast<std::shared_ptr<NativeProxy>>(callback)) proxy->Invoke("OnCallback", arguments);
}

// The closure holds copies: the proxy stays alive until the task has run, and replacing a member
// such as savedCallback meanwhile does not change who gets this answer.
void AnswerLater(const NativeValue& callback, const NativeValue& answer) {
    MainThread::Post([callback, answer] { Answer(callback, {answer}); });
}

NativeValue NetworkStatus() {
    // Goes over as the 32-bit alternative. NativeCast wants the exact type, so a caller that asks
    // for std::int64_t raises.
    return static_cast<std::int32_t>(Platform::Network().InternetReachability());
}

void ShowToast(const NativeArguments& arguments) {
    // The text is read before posting, so a missing or mistyped argument raises in the caller and
    // not later on the main thread.
    MainThread::Post([text = NativeCast<std::string>(arguments.at(0))] { Platform::Dialogs().ShowToast(text); });
}

// Arguments 0 to 3 are the title, the message, the cancelable flag and the list of labels; the
// callbacks follow from 4 on, one for each label.
void ShowPopup(const NativeArguments& arguments) {
    constexpr std::size_t FirstCallback = 4;
    SystemDialogs::Popup popup{.title = NativeCast<std::string>(arguments.at(0)),
                               .message = NativeCast<std::string>(arguments.at(1)),
                               .isCancelable = NativeCast<bool>(arguments.at(2))};
    const auto labels = NativeCast<std::vector<std::string>>(arguments.at(3));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // An empty label makes no button but keeps its place: with the labels "Yes", "" and "No",
        // the two buttons answer arguments 4 and 6.
        if (labels[i].empty()) continue;
        popup.buttons.push_back({labels[i], [callback = arguments.at(FirstCallback + i)] { Answer(callback, {}); }});
    }
    MainThread::Post([popup] { Platform::Dialogs().ShowPopup(popup); });
}

}  // namespace

// Runs while DesktopServices::Inert is still putting the services together, so what the Add
// methods call at once, such as Platform::Notices(), must work by then. The device and the folders
// are read inside handlers instead, at the time of the call.
DesktopBridge::DesktopBridge() {
    AddSystem();
    AddActivity();
    AddAttribution();
    AddReachability();
    AddPlayGames();
    AddSavedGames();
    AddFramework();
}

void DesktopBridge::AddSystem() {
    Add("android.os.Build$VERSION", "RELEASE",
        [](const NativeArguments&) { return Platform::Device().Facts().operatingSystem; });

    constexpr std::string_view Utilities = "com.pennon.Utilities.Utilities";
    AddConstant(Utilities, "UtilitiesGetMetaDataInt", SplashScaledToFit);
    AddConstant(Utilities, "UtilitiesGetAmazonAdvertisingId", "00000000-0000-0000-0000-000000000000");

    constexpr std::string_view Notifications = "com.pennon.PnNotificationManager.PnNotificationManager";
    AddConstant(Notifications, "PnNotificationInit");
    AddConstant(Notifications, "PnNotificationScheduleLocalNotification");
    AddConstant(Notifications, "PnNotificationCancelAllLocalNotificationWithKey");
}

void DesktopBridge::AddActivity() {
    constexpr std::string_view Activity = "com.pennon.PnActivity.PnActivity";
    AddConstant(Activity, "PnActivityIsNeedToUpdate", false);
    AddConstant(Activity, "PnActivitySetDebugEnable");
    AddConstant(Activity, "PnActivityGetIsReferrerInfoValid", false);
    AddConstant(Activity, "PnActivityGetReferrerScheme", "");
    AddConstant(Activity, "PnActivityGetReferrerInfo", "");
    AddConstant(Activity, "PnActivityGetReferrerString", "");
    AddConstant(Activity, "PnActivityProcessReferrer");
    AddAction(Activity, "PnActivityShowToast", ShowToast);
    AddAction(Activity, "PnActivityShowPopup", ShowPopup);
    AddAction(Activity, "PnActivitySetCallbackChangeVisibleState",
              [this](const NativeArguments& arguments) { visibilityCallback = arguments.at(0); });
    // Subscribed from the start, whether or not a callback is set. A change that comes before the
    // callback is lost, not repeated once it is set.
    Platform::Notices().OnVisibilityChanged.Add(this, &DesktopBridge::Notices_OnVisibilityChanged);
}

void DesktopBridge::AddAttribution() {
    constexpr std::string_view Attribution = "com.pennon.PnAppsFlyerManager.PnAppsFlyerManager";
    static constexpr std::int32_t Started = 1;
    AddAction(Attribution, "PnAppsFlyerInit", [](const NativeArguments& arguments) {
        // The callback is the fourth argument, and it runs from the posted task, not inside this
        // call.
        MainThread::Post([onStarted = arguments.at(3)] { Answer(onStarted, {Started, std::string()}); });
    });
    AddAction(Attribution, "PnAppsFlyerSetUserConsent", [](const NativeArguments& arguments) {
        Journal::Record(JournalKind::Analytics, "attribution_consent", NativeCast<bool>(arguments.at(0)));
    });
    AddAction(Attribution, "PnAppsFlyerLogRichEvent", [](const NativeArguments& arguments) {
        const auto keys = NativeCast<std::vector<std::string>>(arguments.at(2));
        const auto values = NativeCast<std::vector<std::string>>(arguments.at(3));
        Json parameters = Json::MakeObject();
        // Keys and values pair up by index. With fewer values than keys, at() raises before
        // anything is recorded; surplus values are dropped.
        for (std::size_t i = 0; i < keys.size(); ++i) parameters[keys[i]] = values.at(i);
        Journal::Record(JournalKind::Analytics, "attribution_" + NativeCast<std::string>(arguments.at(0)), parameters);
    });
    AddConstant(Attribution, "PnAppsFlyerSetCustomerUserId");
    AddConstant(Attribution, "PnAppsFlyerGetUserID", "local");
    AddConstant(Attribution, "PnAppsFlyerGetConversionData", "");
}

void DesktopBridge::AddReachability() {
    constexpr std::string_view Reachability = "com.pennon.PnNetworkReachability.PnNetworkReachability";
    Add(Reachability, "PnNetworkReachabilityNetworkStatus", [](const NativeArguments&) { return NetworkStatus(); });
    AddAction(Reachability, "PnNetworkReachabilityInit",
              [this](const NativeArguments& arguments) { reachabilityCallback = arguments.at(0); });
    // Network_OnChanged sends the same number as the NetworkStatus method above, so asking and
    // being told agree.
    Platform::Network().OnChanged.Add(this, &DesktopBridge::Network_OnChanged);
}

void DesktopBridge::AddPlayGames() {
    constexpr std::string_view Social = "com.pennon.PnSocialGPGS.PnSocialGPGS";
    AddConstant(Social, "PnSocialGPGSInit");
    AddConstant(Social, "PnSocialGPGSSignOut");
    AddConstant(Social, "PnSocialGPGSShowAchievementsUI");
    AddConstant(Social, "PnSocialGPGSShowLeaderboardUI");
    AddConstant(Social, "PnSocialGPGSGetServerAuthCode", "");
    AddConstant(Social, "PnSocialGPGSHasPermission", false);
    // AddAnswer sends the value to the callback while the call itself returns "none"; with
    // AddConstant the value is the result of the call.
    AddAnswer(Social, "PnSocialGPGSRequestPermission", false);
    AddAnswer(Social, "PnSocialGPGSUnlockAchievement", false);
    AddAnswer(Social, "PnSocialGPGSSubmitScore", false);
    AddAnswer(Social, "PnSocialGPGSLoadAchievements", "");
    AddAnswer(Social, "PnSocialGPGSLoadScores", "");

    constexpr std::string_view LocalUser = "com.pennon.PnSocialGPGS.PnLocalUserGPGS";
    AddAnswer(LocalUser, "PnLocalUserGPGSAuthenticate", false);
    AddConstant(LocalUser, "PnLocalUserGPGSIsAuthenticated", false);
    AddConstant(LocalUser, "PnLocalUserGPGSIsUnderage", false);
    AddConstant(LocalUser, "PnLocalUserGPGSGetCurrentPlayerJSON", "");
}

void DesktopBridge::AddSavedGames() {
    constexpr std::string_view SavedGames = "com.pennon.PnSocialGPGS.PnSavedGamesGPGS";
    AddConstant(SavedGames, "PnSavedGamesGPGSInit");
    AddConstant(SavedGames, "PnSavedGamesGPGSDeleteGameProgress");
    // Saving and loading use these stored callbacks and not one of their own arguments, so this
    // call has to come first for their answers to arrive.
    AddAction(SavedGames, "PnSavedGamesGPGSSetCallbacks", [this](const NativeArguments& arguments) {
        savedCallback = arguments.at(0);
        loadedCallback = arguments.at(1);
    });
    // The arguments are not read and nothing is stored: each save is answered with false.
    AddAction(SavedGames, "PnSavedGamesGPGSSaveGameProgress",
              [this](const NativeArguments&) { AnswerLater(savedCallback, false); });
    AddAction(SavedGames, "PnSavedGamesGPGSLoadGameProgress",
              [this](const NativeArguments&) { AnswerLater(loadedCallback, ""); });
}

void DesktopBridge::AddFramework() {
    AddConstant("org.corbel.foundation.apphost.AppHost", "run");

    constexpr std::string_view Storage = "org.corbel.foundation.storage.StorageService";
    // Converted to a string because NativeValue has no alternative for a path.
    Add(Storage, "getInternalStoragePath",
        [](const NativeArguments&) { return Platform::Folders().persistentData.string(); });
    Add(Storage, "getCacheStoragePath",
        [](const NativeArguments&) { return Platform::Folders().temporaryCache.string(); });
}

void DesktopBridge::AddAnswer(std::string_view className, std::string_view method, NativeValue answer) {
    AddAction(className, method, [answer = std::move(answer)](const NativeArguments& arguments) {
        // With an empty argument list, size() - 1 wraps round to the largest std::size_t, and at()
        // raises.
        AnswerLater(arguments.at(arguments.size() - 1), answer);
    });
}

void DesktopBridge::Notices_OnVisibilityChanged(bool isVisible) {
    // Invoked directly and not posted, so the callback has finished before this handler returns to
    // the notice.
    Answer(visibilityCallback, {isVisible});
}

void DesktopBridge::Network_OnChanged() {
    Answer(reachabilityCallback, {NetworkStatus()});
}

}  // namespace Inkvale
