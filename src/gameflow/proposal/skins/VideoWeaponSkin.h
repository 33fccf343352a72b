/*
 * Reuses the outfit panel's offer logic for weapon skins by swapping the A/B fields, the
 * preference keys and the video placement name.
 */
#pragma once

#include "core/abtest/AbTestData.h"
#include "core/keys/PrefsKeys.h"
#include "gameflow/proposal/skins/VideoShooterSkin.h"

namespace Inkvale {

/// The same for the panel of weapon skins.
class VideoWeaponSkin final : public VideoShooterSkin {
public:
    using VideoShooterSkin::VideoShooterSkin;

    std::string_view VideoPlacement() const override { return "weapon_skins_panel"; }

private:
    bool IsMechanicsAvailable() const override { return AbData().isVideoWeaponSkinProposalAvailable; }
    bool IsMinLevelReached() const override { return FinishedLevels() >= AbData().videoWeaponSkinProposalMinLevel; }
    // Must differ from the outfit panel's key, or a grant on one panel would count for the other
    // and could raise its alert.
    std::string_view ProposeCountKey() const override { return PrefsKeys::Proposal::VideoWeaponSkinProposeCountKey; }
    std::string_view WasShownKey() const override { return PrefsKeys::Proposal::VideoWeaponSkinWasShownKey; }
};

}  // namespace Inkvale
