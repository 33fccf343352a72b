#include <string>

#include "app/GameTest.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "levels/camera/IngameCamera.h"
#include "levels/model/BackgroundVisualObject.h"

namespace Inkvale {
namespace {

using LevelView = GameTest;

struct Shape {
    std::string size;
    Vector2 halfView;
};

/// The picture behind the level, as drawn.
Rect BackgroundBounds() {
    const auto backgrounds = Scene::Get().FindAll<BackgroundVisualObject>();
    if (backgrounds.size() != 1) throw std::runtime_error("the level has no single background");
    return backgrounds.front()->GetComponentInChildren<SpriteRenderer>()->Bounds();
}

TEST_F(LevelView, ANarrowScreenKeepsTheLevelsWidthAndItsPictureCoversTheView) {
    // A screen up to about 9:19.4 sees 112 units up and down; a narrower one draws back until it sees 52 to each side.
    for (const Shape& shape : {Shape{"540x960", {63, 112}}, Shape{"768x1024", {84, 112}},
                               Shape{"450x1050", {52, 121.33f}}, Shape{"300x900", {52, 156}}}) {
        SCOPED_TRACE(shape.size);
        Boot("--size " + shape.size + " --pref main_drw_tutorial=1");
        Run("level Draw test_screens\nwait 0.5");
        const Rect view = IngameCamera::Instance()->GetCamera()->VisibleRect();
        EXPECT_NEAR(view.width / 2, shape.halfView.x, 0.1f);
        EXPECT_NEAR(view.height / 2, shape.halfView.y, 0.1f);

        const Rect picture = BackgroundBounds();
        EXPECT_LE(picture.x, view.x);
        EXPECT_LE(picture.y, view.y);
        EXPECT_GE(picture.XMax(), view.XMax());
        EXPECT_GE(picture.YMax(), view.YMax());
    }
}

}  // namespace
}  // namespace Inkvale
