#pragma once

#include <array>
#include <vector>

#include "core/enums/CurrencyType.h"
#include "core/persistence/PolymorphicObject.h"
#include "core/rewards/RewardType.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Sprite;

/// How a screen offers a reward.
INKVALE_ENUM(RewardDataReceiveType, Default = 0, Currency = 1, Video = 2, RandomFromPack = 3);

/// Something the player can be granted. Records are shared and compared by identity; a pack hands out the very ones
/// that its settings hold.
class RewardData : public PolymorphicObject {
public:
    static constexpr std::array SkinsRewardTypes{RewardType::ShooterSkin, RewardType::WeaponSkin, RewardType::PetSkin};

    void Fields(FieldVisitor& visit) override;
    std::string_view StoredNamespace() const final { return "Inkvale.Proposal"; }

    /// Its name for analytics.
    virtual std::string RewardText() const { return {}; }
    virtual RewardType Type() const { return RewardType::None; }
    virtual bool IsAvailableForRewardPack() const { return false; }
    /// Grants ownership, or adds the amount.
    virtual void Open() {}
    virtual Ref<Sprite> GetUiSprite() const;
    /// Puts on, or activates, what was granted.
    virtual void Apply() {}
    virtual bool IsEqualsReward(const RewardData* anotherReward) const { return false; }
    virtual std::shared_ptr<RewardData> Clone() const { return Make<RewardData>(*this); }

    bool IsPurchasable() const { return receiveType == RewardDataReceiveType::Currency; }
    bool IsForVideo() const { return receiveType == RewardDataReceiveType::Video; }
    /// True for a reward that is not bought.
    bool EnoughCurrencyForPurchase() const;
    Ref<Sprite> GetUiShopPriceSprite() const;

    int weight = 0;
    RewardDataReceiveType receiveType = RewardDataReceiveType::Default;
    float price = 0.0f;
    CurrencyType priceType = CurrencyType::None;
    int weightFromPack = 0;
};

/// An entry is null where a pack could not be filled.
using RewardList = std::vector<std::shared_ptr<RewardData>>;

/// The base of a kind of reward, `Self`.
template <class Self, RewardType Kind, class Base = RewardData>
class RewardOfKind : public Base {
public:
    RewardType Type() const override { return Kind; }
    std::shared_ptr<RewardData> Clone() const override { return Make<Self>(static_cast<const Self&>(*this)); }
};

/// A reward that the force meter can show on a segment of its scale; null shows none.
class IForcemeterReward {
public:
    virtual ~IForcemeterReward() = default;
    virtual Ref<Sprite> GetForcemeterRewardSprite() const { return nullptr; }
};

}  // namespace Inkvale
