#pragma once

#include "engine/base/Fields.h"
#include "engine/input/KeyCode.h"
#include "foundation/data/AdActionResultType.h"
#include "foundation/data/AdModule.h"

namespace Inkvale {

/// A key that closes the editor's ad with that result.
struct AdCloseStatusHotKey {
    void Fields(FieldVisitor& visit);

    KeyCode hotkey = KeyCode::Escape;
    AdActionResultType closeResultType = AdActionResultType::Success;
};

/// How one module of the editor's ads loads and closes. Delays are in seconds.
struct AdModuleSettings {
    virtual ~AdModuleSettings() = default;
    virtual AdModule ModuleType() const = 0;
    void Fields(FieldVisitor& visit);

    int firstLoadDelay = 1;
    int reloadDelay = 2;
    std::vector<AdCloseStatusHotKey> hotKeys{1};
};

struct InterstitialSettings final : AdModuleSettings {
    AdModule ModuleType() const override { return AdModule::Interstitial; }
};

struct RewardedVideoSettings final : AdModuleSettings {
    AdModule ModuleType() const override { return AdModule::RewardedVideo; }
};

}  // namespace Inkvale
