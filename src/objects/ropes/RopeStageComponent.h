#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "objects/ropes/RopeComponent.h"

namespace Inkvale {

class LevelObject;
class Rope;
class Segments;

/// Tells when both of a rope's objects have arrived at a boss stage.
class RopeStageComponent final : public RopeComponent {
public:
    static inline Event<Rope*> OnObjectsCame;

    void Initialize(Rope* owner) override;
    void Enable() override;
    void Disable() override;

private:
    void Rope_OnLinksSet(const std::vector<Ref<LevelObject>>& linkedObjects);
    void Create_OnRopeGenerated(Rope* generatedRope, const Segments& segments);
    void Object_OnStageCame();

    std::vector<Ref<LevelObject>> objects;
    int camedObjectsCount = 0;
};

}  // namespace Inkvale
