#pragma once

#include <memory>

#include "levels/loaders/CommonLoader.h"
#include "levels/loaders/ILevelStartProposal.h"

namespace Inkvale {

/// Asks for a rating before the in-level screen shows.
class RateUsLevelLoader final : public CommonLoader {
public:
    explicit RateUsLevelLoader(std::shared_ptr<ILevelStartProposal> proposal) : proposal(std::move(proposal)) {}

    void LoadLevel(Callback<> onLoaded) override;

private:
    std::shared_ptr<ILevelStartProposal> proposal;
};

}  // namespace Inkvale
