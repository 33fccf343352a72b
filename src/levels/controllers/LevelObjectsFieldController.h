#pragma once

#include "engine/base/Object.h"
#include "engine/base/Rect.h"
#include "levels/controllers/ILevelController.h"

namespace Inkvale {

/// A controller that checks its objects every frame against the game zone, which is a little larger than the view.
class LevelObjectsFieldController : public Object, public ILevelController {
public:
    static constexpr float GameZoneSizeMultiplier = 1.2f;

    void Initialize() override;
    void Deinitialize() override;

    bool IsOutOfGameZone(Vector3 position) const { return !gameZoneRect.Contains(position); }

protected:
    virtual void OnCheckGameZone() = 0;

private:
    void RecalculateGameZoneRect();

    Rect gameZoneRect;
};

}  // namespace Inkvale
