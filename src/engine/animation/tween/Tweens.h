#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/tween/Sequence.h"
#include "engine/animation/tween/TweenPath.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Inkvale {

class CanvasGroup;
class Graphic;
class RectTransform;
class Rigidbody2D;
class SpriteRenderer;
class Transform;

/// `Fast` takes the shorter way round. `FastBeyond360` goes from the present angles (0..360) to the numbers as given.
enum class RotateMode { Fast, FastBeyond360 };

/// Makes tweens and finds them by key.
///
///     Tweens::Scale(transform, 1, 0.3f).SetEase(Ease::OutBack).SetId(this).OnComplete({this, &Card::Settle});
///     Tweens::ToFloat(0, 1, 2, {this, &Bar::SetFill}).SetId(this);
///     Tweens::Kill(this);
///
/// A tween plays by itself: it starts at the next update, reads its start value then and already advances in it. While
/// it waits, and at time scale 0 unless unscaled, it writes nothing. A function that is given an object makes that the
/// tween's target. Everything here may be called from inside a tween's callback.
namespace Tweens {

Tween ToFloat(float from, float to, float seconds, Callback<float> setter);
/// Rounds to the nearest.
Tween ToInt(int from, int to, float seconds, Callback<int> setter);
Tween ToVector(Vector3 from, Vector3 to, float seconds, Callback<Vector3> setter);
Tween ToColor(Color from, Color to, float seconds, Callback<Color> setter);
/// From what `getter` returns when the tween starts. If it captures `this`, make that the tween's id or target.
Tween ToFloat(std::function<float()> getter, float to, float seconds, Callback<float> setter);
Tween ToVector(std::function<Vector3()> getter, Vector3 to, float seconds, Callback<Vector3> setter);
Tween ToColor(std::function<Color()> getter, Color to, float seconds, Callback<Color> setter);

Sequence NewSequence();
/// Unlike other tweens, this runs on real time unless told otherwise.
Tween DelayedCall(float seconds, Callback<> callback, bool isUnscaled = true);

Tween Move(Transform* transform, Vector3 to, float seconds);
Tween LocalMove(Transform* transform, Vector3 to, float seconds);
Tween LocalMoveX(Transform* transform, float to, float seconds);
Tween LocalMoveY(Transform* transform, float to, float seconds);
/// Additive: several of these on one transform add up.
Tween MoveBy(Transform* transform, Vector3 offset, float seconds);
Tween LocalMoveBy(Transform* transform, Vector3 offset, float seconds);
Tween Rotate(Transform* transform, Vector3 degrees, float seconds, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, Vector3 degrees, float seconds, RotateMode mode = RotateMode::Fast);
/// Turns by the shortest arc to a rotation, evenly. Relative, it turns by `to` from where it starts.
Tween Rotate(Transform* transform, Quaternion to, float seconds);
Tween LocalRotate(Transform* transform, Quaternion to, float seconds);
Tween Scale(Transform* transform, Vector3 to, float seconds);
Tween Scale(Transform* transform, float to, float seconds);
Tween ScaleY(Transform* transform, float to, float seconds);

/// Swings out by `punch` and back, `vibrato` times a second; `elasticity` (0..1) is how far it swings the other way.
Tween PunchPosition(Transform* transform, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform* transform, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Shakes the local x and y and ends where it began. Each swing turns back, give or take `randomness` degrees.
Tween ShakePosition(Transform* transform, float seconds, float strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
/// Shakes the local position on all three axes, each as far as its part of `strength`, and ends where it began.
Tween ShakePosition(Transform* transform, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

/// Travels through world points at constant speed (before easing), from where the object stands.
Tween Path(Transform* transform, std::vector<Vector3> points, float seconds, PathType type = PathType::Linear,
           int resolution = 10);

/// Tweens of a body run per physics step and move it with `MovePosition`, so that it collides and carries riders.
Tween Move(Rigidbody2D* body, Vector2 to, float seconds);
Tween Path(Rigidbody2D* body, std::vector<Vector3> points, float seconds, PathType type = PathType::Linear,
           int resolution = 10);

Tween AnchoredMove(RectTransform* rect, Vector2 to, float seconds);
Tween AnchoredMoveX(RectTransform* rect, float to, float seconds);
Tween AnchoredMoveY(RectTransform* rect, float to, float seconds);

/// `Fade` changes only the alpha, `Tint` the whole colour.
Tween Fade(CanvasGroup* group, float to, float seconds);
Tween Fade(Graphic* graphic, float to, float seconds);
Tween Fade(SpriteRenderer* renderer, float to, float seconds);
Tween Tint(Graphic* graphic, Color to, float seconds);
Tween Tint(SpriteRenderer* renderer, Color to, float seconds);

/// Each of these does what the method of `Tween` does, to every tween whose id or target is the key.
void Kill(const TweenKey& key, bool complete = false);
void Complete(const TweenKey& key, bool withCallbacks = true);
void Pause(const TweenKey& key);
void Resume(const TweenKey& key);
void MultiplyTimeScale(const TweenKey& key, float factor);
/// Whether one of them is unfinished: waiting, running or paused.
bool IsTweening(const TweenKey& key);

/// Tweens that the callbacks make meanwhile are spared.
void KillAll(bool complete = false);
void CompleteAll(bool withCallbacks = true);
void PauseAll();
void ResumeAll();
/// Live tweens, with a sequence counting as one.
std::size_t Count();

}  // namespace Tweens
}  // namespace Inkvale
