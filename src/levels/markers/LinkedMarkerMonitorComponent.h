#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "levels/markers/LinkedMarkerLevelObject.h"
#include "levels/model/LevelObjectComponentTemplate.h"

namespace Inkvale {

class LevelObject;

/// The base of the components that watch some of a marker's linked objects. One that finishes its game hides the
/// marker.
class LinkedMarkerMonitorComponent : public LevelObjectComponentTemplate<LinkedMarkerLevelObject> {
public:
    /// The marker, and the object that was disturbed.
    static inline Event<LinkedMarkerLevelObject*, LevelObject*> OnShouldHide;

    void Initialize(LinkedMarkerLevelObject* marker) override;
    void Enable() override {}
    void Disable() override;

protected:
    virtual bool ShouldMonitor(const LevelObject* object) const = 0;
    virtual void StartMonitor();
    virtual void StopMonitor();
    void Hide(LevelObject* cause);

    std::vector<Ref<LevelObject>> monitoredObjects;

private:
    void ShowHide_OnShouldStartMonitor(LinkedMarkerLevelObject* marker, const std::vector<Ref<LevelObject>>& links);
};

}  // namespace Inkvale
