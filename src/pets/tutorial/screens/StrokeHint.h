#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class UiLine;

/// Shows the stroke that the loaded level asks for: a finger draws it over and over, from the first shooter through
/// the enemies of its colour, nearest first.
class StrokeHint final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

private:
    void Update() override;
    /// In the level's world.
    static std::vector<Vector2> FindStops();
    Vector2 ToLocal(Vector2 levelPoint) const;
    std::vector<Vector2> Route(const std::vector<Vector2>& stops) const;

    Ref<Transform> finger;
    Ref<UiLine> line;
    /// Seconds for one round.
    float period = 1.0f;
    /// The share of the stroke that is drawn, over a round.
    Curve progress;
    /// How high each leg arches, as a share of its width.
    float arch = 0.0f;
    /// In the level's world, after the shooter, where there are no enemies to lead through.
    std::vector<Vector2> fallbackStops;

    float time = 0.0f;
};

}  // namespace Inkvale
