/*
 * Counts the arrivals of a rope's linked objects and raises OnObjectsCame when the last one is in.
 * RopeCreateComponent answers by laying the rope again, which sets the count back to zero for the
 * next stage. The links must be set before Enable, which subscribes to the objects.
 */
#include "objects/ropes/RopeStageComponent.h"

#include <utility>

#include "levels/model/LevelObject.h"
#include "objects/ropes/Rope.h"
#include "objects/ropes/RopeCreateComponent.h"

namespace Inkvale {

void RopeStageComponent::Initialize(Rope* owner) {
    RopeComponent::Initialize(owner);
    rope->OnLinksSet.AddOnce(this, &RopeStageComponent::Rope_OnLinksSet);
}

void RopeStageComponent::Enable() {
    RopeCreateComponent::OnRopeGenerated.Add(this, &RopeStageComponent::Create_OnRopeGenerated);
    for (LevelObject* object : objects) {
        if (object) object->OnStageCame.Add(this, &RopeStageComponent::Object_OnStageCame);
    }
}

void RopeStageComponent::Disable() {
    for (LevelObject* object : std::exchange(objects, {})) {
        if (object) object->OnStageCame.RemoveAll(this);
    }
    rope->OnLinksSet.RemoveAll(this);
    RopeCreateComponent::OnRopeGenerated.RemoveAll(this);
}

void RopeStageComponent::Rope_OnLinksSet(const std::vector<Ref<LevelObject>>& linkedObjects) {
    objects = linkedObjects;
    // Keeps the same two links that RopeCreateComponent uses. A third would raise the count
    // needed.
    if (objects.size() > 2) objects.resize(2);
}

void RopeStageComponent::Create_OnRopeGenerated(Rope* generatedRope, const Segments&) {
    if (generatedRope == rope) camedObjectsCount = 0;
}

void RopeStageComponent::Object_OnStageCame() {
    // With one linked object the first arrival is enough, with two the second. Arrivals beyond
    // that raise nothing until the count is reset.
    if (++camedObjectsCount == std::ssize(objects)) OnObjectsCame.Raise(rope);
}

}  // namespace Inkvale
