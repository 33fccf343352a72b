#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace Inkvale {

/// The shakes that the level camera plays.
class CameraShakeSettings final : public Asset {
public:
    struct Shake {
        void Fields(FieldVisitor& visit);

        float duration = 0;
        /// In world units.
        float strength = 0;
        int vibrato = 0;
        /// In degrees.
        float randomness = 0;
        bool isFadeOut = false;
        float delay = 0;
    };

    void Fields(FieldVisitor& visit) override;

    Shake dynamiteExplosion;
    std::vector<Shake> bossFirstCome;
    Shake bossStageChange;
    Shake objectsFreeFall;
};

}  // namespace Inkvale
