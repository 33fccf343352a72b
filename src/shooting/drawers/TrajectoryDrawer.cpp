/*
 * Collects the points of a stroke, smooths them and spreads the result over three lines that look
 * like one with tapering ends. Each new point goes into `trajectory`, from which
 * `RefreshRenderers` derives `smoothedTrajectory` and the positions of the lines afresh.
 * `Initialize` must run before any drawing, since it creates the lines. A gradual clear moves all
 * the shown points into the middle line and fades that one alone, and the stored path lives on
 * until `Wipe` at the end.
 */
#include "shooting/drawers/TrajectoryDrawer.h"

#include <algorithm>
#include <span>

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/screen/GraphicsUtility.h"
#include "core/settings/IngameData.h"
#include "core/utils/CommonUtility.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/render/lines/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/lines/LineSmoother.h"
#include "shooting/drawers/ShooterTrajectoryDrawSettings.h"
#include "shooting/drawers/TrajectoryDrawSettings.h"

namespace Inkvale {

namespace {

/// The length, in points, of the path whose erasing takes the time that the settings give.
constexpr float ErasePointsCount = 500;
/// The soft edge of the eraser, as a share of the path.
constexpr float EraseLag = 0.2f;
/// From here on, the eraser's edge would run into the fade at the path's end.
constexpr float EraseVisibleUntil = 0.94f;

// The first key that is not black gives the colour, so the keys black, red, blue answer red. A
// gradient with black keys only, or with none, answers the clear colour.
Color BaseColor(const Gradient& gradient) {
    const auto key = std::ranges::find_if(
        gradient.colorKeys, [](const Gradient::ColorKey& candidate) { return candidate.color != Color::Black(); });
    return key != gradient.colorKeys.end() ? key->color : Color::Clear();
}

}  // namespace

TrajectoryDrawer::TrajectoryDrawer(ShooterColorType colorType, TrajectoryDrawSettings* drawSettings)
    : drawSettings(drawSettings),
      underFingerFxKey(drawSettings->FindUnderFingerFxKey(colorType)),
      drawSfxKey(drawSettings->FindDrawSfxKey(colorType)) {
    begin.gradient = drawSettings->FindPreviousLineRendererGradient(colorType);
    middle.gradient = drawSettings->FindDrawLineRendererGradient(colorType);
    // The last piece runs towards its tip where the first runs away from it, so the same gradient
    // reversed makes the two ends mirror each other.
    end.gradient = GraphicsUtility::GetReversedGradient(begin.gradient);
}

// The first piece goes from tip to joint and the last from joint to tip, while the middle one
// keeps a single width. `CreateLine` copies the gradients that the constructor has set.
void TrajectoryDrawer::Initialize(Transform* levelTransform, WeaponType type) {
    const float tip = drawSettings->borderShotRendererWidthStart;
    const float joint = drawSettings->borderShotRendererWidthFinish;
    CreateLine(begin, levelTransform, tip, joint);
    CreateLine(end, levelTransform, joint, tip);
    CreateLine(middle, levelTransform, drawSettings->shotRendererWidth, drawSettings->shotRendererWidth);
    ShooterAimingDrawer::Initialize(levelTransform, type);
}

void TrajectoryDrawer::Deinitialize() {
    ShooterAimingDrawer::Deinitialize();
    // Both the waiting routine and the erase tween use this drawer, and the tween writes to the
    // middle line as well, so they end before the lines are destroyed.
    stopSoundRoutine.Stop();
    Tweens::Kill(this);
    for (Piece* piece : Pieces()) {
        // There is no line to destroy if `Initialize` never ran.
        if (piece->line) Destroy(piece->line->sceneObject);
    }
}

void TrajectoryDrawer::StartDrawing(Vector2 touchPosition) {
    ShooterAimingDrawer::StartDrawing(touchPosition);
    // Read before the wipe, while the previous path may still be there. After it, `StartDirection`
    // could only answer its default.
    SetCurrentDirection(StartDirection());
    ClearDraw(true);
}

void TrajectoryDrawer::DrawShotDirection(Vector2 startPosition, Vector2 touchPosition) {
    ShooterAimingDrawer::DrawShotDirection(startPosition, touchPosition);
    aimStart = startPosition;
    trajectory.emplace_back(touchPosition, 0);
    RefreshRenderers();
    PlaySound();
    // Each new point starts the wait over, so the sound stops only once no point has come for the
    // whole delay.
    stopSoundRoutine.Stop();
    stopSoundRoutine = BehaviourLifecycle::PlayRoutine(StopSoundLater());
}

// Closes the path at the final touch. The direction set here is the straight way from the start of
// the aim to that touch, unlike `StartDirection`, which is the first step of the path. The base
// class comes last, when the path and the direction are complete.
void TrajectoryDrawer::EndDrawShotDirection(Vector2 startPosition, Vector2 touchPosition) {
    const Vector3 last(touchPosition, 0);
    aimStart = startPosition;
    // The final touch is often the last point drawn already. A path A, B, C that ends at C is cut
    // to A, B and gets C back, so no point is doubled. If the touch is new, nothing is erased.
    trajectory.erase(std::ranges::find(trajectory, last), trajectory.end());
    trajectory.push_back(last);
    RefreshRenderers();
    SetCurrentDirection(Normalized(touchPosition - startPosition));
    ShooterAimingDrawer::EndDrawShotDirection(startPosition, touchPosition);
}

void TrajectoryDrawer::ClearDraw(bool isImmediately) {
    ShooterAimingDrawer::ClearDraw(isImmediately);
    // An erase still under way would go on writing to the middle line and wipe the path when it
    // finishes.
    Tweens::Kill(this, true);
    if (isImmediately) {
        Wipe();
    } else {
        StartErasing();
    }
}

// Changes only the gradient on the lines. Each piece keeps its own in `gradient`, from which
// switching the visual off restores it.
void TrajectoryDrawer::SetReloadVisualEnabled(bool value) {
    ShooterAimingDrawer::SetReloadVisualEnabled(value);
    for (Piece* piece : Pieces())
        piece->line->colorGradient = value ? GraphicsUtility::GetAlphaGradient() : piece->gradient;
}

Vector2 TrajectoryDrawer::StartDirection() const {
    return trajectory.size() < 2 ? Vector2(-1, 0) : Vector2(trajectory[1] - trajectory[0]);
}

std::vector<Vector2> TrajectoryDrawer::CurrentProjectileTrajectory() const {
    return CommonUtility::ToVector2Array(smoothedTrajectory);
}

// Measures the raw points, not the smoothed ones: (0, 0), (3, 4), (3, 10) give 5 + 6 = 11. With
// fewer than two points it is 0.
float TrajectoryDrawer::PathDistance() const {
    float distance = 0;
    for (std::size_t i = 1; i < trajectory.size(); ++i) distance += glm::distance(trajectory[i - 1], trajectory[i]);
    return distance;
}

void TrajectoryDrawer::CreateLine(Piece& piece, Transform* parent, float startWidth, float endWidth) const {
    piece.line = Content::Management()->CreateShotLineRenderer(parent);
    LineRenderer& line = *piece.line;
    line.startWidth = startWidth;
    line.endWidth = endWidth;
    line.colorGradient = piece.gradient;
    line.SetSharedMaterial(drawSettings->material);
    line.textureMode = drawSettings->textureMode;
    line.cornerVertices = drawSettings->cornerVertices;
}

// Joins the pieces in the order of the path. Points that two pieces share come twice, side by
// side, which does not show in a standing line.
std::vector<Vector3> TrajectoryDrawer::ShownPoints() const {
    std::vector<Vector3> points;
    for (const Piece* piece : {&begin, &middle, &end})
        points.insert(points.end(), piece->line->positions.begin(), piece->line->positions.end());
    return points;
}

void TrajectoryDrawer::RefreshRenderers() {
    smoothedTrajectory = LineSmoother::SmoothLine(trajectory, drawSettings->lineSegmentSize);
    const std::vector<Vector3>& points = smoothedTrajectory;
    const int count = static_cast<int>(points.size());
    // Shows the points from `from` up to but not including `to`. Both are clamped to the path, and
    // `to` never falls below `from`, so a short path gives an empty piece and not an invalid
    // range.
    const auto show = [&](Piece& piece, int from, int to) {
        from = std::clamp(from, 0, count);
        piece.line->positions.assign(points.begin() + from, points.begin() + std::clamp(to, from, count));
    };
    // With 100 points, 10 for each end and an overlap of 1, the first piece shows points 0 to 9,
    // the middle 9 to 90 and the last 90 to 99. With 5 points, both ends show all 5 and the middle
    // is empty.
    const int overlap = drawSettings->borderRenderersOffsetSegmentsCount;
    const int endFrom = count - drawSettings->endSegmentsCount;
    show(begin, 0, drawSettings->beginSegmentsCount);
    show(middle, drawSettings->beginSegmentsCount - overlap, endFrom + overlap);
    show(end, endFrom, count);
}

void TrajectoryDrawer::StartErasing() {
    // Gathered before the ends are cleared, so that one gradient can run over the whole path.
    middle.line->positions = ShownPoints();
    begin.line->positions.clear();
    end.line->positions.clear();

    FactorAnimation erase = drawSettings->animationEraseLine;
    erase.beginValue = 0;
    erase.endValue = 1;
    // A `clearDuration` above 0 wins. Otherwise the time grows with the path: a setting of 2
    // seconds makes 250 points take 1 second. The count is that of the middle line, which by now
    // holds every piece.
    erase.duration = clearDuration > 0
                         ? clearDuration
                         : erase.duration * static_cast<float>(middle.line->positions.size()) / ErasePointsCount;

    // The colour is taken once, up front, because each step replaces the gradient that it is read
    // from.
    const auto show = [this, color = BaseColor(middle.line->colorGradient)](float factor) {
        if (factor < EraseVisibleUntil) {
            middle.line->colorGradient = GraphicsUtility::GetAlphaGradient(color, factor, EraseLag);
            // One colour throughout, or the soft edge would darken as it fades.
            middle.line->colorGradient.colorKeys = {{color, 0}};
        } else {
            middle.line->positions.clear();
        }
    };
    // The stored path goes only now, so `PathDistance` still counts it during the erase. The fade
    // has overwritten the line's gradient, and the next stroke needs the piece's own again.
    const auto finish = [this] {
        Wipe();
        middle.line->colorGradient = middle.gradient;
    };
    erase.Play({this, show}, this, {this, finish});
}

void TrajectoryDrawer::Wipe() {
    for (Piece* piece : Pieces()) piece->line->positions.clear();
    trajectory.clear();
    smoothedTrajectory.clear();
}

Routine TrajectoryDrawer::StopSoundLater() {
    // The delay comes from the shared settings, not from the `drawSettings` that this drawer was
    // given.
    co_await Wait::Seconds(IngameData::Settings().trajectoryDrawSettings->stayDelaytoStopSound);
    StopSound();
}

}  // namespace Inkvale
