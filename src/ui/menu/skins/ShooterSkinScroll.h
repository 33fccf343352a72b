/*
 * Declares the outfit variant of the skin scroll. The base class is steered through the private
 * overrides, and in contrast to the pet tab, Proposal here leads to a video offer.
 */
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "ui/menu/skins/UiSkinScroll.h"

namespace Inkvale {

class IProposable;
class UiPanelRewardController;

/// The tab of the outfits that the player owns.
class ShooterSkinScroll final : public UiSkinScroll {
public:
    using UiSkinScroll::UiSkinScroll;

    std::string AnimatorTrigerKey() const override { return "Shooter"; }

private:
    IProposable* Proposal() const override;
    std::string VideoPlacementKey() const override;
    UiPanelRewardController& Controller() const override;
    Event<>& SkinSetEvent() const override;
    void CreateCards() override;
};

}  // namespace Inkvale
