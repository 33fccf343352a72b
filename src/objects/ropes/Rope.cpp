/*
 * Holds a rope's loaded data and runs the four components that do its work. The components are
 * made once, then initialized, enabled and disabled along with the rope, and they talk to each
 * other through class-wide events. Letting the rope fall frees its hook, at once or after the boss
 * level's delay.
 */
#include "objects/ropes/Rope.h"

#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/lines/LineRenderer.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/data/LevelObjectData.h"
#include "objects/ropes/EmptyRopeComponent.h"
#include "objects/ropes/RopeComponent.h"
#include "objects/ropes/RopeCreateComponent.h"
#include "objects/ropes/RopeRendererComponent.h"
#include "objects/ropes/RopeStageComponent.h"
#include "targets/boss/BossLevelSettings.h"

namespace Inkvale {

void Rope::SerializableData::Fields(FieldVisitor& visit) {
    visit("length", length);
    visit("segmentShift", segmentShift);
    visit("endAnchorOffset", endAnchorOffset);
    visit("hookAnchorOffset", hookAnchorOffset);
    visit("isSphericalTrajectory", isSphericalTrajectory);
}

void Rope::Fields(FieldVisitor& visit) {
    ComponentLevelObject::Fields(visit);
    visit("emptySegmentsScale", emptySegmentsScale);
    visit("defaultSegmentsScale", defaultSegmentsScale);
    visit("hook", hook);
    visit("lineRenderer", lineRenderer);
}

void Rope::CheckData(const LevelObjectData& data) const {
    // RopeCreateComponent divides the length by segmentShift to count the segments, so zero or a
    // negative value is refused here.
    if (data.CheckInfo<SerializableData>().segmentShift <= 0) throw ContentError("a rope needs a segmentShift above 0");
}

void Rope::SetData(const LevelObjectData& data) {
    ComponentLevelObject::SetData(data);
    loadedData = data.ReadInfo<SerializableData>();
}

void Rope::FreeFallObject(bool isImmediately) {
    ComponentLevelObject::FreeFallObject(isImmediately);
    const float delay = isImmediately ? 0.0f : IngameData::Settings().bossLevelSettings->objectFreeFallDelay;
    Scheduler::Instance()->CallMethodWithDelay(this, &Rope::ReleaseHook, delay);
}

// Takes the hook out of the simulation and lifts the freeze it has on a fixed point.
// RopeCreateComponent::Enable sets all three properties again.
void Rope::ReleaseHook() {
    hook->SetSimulated(false);
    hook->SetBodyType(RigidbodyType2D::Dynamic);
    hook->SetConstraints(RigidbodyConstraints2D::None);
}

void Rope::InitializeComponents() {
    // RopeCreateComponent stands last because its Enable lays the rope and raises events at once.
    // Enabled in list order, the other three are already listening by then.
    if (components.empty()) {
        components = {Make<RopeStageComponent>(), Make<EmptyRopeComponent>(emptySegmentsScale),
                      Make<RopeRendererComponent>(lineRenderer), Make<RopeCreateComponent>()};
    }
    // Runs on reused components too, since their Disable drops the subscriptions to the rope that
    // Initialize makes.
    for (const auto& component : components) component->Initialize(this);
}

void Rope::EnableComponents() {
    EnableAll(components);
}

void Rope::DisableComponents() {
    DisableAll(components);
    // Cancels a ReleaseHook still waiting, so that it can't free the hook of a rope enabled again.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

}  // namespace Inkvale
