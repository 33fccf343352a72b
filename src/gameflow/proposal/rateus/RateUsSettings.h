#pragma once

#include "foundation/singletons/AssetSingleton.h"
#include "engine/base/Fields.h"

namespace Inkvale {

/// Where a player who likes the game is sent.
class RateUsSettings final : public AssetSingleton<RateUsSettings> {
public:
    void Fields(FieldVisitor& visit) override { visit("storeUrl", storeUrl); }

    std::string storeUrl;
};

}  // namespace Inkvale
