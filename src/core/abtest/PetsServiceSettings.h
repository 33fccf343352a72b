#pragma once

#include "core/abtest/AbTestReplaceData.h"
#include "engine/base/Enum.h"

namespace Inkvale {

class FieldVisitor;

INKVALE_ENUM(PetTutorialTypeAbTest, None = 0, BonusLevel = 1, LeagueSeasonEventTeaser = 2);

/// Which pet tutorial is played, and the sublevels that change when the one in the bonus level is not.
struct PetsServiceSettings {
    void Fields(FieldVisitor& visit);

    PetTutorialTypeAbTest tutorialType = PetTutorialTypeAbTest::None;
    std::vector<AbTestReplaceData> sublevelsReplaceData;
};

}  // namespace Inkvale
