/*
 * Creates and replaces portals, and passes objects and laser rays from an entered portal to one of
 * another type. An object that cannot go through at once waits in readyToTeleport until it leaves,
 * its portal is removed or a new portal gives it another try. The type of the next portal is
 * class-wide state that the constructor resets and each creation switches. Initialize and
 * Deinitialize bracket the subscription to the static laser event, and the latter also removes the
 * remaining portals.
 */
#include "objects/portals/PortalController.h"

#include <algorithm>
#include <utility>

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/keys/AudioKeys.h"
#include "core/settings/FindRow.h"
#include "core/settings/IngameData.h"
#include "engine/base/ClassWide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "levels/lasers/LaserLevelObject.h"
#include "levels/lasers/LaserVisualSpreadComponent.h"
#include "objects/portals/ITeleportable.h"
#include "objects/portals/PortalsSettings.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

namespace {

// Held class-wide so that the static CreateType can read it without a controller.
struct NextPortal {
    PortalObjectType type = PortalObjectType::None;
};

/// Shrinks the portal to its edge, and slides it along until it no longer overhangs an end.
void FitToEdge(PortalObject& portal, Vector3 requested, Vector3 left, Vector3 right) {
    Transform& pose = *portal.transform;
    // Width follows the scale, so a portal of width 4 on an edge of 3 is scaled by 0.75 and
    // measures 3 below. This comes first because the overhangs depend on the final width.
    if (const float edge = glm::distance(left, right); portal.Width() > edge) {
        pose.SetLocalScale(pose.LocalScale() * (edge / portal.Width()));
    }

    const float leftOverhang = portal.Width() / 2 - glm::distance(requested, left);
    const float rightOverhang = portal.Width() / 2 - glm::distance(requested, right);
    // A portal of width 2 placed 0.4 from the left end overhangs by 0.6 and moves 0.6 along its
    // right axis; near the right end the sign is reversed.
    const float shift = leftOverhang > 0 ? leftOverhang : -std::max(rightOverhang, 0.0f);
    pose.SetPosition(pose.Position() + pose.Right() * shift);
}

// An object that is null or no Component fails the cast and counts as out of play.
bool IsInPlay(const ITeleportable* object) {
    const auto* component = dynamic_cast<const Component*>(object);
    return component && component->IsActiveAndEnabled();
}

}  // namespace

PortalObjectType PortalController::CreateType() {
    return ClassWide<NextPortal>().type;
}

Vector2 PortalController::CalculateEndObjectPosition(const PortalObject* exitPortal, float portalExitOffset) {
    return exitPortal->transform->Position() + exitPortal->transform->Up() * portalExitOffset;
}

Vector2 PortalController::CalculateEndDirection(const PortalObject* exitPortal) {
    return exitPortal->transform->Up();
}

PortalController::PortalController() {
    ClassWide<NextPortal>().type = PortalObjectType::First;
}

void PortalController::Initialize() {
    LaserVisualSpreadComponent::OnShouldTeleportLaser.Add(this, &PortalController::Laser_OnShouldTeleportLaser);
}

void PortalController::Deinitialize() {
    LaserVisualSpreadComponent::OnShouldTeleportLaser.RemoveAll(this);
    // References to portals already gone are dropped first, since RemovePortal uses the portal it
    // is given. Each call shortens the list, which ends the loop.
    std::erase(portals, nullptr);
    while (!portals.empty()) RemovePortal(portals.back());
}

