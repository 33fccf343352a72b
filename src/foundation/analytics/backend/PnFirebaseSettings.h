#pragma once

#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale {

/// The settings of the analytics backend.
class PnFirebaseSettings final : public AssetSingleton<PnFirebaseSettings> {
public:
    struct DefaultValue {
        void Fields(FieldVisitor& visit);

        std::string key;
        std::string value;
        std::string description;
    };

    void Fields(FieldVisitor& visit) override;

    /// While off, the backend gets the consent and the player's identifier, but no events.
    bool shouldSendGameAnalytics = false;
    std::int64_t cacheExpiration = 3600;
    std::vector<DefaultValue> defaultValues;
    int firebaseIdFetchRetryDelay = 250;
};

}  // namespace Inkvale
