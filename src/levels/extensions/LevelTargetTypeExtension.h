#pragma once

#include "targets/LevelTargetType.h"

namespace Inkvale {

/// Which side a figure is on.
namespace LevelTargetTypeExtension {

constexpr bool IsFriendly(LevelTargetType type) {
    return type == LevelTargetType::Hostage || type == LevelTargetType::Shooter;
}

constexpr bool IsEnemy(LevelTargetType type) {
    return type == LevelTargetType::Enemy || type == LevelTargetType::Boss;
}

}  // namespace LevelTargetTypeExtension

}  // namespace Inkvale
