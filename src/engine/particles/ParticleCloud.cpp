/*
 * Spawns, moves and draws particles under settings that the caller passes to each call. Emit and
 * EmitBurst both go through Add, which rolls the starting values and flies the newcomer to its age
 * with the same step that Advance uses. The random rolls share one class-wide generator. Draw
 * changes no particle and works out size, colour and pull from its age.
 */
#include "engine/particles/ParticleCloud.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Random.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/Sprite.h"

namespace Inkvale {
namespace {

/// Apart from the game's generator, so that adding an effect cannot change how a level plays.
struct Dice : RandomGenerator {
    float Within(ParticleRange range) { return Range(range.x, range.y); }
};

Vector2 PointInShape(const ParticleSettings& settings, Dice& dice) {
    const float radius = settings.radius * settings.radiusFactor;
    switch (settings.shape) {
        case EmitterShape::Line: return {dice.Range(-radius, radius), 0};
        // The box holds full side lengths: a width of 4 gives x from -2 to 2.
        case EmitterShape::Box: return settings.box * Vector2{dice.Range(-0.5f, 0.5f), dice.Range(-0.5f, 0.5f)};
        case EmitterShape::Circle: break;
    }
    return dice.InsideUnitCircle() * radius;
}

int ChooseFrame(const ParticleSettings& settings, Dice& dice) {
    const int count = int(settings.frames.size());
    // A negative lower bound asks for any of the frames. Otherwise the roll is cut to a whole
    // number, which Draw clamps to the list.
    return settings.frameRange.x < 0 ? dice.Range(0, count) : int(dice.Within(settings.frameRange));
}

/// Exact for any length of step, so that an effect looks the same at every frame rate.
void Fly(Particle& particle, const ParticleSettings& settings, float seconds) {
    const Vector2 pull(0, -settings.gravity * particle.unit);
    if (settings.drag > 0) {
        // Drag pulls the velocity toward the speed at which it balances gravity. A drag of 2 over
        // half a second keeps e^-1, about 0.37, of the difference. The position needs the old
        // velocity, so it is updated first.
        const Vector2 terminal = pull / settings.drag;
        const float kept = std::exp(-settings.drag * seconds);
        particle.position += terminal * seconds + (particle.velocity - terminal) * (1 - kept) / settings.drag;
        particle.velocity = terminal + (particle.velocity - terminal) * kept;
    } else {
        // The halved pull is the exact integral: from rest, a pull of -10 for one second moves the
        // particle by -5 and leaves it at a speed of -10.
        particle.position += (particle.velocity + pull * seconds / 2.f) * seconds;
        particle.velocity += pull * seconds;
    }
    particle.rotation += particle.spin * seconds;
    particle.remainingLifetime -= seconds;
}

float FactorAt(const Curve& curve, float age) {
    // An empty curve leaves the value it multiplies unchanged.
    return curve.IsEmpty() ? 1 : curve.Evaluate(age);
}

}  // namespace

void ParticleCloud::Emit(const ParticleSettings& settings, const Matrix4& placement, float age) {
    Add(settings, placement, age, ClassWide<Dice>().Value());
}

void ParticleCloud::EmitBurst(const ParticleSettings& settings, const Matrix4& placement, float age) {
    // Shuffled slices, or each would be drawn over its neighbour all the way round.
    const std::size_t first = particles.size();
    Dice& dice = ClassWide<Dice>();
    // Each particle rolls within its own slice of the fan: in a burst of 4, the third gets a share
    // between 0.5 and 0.75.
    for (int i = 0; i < settings.burst; ++i)
        Add(settings, placement, age, (float(i) + dice.Value()) / float(settings.burst));
    // Only the newcomers are shuffled, and older particles keep their drawing order. The bounds
    // come from the vector, since Add may have stored fewer than the burst.
    for (std::size_t i = first + 1; i < particles.size(); ++i)
        std::swap(particles[i], particles[dice.Range(int(first), int(i) + 1)]);
}

void ParticleCloud::Add(const ParticleSettings& settings, const Matrix4& placement, float age, float fanShare) {
    // At the limit the new particle is dropped; no older one makes room.
    if (std::ssize(particles) >= settings.maxParticles) return;
    Dice& dice = ClassWide<Dice>();
    // A share of 0.5 is the middle of the fan, so a spread of 90 reaches 45 degrees to either side
    // of the direction.
    const float heading = settings.direction + settings.spread * (fanShare - 0.5f);
    Vector2 point = PointInShape(settings, dice);
    // In a full circle the random point keeps its distance but is turned onto the heading, so that
    // particles fly straight out from the centre.
    if (settings.spread >= 360 && settings.shape == EmitterShape::Circle)
        point = Rotated({glm::length(point), 0}, heading);

    Particle particle;
    particle.position = placement * Vector4(settings.offset + point, 0, 1);
    // The final 0 leaves out the placement's translation, which applies to the point above but not
    // to a velocity.
    particle.velocity = placement * Vector4(Rotated({dice.Within(settings.speed), 0}, heading), 0, 0);
    // The length of the matrix's second column is its scale along y; gravity and the drawn size
    // are multiplied by it.
    particle.unit = glm::length(Vector3(placement[1]));
    particle.size = dice.Within(settings.size);
    particle.rotation = dice.Within(settings.rotation);
    particle.spin = dice.Within(settings.spin);
    particle.startLifetime = particle.remainingLifetime = dice.Within(settings.lifetime);
    if (!settings.palette.empty()) particle.color = settings.palette[dice.Range(0, int(settings.palette.size()))];
    particle.frame = ChooseFrame(settings, dice);
    // A particle due earlier starts as far along as its age; one that has already outlived its
    // lifetime is not stored.
    Fly(particle, settings, age);
    if (particle.remainingLifetime > 0) particles.push_back(particle);
}

void ParticleCloud::Advance(const ParticleSettings& settings, float seconds) {
    for (Particle& particle : particles) Fly(particle, settings, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleCloud::Draw(const ParticleSettings& settings, MeshBatch& batch, float alpha,
                         const Attraction& attraction) const {
    batch.SetBlendMode(settings.isAdditive ? BlendMode::Additive : BlendMode::Normal);
    const int lastFrame = int(settings.frames.size()) - 1;
    for (const Particle& particle : particles) {
        // Frames take precedence over the single sprite, and an index past their end shows the
        // last one.
        const Sprite* sprite =
            lastFrame < 0 ? settings.sprite : settings.frames[std::clamp(particle.frame, 0, lastFrame)];
        if (sprite == nullptr) continue;

        const float age = Clamp01(particle.Age());
        Color color = settings.color * particle.color * Lerp(Color::White(), settings.endColor, age);
        color.a *= alpha * Clamp01(FactorAt(settings.alphaOverLife, age));

        const Vector2 spriteSize = sprite->Size();
        // Fits the sprite's longer side to the size: a 4 by 2 sprite at size 1 is scaled by 0.25
        // and drawn 1 by 0.5.
        Vector2 scale(particle.size * std::max(FactorAt(settings.sizeOverLife, age), 0.f) /
                      std::max(spriteSize.x, spriteSize.y));
        // Replaces the extent along x only; the thickness still follows the size. It precedes the
        // unit, so the placement scales both.
        if (settings.length > 0) scale.x = settings.length / spriteSize.x;
        scale *= particle.unit;
        // What is left of its life differs from particle to particle, which keeps them out of step.
        if (settings.flutter > 0) scale.y *= std::cos(2 * Pi * settings.flutter * particle.remainingLifetime);

        const Vector2 along =
            Rotated({1, 0}, particle.rotation + (settings.facesVelocity ? Heading(particle.velocity) : 0));
        // The pull shifts only what is drawn, while the stored position flies on unaffected. The
        // mix is not clamped, so a curve value of 1.1 overshoots the target by a tenth of the way.
        Vector2 position = particle.position;
        if (attraction.pull != nullptr)
            position = LerpUnclamped(position, attraction.target, attraction.pull->Evaluate(age));
        batch.AddSprite(*sprite, position, along * scale.x, Vector2(-along.y, along.x) * scale.y, color);
    }
    batch.SetBlendMode(BlendMode::Normal);
}

}  // namespace Inkvale
