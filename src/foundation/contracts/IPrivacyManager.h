#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"

namespace Inkvale {

/// Asks the player's consent and answers for their personal data.
class IPrivacyManager {
public:
    /// The preference key of the player's last answer: an integer, above 0 for yes.
    static constexpr std::string_view StoredConsentKey = "cons";

    virtual ~IPrivacyManager() = default;

    virtual bool IsPrivacyButtonAvailable() const = 0;
    virtual bool WasPersonalDataDeleted() const = 0;
    virtual void SetWasPersonalDataDeleted(bool value) = 0;
    /// Answers with success and the page's address.
    virtual void GetTermsAndPolicyURI(Callback<bool, const std::string&> callback) = 0;
};

}  // namespace Inkvale
