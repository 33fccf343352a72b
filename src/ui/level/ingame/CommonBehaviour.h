/*
 * Declares the behaviour that IngameScreen falls back to when a level is neither a bonus, a boss
 * nor a live-ops one. It allows both the skip and the pet button.
 */
#pragma once

#include "ui/level/ingame/BaseIngameScreenBehaviour.h"

namespace Inkvale {

/// The in-level screen of an ordinary drawing level.
class CommonBehaviour final : public BaseIngameScreenBehaviour {
public:
    struct CommonData {
        void Fields(FieldVisitor& visit);

        Ref<Transform> shooterKillAnimatable;
        Ref<Transform> hostageKillAnimatable;
        Ref<Transform> hostageLevelAnimatable;
        Ref<Transform> petLeagueTrialAnimatable;
        Ref<Transform> petSeasonEventTrialAnimatable;
    };

    CommonBehaviour(IngameScreen* screen, const Data& data, const CommonData& commonData)
        : BaseIngameScreenBehaviour(screen, data), commonData(commonData) {}

    bool IsSkipButtonAvailable() const override { return true; }
    bool IsCallPetButtonAvailable() const override { return true; }

private:
    Announcers AvailableAnnouncers() override;

    // Copied at construction. Holds just what ordinary levels add; the shared elements stay in the
    // base's data.
    CommonData commonData;
};

}  // namespace Inkvale
