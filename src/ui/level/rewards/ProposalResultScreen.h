#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/rewards/RewardData.h"
#include "engine/base/Event.h"
#include "gameflow/proposal/ProposalContracts.h"
#include "ui/level/rewards/RewardReceiveScreen.h"
#include "ui/level/rewards/UiRewardElement.h"

namespace Inkvale {

class Button;
class RewardData;
class ShopResultElement;
class UiText;

struct LevelEventInfo;

/// The shop that follows some levels: a row of offers, and a button that leaves. To analytics it is a level of its own.
class ProposalResultScreen : public RewardReceiveScreen, public IProposalRewardScreen {
public:
    using RewardReceiveScreen::Show;

    /// The player has got an offer.
    static inline Event<RewardData*> OnShouldRewardReceive;

    void Fields(FieldVisitor& visit) override;
    void Initialize(ViewCallbacks callbacks) override;
    void Show() override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    /// One for each cell; otherwise the screen hides.
    void SetReward(const RewardList& rewards) override;
    Vector3 GetCurrencyStartPosition(const RewardData* reward) const override;

private:
    virtual std::string AnalyticsName() const = 0;

    LevelEventInfo DescribeAsLevel() const;
    /// Into the journal: each offer's kind and price, for tests and the driver.
    void RecordOffers(const RewardList& rewards) const;
    void SetSkipTerm(std::string_view term) const;
    void Release(UiRewardElement& cell);
    void Grant(UiRewardElement* cell);
    void FinishClaim(UiRewardElement* cell);
    void Cell_OnShouldReceive(UiRewardElement* cell, UiRewardElement::RecievePlacement placement);
    void NextButton_OnClick();

    Ref<Button> nextButton;
    std::vector<Ref<ShopResultElement>> resultShopElements;
    Ref<UiText> skipText;
    /// One for each cell, in the same order.
    RewardList currentReward;
};

}  // namespace Inkvale
