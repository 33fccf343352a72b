#pragma once

#include "engine/base/Fields.h"
#include "foundation/singletons/AssetSingleton.h"

namespace Inkvale {

/// Where a player who likes the game is sent.
class RateUsSettings final : public AssetSingleton<RateUsSettings> {
public:
    void Fields(FieldVisitor& visit) override { visit("storeUrl", storeUrl); }

    std::string storeUrl;
};

}  // namespace Inkvale
