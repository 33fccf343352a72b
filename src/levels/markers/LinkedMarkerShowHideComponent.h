#pragma once

#include <vector>

#include "core/level/LevelState.h"
#include "engine/base/Event.h"
#include "levels/markers/LinkedMarkerLevelObject.h"
#include "levels/model/LevelObjectComponentTemplate.h"

namespace Inkvale {

class LevelObject;

/// Shows a marker when its level is initialized, and hides it once. One that a new drawing rebuilds stays hidden.
class LinkedMarkerShowHideComponent final : public LevelObjectComponentTemplate<LinkedMarkerLevelObject> {
public:
    static inline Event<LinkedMarkerLevelObject*, const std::vector<Ref<LevelObject>>&> OnShouldStartMonitor;

    void Initialize(LinkedMarkerLevelObject* marker) override;
    void Enable() override;
    void Disable() override;

private:
    void Marker_OnLinksSet(const std::vector<Ref<LevelObject>>& links);
    void Level_OnLevelStateChanged(LevelState state);
    void Monitor_OnShouldHide(LinkedMarkerLevelObject* marker, LevelObject* cause);
};

}  // namespace Inkvale
