#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/pool/ComponentPool.h"
#include "core/pool/PoolManager.h"
#include "core/settings/IngameData.h"
#include "engine/base/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/text/Localize.h"
#include "engine/text/WorldText.h"
#include "levels/camera/IngameCamera.h"
#include "levels/perfects/PerfectType.h"
#include "levels/perfects/PerfectsManager.h"
#include "pets/PetsFixture.h"
#include "pets/announcers/Announcer.h"
#include "pets/announcers/AnnouncerSettings.h"
#include "pets/currency/CoinCollectComponent.h"
#include "pets/currency/CurrencyLevelObject.h"
#include "targets/LevelTarget.h"
#include "ui/LayoutChecks.h"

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

    /// Shows a picture as the level's controllers do, without their queue.
    static Ref<Announcer> Show(const AnnouncerSettings& settings, PerfectType type, Vector3 position) {
        ComponentPool& pool = *PoolManager::Instance()->GetComponentPool(settings.announcerTemplate);
        const Ref<Announcer> announcer = pool.Pop<Announcer>();
        announcer->Init(&pool, settings.FindSpriteLocalizationKey(type), position,
                        position + Vector3(0, settings.offsetY, 0), settings.lifeTime, settings.moveCurve,
                        settings.alphaCurve, {});
        return announcer;
    }

    static Rect PictureOf(const Announcer& announcer) {
        return announcer.GetComponentInChildren<SpriteRenderer>()->Bounds();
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

// German has the longest praise. A hit at either edge of the view, at any shape of screen, shows the whole picture
// clear of the edges.
TEST_F(Announcers, PraiseAtTheEdgeOfTheViewStaysInsideAMargin) {
    for (const std::string_view size : {"540x960", "540x1260", "720x960", "240x960"}) {
        SCOPED_TRACE(size);
        BootMenu(std::string("--ads finish --pref language=German --size ") + std::string(size));
        Run("level Draw test_pets_coins");
        const Ref<LevelTarget> target = Scene::Get().FindAll<LevelTarget>().at(0);
        const Rect view = IngameCamera::Instance()->GetCamera()->VisibleRect();
        const float height = view.y + view.height / 2;
        for (const float x : {view.x, view.XMax()}) {
            PerfectsManager::OnPerfectReceived.Raise(PerfectType::Headshot, Vector3(x, height, 0), target.Get());
            Run("wait 0.2");
            const std::vector<Ref<Announcer>> shown = Scene::Get().FindAll<Announcer>();
            ASSERT_EQ(shown.size(), 1u);
            const Rect picture = PictureOf(*shown[0]);
            EXPECT_GE(picture.x - view.x, 0.03f * view.width) << x;
            EXPECT_GE(view.XMax() - picture.XMax(), 0.03f * view.width) << x;
            EXPECT_GE(picture.width, 0.3f * view.width) << "a picture is shrunk only as far as it must be";
            Run("wait 1");
        }
    }
}

// A kill can show a praise and a skull, the skull after its own delay. From a hit on the head or the body, the skull
// stays below the praise for as long as both are up; where a lower hit's praise meets it, the praise is in front.
TEST_F(Announcers, TheSkullOfAKillStaysBelowItsPraise) {
    const AnnouncerSettings& praise = *IngameData::Settings().announcerSettings;
    const AnnouncerSettings& skull = *IngameData::Settings().skullAnnouncerSettings;
    for (const float hitBelowHead : {0.0f, 6.0f}) {
        SCOPED_TRACE(hitBelowHead);
        const Vector3 head(0, 20, 0);
        const Ref<Announcer> words = Show(praise, PerfectType::Legshot, head - Vector3(0, hitBelowHead, 0));
        Run("wait 0.35");
        const Ref<Announcer> mark = Show(skull, PerfectType::LeagueKill, head);
        int frames = 0;
        while (words->IsActive() && mark->IsActive()) {
            EXPECT_LT(PictureOf(*mark).YMax(), PictureOf(*words).y) << "after " << frames << " frames";
            Run("wait 0.05");
            ++frames;
        }
        EXPECT_GT(frames, 10);
        const Ref<SpriteRenderer> front = words->GetComponentInChildren<SpriteRenderer>();
        const Ref<SpriteRenderer> back = mark->GetComponentInChildren<SpriteRenderer>();
        EXPECT_EQ(back->sortingLayer, front->sortingLayer);
        EXPECT_LT(back->sortingOrder, front->sortingOrder);
        Run("wait 1.5");
    }
}

// A figure's praise comes in turn, and its neighbour's at the same time; where a picture would start on one that is
// still up, it starts above it, and none covers another while both can be read.
TEST_F(Announcers, PraiseNeverCoversPraiseThatIsStillUp) {
    struct Praise {
        PerfectType type;
        Vector3 at;
        int figure;
    };
    const std::vector<std::vector<Praise>> cases = {
        // Disarmed, thrown off the ledge and tripped on landing: one figure, all at its chest.
        {{PerfectType::Armshot, {0, 10, 0}, 0},
         {PerfectType::SkyFall, {0, 10, 0}, 0},
         {PerfectType::Legshot, {0, 10, 0}, 0}},
        // The second higher than the first has risen by then.
        {{PerfectType::Legshot, {0, 0, 0}, 0}, {PerfectType::Headshot, {0, 9, 0}, 0}},
        // Two neighbours at once.
        {{PerfectType::Headshot, {0, 10, 0}, 0},
         {PerfectType::Bodyshot, {14, 12, 0}, 1},
         {PerfectType::Boom, {-8, 8, 0}, 2}},
    };
    Run("level Draw test_pets_coins");
    const std::vector<Ref<LevelTarget>> figures = Scene::Get().FindAll<LevelTarget>();
    ASSERT_GE(figures.size(), 2u);
    for (std::size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        for (const Praise& praise : cases[c]) {
            PerfectsManager::OnPerfectReceived.Raise(praise.type, praise.at,
                                                     figures[praise.figure % figures.size()].Get());
        }
        int shownTogether = 0;
        for (int frame = 0; frame < 100; ++frame) {
            Run("wait 0.03");
            std::vector<Rect> legible;
            for (const Ref<Announcer>& announcer : Scene::Get().FindAll<Announcer>()) {
                const Ref<SpriteRenderer> picture = announcer->GetComponentInChildren<SpriteRenderer>();
                if (announcer->IsActive() && picture->color.a > 0.25f) legible.push_back(picture->Bounds());
            }
            if (legible.size() >= 2) ++shownTogether;
            for (std::size_t i = 0; i < legible.size(); ++i) {
                for (std::size_t j = i + 1; j < legible.size(); ++j) {
                    const Rect overlap = legible[i].Intersection(legible[j]);
                    EXPECT_TRUE(overlap.width < 0.05f || overlap.height < 0.05f) << "frame " << frame;
                }
            }
        }
        EXPECT_GT(shownTogether, 5) << "they were up together";
    }
}

// Praise lifted clear of the praise still up stays under the top of the view: where the first picture ends its rise
// just under the top, the ones that follow start no higher than it and so end inside the view too.
TEST_F(Announcers, PraiseLiftedNearTheTopEndsItsRiseInsideTheView) {
    for (const std::string_view size : Layout::Shapes) {
        SCOPED_TRACE(size);
        BootMenu(std::string("--ads finish --size ") + std::string(size));
        Run("level Draw test_pets_coins");
        const Ref<LevelTarget> figure = Scene::Get().FindAll<LevelTarget>().at(0);
        const AnnouncerSettings& settings = *IngameData::Settings().announcerSettings;
        const Rect view = IngameCamera::Instance()->GetCamera()->VisibleRect();
        const Ref<Announcer> probe = Show(settings, PerfectType::Headshot, Vector3(0, 0, 0));
        const float above = PictureOf(*probe).YMax();
        probe->Deinitialize();
        const Vector3 hit(0, view.YMax() - view.width * 0.05f - settings.offsetY - above, 0);
        for (const PerfectType type : {PerfectType::Armshot, PerfectType::SkyFall, PerfectType::Legshot})
            PerfectsManager::OnPerfectReceived.Raise(type, hit, figure.Get());
        int shownTogether = 0;
        for (int frame = 0; frame < 100; ++frame) {
            Run("wait 0.03");
            int legible = 0;
            for (const Ref<Announcer>& announcer : Scene::Get().FindAll<Announcer>()) {
                const Ref<SpriteRenderer> picture = announcer->GetComponentInChildren<SpriteRenderer>();
                if (!announcer->IsActive() || picture->color.a <= 0.25f) continue;
                EXPECT_LE(picture->Bounds().YMax(), view.YMax()) << "frame " << frame;
                ++legible;
            }
            if (legible >= 2) ++shownTogether;
        }
        EXPECT_GT(shownTogether, 5) << "they were up together";
    }
}

// A coin taken at either edge of the view, at any shape of screen, shows its amount whole and clear of the edges.
TEST_F(Announcers, ACoinsAmountAtTheEdgeOfTheViewShowsWhole) {
    for (const std::string_view size : {"540x960", "450x1050", "768x1024"}) {
        SCOPED_TRACE(size);
        BootMenu(std::string("--ads finish --size ") + std::string(size));
        Run("level Draw test_pets_coins");
        const std::vector<Ref<CurrencyLevelObject>> coins = Scene::Get().FindAll<CurrencyLevelObject>();
        ASSERT_GE(coins.size(), 2u);
        const Rect view = IngameCamera::Instance()->GetCamera()->VisibleRect();
        for (std::size_t side = 0; side < 2; ++side) {
            const float x = side == 0 ? view.x : view.XMax();
            coins[side]->transform->SetPosition(Vector3(x, view.y + view.height / 2, 0));
            CoinCollectComponent::OnShouldCollectCoin.Raise(coins[side].Get(), nullptr);
            Run("wait 0.4");
            const Ref<WorldText> amount = [&] {
                Ref<WorldText> nearest;
                for (const Ref<WorldText>& label : Scene::Get().FindAll<WorldText>()) {
                    if (!label->Text().starts_with("+")) continue;
                    if (!nearest ||
                        std::abs(label->transform->Position().x - x) < std::abs(nearest->transform->Position().x - x))
                        nearest = label;
                }
                return nearest;
            }();
            ASSERT_TRUE(amount);
            const float half = amount->PreferredWidth() * amount->transform->LocalScale().x / 2;
            EXPECT_GE(amount->transform->Position().x - half, view.x) << x;
            EXPECT_LE(amount->transform->Position().x + half, view.XMax()) << x;
        }
    }
}

}  // namespace
}  // namespace Inkvale
