#pragma once

#include <string>

#include "core/enums/WeaponType.h"
#include "engine/base/Event.h"
#include "ui/menu/skins/UiSkinScroll.h"

namespace Inkvale {

class IProposable;
class UiPanelRewardController;

/// The tab of the skins that the player owns for the weapon of the backdrop's mode.
class WeaponSkinScroll final : public UiSkinScroll {
public:
    using UiSkinScroll::UiSkinScroll;

    void Enable() override;
    std::string AnimatorTrigerKey() const override { return "Weapon"; }

private:
    IProposable* Proposal() const override;
    std::string VideoPlacementKey() const override;
    UiPanelRewardController& Controller() const override;
    Event<>& SkinSetEvent() const override;
    void CreateCards() override;

    WeaponType weaponType = WeaponType::None;
};

}  // namespace Inkvale
