#pragma once

#include <functional>
#include <optional>

#include "core/rewards/RewardData.h"

namespace Inkvale {

INKVALE_ENUM(ChestType, None = 0, Wooden = 1, Green = 2, Blue = 3, Violet = 4, Red = 5, Gold = 6, Epic = 7);

/// A chest, whose contents are rolled each time it is opened and never stored.
class ChestReward final : public RewardOfKind<ChestReward, RewardType::Chest> {
public:
    void Fields(FieldVisitor& visit) override;
    bool IsAvailableForRewardPack() const override { return true; }
    void Open() override;
    Ref<Sprite> GetUiSprite() const override { return nullptr; }
    void Apply() override;
    bool IsEqualsReward(const RewardData* anotherReward) const override;

    std::string UiRewardText() const { return EnumName(chestType); }
    /// What a chest of a kind rolls when it is opened. The feature that hands chests out sets it once, as it
    /// registers its types; until then a chest holds nothing.
    static void SetContents(std::function<RewardList(ChestType)> contents);
    /// Nothing before it is opened.
    const std::optional<RewardList>& ContainedRewards() const { return containedRewards; }
    /// Takes what it held when it was opened and granted, for a screen that shows it again: it grants nothing, and
    /// `Apply` equips these.
    void KeepOpened(RewardList contents) { containedRewards = std::move(contents); }

    ChestType chestType = ChestType::Wooden;

private:
    RewardList Roll() const;

    std::optional<RewardList> containedRewards;
};

}  // namespace Inkvale
