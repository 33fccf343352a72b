#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace Inkvale {

class LevelTarget;
class Transform;

/// Finds the first limb of a figure whose root bone's name contains a text.
namespace LevelTargetLimbsUtil {

Transform* FindLimbTransform(LevelTarget* target, std::string_view limbName);
Vector3 FindLimbPosition(LevelTarget* target, std::string_view limbName, Vector3 defaultValue);

}  // namespace LevelTargetLimbsUtil

}  // namespace Inkvale
