/*
 * Checks how the static registry LevelPayRules combines the rules added to it. Three small rules
 * with easily traced arithmetic are registered under order numbers, and the registry's answers are
 * compared with sums worked out by hand. Multiply passes a value through the rules in turn, while
 * the bonus factor and the pay per kill come from the first rule that offers one. The expectations
 * hold only if a test begins with no rules left over from another.
 */
#include <vector>

#include <gtest/gtest.h>

#include "levels/environment/LevelPayRules.h"

namespace Inkvale {
namespace {

/// Doubles one currency, as happy hours do.
class Doubling final : public ILevelPayRule {
public:
    explicit Doubling(CurrencyType currency) : currency(currency) {}
    float Multiply(CurrencyType type, float value) const override { return type == currency ? 2.0f * value : value; }

private:
    CurrencyType currency;
};

/// Adds one to every currency, so that the order in which the rules apply shows.
class AddingOne final : public ILevelPayRule {
public:
    // Adding and doubling do not commute: 5 becomes 11 when it is doubled first and 12 when one is
    // added first.
    float Multiply(CurrencyType, float value) const override { return value + 1.0f; }
};

/// Sets the result's factor, pays skulls for kills and points at the end, as told.
class Offering final : public ILevelPayRule {
public:
    Offering(std::optional<float> factor, bool paysSkulls, std::optional<std::pair<CurrencyType, float>> endPay)
        : factor(factor), paysSkulls(paysSkulls), endPay(endPay) {}

    // An empty answer means that this rule has no say, so the search goes on to the next one.
    // Subtracting the seconds makes the argument visible in the result: a factor of 3 gives 2
    // after one second.
    std::optional<float> BonusMultiplier(int passedSeconds) const override {
        if (!factor) return std::nullopt;
        return *factor - static_cast<float>(passedSeconds);
    }
    bool PaysForEachKill(CurrencyType type) const override { return paysSkulls && type == CurrencyType::Skulls; }
    std::optional<std::pair<CurrencyType, float>> LevelEndPay() const override { return endPay; }
    // Depends on the same factor as the bonus, so a rule made without one offers neither. With a
    // factor, currencies other than Simple still get no answer.
    std::optional<float> PayPerKill(CurrencyType type) const override {
        if (!factor || type != CurrencyType::Simple) return std::nullopt;
        return 10.0f * *factor;
    }

private:
    std::optional<float> factor;
    bool paysSkulls;
    std::optional<std::pair<CurrencyType, float>> endPay;
};

TEST(LevelPayRulesTest, WithoutRulesALevelPaysWhatItCollectedOnce) {
    EXPECT_EQ(LevelPayRules::Multiply(CurrencyType::Skulls, 7.0f), 7.0f);
    // With nobody to answer, the factor is the neutral 1 rather than 0, whatever the seconds
    // passed.
    EXPECT_EQ(LevelPayRules::BonusMultiplier(2), 1.0f);
    EXPECT_FALSE(LevelPayRules::PaysForEachKill(CurrencyType::Skulls));
    EXPECT_EQ(LevelPayRules::PayPerKill(CurrencyType::Simple), 0.0f);
    int pays = 0;
    LevelPayRules::ForEachLevelEndPay([&pays](CurrencyType, float) { ++pays; });
    EXPECT_EQ(pays, 0);
}

TEST(LevelPayRulesTest, ADoublingRuleMultipliesOnlyItsOwnCurrencyAndRulesApplyInTheOrderTheyCame) {
    // All three share the order 100, so only the sequence of these calls decides which applies
    // first.
    LevelPayRules::Add(100, std::make_shared<Doubling>(CurrencyType::SeasonEventPoints));
    LevelPayRules::Add(100, std::make_shared<AddingOne>());
    LevelPayRules::Add(100, std::make_shared<Doubling>(CurrencyType::Skulls));

    struct Case {
        CurrencyType type;
        float collected;
        float paid;
    };
    // Season points go 5, 10, 11, as their doubling precedes the adding; skulls go 5, 6, 12, as
    // theirs follows it. Simple only gains the one, and even nothing collected pays 2 skulls,
    // because 0 becomes 1 before it is doubled.
    for (const Case& c : {Case{CurrencyType::SeasonEventPoints, 5.0f, 11.0f}, Case{CurrencyType::Skulls, 5.0f, 12.0f},
                          Case{CurrencyType::Simple, 5.0f, 6.0f}, Case{CurrencyType::Skulls, 0.0f, 2.0f}}) {
        EXPECT_EQ(LevelPayRules::Multiply(c.type, c.collected), c.paid) << EnumName(c.type);
    }
}

// A lower order applies first, whatever the order of registration: the adding, registered last, comes before both
// doublings here.
TEST(LevelPayRulesTest, ALowerOrderAppliesFirstWhateverTheOrderOfRegistration) {
    LevelPayRules::Add(300, std::make_shared<Doubling>(CurrencyType::Skulls));
    LevelPayRules::Add(200, std::make_shared<Doubling>(CurrencyType::SeasonEventPoints));
    LevelPayRules::Add(100, std::make_shared<AddingOne>());

    // One is added first, then the doubling at 200 applies: 5, 6, 12. In order of registration it
    // would have been 11.
    EXPECT_EQ(LevelPayRules::Multiply(CurrencyType::SeasonEventPoints, 5.0f), 12.0f);
    EXPECT_EQ(LevelPayRules::Multiply(CurrencyType::Skulls, 0.0f), 2.0f);
    EXPECT_EQ(LevelPayRules::All().size(), 3u);
    LevelPayRules::Clear();
    EXPECT_EQ(LevelPayRules::Multiply(CurrencyType::Skulls, 5.0f), 5.0f);
}

TEST(LevelPayRulesTest, TheFirstRuleWithAFactorSetsTheBonusAndAnyRuleMayPayForKillsAndAtTheEnd) {
    LevelPayRules::Add(300, std::make_shared<Offering>(9.0f, true, std::pair{CurrencyType::Premium, 2.0f}));
    LevelPayRules::Add(100, std::make_shared<Offering>(std::nullopt, false, std::nullopt));
    LevelPayRules::Add(200, std::make_shared<Offering>(3.0f, false, std::pair{CurrencyType::SeasonEventPoints, 40.0f}));

    // The rule at 100 has no factor and is passed over, so the one at 200 answers: 3 - 1 = 2. The
    // rule at 300, though registered first, would have given 8.
    EXPECT_EQ(LevelPayRules::BonusMultiplier(1), 2.0f);
    EXPECT_EQ(LevelPayRules::PayPerKill(CurrencyType::Simple), 30.0f);
    EXPECT_EQ(LevelPayRules::PayPerKill(CurrencyType::Premium), 0.0f);
    // Only the rule at 300 pays for kills, so a refusal from the rules before it does not end the
    // search.
    EXPECT_TRUE(LevelPayRules::PaysForEachKill(CurrencyType::Skulls));
    EXPECT_FALSE(LevelPayRules::PaysForEachKill(CurrencyType::Simple));
    std::vector<std::pair<CurrencyType, float>> paid;
    LevelPayRules::ForEachLevelEndPay([&paid](CurrencyType type, float amount) { paid.emplace_back(type, amount); });
    // End pays add up instead of competing: both rules that have one are visited, the one at 200
    // before the one at 300.
    EXPECT_EQ(paid, (std::vector<std::pair<CurrencyType, float>>{{CurrencyType::SeasonEventPoints, 40.0f},
                                                                 {CurrencyType::Premium, 2.0f}}));
}

}  // namespace
}  // namespace Inkvale
