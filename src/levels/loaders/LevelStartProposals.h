#pragma once

#include <memory>

#include "levels/loaders/ILevelStartProposal.h"

namespace Inkvale {

/// The questions that a level may put before its play, asked in the order of registration.
namespace LevelStartProposals {

void Add(std::shared_ptr<ILevelStartProposal> proposal);
void Clear();
/// The first that can be proposed now, or none.
std::shared_ptr<ILevelStartProposal> FindDue();

}  // namespace LevelStartProposals

}  // namespace Inkvale
