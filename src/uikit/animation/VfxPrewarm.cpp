/*
 * Restarts a looping particle system with the chosen prewarm setting. Start must have found the
 * particle system first, since Restart does nothing without it.
 */
#include "uikit/animation/VfxPrewarm.h"

#include "engine/base/Fields.h"
#include "engine/particles/ParticleSystem.h"

namespace Inkvale::UiKit {

void VfxPrewarm::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("usePrewarm", usePrewarm);
}

void VfxPrewarm::Restart() {
    if (!particle) return;
    // Stopped and emptied before the setting changes, so no old particles remain when Play begins.
    particle->Stop();
    particle->Clear();
    particle->settings.prewarms = usePrewarm;
    particle->Play();
}

void VfxPrewarm::Start() {
    particle = GetComponent<ParticleSystem>();
    particle->settings.loops = true;
    Restart();
}

}  // namespace Inkvale::UiKit
