#pragma once

#include "platform/IDevice.h"

namespace Inkvale {

/// A device with the given facts and no advertising identifier.
class DesktopDevice final : public IDevice {
public:
    /// The facts of this computer and its user's locale.
    static DeviceFacts Detect();
    /// The facts of an imaginary one, the same on every machine; only its identifier depends on the seed.
    static DeviceFacts Simulated(unsigned seed);

    explicit DesktopDevice(DeviceFacts facts) : facts(std::move(facts)) {}

    const DeviceFacts& Facts() const override { return facts; }
    bool RequestAdvertisingIdentifier(std::function<void(const AdvertisingIdentity&)>) override { return false; }

private:
    DeviceFacts facts;
};

}  // namespace Inkvale
