/*
 * Fills one shop cell from its reward and turns taps into a receipt. Initialize sets the pictures,
 * labels and price, then picks the cell's state from the way the reward is received. A tap on the
 * price button checks the balance and either receives the reward or may open a popup; the video
 * path arrives through the base class. Both paths end in the same purchase effect, played at the
 * root that RewardIconPosition also reports.
 */
#include "ui/level/rewards/ShopResultElement.h"

#include "ads/AdPlaceKeys.h"
#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "core/rewards/RewardData.h"
#include "core/utils/CommonUtility.h"
#include "core/utils/FloatExtension.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/screens/dialogs/DialogPopupSettings.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void ShopResultElement::Fields(FieldVisitor& visit) {
    UiRewardElement::Fields(visit);
    visit("buyForCurrencyButton", buyForCurrencyButton);
    visit("receivedCurrencyText", receivedCurrencyText);
    visit("currencyToReceiveTexts", currencyToReceiveTexts);
    visit("weaponSkinImages", weaponSkinImages);
    visit("currencyIcons", currencyIcons);
    visit("priceText", priceText);
    visit("fxReceivedRoot", fxReceivedRoot);
}

// The reward must not be null: it is used below without a check. It is copied to the base, not
// moved, because the rest of the method still needs it.
void ShopResultElement::Initialize(std::shared_ptr<RewardData> reward) {
    UiRewardElement::Initialize(reward);

    // Null for anything but currency; the labels' visibility and the picture scale below both hang
    // on this.
    const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
    // The received label joins the others for this loop, so all show the same amount, or all are
    // hidden for a skin.
    for (UiText* label : CommonUtility::Add(currencyToReceiveTexts, receivedCurrencyText)) {
        label->sceneObject->SetActive(currency != nullptr);
        if (currency != nullptr) label->SetText(currency->UiPlusRewardText());
    }
    for (Image* image : weaponSkinImages) {
        image->sprite = reward->GetUiSprite();
        // Native size is taken from the sprite, so the sprite has to be set first. The scale then
        // applies on top: a skin picture 200 wide shows at 180, a currency one at 200.
        image->SetNativeSize();
        image->transform->SetLocalScale(currency != nullptr ? currencyScaleMultiplier : skinsScaleMultiplier);
    }
    for (Image* icon : currencyIcons) {
        icon->sprite = reward->GetUiShopPriceSprite();
        icon->SetNativeSize();
    }
    // For a reward that is not purchasable the price label keeps its former text.
    if (reward->IsPurchasable()) priceText->SetText(FloatExtension::ToShortFormat(reward->price));
    SetState(StateOf(reward->receiveType));
}

void ShopResultElement::InitializeButtons() {
    UiRewardElement::InitializeButtons();
    buyForCurrencyButton->OnClick.AddOnce(this, &ShopResultElement::BuyForCurrencyButton_OnClick);
}

void ShopResultElement::DeinitializeButtons() {
    buyForCurrencyButton->OnClick.RemoveAll(this);
    UiRewardElement::DeinitializeButtons();
}

Vector3 ShopResultElement::RewardIconPosition() const {
    return fxReceivedRoot->Position();
}

std::string ShopResultElement::AdsPlacement() const {
    return AdsVideoPlaceKeys::ShopResult;
}

// The sound sits in this override, so it accompanies a receipt by whatever placement is passed.
void ShopResultElement::ReceiveReward(RecievePlacement placement) {
    UiRewardElement::ReceiveReward(placement);
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::BUYITEM);
}

void ShopResultElement::OnReceivedFromVideo() {
    UiRewardElement::OnReceivedFromVideo();
    PlayPurchaseFx();
}

// A receive type outside these three is logged with the cell's name and gives None, so a new type
// needs its own case here.
UiRewardElement::State ShopResultElement::StateOf(RewardDataReceiveType receiveType) const {
    switch (receiveType) {
        case RewardDataReceiveType::Default: return State::Free;
        case RewardDataReceiveType::Currency: return State::ForCurrency;
        case RewardDataReceiveType::Video: return State::ForVideo;
        default: CustomDebug::LogFormat("No state for {0} in {1}", receiveType, Name()); return State::None;
    }
}

// The balance is checked at the tap, not when the cell was filled, so coins gained or spent
// meanwhile count. When they fall short, a popup opens only if the price's currency has one;
// otherwise the tap does nothing.
void ShopResultElement::BuyForCurrencyButton_OnClick() {
    if (GetRewardData()->EnoughCurrencyForPurchase()) {
        ReceiveReward(RecievePlacement::ForCurrency);
        PlayPurchaseFx();
    } else if (const auto popup = DialogPopupSettings::TryGetNotEnoughPopupType(GetRewardData()->priceType)) {
        Ui::UiScreenManager::Instance()->ShowPopup(*popup);
    }
}

// Parented to fxReceivedRoot in local space with no offset, so the effect appears at that root.
void ShopResultElement::PlayPurchaseFx() const {
    EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIButtonBuyClick, {}, {}, fxReceivedRoot,
                                              TransformMode::Local, MonitorEffectType::LevelUnload);
}

}  // namespace Inkvale
