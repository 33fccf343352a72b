/*
 * Ties each setting to the name under which a field visitor meets it.
 */
#include "engine/particles/ParticleSettings.h"

#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"

namespace Inkvale {

// The names are not always those of the members: `loop` stands for `loops`, and `steady` for
// `isSteady`. `ParticleSystem::Fields` passes its own visitor in here, between the renderer's
// fields and `attractor`, so all these names share one level and a new one must not repeat any of
// them. A setting that is left out here never reaches the visitor.
void ParticleSettings::Fields(FieldVisitor& visit) {
    visit("scale", scale);
    visit("canvasScale", canvasScale);
    visit("playOnEnable", playsOnEnable);
    visit("delay", delay);
    visit("duration", duration);
    visit("loop", loops);
    visit("prewarm", prewarms);
    visit("burst", burst);
    visit("rate", rate);
    visit("ratePerUnit", ratePerUnit);
    visit("maxParticles", maxParticles);
    visit("steady", isSteady);
    visit("shape", shape);
    visit("radius", radius);
    visit("radiusFactor", radiusFactor);
    visit("box", box);
    visit("offset", offset);
    visit("space", space);
    visit("lifetime", lifetime);
    visit("speed", speed);
    visit("direction", direction);
    visit("spread", spread);
    visit("gravity", gravity);
    visit("drag", drag);
    visit("sprite", sprite);
    visit("frames", frames);
    visit("frameRange", frameRange);
    visit("size", size);
    visit("length", length);
    visit("rotation", rotation);
    visit("spin", spin);
    visit("faceVelocity", facesVelocity);
    visit("flutter", flutter);
    visit("sizeOverLife", sizeOverLife);
    visit("alphaOverLife", alphaOverLife);
    visit("color", color);
    visit("palette", palette);
    visit("endColor", endColor);
    visit("additive", isAdditive);
}

}  // namespace Inkvale
