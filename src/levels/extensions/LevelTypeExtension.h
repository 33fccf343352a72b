#pragma once

#include "core/enums/LevelType.h"

namespace Inkvale {

namespace LevelTypeExtension {

/// Neither a boss nor a bonus level.
constexpr bool IsCommonLevel(LevelType type) {
    return type == LevelType::Simple;
}

}  // namespace LevelTypeExtension

}  // namespace Inkvale
