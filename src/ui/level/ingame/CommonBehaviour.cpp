/*
 * Builds the announcers of an ordinary drawing level; starting and stopping are left to the base.
 * The out-of-ink announcer takes its transform from the base data, the others take theirs from
 * commonData.
 */
#include "ui/level/ingame/CommonBehaviour.h"

#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"
#include "ui/level/announcers/HostageKillAnnouncer.h"
#include "ui/level/announcers/HostageLevelAnnouncer.h"
#include "ui/level/announcers/OutOfInkAnnouncer.h"
#include "ui/level/announcers/PetTrialAnnouncer.h"
#include "ui/level/announcers/ShooterKillAnnouncer.h"
#include "ui/level/ingame/IngameScreen.h"

namespace Inkvale {

// The keys are plain strings beside the members, so renaming a member does not rename its key.
void CommonBehaviour::CommonData::Fields(FieldVisitor& visit) {
    visit("shooterKillAnimatable", shooterKillAnimatable);
    visit("hostageKillAnimatable", hostageKillAnimatable);
    visit("hostageLevelAnimatable", hostageLevelAnimatable);
    visit("petLeagueTrialAnimatable", petLeagueTrialAnimatable);
    visit("petSeasonEventTrialAnimatable", petSeasonEventTrialAnimatable);
}

// The two pet trials share one announcer class and differ just in tutorial type and transform, so
// each type has to stay paired with its own transform.
Announcers CommonBehaviour::AvailableAnnouncers() {
    return {
        Make<ShooterKillAnnouncer>(commonData.shooterKillAnimatable),
        Make<HostageKillAnnouncer>(commonData.hostageKillAnimatable),
        Make<OutOfInkAnnouncer>(data.outOfInkAnimatable),
        Make<HostageLevelAnnouncer>(screen, commonData.hostageLevelAnimatable),
        Make<PetTrialAnnouncer>(TutorialType::PetLeagueTrial, commonData.petLeagueTrialAnimatable),
        Make<PetTrialAnnouncer>(TutorialType::PetSeasonEventTrial, commonData.petSeasonEventTrialAnimatable),
    };
}

}  // namespace Inkvale
