/*
 * Keeps one shared list of pay rules, sorted as they are added, and puts each question about a
 * level's pay to them in turn. Multipliers pass through every rule, whereas the bonus factor and
 * the pay per kill come from the first rule that gives an answer.
 */
#include "levels/environment/LevelPayRules.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/base/ClassWide.h"

namespace Inkvale::LevelPayRules {
namespace {

struct Entry {
    int order = 0;
    std::shared_ptr<ILevelPayRule> rule;
};

std::vector<Entry>& Entries() {
    return ClassWide<std::vector<Entry>>();
}

/// The rules, by their order.
auto Rules() {
    // A view over the live list, not a copy, so a rule must not add or clear rules while it is
    // being asked.
    return Entries() | std::views::transform(&Entry::rule);
}

}  // namespace

void Add(int order, std::shared_ptr<ILevelPayRule> rule) {
    auto& entries = Entries();
    // The place after the last entry of equal order keeps equals in the order they were added:
    // with orders 1, 2, 2, 5 a new 2 goes in just before the 5.
    const auto after = std::ranges::upper_bound(entries, order, {}, &Entry::order);
    entries.insert(after, {order, std::move(rule)});
}

void Clear() {
    Entries().clear();
}

std::vector<std::shared_ptr<ILevelPayRule>> All() {
    const auto rules = Rules();
    return {rules.begin(), rules.end()};
}

float Multiply(CurrencyType type, float value) {
    for (const auto& rule : Rules()) value = rule->Multiply(type, value);
    return value;
}

float BonusMultiplier(int passedSeconds) {
    for (const auto& rule : Rules()) {
        // Tests whether there is an answer, not its size, so a factor of 0 also ends the search.
        if (const std::optional<float> factor = rule->BonusMultiplier(passedSeconds)) return *factor;
    }
    return 1.0f;
}

float PayPerKill(CurrencyType type) {
    for (const auto& rule : Rules()) {
        if (const std::optional<float> pay = rule->PayPerKill(type)) return *pay;
    }
    return 0.0f;
}

bool PaysForEachKill(CurrencyType type) {
    return std::ranges::any_of(Rules(), [type](const auto& rule) { return rule->PaysForEachKill(type); });
}

void ForEachLevelEndPay(const std::function<void(CurrencyType, float)>& pay) {
    for (const auto& rule : Rules()) {
        if (const auto amount = rule->LevelEndPay()) pay(amount->first, amount->second);
    }
}

}  // namespace Inkvale::LevelPayRules
