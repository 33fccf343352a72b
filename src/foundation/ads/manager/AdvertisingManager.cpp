/*
 * Adds the game's own rules to the base ad manager. Initialize connects the background notices,
 * the player's facts and the test data, and then starts the base. Requests pass through
 * TryShowAdByModule, which holds back interstitials until their delay is over. The Controller
 * methods receive the results, call the base first, and then update sound, the time of the last
 * ad, the click flag and analytics. Some requests start here: the default banner after a load or a
 * level change, and interstitials after the background or inactivity.
 */
#include "foundation/ads/manager/AdvertisingManager.h"

#include "foundation/ads/manager/InactivityTimer.h"
#include "foundation/analytics/CommonEvents.h"
#include "foundation/contracts/ISoundManager.h"
#include "foundation/diagnostics/NotImplementedException.h"
#include "foundation/native/PnApplicationStateRegister.h"
#include "foundation/scheduling/Scheduler.h"
#include "foundation/services/InitQueueServiceAttribute.h"
#include "foundation/services/Services.h"

namespace Inkvale {

namespace {

template <class T>
T& Required(const std::shared_ptr<T>& value, const char* message) {
    if (!value) throw NotImplementedException(message);
    return *value;
}

}  // namespace

Ref<IAdvertisingManager> AdvertisingManager::Instance() {
    return Services::AdvertisingManager();
}

InitQueueServiceAttribute AdvertisingManager::InitQueueService() {
    return {4, ServiceType::Of<IAdvertisingManager>()};
}

void AdvertisingManager::InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                                           ErrorCallback onErrorCallback) {
    const auto settings = container.GetService<IAdvertisingManagerSettings>();
    if (!settings) return onErrorCallback(this, InitializationStatus::Failed);
    // Added before Initialize is called below, so a result raised during that call is not missed.
    OnInitialized.Add(this, [this, onCompleteCallback, onErrorCallback](InitializationStatus status) {
        OnInitialized.RemoveAll(this);
        // None counts as a success too; any other status goes to the error callback.
        const bool isComplete = status == InitializationStatus::None || status == InitializationStatus::Success;
        isComplete ? onCompleteCallback() : onErrorCallback(this, status);
    });
    Initialize(*settings);
}

void AdvertisingManager::Initialize(const IAdvertisingManagerSettings& settings) {
    PnApplicationStateRegister::OnApplicationEnteredBackground.Add(
        this, &AdvertisingManager::ApplicationState_OnEnteredBackground);
    // Must come before the two subscriptions below, since the accessor throws while this is null.
    advertisingNecessaryInfo = settings.AdvertisingInfo;
    AdvertisingNecessaryInfo().OnPersonalDataDeletingDetect.Add(this, [this] { TryHideAdByModule(AdModule::Banner); });
    AdvertisingNecessaryInfo().OnPlayerLevelUpdate.Add(this, &AdvertisingManager::ShowDefaultBanner);
    // The records are read before the base starts, so a request made during its start finds the
    // delay between interstitials.
    for (const auto& record : settings.AbTestData) TakeAbTestData(record);
    BaseAdvertisingManager::Initialize(settings);
}

// The tests are independent because one record may implement several of the interfaces. A later
// record replaces the earlier in-game rules or cross-promo data, but reward placements add up, and
// a placement that occurs twice throws.
void AdvertisingManager::TakeAbTestData(const std::shared_ptr<IAdvertisingAbTestData>& record) {
    if (auto rules = std::dynamic_pointer_cast<IInGameAdvertisingAbTestData>(record))
        inGameAdvertisingAbTestData = rules;
    if (auto crossPromo = std::dynamic_pointer_cast<ICrossPromoAdvertisingAbTestData>(record))
        crossPromoAdvertisingAbTestData = crossPromo;
    if (const auto rewards = std::dynamic_pointer_cast<IAbTestRewardSettingsData>(record)) {
        for (const RvPlacementAbTestData& placement : rewards->rewardSettings)
            adsRewardedVideoPlacementsController.Add(placement);
    }
}

void AdvertisingManager::TryShowAdByModule(AdModule adModule, const std::string& placementName, AdCallback callback) {
    // Other modules do not wait for the delay. A refused interstitial is answered here and does
    // not reach the base.
    if (adModule == AdModule::Interstitial && !IsInterstitialDelayEnded())
        return callback(AdActionResultType::NotAvailable);
    BaseAdvertisingManager::TryShowAdByModule(adModule, placementName, std::move(callback));
}

RewardedVideoPlacementSettings AdvertisingManager::GetPlacementSettings(const std::string& placementName) const {
    return adsRewardedVideoPlacementsController.GetPlacementSettings(placementName,
                                                                     AdvertisingNecessaryInfo().CurrentPlayerLevel());
}

