#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Inkvale {

class StageUi;
enum class LevelState;

/// A row of marks, one for each sublevel, that fill as they are won.
class StagesUiHandler final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize();
    void Deinitialize();
    /// Fills the mark of the present sublevel.
    void PlayCompleteAnimation();

private:
    void Level_OnLevelStateChanged(LevelState state);

    Ref<StageUi> stageUiTemplate;
    Ref<Transform> stageUiRoot;
    std::vector<Ref<StageUi>> stages;
};

}  // namespace Inkvale
