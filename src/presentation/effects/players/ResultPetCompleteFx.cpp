/*
 * Offers two methods to animation clips by name: one starts the effect, the other gives the emoji
 * particle system a new random range of frames.
 */
#include "presentation/effects/players/ResultPetCompleteFx.h"

#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/effects/EffectHandler.h"

namespace Inkvale {

void ResultPetCompleteFx::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("effectHandler", effectHandler);
    visit("emodjiSystem", emodjiSystem);
    visit("minFrameOverTime", minFrameOverTime);
    visit("maxFrameOverTime", maxFrameOverTime);
}

void ResultPetCompleteFx::ClipMethods(ClipCall& call) {
    call.Offer("Play", this, &ResultPetCompleteFx::Play);
    call.Offer("RandomFrameOverTime", this, &ResultPetCompleteFx::RandomFrameOverTime);
}

void ResultPetCompleteFx::Play() {
    effectHandler->Play();
}

void ResultPetCompleteFx::RandomFrameOverTime() {
    // The second draw starts at the first, so the range never runs backwards while
    // maxFrameOverTime is not below minFrameOverTime. With 0.4 and 0.9, a first draw of 0.25 puts
    // the end between 0.25 and 0.9.
    const float min = Random::Range(0.0f, minFrameOverTime);
    emodjiSystem->settings.frameRange = {min, Random::Range(min, maxFrameOverTime)};
}

}  // namespace Inkvale
