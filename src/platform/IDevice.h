#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Inkvale {

/// What does not change while the game runs.
struct DeviceFacts {
    std::string uniqueIdentifier;
    std::string model;
    std::string operatingSystem;
    /// ISO 639 in lower case and ISO 3166 in upper case: "en", "US".
    std::string language = "en";
    std::string country = "US";
    bool isTablet = false;
};

/// As a phone's runtime names it, which for Hebrew is "iw".
struct DeviceLocale {
    std::string language;
    std::string country;
};

struct AdvertisingIdentity {
    std::string identifier;
    bool isTrackingEnabled = false;
    std::string error;
};

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// The machine that the game runs on.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual const DeviceFacts& Facts() const = 0;
    /// How it is held now. One without a sensor stands upright.
    virtual DeviceOrientation Orientation() const { return DeviceOrientation::Portrait; }

    /// The system's locale, and the first of those that the game's own activity lists.
    virtual std::optional<DeviceLocale> DefaultLocale() const {
        return Facts().language == "he" ? DeviceLocale{"iw", "IL"} : DeviceLocale{Facts().language, Facts().country};
    }
    virtual std::optional<DeviceLocale> ActivityLocale() const { return DefaultLocale(); }
    /// False when the device has no such identifier; the callback is then never called.
    virtual bool RequestAdvertisingIdentifier(std::function<void(const AdvertisingIdentity&)> callback) = 0;
};

}  // namespace Inkvale
