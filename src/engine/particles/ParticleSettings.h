#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Sprite;

/// Where particles are born: inside a circle, on a line along x that reaches `radius` each way, or inside a box.
INKVALE_ENUM(EmitterShape, Circle, Line, Box);

/// `World` particles stay behind when their emitter moves; `Local` ones move, turn and stretch with it.
INKVALE_ENUM(ParticleSpace, World, Local);

/// Each particle draws its own value between the two. In content it is `[min, max]`, or one number for both.
using ParticleRange = Vector2;

/// How a particle system emits, and how its particles move and look. Lengths are in effect units, angles in degrees.
/// Everything may be changed while it plays.
struct ParticleSettings {
    void Fields(FieldVisitor& visit);

    /// An effect unit is `scale` world units; under a canvas, it is `scale` times `canvasScale` canvas units.
    float scale = 1;
    float canvasScale = 10;

    bool playsOnEnable = true;
    float delay = 0;
    /// How long one round of emission lasts.
    float duration = 0.1f;
    bool loops = false;
    /// A looping system starts as if it had been playing for long.
    bool prewarms = false;
    /// Particles at the start of each round, per second, and per effect unit that the emitter travels.
    int burst = 0;
    float rate = 0;
    float ratePerUnit = 0;
    int maxParticles = 300;
    /// The burst comes once, and its particles do not age until the emission ends: for glows, rays and beams.
    bool isSteady = false;

    EmitterShape shape = EmitterShape::Circle;
    float radius = 0;
    /// Multiplies the radius, for holders that set it in a measure of their own.
    float radiusFactor = 1;
    Vector2 box;
    Vector2 offset;
    ParticleSpace space = ParticleSpace::World;

    ParticleRange lifetime{1};
    ParticleRange speed;
    /// They fly within a fan of `spread` degrees around `direction`; with a full turn, away from the middle.
    float direction = 90;
    float spread = 360;
    /// Downwards, in effect units a second squared.
    float gravity = 0;
    /// How quickly they lose speed, per second.
    float drag = 0;

    Ref<Sprite> sprite;
    /// A sheet, in place of `sprite`. Each particle shows the frame that it drew from `frameRange`, rounded down.
    std::vector<Ref<Sprite>> frames;
    /// In frames; by default all of them.
    ParticleRange frameRange{-1};
    ParticleRange size{1};
    /// When above 0, the extent along x, whatever the size.
    float length = 0;
    ParticleRange rotation;
    /// Degrees a second.
    ParticleRange spin;
    /// Points the sprite's x axis along the flight.
    bool facesVelocity = false;
    /// Turns a second about the long axis, as falling paper does.
    float flutter = 0;
    /// Factors over a particle's life, from 0 to 1. An empty curve changes nothing.
    Curve sizeOverLife;
    Curve alphaOverLife;
    /// Tints the live particles too.
    Color color;
    /// Each particle is also tinted by one of these.
    std::vector<Color> palette;
    /// A tint that they take on towards their end.
    Color endColor;
    bool isAdditive = false;
};

}  // namespace Inkvale
