#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/meshes/Mesh.h"
#include "engine/render/meshes/MeshFilter.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "uikit/KitScreenFixture.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/service/BuilderService.h"

namespace Inkvale::UiKit {

namespace {

/// The corners of what a set of renderers draws, in the world: every vertex of their meshes.
using Points = std::vector<Vector3>;
/// Their triangles, in the world.
using Triangles = std::vector<std::array<Vector3, 3>>;

/// What the renderers at and below an object draw, whether they stand now or only once something is built.
void Collect(const SceneObject& root, Points* points, Triangles* triangles) {
    for (const Ref<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        const Ref<MeshFilter> filter = renderer->sceneObject->GetComponent<MeshFilter>();
        if (!filter || !filter->mesh) continue;
        const Mesh& mesh = *filter->mesh;
        std::vector<Vector3> world;
        for (const Vector3& vertex : mesh.vertices) world.push_back(renderer->transform->TransformPoint(vertex));
        if (points) points->insert(points->end(), world.begin(), world.end());
        if (!triangles) continue;
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
            triangles->push_back(
                {world[mesh.triangles[i]], world[mesh.triangles[i + 1]], world[mesh.triangles[i + 2]]});
    }
}

/// What a plot can show: each of its variants, and the placeholder that stands before any is built.
Points PlotPoints(const ItemGroup& group) {
    Points points;
    for (const ItemGroupVariant& variant : group.Variants()) Collect(*variant.sceneObject, &points, nullptr);
    Collect(*group.ZeroBuilding()->zeroObjects, &points, nullptr);
    return points;
}

/// Whether the segment from `from` to `to` passes through the triangle, short of `to` itself.
bool Crosses(Vector3 from, Vector3 to, const std::array<Vector3, 3>& triangle) {
    const Vector3 direction = to - from;
    const Vector3 edge1 = triangle[1] - triangle[0], edge2 = triangle[2] - triangle[0];
    const Vector3 p = glm::cross(direction, edge2);
    const float determinant = glm::dot(edge1, p);
    if (std::abs(determinant) < 1e-9f) return false;
    const Vector3 t = from - triangle[0];
    const float u = glm::dot(t, p) / determinant;
    if (u < 0 || u > 1) return false;
    const Vector3 q = glm::cross(t, edge1);
    const float v = glm::dot(direction, q) / determinant;
    if (v < 0 || u + v > 1) return false;
    const float along = glm::dot(edge2, q) / determinant;
    return along > 0 && along < 0.999f;
}

/// A pose that the builder camera travels to, what it must show whole above the screen's controls, and what must be
/// seen there with no other plot in front.
struct Shot {
    std::string name;
    const Transform* anchor;
    Points whole;
    Points seenClear;
    Triangles others;
    /// The control at the bottom of the screen that the view is seen over.
    std::string coveredBy;
};

/// The shipped builder scene under the kit's builder screen, at each shape of window on which the game is looked at.
class BuilderCameraAnchorsTest : public KitScreenFixture {
protected:
    BuilderCameraAnchorsTest() {
        service = Spawn(R"({"BuilderService": {}})")->GetComponent<BuilderService>();
        service->Initialize(settings.get());
        builder = Instantiate(Assets::Require<Template>("templates/uikit/builder/Builder").Root());
        screen = Spawn(R"({"extends": "templates/uikit/builder/BuilderScreen"})");
        camera = builder->GetComponentInChildren<Camera>();
    }

    ~BuilderCameraAnchorsTest() override { Screen::SetSize(540, 960); }

