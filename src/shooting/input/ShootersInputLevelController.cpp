/*
 * Runs one stroke at a time, from the touch on a shooter's tap zone to its end, and reports it to
 * that shooter's input and then to the level. A capture on a tap zone starts the stroke, moves add
 * points through `TakePoint`, and captures on enemies fill the list of marked targets. Release,
 * spent ink and the last enemy all meet in `EndDrawing`, which reports and then calls
 * `ReleaseTouch`. The capture module itself holds the state of the stroke, so resetting its
 * capture is what makes `DrawingShooter` null.
 */
#include "shooting/input/ShootersInputLevelController.h"

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/settings/FindRow.h"
#include "core/settings/IngameData.h"
#include "core/settings/ShooterSettings.h"
#include "engine/render/Camera.h"
#include "foundation/collections/ArrayExtension.h"
#include "levels/Level.h"
#include "levels/camera/IngameCamera.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelPathController.h"
#include "levels/controllers/LevelStageController.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/extensions/LevelTargetTypeExtension.h"
#include "presentation/input/TouchManager.h"
#include "shooting/ColorTypesSolutions.h"
#include "shooting/input/BonusLevelShooterInputHelper.h"
#include "shooting/input/CaptureModule.h"
#include "shooting/input/ShooterInput.h"
#include "shooting/input/ShooterTapZone.h"
#include "shooting/shooter/Shooter.h"
#include "targets/LevelTarget.h"
#include "targets/LevelTargetLink.h"

