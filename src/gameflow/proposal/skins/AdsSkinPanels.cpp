/*
 * Supplies the two panels' cooldown lengths and the preference keys of their timers; the base
 * class does the rest of the timing.
 */
#include "gameflow/proposal/skins/AdsSkinPanels.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/PrefsKeys.h"
#include "core/services/GameServices.h"

namespace Inkvale {

// Read from the A/B data on each call, so MarkVideoWatched starts its timer with the value current
// at that moment.
float AdsShooterSkinPanelSettings::ButtonCooldown() const {
    return GameServices::Instance()->AbTestService()->CommonData().videoShooterSkinProposalCooldown;
}

std::string_view AdsShooterSkinPanelSettings::TimerPostfix() const {
    return PrefsKeys::Proposal::ShooterSkinsPanelButtonTimer;
}

float AdsWeaponSkinPanelSettings::ButtonCooldown() const {
    return GameServices::Instance()->AbTestService()->CommonData().videoWeaponSkinProposalCooldown;
}

std::string_view AdsWeaponSkinPanelSettings::TimerPostfix() const {
    return PrefsKeys::Proposal::WeaponSkinsPanelButtonTimer;
}

}  // namespace Inkvale
