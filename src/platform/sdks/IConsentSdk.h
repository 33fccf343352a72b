#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Enum.h"

namespace Inkvale {

INKVALE_ENUM(ConsentStatus, Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3);

struct FormError {
    int code = 0;
    std::string message;
};

/// The SDK that knows whether the law asks for an advertising consent form, and shows it. It answers on the main
/// thread.
class IConsentSdk {
public:
    using Answer = Callback<std::optional<FormError>>;

    virtual ~IConsentSdk() = default;
    virtual ConsentStatus Status() const = 0;
    virtual void UpdateConsentInformation(bool isUnderAgeOfConsent, Answer onUpdated) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Answer onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Answer onDismissed) = 0;
};

}  // namespace Inkvale
