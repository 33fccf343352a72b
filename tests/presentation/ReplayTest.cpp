#include "app/GameTest.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "presentation/effects/EffectHandler.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

namespace {

/// The pools and effects of a whole game: what one played level leaves behind is reused by the next.
class ReplayTest : public GameTest {
protected:
    /// Without the sources of the sound players, which grow with the most sounds that overlap, up to 25 a player.
    Json CountsAfter(int rounds) {
        for (int i = 0; i < rounds; ++i) Run("level Draw draw_004\nsolve\nwait 6");
        Json counts = Run("state").At("counts");
        int sources = 0;
        for (const Transform* player : SoundManager::Instance()->transform->Children()) {
            EXPECT_LE(player->Children().size(), 25) << player->Name();
            sources += static_cast<int>(player->Children().size());
        }
        counts["objects"] = counts.At("objects").AsInteger() - sources;
        return counts;
    }

    /// Those out of their pools, when the menu has settled.
    std::vector<std::string> EffectsInTheMenu() {
        Run("level Draw draw_004\npress PauseButton\nuntil screen Result\npress MenuButton\nuntil screen MainMenu\nwait 6");
        std::vector<std::string> names;
        for (const EffectHandler* effect : Scene::Get().FindAll<EffectHandler>()) {
            if (!effect->InPool()) names.push_back(effect->Name());
        }
        return names;
    }
};

TEST_F(ReplayTest, ReplayingALevelKeepsTheCountsFlatAndLeavesNoEffectInTheMenu) {
    Boot("--pref main_drw_tutorial=1");
    Run("until state Playing");
    // The menu's own shooter holds the effect under its finger.
    const std::vector<std::string> menuEffects = EffectsInTheMenu();
    EXPECT_THAT(menuEffects, testing::ElementsAre("FxGUIIngameFingerTrail"));

    const Json counts = CountsAfter(5);
    EXPECT_EQ(CountsAfter(15), counts);
    EXPECT_EQ(EffectsInTheMenu(), menuEffects);
}

}  // namespace

}  // namespace Inkvale
