/*
 * Checks the digests against known values and then the two identifiers that a device gives. The
 * device identifier is a digest unless one is already stored, and what is returned is stored
 * again. The advertising identifier is kept by its service until a reset is asked for. Tests
 * change the device through the shared Platform services, which the code under test looks up at
 * the time of the call.
 */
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
    // The two texts are hashed as one, with nothing between them: this is the digest of "abc".
    EXPECT_EQ(HashUtilities::Sha1Hash("a", "bc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // The message comes first and the key second, and the result is Base64 where the plain digests
    // are hexadecimal.
    EXPECT_EQ(HashUtilities::SHA256HMAC("what do ya want for nothing?", "Jefe"),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
}

// Padding adds one byte and the length, which takes 8 bytes for a block of 64. So 55 characters
// fill one block (55 + 1 + 8 = 64) and 56 need a second. SHA-512 has blocks of 128 and a length of
// 16 bytes, so its edge lies between 111 and 112. The 1000 characters are 15 blocks of 64 and 40
// bytes more.
TEST_F(DeviceIdentityTest, DigestsAreRightAtEveryLengthAroundTheirPaddingAndOverManyBlocks) {
    // The first N characters of "abcdefghij" repeated: lengths about the edges of a block of 64 and of 128 bytes.
    const struct {
        std::size_t length;
        HashAlgorithm algorithm;
        std::string_view digest;
    } cases[] = {
        {0, HashAlgorithm::Md5, "d41d8cd98f00b204e9800998ecf8427e"},
        {0, HashAlgorithm::Sha256, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {0, HashAlgorithm::Sha512,
         "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417"
         "a81a538327af927da3e"},
        {55, HashAlgorithm::Sha1, "f6b1f9e15c31d84547c820ad545e22a7851516d5"},
        {55, HashAlgorithm::Sha256, "4406b9931051072b50b3245d51f9f57baf7b39acf85b1cce452ec6c81d2a384f"},
        {56, HashAlgorithm::Md5, "78e8d6e3c21dc3d68cf8c361faaeaf51"},
        {56, HashAlgorithm::Sha256, "bfcf8730342196aeae0adaed61dabec7e8261428b5220ae5f3d1a9fa9621cd12"},
        {64, HashAlgorithm::Sha1, "7b16ac431221ad01068b8870b2a204ce5eb7683d"},
        {64, HashAlgorithm::Sha256, "2a94c28f8bed8b9015dbfd25bb5ebde8bf5a38e88d18e287c4050a07f3367527"},
        {111, HashAlgorithm::Sha512,
         "3166b947f540f1fb4264d0a22530e17b5aaecf18ccdaf9ba47f29d71e1d68ff46f6c2ab1f0cb63bd83b35c1f91323cde47962ebb701d9"
         "6fb1d088239a4ea03b0"},
        {112, HashAlgorithm::Sha512,
         "77cd2c58e8ada69cf53720aae4371c41308184c5c5c1a2d2b55cf77dfeabcf3ed48a5c6163a8a54cf0f78fff8ea7a089ff1c3cad54529"
         "c055a50d7260a84995d"},
        {1000, HashAlgorithm::Md5, "33ef314bbf752a16bcc48256b4b89e8e"},
        {1000, HashAlgorithm::Sha1, "137b5a5d8222e4bbbe31b64076d83fcd4979259c"},
        {1000, HashAlgorithm::Sha256, "c49bba59ccc72847b869b364a909a52606e91412eccdc570032df23b181fdfa9"},
        {1000, HashAlgorithm::Sha512,
         "74e8fd503df7ebd18f7328e214facdfd928bcf290433e7c36990f14235a6cbafbdb6b4a5bb7b4a431ef2571e42e503c7688e0635c68a5"
         "524776454bc2f0167da"},
    };
    // Ten characters a hundred times over, just enough for the longest case.
    const std::string text = [] {
        std::string repeated;
        for (int i = 0; i < 100; ++i) repeated += "abcdefghij";
        return repeated;
    }();
    for (const auto& [length, algorithm, digest] : cases) {
        // The second text is empty, so this is the plain digest of the beginning of the text.
        EXPECT_EQ(HashUtilities::Hash(std::string_view(text).substr(0, length), {}, algorithm), digest)
            << length << " " << int(algorithm);
    }
    // A key longer than the block is hashed first.
    EXPECT_EQ(HashUtilities::SHA256HMAC("text", std::string(100, 'k')), "WWSlxYtzaACReo6FzwOJLpq4qZehUXWx2HYRliSptpk=");
}

TEST_F(DeviceIdentityTest, TheIdentifierIgnoresCaseAndAStoredOneWins) {
    // Plays a fresh start of the app on the given device, with an identifier already stored if one
    // is passed.
    const auto idOnNewRun = [](std::string device, std::string_view stored = {}) {
        // Has to come first: an identifier left over from the previous call would win over that of
        // the new device.
        AppLifecycle::Reset();
        Platform::Services().device =
            std::make_shared<DesktopDevice>(DeviceFacts{.uniqueIdentifier = std::move(device)});
        if (!stored.empty()) Platform::Preferences().SetString("deviceIdKey", stored);
        const std::string id = DeviceInfo::RequestDeviceIdAsync().Get();
        // Whichever way the identifier was found, the next start must find it stored.
        EXPECT_EQ(Platform::Preferences().GetString("deviceIdKey"), id);
        return id;
    };
    // Forty hexadecimal digits, the length of a SHA-1 digest.
    EXPECT_THAT(idOnNewRun("AbC"), testing::MatchesRegex("[0-9a-f]{40}"));
    EXPECT_EQ(idOnNewRun("AbC"), idOnNewRun("abc"));
    EXPECT_NE(idOnNewRun("abc"), idOnNewRun("abd"));
    // A stored identifier is returned as it stands, neither hashed nor put in lower case.
    EXPECT_EQ(idOnNewRun("abc", "Old"), "Old");
}

TEST_F(DeviceIdentityTest, TheAdvertisingIdentifierIsKeptUntilReset) {
    // Accepts the request but answers only when the test calls the kept callback.
    struct SlowDevice : IDevice {
        const DeviceFacts& Facts() const override { return facts; }
        bool RequestAdvertisingIdentifier(std::function<void(const AdvertisingIdentity&)> callback) override {
            answer = std::move(callback);
            return true;
        }
        DeviceFacts facts;
        // Empty until a request has come in, and calling it before that would throw.
        std::function<void(const AdvertisingIdentity&)> answer;
    };
    const auto service = Make<AdvertisingIdentifierService>();
    EXPECT_EQ(service->GetAdvertisingIdentifierAsync().Get(), DeviceInfo::DefaultAdvertisingId);

    const auto device = std::make_shared<SlowDevice>();
    Platform::Services().device = device;
    // The slow device has answered nothing, so this must be the identifier kept from the first
    // call.
    EXPECT_EQ(service->GetAdvertisingIdentifierAsync().Get(), DeviceInfo::DefaultAdvertisingId);

    // The true asks for a reset, so the kept identifier no longer does and the future waits for
    // the device.
    const Future<std::string> fresh = service->GetAdvertisingIdentifierAsync(50, true);
    RunSeconds(0.2);
    EXPECT_FALSE(fresh.IsDone());
    device->answer({.identifier = "fresh"});
    RunSeconds(0.2);
    EXPECT_EQ(fresh.Get(), "fresh");
}

}  // namespace
}  // namespace Inkvale
