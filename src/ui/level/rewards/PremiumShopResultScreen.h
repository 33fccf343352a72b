#pragma once

#include <string>

#include "core/enums/ScreenType.h"
#include "ui/level/rewards/ProposalResultScreen.h"

namespace Inkvale {

/// The shop that sells for gems.
class PremiumShopResultScreen final : public ProposalResultScreen {
public:
    ScreenType GetScreenType() const override { return ScreenType::PremiumShopResult; }

private:
    std::string AnalyticsName() const override { return "vipshop"; }
};

}  // namespace Inkvale