    /// Every anchor of every location: its overview, which shows all its plots whole over the Continue button; each
    /// plot's own view, which shows it whole over the panel of its variants; and its close view in free look, which
    /// may leave the plot's sides out but looks at the middle of its ground.
    void CollectShots(std::vector<Shot>& shots) const {
        for (const Ref<LocationController>& location : builder->GetComponentsInChildren<LocationController>()) {
            const std::vector<Ref<ItemGroup>> groups =
                location->sceneObject->GetComponentsInChildren<ItemGroup>(Inactive::Include);
            if (groups.empty()) continue;
            Shot overview{location->LocationId(), location->CameraAnchor(), {}, {}, {}, "Continue/Button"};
            for (const Ref<ItemGroup>& group : groups) {
                ASSERT_TRUE(group->ZeroBuilding() && group->ZeroBuilding()->zeroObjects) << group->ItemId();
                const Points plot = PlotPoints(*group);
                overview.whole.insert(overview.whole.end(), plot.begin(), plot.end());
                Triangles others;
                for (const Ref<ItemGroup>& other : groups) {
                    if (other != group) Collect(*other->sceneObject, nullptr, &others);
                }
                shots.push_back({group->ItemId(), group->CameraAnchor(), plot, plot, others, "UnlockPanel/Panel"});
                const Points ground{group->ZeroBuilding()->zeroObjects->transform->Find("Ground")->Position()};
                const std::vector<Ref<BuilderFreeLookTarget>> targets =
                    group->sceneObject->GetComponentsInChildren<BuilderFreeLookTarget>(Inactive::Include);
                ASSERT_EQ(targets.size(), 1u) << group->ItemId();
                shots.push_back(
                    {group->ItemId() + " close up", targets[0]->Anchor(), ground, plot, others, "Continue/Button"});
            }
            shots.push_back(std::move(overview));
        }
    }

    /// Where the top of a control of the screen lies, in viewport heights from the bottom.
    float TopOf(std::string_view control) const {
        const auto* rect = dynamic_cast<const RectTransform*>(screen->transform->Find(control).Get());
        EXPECT_NE(rect, nullptr) << control;
        const Canvas* canvas = rect ? Canvas::Of(*rect) : nullptr;
        if (!canvas) return 0.0f;
        return canvas->WorldToScreen(Vector2(rect->WorldRect().Center().x, rect->WorldRect().YMax())).y /
               float(Screen::Height());
    }

    Ref<BuilderService> service;
    std::shared_ptr<BuilderSettings> settings = Make<BuilderSettings>();
    Ref<SceneObject> builder;
    Ref<SceneObject> screen;
    Ref<Camera> camera;
};

TEST_F(BuilderCameraAnchorsTest, EveryAnchorShowsItsPlotsWholeAboveTheControlsAndNoOtherPlotInFront) {
    ASSERT_TRUE(camera);
    std::vector<Shot> shots;
    ASSERT_NO_FATAL_FAILURE(CollectShots(shots));
    ASSERT_FALSE(shots.empty());
    std::vector<std::string> faults;
    for (const std::string_view shape : {"540x960", "450x1050", "768x1024"}) {
        const int width = std::stoi(std::string(shape.substr(0, shape.find('x'))));
        const int height = std::stoi(std::string(shape.substr(shape.find('x') + 1)));
        Screen::SetSize(width, height);
        RunFrames(1);
        for (const Shot& shot : shots) {
            ASSERT_FALSE(shot.whole.empty()) << shot.name;
            camera->transform->SetPosition(shot.anchor->Position());
            camera->transform->SetRotation(shot.anchor->Rotation());
            const float floor = TopOf(shot.coveredBy);
            ASSERT_GT(floor, 0.05f) << shot.coveredBy;
            Vector2 low(1e9f), high(-1e9f);
            bool behind = false;
            for (const Vector3& point : shot.whole) {
                const Vector3 seen = camera->WorldToViewportPoint(point);
                behind = behind || seen.z <= camera->nearClipPlane;
                low = glm::min(low, Vector2(seen));
                high = glm::max(high, Vector2(seen));
            }
            if (behind || low.x < 0 || high.x > 1 || low.y < floor || high.y > 1)
                faults.push_back(fmt::format(
                    "{} at {}: seen over x {:.3f} to {:.3f}, y {:.3f} to {:.3f} above {:.3f}{}", shot.name, shape,
                    low.x, high.x, low.y, high.y, floor, behind ? ", partly behind the camera" : ""));
            if (shape != "540x960") continue;
            // What stands in front does not depend on the window.
            const Vector3 eye = shot.anchor->Position();
            const std::size_t hidden = std::ranges::count_if(shot.seenClear, [&](const Vector3& point) {
                return std::ranges::any_of(shot.others,
                                           [&](const auto& triangle) { return Crosses(eye, point, triangle); });
            });
            if (hidden > 0)
                faults.push_back(fmt::format("{}: {} of its {} corners behind another plot", shot.name, hidden,
                                             shot.seenClear.size()));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace

}  // namespace Inkvale::UiKit