namespace Inkvale {

namespace {

ILevelControllerService& Controllers() {
    return *GameServices::Instance()->LevelControllerService();
}

}  // namespace

ShootersInputLevelController::ShootersInputLevelController(LevelPathController* pathController,
                                                           BonusLevelController* bonusLevelController)
    : pathController(pathController), bonusLevelInput(Make<BonusLevelShooterInputHelper>(bonusLevelController)) {}

bool ShootersInputLevelController::IsControllerEnabled() const {
    const Ref<LevelContext> context = GameServices::Instance()->LevelEnvironment()->Context();
    // Without a level context there is no mode to judge, and the controller counts as off.
    return context && GameModeExtension::IsDrawingMode(context->mode);
}

// Outside the drawing modes the shooter gets no input and no entry, so `TryPerfomActionForInput`
// returns false for it.
void ShootersInputLevelController::Add(Shooter* shooter) {
    if (!IsControllerEnabled()) return;
    const auto input = Make<ShooterInput>(shooter->transform->Position());
    input->Initialize();
    shooter->SetInputModule(input);
    shooters.push_back({shooter, input});
}

bool ShootersInputLevelController::TryPerfomActionForInput(const Shooter* shooter,
                                                           const std::function<void(ShooterInput&)>& action) const {
    const Entry* entry = FindRow(shooters, &Entry::shooter, shooter);
    if (entry != nullptr) action(*entry->input);
    return entry != nullptr;
}

// `isTaking` has to be tested first: `DrawingShooter` dereferences the capture module, which does
// not exist before `CustomInitialize`. One shooter that may draw is enough, and with no shooters
// the answer is false.
bool ShootersInputLevelController::TakesStrokes() const {
    // What a touch meets on its way to the shooter's tap zone, short of where it lands.
    if (!isTaking || DrawingShooter() != nullptr || !TouchManager::Instance()->TakesNewTouch()) return false;
    return std::ranges::any_of(shooters, [&](const Entry& entry) { return MayStartDrawing(entry.shooter.Get()); });
}

void ShootersInputLevelController::CustomInitialize() {
    // The captures subscribe first, so a move onto the last enemy ends the stroke before it can add a point.
    Camera* camera = IngameCamera::Instance()->GetCamera();
    const LayerMask mask = LayerMask::Named({"Enemy"});
    shooterCaptureModule = Make<CaptureModule<ShooterTapZone>>(camera, mask);
    shooterCaptureModule->Initialize();
    shooterCaptureModule->OnCapture.Add(this, &ShootersInputLevelController::ShooterCapture_OnCapture);
    targetsCaptureModule = Make<CaptureModule<LevelTargetLink>>(camera, mask);
    targetsCaptureModule->Initialize();
    targetsCaptureModule->OnCapture.Add(this, &ShootersInputLevelController::TargetsCapture_OnCapture);

    bonusLevelInput->Initialize();
    isInputForbidden = false;
    // Set after both capture modules are made, because `TakesStrokes` goes on to read one of them
    // once this is true.
    isTaking = true;
    Level::OnLevelStateChanged.Add(this, &ShootersInputLevelController::Level_OnLevelStateChanged);
    ShooterInput::OnShouldForbidInput.Add(this, &ShootersInputLevelController::ShooterInput_OnShouldForbidInput);
    ShooterInput::OnShouldAllowInput.Add(this, &ShootersInputLevelController::ShooterInput_OnShouldAllowInput);
    // A change of stage drops a held stroke silently: `OnDrawFinish` is not raised for it.
    Controllers().Stage()->OnStartChangeStage.Add(this, &ShootersInputLevelController::ReleaseTouch);
}

void ShootersInputLevelController::CustomDeinitialize() {
    isTaking = false;
    Level::OnLevelStateChanged.RemoveAll(this);
    ShooterInput::OnShouldForbidInput.RemoveAll(this);
    ShooterInput::OnShouldAllowInput.RemoveAll(this);
    Controllers().Stage()->OnStartChangeStage.RemoveAll(this);
    markedLevelTargets.clear();
    // The member is emptied before the loop starts, so code reached from an input's `Deinitialize`
    // finds no entries here, while the temporary keeps them alive until the loop is done.
    for (const Entry& entry : std::exchange(shooters, {})) entry.input->Deinitialize();
    bonusLevelInput->Deinitialize();
    // The steps below dereference the capture modules, which are null if `CustomInitialize` never
    // ran.
    if (!shooterCaptureModule) return;

    ReleaseTouch();
    shooterCaptureModule->Deinitialize();
    shooterCaptureModule->OnCapture.Clear();
    targetsCaptureModule->Deinitialize();
    targetsCaptureModule->OnCapture.Clear();
}

Shooter* ShootersInputLevelController::DrawingShooter() const {
    return shooterCaptureModule->IsCaptured() ? shooterCaptureModule->Current()->GetShooter() : nullptr;
}

bool ShootersInputLevelController::MayStartDrawing(const Shooter* shooter) const {
    // Where the path controller is off, ink is not asked about and does not hold a stroke back.
    const bool hasInk = !pathController->IsControllerEnabled() || pathController->CanShooterDraw(shooter);
    return !isInputForbidden && hasInk && bonusLevelInput->IsAimingAvailable();
}

void ShootersInputLevelController::MarkTarget(LevelTarget* target, Vector2 position) {
    const Shooter* shooter = DrawingShooter();
    if (shooter == nullptr || !LevelTargetTypeExtension::IsEnemy(target->Type())) return;
    if (!ColorTypesSolutions::CanCaptureEnemy(target->ColorType(), shooter->ColorType(), target->Type())) return;

    ArrayExtension::AddExclusive(markedLevelTargets, target);
    // If 3 enemies of this colour are counted, the first two marked leave the stroke running, and
    // the third ends it as a success while the finger is still down. With `>=`, a count that drops
    // during the stroke also ends it at the next mark.
    if (std::ssize(markedLevelTargets) >= Controllers().Target()->GetEnemiesCount(target->ColorType()))
        EndDrawing(true, position);
}

// The shooter is looked up before `ReleaseTouch`, which would make it null. A second call for the
// same stroke finds no shooter, so it reports nothing and only releases again.
void ShootersInputLevelController::EndDrawing(bool success, Vector2 position) {
    if (Shooter* shooter = DrawingShooter()) {
        TryPerfomActionForInput(shooter, [&](ShooterInput& input) { input.InvokeOnFinishDraw(success, position); });
        OnDrawFinish.Raise(shooter, success, position);
    }
    ReleaseTouch();
}

void ShootersInputLevelController::ReleaseTouch() {
    shooterCaptureModule->ResetCapture();
    shooterCaptureModule->ResetDrag();
    TouchManager::OnMove.RemoveAll(this);
    TouchManager::OnEnded.RemoveAll(this);
}

void ShootersInputLevelController::ShooterCapture_OnCapture(ShooterTapZone* tapZone, Vector2 position) {
    Shooter* shooter = tapZone->GetShooter();
    if (!MayStartDrawing(shooter)) {
        // The module already holds the zone at this point. Unless it lets go, `DrawingShooter`
        // would name a shooter whose stroke never began.
        shooterCaptureModule->ResetCapture();
        return;
    }
    // Marks left from the last stroke would count towards this one and end it too early.
    markedLevelTargets.clear();
    previousPoint = position;
    TryPerfomActionForInput(shooter, [&](ShooterInput& input) { input.InvokeOnStartDraw(position); });
    TouchManager::OnMove.AddOnce(this, &ShootersInputLevelController::Touch_OnMove);
    TouchManager::OnEnded.AddOnce(this, &ShootersInputLevelController::Touch_OnEnded);
    OnStartDraw.Raise(shooter, position);
}

void ShootersInputLevelController::TargetsCapture_OnCapture(LevelTargetLink* link, Vector2 position) {
    MarkTarget(link->GetLevelTarget(), position);
    // An enemy is only passed over, not held as the tap zone is, so its capture is dropped at
    // once, whether or not it was marked.
    targetsCaptureModule->ResetCapture();
}

void ShootersInputLevelController::Touch_OnMove(Vector2 position) {
    Shooter* shooter = DrawingShooter();
    // A handler removed during a raise still runs in it. A move that has just captured the last
    // enemy therefore arrives here with the stroke already over.
    if (shooter == nullptr) return;
    // The distance is measured from the last point taken, not from the last move, so short steps
    // add up. With a spacing of 10, steps of 4 pixels along a line are dropped at 4 and 8, and a
    // point is taken at 12. A distance of exactly 10 is dropped too.
    if (glm::distance(previousPoint, position) <= IngameData::Settings().shooter->input.minDistanceBetweenPoints)
        return;
    TakePoint(shooter, position);
}

void ShootersInputLevelController::Touch_OnEnded(bool success, Vector2 position) {
    // The finger's last step is often shorter than the spacing of points, and dropped. Where it was the step out of
    // the start zone, the stroke would end as one that never left it, and fire nothing.
    Shooter* shooter = DrawingShooter();
    bool leaves = false;
    // A cancelled touch adds no last point, and neither does a release on the point taken last.
    if (success && shooter != nullptr && position != previousPoint)
        TryPerfomActionForInput(shooter, [&](const ShooterInput& input) { leaves = input.LeavesStartZone(position); });
    // This point may use up the ink and end the stroke inside `TakePoint`. The call below then
    // finds no shooter, and the finish is not reported twice.
    if (leaves) TakePoint(shooter, position);
    EndDrawing(success, position);
}

// The ink limit is tested last, so the point that reaches it still belongs to the stroke, and the
// input and the listeners of `OnDraw` have it before they hear the finish.
void ShootersInputLevelController::TakePoint(Shooter* shooter, Vector2 position) {
    TryPerfomActionForInput(shooter, [&](ShooterInput& input) { input.InvokeOnDraw(position); });
    previousPoint = position;
    OnDraw.Raise(shooter, position);
    if (pathController->IsControllerEnabled() && pathController->IsPathDistanceLimit()) EndDrawing(true, position);
}

void ShootersInputLevelController::ShooterInput_OnShouldForbidInput() {
    // The ban outlasts this touch: it holds until `OnShouldAllowInput` or the next
    // `CustomInitialize`. The stroke under way is dropped without a finish.
    isInputForbidden = true;
    ReleaseTouch();
}

void ShootersInputLevelController::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::AllTargetsHitted || state == LevelState::EndPlaying) Deinitialize();
}

}  // namespace Inkvale
