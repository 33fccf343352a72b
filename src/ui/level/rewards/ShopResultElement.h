#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "ui/level/rewards/UiRewardElement.h"

namespace Inkvale {

class Button;
class Image;
class RewardData;
class Transform;
class UiText;

/// One offer of the shop that follows a level: free, for a video, or at a price.
class ShopResultElement final : public UiRewardElement {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize(std::shared_ptr<RewardData> reward) override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    Vector3 RewardIconPosition() const;

private:
    static constexpr float skinsScaleMultiplier = 0.9f;
    static constexpr float currencyScaleMultiplier = 1.0f;

    std::string AdsPlacement() const override;
    void ReceiveReward(RecievePlacement placement) override;
    void OnReceivedFromVideo() override;

    State StateOf(RewardDataReceiveType receiveType) const;
    void BuyForCurrencyButton_OnClick();
    void PlayPurchaseFx() const;

    Ref<Button> buyForCurrencyButton;
    Ref<UiText> receivedCurrencyText;
    std::vector<Ref<UiText>> currencyToReceiveTexts;
    /// The reward's pictures, whatever its kind.
    std::vector<Ref<Image>> weaponSkinImages;
    /// Of the price.
    std::vector<Ref<Image>> currencyIcons;
    Ref<UiText> priceText;
    Ref<Transform> fxReceivedRoot;
};

}  // namespace Inkvale
