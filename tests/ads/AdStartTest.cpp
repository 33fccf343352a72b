/*
 * Drives the initialization queue with an `AdvertisingManager` whose one ad service stays silent,
 * and checks how the queue takes the manager's answer. The fixture registers the types and
 * settings first, then hooks the queue's completion, error and pre-init signals. The test raises
 * `OnInitialized` by hand and reads what those hooks recorded.
 */
#include "ads/AdsNecessaryInfo.h"
#include "ads/IngameAdsAbTestData.h"
#include "app/RegisterTypes.h"
#include "app/services/AbTestService.h"
#include "foundation/ads/manager/AdvertisingManager.h"
#include "foundation/ads/manager/AdvertisingManagerSettings.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/services/InitQueueServiceAttribute.h"
#include "foundation/services/InitializationQueue.h"
#include "foundation/services/Services.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using Status = InitializationStatus;

/// An ad SDK that never answers, so that only the test speaks for the manager's services.
struct SilentAdService final : Object, IAdvertisingService {
    bool IsAsyncInitializationEnabled() const override { return false; }
    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    void Initialize() override {}
    bool IsSupportedByCurrentPlatform() const override { return true; }
    std::string ServiceName() const override { return "silent"; }
    std::vector<Ref<EventAdsImplementor>> SupportedAdsModules() override { return {}; }
};

/// Starts after the ad manager.
struct LaterService final : Object, IInitializableService {
    static InitQueueServiceAttribute InitQueueService() { return {5, ServiceType::Of<LaterService>()}; }
    // Completes at once, so its presence in `Services` shows that the queue got past the manager.
    void InitializeService(IServiceContainer&, Callback<> onComplete, ErrorCallback) override { onComplete(); }
};

class AdStartTest : public EngineTest {
protected:
    AdStartTest() {
        RegisterTypes();
        const auto settings = Make<AdvertisingManagerSettings>();
        settings->AdvertisingInfo = Make<AdsNecessaryInfo>();
        settings->AdServices = {Make<SilentAdService>()};
        settings->AbTestData = {AbTestService::CreateAdsData()};
        Services::CreateServiceSingleton<IAdvertisingManagerSettings, AdvertisingManagerSettings>(settings);

        queue.SetOnComplete([this] { ++completions; }).SetOnError([this](Object* service, Status status) {
            errors.emplace_back(service, status);
        });
        // The pre-init signal hands out the manager while it is still starting; the cast passes
        // over other services.
        queue.OnServicePreInit.Add(&queue, [this](Object* service) {
            if (auto* manager = dynamic_cast<AdvertisingManager*>(service)) starting = manager;
        });
    }

    InitializationQueue& queue = *InitializationQueue::Instance();
    Ref<AdvertisingManager> starting;
    std::vector<std::pair<Object*, Status>> errors;
    int completions = 0;
};

TEST_F(AdStartTest, AWarningFromTheServicesIsPassedOnAsAWarningAndTheQueueGoesOn) {
    queue.AddService<AdvertisingManager>().AddService<LaterService>().Apply();
    // The manager has begun but not answered, so the queue is waiting and `LaterService` is not
    // there yet.
    ASSERT_TRUE(starting);
    EXPECT_FALSE(Services::GetService<LaterService>());

    starting->OnInitialized.Raise(Status::Warning);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].first, starting.Get());
    EXPECT_EQ(errors[0].second, Status::Warning);
    // A warning still counts as started: the manager is registered, the later service starts and
    // the queue completes once.
    EXPECT_EQ(AdvertisingManager::Instance().Get(), starting.Get());
    EXPECT_TRUE(Services::GetService<LaterService>());
    EXPECT_EQ(completions, 1);

    // A later word from the services is not a second answer.
    starting->OnInitialized.Raise(Status::Success);
    starting->OnInitialized.Raise(Status::Failed);
    // Twelve seconds give a delayed reaction of the queue time to show; both counts must stay at
    // one.
    RunSeconds(12);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Inkvale
