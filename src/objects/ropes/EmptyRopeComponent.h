#pragma once

#include "objects/ropes/RopeComponent.h"

namespace Inkvale {

class Rope;

/// Gives the segments one gravity scale while the rope carries a load, and another once it is empty.
class EmptyRopeComponent final : public RopeComponent {
public:
    explicit EmptyRopeComponent(float emptySegmentsScale) : emptySegmentsScale(emptySegmentsScale) {}

    void Enable() override;
    void Disable() override;

private:
    void SetGravityScale(float scale) const;
    void Create_OnRopeGenerated(Rope* generatedRope, const Segments& segments);
    void Create_OnRopeBecomeEmpty(Rope* emptyRope);

    float emptySegmentsScale;
    Segments ropeSegments;
};

}  // namespace Inkvale
