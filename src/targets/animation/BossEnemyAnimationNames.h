#pragma once

#include <string>
#include <vector>

#include "targets/animation/EnemyAnimationNames.h"

namespace Inkvale {

/// The clips that a boss has beyond those of an enemy.
class BossEnemyAnimationNames final : public EnemyAnimationNames {
public:
    void Fields(FieldVisitor& visit) override;

    /// Faces.
    std::vector<std::string> mockeryAnimations;
    std::vector<std::string> shotAnimationsAnimations;
    std::vector<std::string> projectileDestroyAnimations;

    /// Clips of the body.
    std::vector<std::string> greetingMockeryAnimations;
    std::string commingAnimation;
    std::string endCommingAnimation;
    std::string beginLeavingAnimation;
    std::string leavingAnimation;
};

}  // namespace Inkvale
