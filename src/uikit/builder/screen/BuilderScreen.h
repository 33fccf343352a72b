#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Fields.h"
#include "engine/scene/Behaviour.h"
#include "foundation/data/AdActionResultType.h"
#include "uikit/builder/data/BuilderData.h"
#include "uikit/items/UiScreen.h"

namespace Inkvale {
class Animator;
class Button;
class CanvasGroup;
class EventTrigger;
class Image;
class RectTransform;
class UiText;
struct PointerEventData;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class BuilderDecorations;
class NewTrophyUnlockPanel;
class RewardedVideoAdvertisingButton;

/// One variant of the item being built: its picture, the item's price, which building it spends whichever way it is
/// unlocked, and the button that builds it.
class BuilderVariantCell final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    /// Throws std::logic_error for an unlock type other than Hammers or RewardedVideo.
    void Initialize(const std::string& itemId, const ItemVariant& variant, const std::string& placement,
                    std::function<void()> onHammer, std::function<void(AdActionResultType)> onReward);
    void Dispose();
    void SetSelected(bool isSelected);
    bool IsSelected() const { return isSelected; }
    RewardedVideoAdvertisingButton* GetRewardedVideoButton() const;
    Button* GetHammersButton() const;
    SceneObject* ActionButtonGo() const { return actionButtonGo.Get(); }
    const ItemVariant& Variant() const { return variant; }

    Event<BuilderVariantCell*> SelectClick;

    Ref<Image> variantImage;
    Ref<Animator> selectionAnimator;
    Ref<Button> selectButton;
    Ref<SceneObject> actionButtonGo;
    /// May be unset.
    Ref<UiText> priceLabel;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSelectClicked() { SelectClick.Raise(this); }
    void OnHammerClicked();
    void OnRewardedVideoShown(AdActionResultType result);

    ItemVariant variant;
    std::function<void()> onHammer;
    std::function<void(AdActionResultType)> onReward;
    std::string rewardedVideoPlacement;
    bool isSelected = false;
};

/// Lists the variants of the item being built; building one spends the item's price.
class BuilderUnlockPanel final : public Behaviour {
public:
    static constexpr std::string_view RewardedVideoPlacement = "BuilderUnlock";

    void Fields(FieldVisitor& visit) override;
    void Show();
    void Hide(bool isAnimated);
    void SetItemId(const std::string& itemId);
    void SelectCell(BuilderVariantCell* cell);
    void UnlockSelectedVariant();
    void DisposeVariantCells();
    const std::vector<Ref<BuilderVariantCell>>& Cells() const { return variantCells; }
    BuilderVariantCell* SelectedCell() const { return selectedCell.Get(); }

    Event<BuilderUnlockPanel*> Finished;

    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> variantCellsRoot;
    Ref<BuilderVariantCell> hammerVariantCells;
    Ref<BuilderVariantCell> rewardedVariantCells;

private:
    void OnDestroy() override;
    void OnHammer();
    void OnReward(AdActionResultType result);

    std::string itemId;
    std::vector<Ref<BuilderVariantCell>> variantCells;
    Ref<BuilderVariantCell> selectedCell;
};

/// The full-screen zone whose presses become the builder's touches.
class BuilderScreenTouchZone final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    virtual void BeginTouch();
    virtual void EndTouch();
    bool IsTouching() const { return isTouching; }

    Ref<EventTrigger> touchZoneEventTrigger;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData&) { BeginTouch(); }
    void OnPointerUp(const PointerEventData&) { EndTouch(); }

    bool isTouching = false;
};

/// The screen over the builder scene: Continue and Close, the unlock panel, the decor list.
class BuilderScreen final : public UiScreen {
public:
    void Fields(FieldVisitor& visit) override;
    NewTrophyUnlockPanel* NewTrophyUnlockPanelTemplate() const { return newTrophyUnlockPanel.Get(); }
    virtual void ShowContinueButton();
    BuilderUnlockPanel* UnlockPanel() const { return unlockPanel.Get(); }

    Ref<Inkvale::CanvasGroup> continueButtonCanvasGroup;
    Ref<Button> continueButton;
    Ref<Button> closeButton;
    Ref<BuilderUnlockPanel> unlockPanel;
    Ref<NewTrophyUnlockPanel> newTrophyUnlockPanel;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnContinueButtonRequested();
    void OnCloseButtonRequested();
    void OnItemUnlockPanelRequested(const std::string& itemId);
    void OnPanelFinished(BuilderUnlockPanel* panel);
    void OnContinueClicked();
    void OnCloseClicked();
    void SetContinueVisible(bool visible);
};

/// A host screen's way into the builder, with a mark while new decor waits.
class BuilderButton final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    Ref<Button> button;
    Ref<Image> notificationIcon;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked() {}
};

}  // namespace Inkvale::UiKit
