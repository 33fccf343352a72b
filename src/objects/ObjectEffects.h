#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class EffectHandler;
class Transform;

/// The ways in which level objects play effects. An empty key plays nothing and gives null.
class ObjectEffects {
public:
    /// The level takes these away when it unloads.
    static Ref<EffectHandler> PlayOnce(std::string_view key, Vector3 position, Quaternion rotation = {},
                                       Transform* parent = nullptr);
    static Ref<EffectHandler> PlayOnceAt(std::string_view key, const Transform* place);

    /// These run until their holder returns them.
    static HeldEffect Play(std::string_view key, Vector3 position, Quaternion rotation, Transform* parent);
    static HeldEffect PlayOn(std::string_view key, Transform* parent);
};

}  // namespace Inkvale
