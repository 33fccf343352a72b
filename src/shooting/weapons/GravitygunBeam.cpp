/*
 * Gives the beam's radius and casts a circle of that size without a limit on distance.
 */
#include "shooting/weapons/GravitygunBeam.h"

#include "engine/physics/Physics2D.h"
#include "shooting/weapons/settings/BoltreachGravitygunSettings.h"

namespace Inkvale {

float GravitygunBeam::Radius(const BoltreachGravitygunSettings* settings) {
    // A width of 3 gives a radius of 1.5.
    return settings ? settings->shotRendererWidth / 2 : 0;
}

void GravitygunBeam::CastAll(Vector2 start, Vector2 direction, float radius, std::vector<RaycastHit2D>& hits) {
    Physics2D::CircleCastAll(start, radius, direction, Physics2D::Unlimited, ~LayerMask::Named({"Shooter"}), hits);
}

}  // namespace Inkvale
