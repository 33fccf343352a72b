#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Inkvale {

class BoltreachGravitygunSettings;
struct RaycastHit2D;

/// The gravity gun's beam as the world sees it. The beam that the player aims with and the grab that follows the shot
/// test one and the same cast, so that the beam ends on what the gun will catch.
class GravitygunBeam {
public:
    /// Half the width in the settings; 0 without them.
    static float Radius(const BoltreachGravitygunSettings* settings);
    /// Everything in the beam's way from its start, nearest first, but the shooters.
    static void CastAll(Vector2 start, Vector2 direction, float radius, std::vector<RaycastHit2D>& hits);
};

}  // namespace Inkvale
