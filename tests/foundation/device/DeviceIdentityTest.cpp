#include "engine/scene/AppLifecycle.h"
#include "foundation/device/AdvertisingIdentifierService.h"
#include "foundation/device/DeviceInfo.h"
#include "foundation/device/HashUtilities.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/EngineTest.h"

namespace Inkvale {
namespace {

using DeviceIdentityTest = EngineTest;

TEST_F(DeviceIdentityTest, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(HashUtilities::Md5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(HashUtilities::Sha1Hash("a", "bc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(HashUtilities::SHA256HMAC("what do ya want for nothing?", "Jefe"),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
}

TEST_F(DeviceIdentityTest, TheIdentifierIgnoresCaseAndAStoredOneWins) {
    const auto idOnNewRun = [](std::string device, std::string_view stored = {}) {
        AppLifecycle::Reset();
        Platform::Services().device =
            std::make_shared<DesktopDevice>(DeviceFacts{.uniqueIdentifier = std::move(device)});
        if (!stored.empty()) Platform::Preferences().SetString("deviceIdKey", stored);
        const std::string id = DeviceInfo::RequestDeviceIdAsync().Get();
        EXPECT_EQ(Platform::Preferences().GetString("deviceIdKey"), id);
        return id;
    };
    EXPECT_THAT(idOnNewRun("AbC"), testing::MatchesRegex("[0-9a-f]{40}"));
    EXPECT_EQ(idOnNewRun("AbC"), idOnNewRun("abc"));
    EXPECT_NE(idOnNewRun("abc"), idOnNewRun("abd"));
    EXPECT_EQ(idOnNewRun("abc", "Old"), "Old");
}

TEST_F(DeviceIdentityTest, TheAdvertisingIdentifierIsKeptUntilReset) {
    struct SlowDevice : IDevice {
        const DeviceFacts& Facts() const override { return facts; }
        bool RequestAdvertisingIdentifier(std::function<void(const AdvertisingIdentity&)> callback) override {
            answer = std::move(callback);
            return true;
        }
        DeviceFacts facts;
        std::function<void(const AdvertisingIdentity&)> answer;
    };
    const auto service = Make<AdvertisingIdentifierService>();
    EXPECT_EQ(service->GetAdvertisingIdentifierAsync().Get(), DeviceInfo::DefaultAdvertisingId);

    const auto device = std::make_shared<SlowDevice>();
    Platform::Services().device = device;
    EXPECT_EQ(service->GetAdvertisingIdentifierAsync().Get(), DeviceInfo::DefaultAdvertisingId);

    const Future<std::string> fresh = service->GetAdvertisingIdentifierAsync(50, true);
    RunSeconds(0.2);
    EXPECT_FALSE(fresh.IsDone());
    device->answer({.identifier = "fresh"});
    RunSeconds(0.2);
    EXPECT_EQ(fresh.Get(), "fresh");
}

}  // namespace
}  // namespace Inkvale
