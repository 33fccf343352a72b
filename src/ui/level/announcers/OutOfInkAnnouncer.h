#pragma once

#include "ui/level/announcers/Announcer.h"

namespace Inkvale {

class LevelPathController;

/// Tells that the level's ink is used up.
class OutOfInkAnnouncer final : public Announcer {
public:
    explicit OutOfInkAnnouncer(Transform* animatable);

    void Deinitialize() override;

private:
    void PathController_OnPathChanged(float pathFactor);

    Ref<LevelPathController> pathController;
    bool isOutOfInk = false;
};

}  // namespace Inkvale
