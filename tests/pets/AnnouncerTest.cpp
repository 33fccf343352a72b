#include <string>
#include <vector>

#include "core/settings/IngameData.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localize.h"
#include "pets/PetsFixture.h"
#include "pets/announcers/Announcer.h"
#include "pets/announcers/AnnouncerSettings.h"
#include "presentation/pool/ComponentPool.h"
#include "presentation/pool/PoolManager.h"

namespace Inkvale {
namespace {

using Levels::Announcer;

class Announcers : public PetsFixture {
protected:
    static std::vector<std::string> ShownPictures() {
        std::vector<std::string> terms;
        for (const Ref<Announcer>& announcer : Scene::Get().FindAll<Announcer>()) {
            if (announcer->IsActive()) terms.push_back(announcer->GetComponentInChildren<Localize>()->Term());
        }
        return terms;
    }
};

TEST_F(Announcers, AnArrowThroughACoinAndAHeadShowsTheCoinsAndTheHeadShot) {
    Run("level Draw test_pets_coins\ndraw -45 -41 -40 0 0 20 45 0 45 -34\nwait 1");
    EXPECT_TRUE(Shows("+7"));
    EXPECT_EQ(ShownPictures(), std::vector<std::string>{"loc_perfect_headshot"});

    Run("wait 1.5");
    EXPECT_TRUE(ShownPictures().empty()) << "a picture lives for its life time";
}

TEST_F(Announcers, OneTakenBackEarlyLivesItsWholeTimeWhenShownAgain) {
    const AnnouncerSettings& settings = *IngameData::Settings().announcerSettings;
    ComponentPool& pool = *PoolManager::Instance()->GetComponentPool(settings.announcerTemplate);
    const auto show = [&] {
        const Ref<Announcer> announcer = pool.Pop<Announcer>();
        announcer->Init(&pool, "loc_perfect_headshot", {}, {0, 10, 0}, 1, settings.moveCurve, settings.alphaCurve, {});
        return announcer;
    };

    const Ref<Announcer> first = show();
    Run("wait 0.5");
    first->Deinitialize();
    const Ref<Announcer> second = show();
    ASSERT_EQ(second, first) << "the pool hands out the same copy";
    Run("wait 0.7");
    EXPECT_TRUE(second->IsActive()) << "the first showing's end must not end the second";
    Run("wait 0.5");
    EXPECT_FALSE(second->IsActive());
    second->Deinitialize();
}

}  // namespace
}  // namespace Inkvale
