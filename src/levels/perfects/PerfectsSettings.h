#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "levels/perfects/PerfectType.h"

namespace Inkvale {

/// How often each kind of notable hit may be celebrated, and what kills and levels pay.
class PerfectsSettings final : public Asset {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        PerfectType type = PerfectType::None;
        float minDelayForNextReceive = 0;
    };

    void Fields(FieldVisitor& visit) override;
    float GetMinDelayForNextReceive(PerfectType type) const;

    std::vector<Data> data;
    float killEnemyReward = 0;
    float levelCompleteReward = 0;
};

}  // namespace Inkvale
