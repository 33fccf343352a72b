#pragma once

#include "engine/base/Ref.h"
#include "ui/level/announcers/Announcer.h"

namespace Inkvale {

class BonusLevelController;
class Transform;

/// Asks for the stroke when the crates slow down.
class BonusLevelStartDrawAnnouncer final : public Announcer {
public:
    explicit BonusLevelStartDrawAnnouncer(Transform* animatable);

    void Deinitialize() override;

private:
    Ref<BonusLevelController> controller;
};

}  // namespace Inkvale
