#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class ComponentPool;
class Curve;
class Localize;
class SpriteRenderer;

namespace Levels {

/// A pooled picture that rises and fades over the place where something happened.
class Announcer final : public Component {
public:
    /// The tint of them all.
    static Color& UAColor();

    void Fields(FieldVisitor& visit) override;

    /// It returns to the pool by itself after `lifeTime`. An empty curve leaves that part of the motion out.
    void Init(ComponentPool* handledPool, std::string_view spriteLocalizeKey, Vector3 startPosition,
              Vector3 finishPosition, float lifeTime, const Curve& moveCurve, const Curve& alphaCurve,
              const Curve& scaleCurve);
    /// Harmless once it is back in its pool.
    void Deinitialize();
    bool IsActive() const { return isActive; }

private:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Localize> localize;
    Ref<ComponentPool> pool;
    bool isActive = false;
};

}  // namespace Levels

}  // namespace Inkvale
