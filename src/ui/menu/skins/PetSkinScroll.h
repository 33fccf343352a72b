#pragma once

#include <string>

#include "engine/base/Event.h"
#include "ui/menu/skins/UiSkinScroll.h"

namespace Inkvale {

class IProposable;
class UiPanelRewardController;

/// The tab of all pets, the owned ones first. No video wins a pet.
class PetSkinScroll final : public UiSkinScroll {
public:
    using UiSkinScroll::UiSkinScroll;

    std::string AnimatorTrigerKey() const override { return "Pet"; }

private:
    IProposable* Proposal() const override { return nullptr; }
    std::string VideoPlacementKey() const override;
    /// The outfits' panel, whose cooldown the tab shows: pets have no panel of their own.
    UiPanelRewardController& Controller() const override;
    Event<>& SkinSetEvent() const override;
    void CreateCards() override;
};

}  // namespace Inkvale
