/*
 * Answers the call for a pet of this skin in one of three ways. In the editor the pet is in place
 * at once; otherwise a called pet flies from the button to a clear spot, and a trial pet appears
 * in the middle, waits and flies to the button, where Collect turns it into charge. Each way
 * raises OnPreInvokePetForLevel before OnShouldInvokePetForLevel, and other components start and
 * end their work on that pair.
 */
#include "pets/actor/components/PetInvokeComponent.h"

#include "core/animation/ValueAnimation.h"
#include "core/enums/ScreenType.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/utils/TransformUtility.h"
#include "core/vibration/IngameVibrationType.h"
#include "core/vibration/VibrationManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Layer.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/input/PetsInputLevelController.h"
#include "pets/service/IPetsService.h"
#include "pets/service/PetLevelSettings.h"
#include "pets/service/PetsChargeController.h"
#include "pets/service/PetsInvokeController.h"
#include "pets/ui/IPetLevelScreen.h"
#include "presentation/screens/AnimatorScreen.h"
#include "presentation/screens/UiScreenManager.h"
#include "targets/LevelTarget.h"

namespace Inkvale {
namespace {

// The search for a landing place tests the middle and then 30 rings of 16 places, at most 481 in
// all, so a finer step or more directions cost physics queries.
constexpr float ArrivalShiftStep = 2;
constexpr float MaxArrivalShift = 60;
constexpr int ArrivalDirections = 16;

// Projects the point onto the line and clamps the share t to the segment. From (0, 0) to (10, 0),
// the point (3, 4) gives t = 30 / 100 = 0.3 and distance 4, while (-3, 4) is clamped to t = 0 and
// gives 5. Here length is the squared length, and a segment of no length counts as its first
// point.
float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 way = to - from;
    const float length = glm::dot(way, way);
    const float t = length > 0 ? std::clamp(glm::dot(point - from, way) / length, 0.0f, 1.0f) : 0.0f;
    return glm::distance(point, from + t * way);
}

}  // namespace

void PetInvokeComponent::Initialize(Pet* pet) {
    PetComponent::Initialize(pet);
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.Add(
        this, &PetInvokeComponent::Pets_OnInvokePetForLevel);
}

void PetInvokeComponent::Deinitialize() {
    PetComponent::Deinitialize();
    GameServices::Instance()->LevelControllerService()->PetsInputLevelController()->Remove(mainPet);
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.RemoveAll(this);
}

// Without a pet screen the UI origin is converted instead, so there is still a place to start
// from. The depth is dropped in either case.
Vector3 PetInvokeComponent::ButtonPosition() const {
    const IPetLevelScreen* pets = IPetLevelScreen::Of(screen.Get());
    return {Vector2(TransformUtility::UiToWorldPosition(pets ? pets->PetStartPosition() : Vector3(0))), 0};
}

// Tests rings of growing reach and returns the first clear place, so the result is the nearest one
// only to within the ring step. If nothing within MaxArrivalShift is clear, the pet lands in the
// middle all the same. Without a circle collider the clearance is 0, and then no hostage can rule
// a place out.
Vector3 PetInvokeComponent::ArrivalPosition() const {
    // A figure stands along the line from its feet to its head, and the pet's rockets start at its middle: a pet's
    // breadth from that line keeps both the pet and its first rocket off the figure.
    const auto* body = dynamic_cast<const CircleCollider2D*>(Visual()->MainCollider2D());
    // Its scale grows from nothing as it flies in, so the size is taken as it will be.
    const float clearance = body ? 2 * body->Radius() : 0.0f;
    std::vector<std::pair<Vector2, Vector2>> hostages;
    for (const Ref<LevelTarget>& target : GameServices::Instance()->LevelControllerService()->Target()->GetTargets()) {
        if (target && target->Type() == LevelTargetType::Hostage && !target->IsHitted())
            hostages.emplace_back(Vector2(target->FocusPostion()), Vector2(target->CenterPosition()));
    }
    // Nor may it start inside a wall, where its first rocket would burst at once.
    const LayerMask walls = LayerMask::Of(Layer::Named("Monolith"));
    std::vector<Ref<Collider2D>> inside;
    const auto isClear = [&](Vector2 place) {
        // Walls need only the pet's radius, figures its whole breadth: with a radius of 10, a wall
        // blocks within 10 and a hostage within 20.
        Physics2D::OverlapCircleAll(place, clearance / 2, walls, inside);
        if (!inside.empty()) return false;
        return std::ranges::none_of(hostages, [&](const auto& figure) {
            return DistanceToSegment(place, figure.first, figure.second) < clearance;
        });
    };
    for (float reach = 0; reach <= MaxArrivalShift; reach += ArrivalShiftStep) {
        // At reach 0 all directions give the same point, so one test is enough.
        const int directions = reach > 0 ? ArrivalDirections : 1;
        for (int i = 0; i < directions; ++i) {
            // Below first: figures stand on ledges, and the space under a ledge is open.
            const float angle = -glm::half_pi<float>() + glm::two_pi<float>() * static_cast<float>(i) / directions;
            // At reach 2, i = 0 gives (0, -2) and i = 4 gives (2, 0); the ring runs on from there
            // through the top and the left.
            const Vector2 place = reach * Vector2(std::cos(angle), std::sin(angle));
            if (isClear(place)) return {place, 0};
        }
    }
    return Vector3(0);
}

