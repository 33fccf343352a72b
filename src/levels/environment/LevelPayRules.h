#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "levels/environment/ILevelPayRule.h"

namespace Inkvale {

/// The rules that the meta game sets for what a level pays, asked by their order, lowest first, and those of one
/// order in the order in which they were added. Without rules a level pays what it collected, once.
namespace LevelPayRules {

void Add(int order, std::shared_ptr<ILevelPayRule> rule);
void Clear();
/// The rules in the order in which they are asked.
std::vector<std::shared_ptr<ILevelPayRule>> All();

/// `value` of `type` after every rule's multiplier, in turn.
float Multiply(CurrencyType type, float value);
/// The first rule's factor for the result's video, or 1.
float BonusMultiplier(int passedSeconds);
/// The first rule's pay per enemy killed of `type`, in the modes that pay by the kill, or 0.
float PayPerKill(CurrencyType type);
/// Whether any rule pays one of `type` for every enemy killed.
bool PaysForEachKill(CurrencyType type);
/// Calls `pay` with what each rule pays at the end of a whole level.
void ForEachLevelEndPay(const std::function<void(CurrencyType, float)>& pay);

}  // namespace LevelPayRules

}  // namespace Inkvale
