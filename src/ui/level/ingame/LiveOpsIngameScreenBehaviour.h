/*
 * Declares the behaviour of the aiming modes. It is not final because the boss variant extends it,
 * and it allows both the skip and the pet button.
 */
#pragma once

#include "shooting/weapons/ammo/IngameBulletsUi.h"
#include "ui/level/ingame/BaseIngameScreenBehaviour.h"

namespace Inkvale {

/// The in-level screen of an aiming mode, which counts the shots that are left.
class LiveOpsIngameScreenBehaviour : public BaseIngameScreenBehaviour {
public:
    struct LiveOpsData {
        void Fields(FieldVisitor& visit);

        Ref<SceneObject> bulletsCounterRootSceneObject;
        std::vector<BulletUi> bullets;
        VectorAnimation scaleInAnimation;
        VectorAnimation scaleOutAnimation;
        // Searched by weaponType on Initialize for the look of the level's weapon.
        std::vector<IngameBulletsUi::Data> spritesData;
    };

    LiveOpsIngameScreenBehaviour(IngameScreen* screen, const Data& data, const LiveOpsData& liveOpsData)
        : BaseIngameScreenBehaviour(screen, data), liveOpsData(liveOpsData) {}

    void Initialize() override;
    void Deinitialize() override;
    bool IsSkipButtonAvailable() const override { return true; }
    bool IsCallPetButtonAvailable() const override { return true; }

private:
    // Private but still virtual, so the boss variant can replace this empty list.
    Announcers AvailableAnnouncers() override { return {}; }
    void Restore() override;

    LiveOpsData liveOpsData;
    // Made in Initialize and null before that, so Deinitialize and Restore need Initialize to have
    // run.
    std::shared_ptr<IngameBulletsUi::Counter> bulletsCounter;
};

}  // namespace Inkvale
