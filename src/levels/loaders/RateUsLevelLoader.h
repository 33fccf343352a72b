#pragma once

#include "levels/loaders/CommonLoader.h"

namespace Inkvale {

/// Asks for a rating before the in-level screen shows.
class RateUsLevelLoader final : public CommonLoader {
public:
    void LoadLevel(Callback<> onLoaded) override;
};

}  // namespace Inkvale
