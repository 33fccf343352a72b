#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class EffectHandler;
class LevelContext;
class LevelTarget;
class Transform;

/// What the components of figures ask of the game again and again.
namespace TargetUtility {

bool IsBloodEnabled();
/// A level must be loaded.
const LevelContext& LoadedLevel();
bool IsAimingLevel();
/// Plays an effect once, placed in the world, until the level unloads at the latest.
Ref<EffectHandler> PlayEffect(std::string_view key, Vector3 position, Quaternion rotation = {},
                              Transform* parent = nullptr);
/// The same, where that object is.
Ref<EffectHandler> PlayEffectAt(std::string_view key, const Transform* place, Transform* parent = nullptr);
/// Gives an effect of blood the figure's colour. The effect may be null.
void TintInk(EffectHandler* effect, const LevelTarget* target);

}  // namespace TargetUtility

}  // namespace Inkvale
