/*
 * Derives a lasting device id and reads a few facts from the platform. The id is looked up in
 * class-wide memory, then in storage, and is computed and saved only when both are empty.
 */
#include "foundation/device/DeviceInfo.h"

#include "engine/base/ClassWide.h"
#include "foundation/device/HashUtilities.h"
#include "foundation/preferences/StorageUtility.h"
#include "platform/IDevice.h"
#include "platform/bridge/NativeClass.h"

namespace Inkvale {

namespace {

// A change here gives new ids only to installations that have none stored.
constexpr std::string_view DeviceIdHashSalt = "k7q2vx9m4inkd1z8wb5r3valet6h0ycs";

struct Identity {
    std::string deviceId;
};

}  // namespace

void DeviceInfo::RequestDeviceId(const Callback<std::string>& callback) {
    std::string& deviceId = ClassWide<Identity>().deviceId;
    if (deviceId.empty()) deviceId = StorageUtility::Instance()->Load(DeviceIdKey);
    if (deviceId.empty()) {
        std::string identifier = UUID();
        // The digest depends on letter case, so the case is settled first. The cast to unsigned
        // char matters because tolower is undefined for negative values other than EOF.
        for (char& letter : identifier) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        deviceId = HashUtilities::Sha1Hash(identifier, DeviceIdHashSalt);
        StorageUtility::Instance()->Save(DeviceIdKey, deviceId);
    }
    callback(deviceId);
}

Future<std::string> DeviceInfo::RequestDeviceIdAsync(int delay) {
    const auto isAnswered = std::make_shared<bool>(false);
    RequestDeviceId([isAnswered] { *isAnswered = true; });
    while (!*isAnswered) co_await Delay(delay);
    // RequestDeviceId fills this shared field before it calls back, so it is set once the loop
    // ends.
    co_return ClassWide<Identity>().deviceId;
}

std::string DeviceInfo::UUID() {
    return Platform::Device().Facts().uniqueIdentifier;
}

std::string DeviceInfo::OperationSystemVersion() {
    return NativeClass("android.os.Build$VERSION").GetStatic<std::string>("RELEASE");
}

}  // namespace Inkvale
