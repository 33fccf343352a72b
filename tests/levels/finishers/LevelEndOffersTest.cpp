/*
 * Checks which offer LevelEndOffers picks for a game mode when a level ends. The fixture registers
 * offers that log each question put to them, so a test sees both the offer found and how far the
 * search went. Offers are asked from the lowest priority number upwards, and the search stops at
 * the first that is available.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/finishers/LevelEndOffers.h"

namespace Inkvale {
namespace {

/// Available in the modes it was given, and writes down each time it is asked.
class ModeOffer final : public ILevelEndOffer {
public:
    ModeOffer(std::string name, std::set<GameMode> modes, std::vector<std::string>& asked)
        : name(std::move(name)), modes(std::move(modes)), asked(asked) {}

    bool IsAvailable(GameMode mode) const override {
        asked.push_back(name);
        return modes.contains(mode);
    }
    void Show(GameMode, Callback<>) override {}

    std::string name;

private:
    std::set<GameMode> modes;
    // Refers to the fixture's list, which lets the const IsAvailable write to it; the offer must
    // not be asked after the fixture is gone.
    std::vector<std::string>& asked;
};

class LevelEndOffersTest : public testing::Test {
protected:
    void Add(int priority, const std::string& name, std::set<GameMode> modes) {
        LevelEndOffers::Add(priority, std::make_shared<ModeOffer>(name, std::move(modes), asked));
    }
    std::string Found(GameMode mode) {
        // Clearing first leaves only the questions of this one search in the list.
        asked.clear();
        const auto offer = std::dynamic_pointer_cast<ModeOffer>(LevelEndOffers::FindAvailable(mode));
        return offer ? offer->name : "none";
    }

    std::vector<std::string> asked;
};

TEST_F(LevelEndOffersTest, TheFirstAvailableOfferByPriorityIsShownAndThoseAfterItAreNotAsked) {
    Add(400, "force meter", {GameMode::Draw, GameMode::BoltreachLegacySniper});
    Add(100, "premium shop", {});
    Add(300, "chest lottery", {GameMode::Draw});
    Add(300, "second at three hundred", {GameMode::Draw});
    Add(200, "shop", {});

    EXPECT_EQ(Found(GameMode::Draw), "chest lottery");
    EXPECT_EQ(asked, (std::vector<std::string>{"premium shop", "shop", "chest lottery"}));
    // Only the last offer, at 400, knows this mode, so the four before it are asked and refuse.
    EXPECT_EQ(Found(GameMode::BoltreachLegacySniper), "force meter");
    EXPECT_EQ(Found(GameMode::UaLandscapeMode), "none");
    EXPECT_EQ(asked.size(), 5u) << "every offer was asked";
}

TEST_F(LevelEndOffersTest, WithoutOffersTheResultComesAtOnce) {
    EXPECT_EQ(Found(GameMode::Draw), "none");
}

}  // namespace
}  // namespace Inkvale
