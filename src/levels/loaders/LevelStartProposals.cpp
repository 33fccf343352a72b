/*
 * Keeps the registered questions in one shared list and searches it from the front, so the
 * earliest registered of several due ones is asked.
 */
#include "levels/loaders/LevelStartProposals.h"

#include <vector>

#include "engine/base/ClassWide.h"

namespace Inkvale::LevelStartProposals {
namespace {

std::vector<std::shared_ptr<ILevelStartProposal>>& Proposals() {
    return ClassWide<std::vector<std::shared_ptr<ILevelStartProposal>>>();
}

}  // namespace

void Add(std::shared_ptr<ILevelStartProposal> proposal) {
    Proposals().push_back(std::move(proposal));
}

void Clear() {
    Proposals().clear();
}

std::shared_ptr<ILevelStartProposal> FindDue() {
    for (const auto& proposal : Proposals()) {
        // The list keeps its share, so the same question can come up again later.
        if (proposal->CanPropose()) return proposal;
    }
    return nullptr;
}

}  // namespace Inkvale::LevelStartProposals
