#pragma once

#include <vector>

#include "engine/particles/ParticleSettings.h"

namespace Inkvale {

class MeshBatch;

struct Particle {
    /// 0 at birth, 1 at death.
    float Age() const { return 1 - remainingLifetime / startLifetime; }

    /// In the world, or in the emitter's own space.
    Vector2 position;
    Vector2 velocity;
    /// The length of an effect unit in that space.
    float unit = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float startLifetime = 1;
    float remainingLifetime = 1;
    Color color;
    int frame = 0;
};

/// The live particles of one system: their birth, flight and picture. When they are born is the system's business.
class ParticleCloud {
public:
    /// Where the particles are pulled to, and how far at which age.
    struct Attraction {
        Vector2 target;
        const Curve* pull = nullptr;
    };

    /// Adds a particle that was born `age` seconds ago. `placement` takes effect units to the particles' space.
    void Emit(const ParticleSettings& settings, const Matrix4& placement, float age);
    /// Adds `settings.burst` particles, each in its own slice of the fan so that they do not clump.
    void EmitBurst(const ParticleSettings& settings, const Matrix4& placement, float age);
    void Advance(const ParticleSettings& settings, float seconds);
    void Draw(const ParticleSettings& settings, MeshBatch& batch, float alpha, const Attraction& attraction) const;

    /// The oldest first.
    std::vector<Particle> particles;

private:
    /// `fanShare`, from 0 to 1, is where in the fan it flies.
    void Add(const ParticleSettings& settings, const Matrix4& placement, float age, float fanShare);
};

}  // namespace Inkvale
