#pragma once

#include "core/tutorial/TutorialType.h"
#include "engine/base/Ref.h"
#include "ui/level/announcers/Announcer.h"

namespace Inkvale {

class PetsInvokeController;
class Transform;

/// Introduces the pet that the given trial lends, in the level where that trial is due.
class PetTrialAnnouncer final : public Announcer {
public:
    PetTrialAnnouncer(TutorialType trial, Transform* animatable);

    void Deinitialize() override;

private:
    Ref<PetsInvokeController> invokeController;
};

}  // namespace Inkvale
