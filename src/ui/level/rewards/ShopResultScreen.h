#pragma once

#include <string>

#include "core/enums/ScreenType.h"
#include "ui/level/rewards/ProposalResultScreen.h"

namespace Inkvale {

/// The shop that sells for coins and videos.
class ShopResultScreen final : public ProposalResultScreen {
public:
    ScreenType GetScreenType() const override { return ScreenType::ShopResult; }

private:
    std::string AnalyticsName() const override { return "shop"; }
};

}  // namespace Inkvale
