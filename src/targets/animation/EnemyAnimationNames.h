#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class FieldVisitor;
class SkeletonData;

/// The clips that a kind of figure plays. Where there is a list, one is drawn at random.
class EnemyAnimationNames : public Asset {
public:
    /// `start` plays once and `main` loops; only a panic has an `end`.
    struct ComplexAnimation {
        void Fields(FieldVisitor& visit);

        std::string start;
        std::string main;
        std::string end;
    };

    void Fields(FieldVisitor& visit) override;

    /// The rig whose clips these are.
    Ref<SkeletonData> skeletonAnimation;
    std::string idleAnimationName;
    std::vector<std::string> idleSpecialAnimationNames;
    std::vector<ComplexAnimation> panicAnimations;
    std::vector<ComplexAnimation> facePainAnimations;
    std::vector<std::string> danceAnimations;
    std::vector<std::string> laughtAnimations;
    std::vector<std::string> angryAnimations;
    std::vector<std::string> faceDeathAnimations;
    std::vector<ComplexAnimation> faceBurnAnimations;
    std::string defeatAnimation;
    std::vector<std::string> winAnimations;
    std::string burnAnimationName;
    std::vector<std::string> slotsToRefreshOnDeath;
};

}  // namespace Inkvale
