/*
 * Checks that LevelStartProposals finds the first question, in the order of adding, that is due at
 * the moment of asking.
 */
#include <gtest/gtest.h>

#include "levels/loaders/LevelStartProposals.h"

namespace Inkvale {
namespace {

class Question final : public ILevelStartProposal {
public:
    explicit Question(bool isDue) : isDue(isDue) {}
    bool CanPropose() const override { return isDue; }
    void Propose(Callback<> onProposed) override { onProposed(); }

    bool isDue;
};

TEST(LevelStartProposalsTest, TheFirstQuestionThatIsDueIsPutAndNoneWhenNoneIs) {
    EXPECT_EQ(LevelStartProposals::FindDue(), nullptr);
    const auto later = std::make_shared<Question>(false);
    const auto first = std::make_shared<Question>(true);
    const auto second = std::make_shared<Question>(true);
    for (const auto& question : {later, first, second}) LevelStartProposals::Add(question);

    EXPECT_EQ(LevelStartProposals::FindDue(), first);
    // The registry shares this object, so the change shows in the next search without adding it
    // again; an answer kept from before would still give the first.
    first->isDue = false;
    EXPECT_EQ(LevelStartProposals::FindDue(), second);
    second->isDue = false;
    EXPECT_EQ(LevelStartProposals::FindDue(), nullptr);
}

}  // namespace
}  // namespace Inkvale
