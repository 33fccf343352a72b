#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "engine/base/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale::UiKit {

class IBuilderService;

/// Clouds over a locked location. When the location is revealed they stop coming, and the ones in the sky are aged
/// so that they are all gone within about `stopTime`; then the effect is destroyed. It needs the `LocationController`
/// on its own object.
class BuilderCloudsOfWarVfx final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    const std::string& LocationId() const { return locationId; }

    Ref<SceneObject> vfx;
    /// Seconds.
    float stopTime = 1;

    /// Particles aged per system and frame.
    static constexpr int ParticleBufferSize = 30;

private:
    /// Throws std::logic_error without a `LocationController` beside it.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnLocationVisualUnlockStarted(const std::string& unlockedLocationId);
    void Unsubscribe();
    Routine Dissolve();

    std::string locationId;
    Ref<IBuilderService> service;
    bool isSubscribed = false;
    RoutineHandle dissolving;
};

}  // namespace Inkvale::UiKit
