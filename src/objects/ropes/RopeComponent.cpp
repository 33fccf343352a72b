/*
 * Stores the owning rope, against which derived components check class-wide events.
 */
#include "objects/ropes/RopeComponent.h"

#include "objects/ropes/Rope.h"

namespace Inkvale {

void RopeComponent::Initialize(Rope* owner) {
    rope = owner;
}

}  // namespace Inkvale
