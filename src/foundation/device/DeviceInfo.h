#pragma once

#include <string>

#include "engine/base/Future.h"

namespace Inkvale {

/// What identifies this installation and the device under it.
class DeviceInfo {
public:
    static constexpr std::string_view DeviceIdKey = "deviceIdKey";
    static constexpr std::string_view DefaultAdvertisingId = "00000000-0000-0000-0000-000000000000";

    /// A salted digest of UUID, made once and stored for good. On this platform the answer comes inside the call.
    static void RequestDeviceId(const Callback<std::string>& callback);
    /// Looks for the answer every `delay` milliseconds.
    static Future<std::string> RequestDeviceIdAsync(int delay = 100);

    static std::string UUID();
    static std::string OperationSystemVersion();
};

}  // namespace Inkvale
