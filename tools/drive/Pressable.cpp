/*
 * Finds what a player could press right now and where: UI controls through the EventSystem, and
 * colliders with an IPressListener through the cameras. FindAll lists them and names each by a
 * tail of its path. PointOf matches tails by the same rule, so it accepts those names, and returns
 * the first point that can be pressed.
 */
#include "drive/Pressable.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/IPressListener.h"
#include "engine/physics/ScenePointer.h"
#include "engine/render/Camera.h"
#include "engine/render/InstanceList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"

namespace Inkvale {
namespace {

// Whole path parts must match: "OkButton" fits "Dialog/OkButton" but not "Dialog/NotOkButton",
// because of the added slash.
bool EndsWithNames(std::string_view path, std::string_view names) {
    return path == names || path.ends_with(fmt::format("/{}", names));
}

// Lengthens the tail part by part until no other path ends with it. For "Menu/Shop/Ok" beside
// "Menu/Pause/Ok", "Ok" is ambiguous and "Shop/Ok" is returned. Objects with identical paths are
// not told apart and get the same name.
std::string ShortestName(const std::string& path, const std::vector<Pressable>& all) {
    // Stopping at a slash in position zero matters: subtracting one there would wrap, and the
    // search would begin again from the end.
    for (std::size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0;
         slash = path.rfind('/', slash - 1)) {
        std::string name = path.substr(slash + 1);
        const auto isMistakable = [&](const Pressable& other) {
            return other.path != path && EndsWithNames(other.path, name);
        };
        if (std::ranges::none_of(all, isMistakable)) return name;
    }
    return path;
}

/// UI in front does not keep a press from a collider, but a player would not aim at what it covers.
std::optional<Vector2> PressPoint(const Collider2D& collider) {
    std::optional<Vector2> found;
    InstanceList<Camera>::ForEachEnabled([&](const Camera& camera) {
        const Vector2 point = camera.WorldToScreenPoint(collider.Bounds().Center());
        // The walk over cameras goes on after a hit, so this keeps the first point found. It also
        // skips cameras that put the centre outside the screen.
        if (found || !Rect::FromMinMax({}, Screen::Size()).Contains(point)) return;
        // Only the centre is tried, so a collider covered there is not pressable even if its edges
        // are free.
        if (ScenePointer::ObjectAt(point) == collider.sceneObject && EventSystem::RaycastAll(point).empty())
            found = point;
    });
    return found;
}

}  // namespace

std::vector<Pressable> Pressable::FindAll() {
    std::vector<Pressable> all;
    if (const EventSystem* events = EventSystem::Current()) {
        for (const auto& [control, point] : events->Pressables())
            all.push_back({.path = control->sceneObject->Path(), .screenPoint = point});
    }
    for (const Collider2D* collider : Scene::Get().FindAll<Collider2D>()) {
        if (!collider->GetComponent<IPressListener>()) continue;
        if (const auto point = PressPoint(*collider))
            all.push_back({.path = collider->sceneObject->Path(), .screenPoint = *point});
    }
    // A second pass, because a name can be judged unique only against the complete list.
    for (Pressable& pressable : all) pressable.name = ShortestName(pressable.path, all);
    return all;
}

std::optional<Vector2> Pressable::PointOf(std::span<const std::string_view> names) {
    // Only the candidates with a wanted name are raycast, which is most of the cost of a search.
    const EventSystem* events = EventSystem::Current();
    std::vector<std::pair<Ref<Selectable>, std::string>> controls;
    // Without an event system the list stays empty, so the loop below never dereferences the null
    // pointer.
    if (events) {
        for (Ref<Selectable>& control : Scene::Get().FindAll<Selectable>())
            controls.emplace_back(control, control->sceneObject->Path());
    }
    std::vector<std::pair<Ref<Collider2D>, std::string>> colliders;
    for (Ref<Collider2D>& collider : Scene::Get().FindAll<Collider2D>()) {
        if (collider->GetComponent<IPressListener>()) colliders.emplace_back(collider, collider->sceneObject->Path());
    }
    // Names are in order of preference: an earlier name found on a collider beats a later one
    // found on a control. Within one name, controls come first.
    for (const std::string_view name : names) {
        for (const auto& [control, path] : controls) {
            if (!EndsWithNames(path, name)) continue;
            // A match that yields no point is passed over, and the search goes on to the next
            // object with that name.
            if (std::optional<Vector2> point = events->PressPoint(*control)) return point;
        }
        for (const auto& [collider, path] : colliders) {
            if (!EndsWithNames(path, name)) continue;
            if (std::optional<Vector2> point = PressPoint(*collider)) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vector2> Pressable::PointOf(std::string_view name) {
    // The span views the parameter itself, which outlives the call.
    return PointOf(std::span(&name, 1));
}

}  // namespace Inkvale
