#pragma once

#include "engine/base/Ref.h"
#include "ui/level/announcers/Announcer.h"

namespace Inkvale {

class BonusLevelController;
class Transform;

/// Closes a bonus level in which no pet was won.
class BonusLevelFinishedAnnouncer : public Announcer {
public:
    explicit BonusLevelFinishedAnnouncer(Transform* animatable);

    void Deinitialize() override;

protected:
    virtual bool CanShowAnnouncer() const;

private:
    Ref<BonusLevelController> controller;
};

}  // namespace Inkvale
