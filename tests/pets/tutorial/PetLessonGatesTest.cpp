#include <vector>

#include <gtest/gtest.h>

#include "pets/tutorial/PetLessonGates.h"

namespace Inkvale {
namespace {

std::vector<TutorialType> Trials() {
    std::vector<TutorialType> trials;
    for (const PetLessonGates::Gate& gate : PetLessonGates::Gates()) trials.push_back(gate.trial);
    return trials;
}

// The trials are offered by their gates' order, whoever registered first, and two of one order as they came.
TEST(PetLessonGatesTest, GatesKeepTheirOrderThenTheOrderOfRegistration) {
    PetLessonGates::Add(200, TutorialType::PetSeasonEventTrial, [] { return 30; });
    PetLessonGates::Add(100, TutorialType::PetLeagueTrial, [] { return 20; });
    PetLessonGates::Add(200, TutorialType::None, [] { return 40; });
    EXPECT_EQ(Trials(), (std::vector<TutorialType>{TutorialType::PetLeagueTrial, TutorialType::PetSeasonEventTrial,
                                                   TutorialType::None}));
    EXPECT_EQ(PetLessonGates::Gates().front().openingLevel(), 20);

    PetLessonGates::Clear();
    EXPECT_TRUE(PetLessonGates::Gates().empty());
}

}  // namespace
}  // namespace Inkvale