void PortalController::CreateNewPortal(Vector3 portalPosition, Vector3 leftBorderPosition,
                                       Vector3 rightBorderPosition) {
    if (const Ref<PortalObject>* found = FindRow(portals, &PortalObject::CurrentType, CreateType())) {
        // A copy is needed because Hide runs the callback at once, and RemovePortal then erases
        // the element that found points to.
        const Ref<PortalObject> replaced = *found;
        replaced->Hide({this, [this, replaced] { RemovePortal(replaced); }});
    }

    // The half turn reverses the heading, so the portal's right axis runs from the left border to
    // the right one, as FitToEdge expects.
    const float angle = Heading(leftBorderPosition - rightBorderPosition) + 180;
    const Ref<PortalObject> portal =
        Content::Management()->CreatePortalObject(nullptr, portalPosition, angle, CreateType());
    FitToEdge(*portal, portalPosition, leftBorderPosition, rightBorderPosition);
    // Switched only now, because the search for the replaced portal and the creation above both
    // need the old type.
    ChangeCreatedType();

    portal->Show();
    portal->OnPortalEnter.Add(this, &PortalController::Portal_OnPortalEnter);
    portal->OnPortalExit.Add(this, &PortalController::Portal_OnPortalExit);
    portals.push_back(portal);
    // The new portal must already be in the list, or FindExit could not offer it to the waiting
    // objects.
    SendWaitingObjects();

    // One looping sound serves all portals: it starts only if it is not already playing, and
    // RemovePortal stops it with the last portal.
    if (SoundManager& sounds = *SoundManager::Instance(); !sounds.IsActive(portalIdleSoundGuid)) {
        portalIdleSoundGuid = sounds.PlaySound(AudioKeys::Ingame::WEAPON_PORTALGUN_IDLE, 1.0f, true);
    }
}

void PortalController::RemovePortal(PortalObject* portal) {
    std::erase(portals, portal);
    portal->OnPortalEnter.RemoveAll(this);
    portal->OnPortalExit.RemoveAll(this);
    portal->Deinitialize();
    // Entries waiting at this portal go before it is destroyed, so none is later sent from a
    // portal that no longer exists.
    std::erase_if(readyToTeleport, [portal](const Waiting& waiting) { return waiting.portal == portal; });
    ContentManagement::DestroyObject(portal->sceneObject);

    if (portals.empty()) SoundManager::Instance()->StopSound(portalIdleSoundGuid);
}

void PortalController::ChangeCreatedType() {
    ClassWide<NextPortal>().type =
        CreateType() == PortalObjectType::First ? PortalObjectType::Second : PortalObjectType::First;
    OnTypeChanged.Raise(CreateType());
}

bool PortalController::TryTeleportObject(PortalObject* enteredPortal, ITeleportable* object) {
    PortalObject* exitPortal = FindExit(enteredPortal);
    // False also when the object itself refuses, so Portal_OnPortalEnter queues it just as it does
    // when there is no exit.
    if (!exitPortal || !object->TryTeleport(enteredPortal, exitPortal)) return false;

    for (const PortalObject* portal : portals) portal->PlayTeleportedEffect();
    return true;
}

PortalObject* PortalController::FindExit(const PortalObject* enteredPortal) const {
    for (PortalObject* portal : portals) {
        // A portal of type None has been deinitialized or not yet set up, so it is no exit.
        if (portal->CurrentType() != enteredPortal->CurrentType() && portal->CurrentType() != PortalObjectType::None)
            return portal;
    }
    return nullptr;
}

void PortalController::SendWaitingObjects() {
    // The list is taken out first, so enter and exit events raised during a teleport can change
    // readyToTeleport without disturbing this loop. An object that fails here is not queued again.
    for (const Waiting& waiting : std::exchange(readyToTeleport, {})) {
        if (IsInPlay(waiting.object)) TryTeleportObject(waiting.portal, waiting.object);
    }
}

void PortalController::Portal_OnPortalEnter(PortalObject* portal, ITeleportable* object) {
    if (!TryTeleportObject(portal, object)) readyToTeleport.push_back({object, portal});
}

void PortalController::Portal_OnPortalExit(PortalObject*, ITeleportable* object) {
    const auto found =
        std::ranges::find_if(readyToTeleport, [object](const Waiting& waiting) { return waiting.object == object; });
    // One exit removes one entry, matched by object alone. An object that entered with two
    // colliders was queued twice and still waits after the first leaves.
    if (found != readyToTeleport.end()) readyToTeleport.erase(found);
}

void PortalController::Laser_OnShouldTeleportLaser(PortalObject* enteredPortal, Vector2, Vector3,
                                                   LaserLevelObject* laser) {
    const PortalObject* exitPortal = FindExit(enteredPortal);
    // Without an exit no event is raised, so listeners get no onward ray.
    if (!exitPortal) return;

    const Vector2 exitPoint =
        CalculateEndObjectPosition(exitPortal, IngameData::Settings().portalsSettings->laserPortalExitOffset);
    OnAllowTeleportRay.Raise(laser, Vector3(exitPoint, 0), Normalized(CalculateEndDirection(exitPortal)));
}

}  // namespace Inkvale
