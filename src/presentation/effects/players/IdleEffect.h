#pragma once

#include "engine/base/Math.h"
#include "presentation/effects/players/BaseIdleEffect.h"

namespace Inkvale {

class Transform;

/// One looping effect under a root, shown on demand. It is a field of its holder:
/// `"shine": { "idleEffectName": "FxGUIChestShineInside", "root": "Chest" }`.
class IdleEffect final : public BaseIdleEffect {
public:
    void Fields(FieldVisitor& visit);

    /// While the effect lasts, further calls only give it again.
    Ref<EffectHandler> CreateAndPlayEffect(int ordersToAdd = 0);

    void SetFxKey(std::string_view key) { idleEffectName = key; }
    bool IsKeyEquals(std::string_view key) const { return idleEffectName == key; }
    Transform* Root() const { return root; }
    void SetTransformRoot(Transform* value);
    /// Moves the live effect, keeping its place in the world.
    void SetParent(Transform* parent);

    bool shouldShow = true;
    bool shouldOverrideLoops = false;
    Vector3 localScale{1.0f};

private:
    Ref<Transform> root;
};

}  // namespace Inkvale
