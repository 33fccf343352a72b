#pragma once

#include <vector>

#include "core/enums/GameMode.h"
#include "engine/assets/Asset.h"

namespace Inkvale {

/// Which colour profile each chapter wears.
class LevelGraphicSettings final : public Asset {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        GameMode mode = GameMode::None;
        int chapterIndex = 0;
        int colorProfileIndex = 0;
    };

    void Fields(FieldVisitor& visit) override;
    /// 0 when there is none to draw from.
    int RandomForcemeterRewardIndex() const;

    std::vector<Data> graphicsData;

private:
    std::vector<int> rewardDataProposalForcemeterIndexes;
};

}  // namespace Inkvale
