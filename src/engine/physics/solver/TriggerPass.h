#pragma once

#include <span>
#include <vector>

#include "engine/physics/shapes/ConvexShape.h"

namespace Inkvale {

class ColliderProxy;
class ContactLedger;

/// Finds what each trigger touched in a step. Box2D's sensors will not do: they miss static bodies unless they are
/// dynamic, and pass through thin walls. A collider is swept along a straight line, turned as it is at the end.
class TriggerPass {
public:
    void Run(std::span<ColliderProxy* const> colliders, ContactLedger& contacts);

private:
    struct Candidate {
        /// All that the collider covered in the step.
        Extent extent;
        ColliderProxy* proxy;
        bool isTrigger;
    };

    std::vector<Candidate> candidates;
};

}  // namespace Inkvale