void AdvertisingManager::CreateInactivityTimer(std::function<bool()> updateTimerCondition) {
    InactivityTimer::Instance()->OnUpdateInactivityTimer.AddOnce(this, &AdvertisingManager::InactivityTimer_OnUpdate);
    InactivityTimer::Instance()->UpdateTimerCondition = std::move(updateTimerCondition);
}

bool AdvertisingManager::IsInterstitialDelayEnded() const {
    // Counted from the close of the last full-screen ad. With a delay of 30 and a close 20 seconds
    // ago the result is false; at exactly 30 it is true.
    return (DateTime::Now() - lastInterstitialShowDateTime).TotalSeconds() >=
           InGameAdvertisingAbTestData().delayBetweenInterstitials;
}

float AdvertisingManager::InactivityTime() {
    const Ref<InactivityTimer> timer = InactivityTimer::InstanceIfExist();
    return timer ? timer->InactivityTime() : 0.0f;
}

bool AdvertisingManager::IsCrossPromoAvailable() const {
    const auto placement =
        adPlacementsController.GetPlacement(AdModule::Interstitial, AdPlacementType::DefaultCrossPromoPlacement);
    return placement && placement->IsAvailable();
}

const IInGameAdvertisingAbTestData& AdvertisingManager::InGameAdvertisingAbTestData() const {
    return Required(inGameAdvertisingAbTestData, "Empty value for inGameAdvertisingAbTestData.");
}

IAdvertisingNecessaryInfo& AdvertisingManager::AdvertisingNecessaryInfo() const {
    return Required(advertisingNecessaryInfo,
                    "Empty value for advertisingNecessaryInfo. You should call Initialize before use them.");
}

const ICrossPromoAdvertisingAbTestData& AdvertisingManager::CrossPromoAdvertisingAbTestData() const {
    return Required(crossPromoAdvertisingAbTestData, "Empty value for advertisingAbTestData.");
}

void AdvertisingManager::Controller_OnAdRespond(const AdReport& report) {
    BaseAdvertisingManager::Controller_OnAdRespond(report);
    // A banner that has loaded is shown without a request from the game.
    if (report.adModule == AdModule::Banner && report.result == AdActionResultType::Success) ShowDefaultBanner();
}

void AdvertisingManager::Controller_OnAdShow(const AdReport& report) {
    BaseAdvertisingManager::Controller_OnAdShow(report);
    const bool isShown = report.result == AdActionResultType::Success;
    if (isShown && report.adModule == AdModule::Interstitial) ++interstitialTimesShown;
    // A failed show must not block the sound, because the block is lifted when a full-screen ad
    // hides.
    if (isShown && IsFullScreen(report.adModule)) SetSoundBlocked(true);
    CommonEvents::SendVideoAdsStarted(report.adModule, report.placement, isShown ? "start" : "cancel");
}

void AdvertisingManager::Controller_OnAdHide(const AdReport& report) {
    BaseAdvertisingManager::Controller_OnAdHide(report);
    if (IsFullScreen(report.adModule)) {
        // Despite the field's name this is the time of a close, and it is set for any full-screen
        // ad, whatever its result.
        lastInterstitialShowDateTime = DateTime::Now();
        SetSoundBlocked(false);
    }
    // The exchange stands first so that the flag is cleared whatever the result, and a click is
    // not carried over to the next ad. A clicked ad that closes with Success is reported as Click;
    // one that closes with another result keeps that result.
    const bool wasClicked = std::exchange(isAdClick, false) && report.result == AdActionResultType::Success;
    CommonEvents::SendVideoAdsWatched(report.adModule, wasClicked ? AdActionResultType::Click : report.result);
}

void AdvertisingManager::Controller_OnAdClick(const AdReport& report) {
    BaseAdvertisingManager::Controller_OnAdClick(report);
    if (IsFullScreen(report.adModule)) isAdClick = true;
}

void AdvertisingManager::SetSoundBlocked(bool isBlocked) {
    if (const Ref<ISoundManager> soundManager = Services::SoundManager())
        soundManager->SetBlocked(isBlocked, "Inkvale.AdvertisingManager");
}

void AdvertisingManager::ApplicationState_OnEnteredBackground(bool isInBackground) {
    if (isInBackground) return;
    // The request is handed to the Scheduler with no delay instead of being made inside the
    // notice. It still has to pass the delay between interstitials.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { TryShowAdByModule(AdModule::Interstitial, AdPlacementType::Background); }, 0.0f);
}

void AdvertisingManager::InactivityTimer_OnUpdate() {
    // Leaves without resetting the timer, since no ad was asked for.
    if (!IsAdModuleByPlacementAvailable(AdModule::Interstitial, AdPlacementType::Inactivity)) return;
    // The reset is the callback, so it also follows a NotAvailable that comes from the delay
    // between interstitials.
    TryShowAdByModule(AdModule::Interstitial, AdPlacementType::Inactivity,
                      {InactivityTimer::InstanceIfExist().Get(), &InactivityTimer::ResetInactivityTimer});
}

}  // namespace Inkvale
