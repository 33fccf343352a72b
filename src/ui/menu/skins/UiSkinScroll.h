#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Routine.h"
#include "presentation/screens/IUiBehaviour.h"
#include "ui/level/VideoOffer.h"

namespace Inkvale {

class Animator;
class BaseChoosableCard;
class Button;
class FieldVisitor;
class IProposable;
class RectTransform;
class RewardData;
class RewardedVideoButton;
class SceneObject;
class ScrollRect;
class Transform;
class UiPanelRewardController;
class UiText;

/// The objects of one tab of a skin screen.
struct UiSkinScrollData {
    void Fields(FieldVisitor& visit);

    /// May be missing.
    Ref<SceneObject> tabRoot;
    Ref<Transform> cardsRoot;
    /// Its pivot and anchor must be in the middle.
    Ref<RectTransform> content;
    Ref<ScrollRect> scrollRect;
    Ref<SceneObject> cardTemplate;
    Ref<SceneObject> rewardRoot;
    Ref<RewardedVideoButton> rewardButton;
    Ref<Button> disabledRewardButton;
    Ref<UiText> timeLeftRewardText;
    Ref<Animator> rewardButtonAnimator;
};

/// One tab of a skin screen: a row of cards, built anew at every `Enable`, and a panel on which a video wins a skin.
class UiSkinScroll : public Object, public IUiBehaviour {
public:
    explicit UiSkinScroll(const UiSkinScrollData& data) : data(data) {}

    void Enable() override;
    /// The cards stay until `Clear`.
    void Disable() override;
    void InitializeButtons() final {}
    void DeinitializeButtons() final {}
    /// Also completes and kills every tween of the game.
    void Deinitialize() override;

    void Clear();
    void RecreateCards();
    void Refresh();

    /// Its half of the name of a tab bar's trigger.
    virtual std::string AnimatorTrigerKey() const = 0;

    /// The skin is already unlocked, but not yet put on.
    Event<const std::shared_ptr<RewardData>&> OnShouldReceiveReward;

protected:
    /// Null for a tab without a panel.
    virtual IProposable* Proposal() const = 0;
    virtual std::string VideoPlacementKey() const = 0;
    virtual UiPanelRewardController& Controller() const = 0;
    /// The player's event for a change of this kind of skin.
    virtual Event<>& SkinSetEvent() const = 0;
    /// Calls `AddCard` for each skin, in order.
    virtual void CreateCards() = 0;

    template <class Card>
    Card& AddCard(auto skin) {
        Card& card = dynamic_cast<Card&>(InstantiateCard());
        card.SetupType(skin);
        return card;
    }

private:
    BaseChoosableCard& InstantiateCard();
    Routine SetupContent();
    void CentreActiveCard() const;
    void RefreshProposalView();
    void RefreshTimeLeft();
    void GrantVideoReward();

    UiSkinScrollData data;
    std::vector<Ref<BaseChoosableCard>> cards;
    VideoOffer videoOffer;
    RoutineHandle contentRoutine;
};

}  // namespace Inkvale
