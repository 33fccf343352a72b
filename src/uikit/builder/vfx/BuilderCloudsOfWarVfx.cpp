/*
 * Keeps clouds over a location until its visual unlock starts, then ages the particles away and
 * destroys the effect. Awake reads the location id and subscribes to the event, and it has to run
 * before OnEnable, which uses both the id and the service to decide whether the clouds show at
 * all. The event handler drops the subscription and starts the Dissolve routine, which works
 * across frames.
 */
#include "uikit/builder/vfx/BuilderCloudsOfWarVfx.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/service/IBuilderService.h"
#include "uikit/builder/unlock/BuilderUnlock.h"

namespace Inkvale::UiKit {

void BuilderCloudsOfWarVfx::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("vfx", vfx);
    visit("stopTime", stopTime);
}

void BuilderCloudsOfWarVfx::Awake() {
    const Ref<LocationController> location = sceneObject->GetComponent<LocationController>();
    if (!location)
        throw std::logic_error("BuilderCloudsOfWarVfx: '" + sceneObject->name + "' has no LocationController");
    locationId = location->LocationId();
    service = IBuilderService::Service();
    // Without a service there is no subscription, and OnEnable then takes the location as locked,
    // so the clouds stay.
    if (!service) return;
    service->Events().LocationVisualUnlockStarted.Add(this, &BuilderCloudsOfWarVfx::OnLocationVisualUnlockStarted);
    isSubscribed = true;
}

void BuilderCloudsOfWarVfx::OnEnable() {
    if (!vfx) return;
    const bool isUnlocked = service && service->UnlockService().IsLocationUnlocked(locationId);
    vfx->SetActive(!isUnlocked);
}

void BuilderCloudsOfWarVfx::OnDestroy() {
    Unsubscribe();
}

void BuilderCloudsOfWarVfx::Unsubscribe() {
    // The flag lets both the unlock event and OnDestroy call this, with the handler removed only
    // once.
    if (!isSubscribed) return;
    isSubscribed = false;
    if (service)
        service->Events().LocationVisualUnlockStarted.Remove(this,
                                                             &BuilderCloudsOfWarVfx::OnLocationVisualUnlockStarted);
}

void BuilderCloudsOfWarVfx::OnLocationVisualUnlockStarted(const std::string& unlockedLocationId) {
    if (unlockedLocationId != locationId) return;
    // Dropped before the dissolve starts, so a repeated event for this location cannot start a
    // second routine over the same particles.
    Unsubscribe();
    if (!vfx) return;
    dissolving = StartRoutine(Dissolve());
}

Routine BuilderCloudsOfWarVfx::Dissolve() {
    std::vector<Ref<ParticleSystem>> systems = vfx->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    for (const Ref<ParticleSystem>& system : systems) system->Stop(false);
    const float total = stopTime;
    float elapsed = 0;
    while (elapsed < total) {
        // The pull grows from 0 towards 1. With a total of 1 s and 0.5 s elapsed, a particle with
        // 2 s left of 4 aims at 2 / 4 * 1 = 0.5 s and is set to 2 + (0.5 - 2) * 0.5 = 1.25 s.
        const float pull = std::clamp(elapsed / total, 0.0f, 1.0f);
        for (const Ref<ParticleSystem>& system : systems) {
            // The list is gathered once, and a system may be destroyed during the frame waits.
            if (!system) continue;
            std::span<Particle> particles = system->Particles();
            // Each particle's remaining life is drawn towards its share of life left, times the dissolving time.
            for (Particle& particle : particles.first(std::min<size_t>(particles.size(), ParticleBufferSize))) {
                const float remaining = particle.remainingLifetime;
                const float aimed = remaining / particle.startLifetime * total;
                particle.remainingLifetime = remaining + (aimed - remaining) * pull;
            }
        }
        elapsed += Time::DeltaTime();
        co_await Wait::Frame();
    }
    // A stopTime of zero or less skips the loop, and its division, and comes straight here.
    if (vfx) Destroy(vfx.Get());
}

}  // namespace Inkvale::UiKit