void PetInvokeComponent::FlyIn() {
    screen = IPetLevelScreen::FindLoaded();
    if (!screen) CustomDebug::Log("No IngameScreen was found. Starting appear pet from default position");
    // The collider stays off during the flight, and Arrive turns it on again.
    Visual()->MainCollider2D()->SetEnabled(false);
    // The position is set before the event, since listeners start the flight effect where the
    // visual stands.
    Visual()->SetCurrentPosition(ButtonPosition());
    OnPreInvokePetForLevel.Raise(mainPet);

    if (!GameServices::Instance()->PetsService()->ChargeController()->IsUseTrialPetSkin())
        return Fly(ButtonPosition(), ArrivalPosition(), {this, &PetInvokeComponent::Arrive});

    // The first pair of events closes at once, so the trial pet is shown in the middle without a
    // flight. FlyToButton opens the second pair.
    Visual()->SetCurrentPosition({0, 0});
    OnShouldInvokePetForLevel.Raise(mainPet);
    Scheduler::Instance()->CallMethodWithDelay(this, &PetInvokeComponent::FlyToButton, TrialPetDelay);
}

void PetInvokeComponent::Fly(Vector3 from, Vector3 to, Callback<> onArrived) {
    // The settings are shared, so the end points are written into a copy.
    VectorAnimation flight = Settings().invokeAnimation;
    flight.beginValue = from;
    flight.endValue = to;
    flight.Play({Visual(), &PetSkinLink::SetCurrentPosition}, this, std::move(onArrived));
    PlayVibrations(Settings().moveVibrationAnimation, IngameVibrationType::PetTrailMove);
}

void PetInvokeComponent::Arrive() {
    Visual()->MainCollider2D()->SetEnabled(true);
    VibrationManager::Play(IngameVibrationType::PetInvoked);
    OnShouldInvokePetForLevel.Raise(mainPet);
}

void PetInvokeComponent::FlyToButton() {
    OnPreInvokePetForLevel.Raise(mainPet);
    Fly(Vector3(0), ButtonPosition(), {this, &PetInvokeComponent::Collect});
}

// The event ends the flight for its listeners before the trial is wound up. The recall is raised
// while the pet still has its size, and only then is it hidden by a zero scale.
void PetInvokeComponent::Collect() {
    OnShouldInvokePetForLevel.Raise(mainPet);
    GameServices::Instance()->LevelControllerService()->PetsInputLevelController()->Remove(mainPet);
    GameServices::Instance()->PetsService()->InvokeController()->Reset();

    PetsChargeController& charge = *GameServices::Instance()->PetsService()->ChargeController();
    charge.ResetTrialPetSkin();
    charge.AddChargePoints(Settings().chargePointsOnPetCollect);
    charge.ApplyChargePoints();

    OnRecallPetForLevel.Raise(mainPet);
    Visual()->SetCurrentScale(Vector3(0));
}

void PetInvokeComponent::Pets_OnInvokePetForLevel(PetSkinType petSkinType) {
    if (!Visual() || Visual()->SkinType() != petSkinType) return;
    // One call is enough: after a match the pet stops listening until it is initialized again. A
    // pet with another skin has returned above and goes on listening.
    GameServices::Instance()->PetsService()->InvokeController()->OnInvokePetForLevel.RemoveAll(this);
    GameServices::Instance()->LevelControllerService()->PetsInputLevelController()->Add(mainPet);

    if (Context().isEditor) {
        OnPreInvokePetForLevel.Raise(mainPet);
        Visual()->MainCollider2D()->SetEnabled(true);
        OnShouldInvokePetForLevel.Raise(mainPet);
    } else {
        FlyIn();
    }

    // This marks the call itself; a called pet that flies in vibrates once more in Arrive.
    VibrationManager::Play(IngameVibrationType::PetInvoked);
}

}  // namespace Inkvale
