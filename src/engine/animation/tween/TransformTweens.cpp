/*
 * Builds the tweens that move, turn, scale, shake and lead a transform along a path. Each public
 * function picks a pair of accessors and hands it to a helper, which wraps them in a reader and a
 * writer for a tween state. Plain changes go through ValueState, quaternion turns through
 * TurnState, punches and shakes through WobbleState, and paths through PathState. The states know
 * nothing of transforms; they only call the two functions they were given.
 */
#include "engine/animation/tween/PathState.h"
#include "engine/animation/tween/TurnState.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/animation/tween/ValueState.h"
#include "engine/animation/tween/WobbleState.h"
#include "engine/scene/Transform.h"

namespace Inkvale::Tweens {
namespace {

using Mode = ValueState::Mode;

/// One of a transform's vectors.
struct Property {
    // Member pointers let the same helpers serve position, angles and scale, in world or local
    // form.
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);

    // The closure copies the member pointer instead of capturing this, because the tween goes on
    // using it after the Property argument is gone. The Ref is copied in for the same reason.
    auto Reader(Ref<Transform> transform) const {
        return [transform, get = get] { return (*transform.*get)(); };
    }
    auto Writer(Ref<Transform> transform) const {
        return [transform, set = set](Vector3 value) { (*transform.*set)(value); };
    }
};

constexpr Property position{&Transform::Position, &Transform::SetPosition};
constexpr Property localPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property angles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Property localAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Property localScale{&Transform::LocalScale, &Transform::SetLocalScale};

Tween Change(Transform* transform, Property property, Vector3 to, float seconds, Mode mode = Mode::Straight) {
    return ValueState::Start(transform, property.Reader(transform), property.Writer(transform), to, seconds, mode);
}

// Tweens one component and leaves the other two to whoever else changes them.
Tween ChangeAxis(Transform* transform, Property property, int axis, float to, float seconds) {
    const auto read = property.Reader(transform);
    const auto set = [read, axis, write = property.Writer(transform)](float value) {
        // Reads the whole vector afresh at every write. With a value kept from the start,
        // LocalMoveX and LocalMoveY running together would each undo the other's axis.
        Vector3 vector = read();
        vector[axis] = value;
        write(vector);
    };
    return ValueState::Start(
        transform, [read, axis] { return read()[axis]; }, set, to, seconds);
}

// Takes swings that are already worked out, so punches and shakes differ only in how their list is
// made.
Tween Wobble(Transform* transform, Property property, std::vector<Vector3> swings, float seconds) {
    auto state = std::make_shared<WobbleState>(property.Reader(transform), property.Writer(transform),
                                               std::move(swings), seconds);
    // The returned handle is weak, so it is the list that keeps the state alive.
    return Tween(TweenList::Get().Add(std::move(state), transform));
}

// Takes bare member pointers because Property holds only Vector3 accessors. TurnState slerps
// between the two rotations, so no Euler angles are involved.
Tween Turn(Transform* transform, Quaternion (Transform::*get)() const, void (Transform::*set)(Quaternion),
           Quaternion to, float seconds) {
    Ref<Transform> subject = transform;
    auto state =
        std::make_shared<TurnState>([subject, get] { return (*subject.*get)(); },
                                    [subject, set](const Quaternion& value) { (*subject.*set)(value); }, to, seconds);
    return Tween(TweenList::Get().Add(std::move(state), transform));
}

// Every mode but Fast gives Straight, so a mode added to RotateMode lands there unless it is
// handled here.
Mode TurnMode(RotateMode mode) {
    return mode == RotateMode::Fast ? Mode::ShortestTurn : Mode::Straight;
}

}  // namespace

Tween Move(Transform* transform, Vector3 to, float seconds) {
    return Change(transform, position, to, seconds);
}

Tween LocalMove(Transform* transform, Vector3 to, float seconds) {
    return Change(transform, localPosition, to, seconds);
}

Tween LocalMoveX(Transform* transform, float to, float seconds) {
    return ChangeAxis(transform, localPosition, 0, to, seconds);
}

Tween LocalMoveY(Transform* transform, float to, float seconds) {
    return ChangeAxis(transform, localPosition, 1, to, seconds);
}

Tween MoveBy(Transform* transform, Vector3 offset, float seconds) {
    // The offset travels in the place of the end value, and only Mode::Additive marks it as a
    // distance. Dropping the mode would send the object to the offset itself.
    return Change(transform, position, offset, seconds, Mode::Additive);
}

Tween LocalMoveBy(Transform* transform, Vector3 offset, float seconds) {
    return Change(transform, localPosition, offset, seconds, Mode::Additive);
}

Tween Rotate(Transform* transform, Vector3 degrees, float seconds, RotateMode mode) {
    return Change(transform, angles, degrees, seconds, TurnMode(mode));
}

Tween LocalRotate(Transform* transform, Vector3 degrees, float seconds, RotateMode mode) {
    return Change(transform, localAngles, degrees, seconds, TurnMode(mode));
}

// Unlike the overload that takes degrees, this one needs no RotateMode: TurnState picks the nearer
// arc by itself.
Tween Rotate(Transform* transform, Quaternion to, float seconds) {
    return Turn(transform, &Transform::Rotation, &Transform::SetRotation, to, seconds);
}

Tween LocalRotate(Transform* transform, Quaternion to, float seconds) {
    return Turn(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, to, seconds);
}

Tween Scale(Transform* transform, Vector3 to, float seconds) {
    return Change(transform, localScale, to, seconds);
}

Tween Scale(Transform* transform, float to, float seconds) {
    // One number fills all three axes: 2 becomes (2, 2, 2).
    return Scale(transform, Vector3(to), seconds);
}

Tween ScaleY(Transform* transform, float to, float seconds) {
    return ChangeAxis(transform, localScale, 1, to, seconds);
}

Tween PunchPosition(Transform* transform, Vector3 punch, float seconds, int vibrato, float elasticity) {
    // The duration is needed twice, once to lay out the swings and once as the length of the
    // tween.
    return Wobble(transform, localPosition, WobbleState::PunchSwings(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchScale(Transform* transform, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Wobble(transform, localScale, WobbleState::PunchSwings(punch, seconds, vibrato, elasticity), seconds);
}

Tween ShakePosition(Transform* transform, float seconds, float strength, int vibrato, float randomness, bool fadeOut) {
    return Wobble(transform, localPosition, WobbleState::ShakeSwings(strength, seconds, vibrato, randomness, fadeOut),
                  seconds);
}

Tween ShakePosition(Transform* transform, float seconds, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    return Wobble(transform, localPosition, WobbleState::ShakeSwings(strength, seconds, vibrato, randomness, fadeOut),
                  seconds);
}

Tween Path(Transform* transform, std::vector<Vector3> points, float seconds, PathType type, int resolution) {
    // Reads and writes Position, not LocalPosition, so the points must be in the same space as the
    // targets of Move.
    auto state = std::make_shared<PathState>(position.Reader(transform), position.Writer(transform), std::move(points),
                                             seconds, type, resolution);
    return Tween(TweenList::Get().Add(std::move(state), transform));
}

}  // namespace Inkvale::Tweens
