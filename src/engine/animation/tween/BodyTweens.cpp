#include "engine/animation/tween/PathState.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/animation/tween/ValueState.h"
#include "engine/physics/Rigidbody2D.h"

// These start from the body's goal: the step of a sequence that ran just before has not moved it yet.
namespace Inkvale::Tweens {

Tween Move(Rigidbody2D* body, Vector2 to, float seconds) {
    const Ref<Rigidbody2D> moved = body;
    const auto read = [moved] { return moved->GoalPosition(); };
    const auto write = [moved](Vector2 position) { moved->MovePosition(position); };
    return ValueState::Start(body, read, write, to, seconds).SetUpdate(UpdateType::Fixed);
}

Tween Path(Rigidbody2D* body, std::vector<Vector3> points, float seconds, PathType type, int resolution) {
    const Ref<Rigidbody2D> moved = body;
    const auto read = [moved] { return Vector3(moved->GoalPosition(), 0); };
    const auto write = [moved](Vector3 position) { moved->MovePosition(position); };
    for (Vector3& point : points) point.z = 0;
    auto state = std::make_shared<PathState>(read, write, std::move(points), seconds, type, resolution);
    return Tween(TweenList::Get().Add(std::move(state), body)).SetUpdate(UpdateType::Fixed);
}

}  // namespace Inkvale::Tweens
