/*
 * Declares the decor list shown in the builder's free look and the cell that stands for one decor
 * object in it. A button click on a cell goes through a small private handler to the public
 * OpenItem or PreviewItem, so other code can take the same path without a click. The list holds
 * the decor objects and their cells in two vectors, and it has handlers of its own for an opened
 * preview and for the end of a touch.
 */
#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/scene/Behaviour.h"
#include "foundation/data/AbTestRvSettings.h"
#include "foundation/data/AdActionResultType.h"
#include "uikit/builder/decor/BuilderDecor.h"

namespace Inkvale {
class Button;
class Image;
class Slider;
class UiText;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class IBuilderAbTestData;
class RewardedVideoAdvertisingButton;

/// A decor object's cell in the list: its icon, its progress, and the buttons that preview or take its next piece.
class DecorCell final : public Behaviour {
public:
    // This is a string_view while OpenItem takes a std::string, so passing it there needs an
    // explicit conversion.
    static constexpr std::string_view RewardedButtonPlacement = "BuilderUnlock";

    void Fields(FieldVisitor& visit) override;
    void Initialize(DecorObject* object, RewardedVideoShowingAdsState state);
    void UpdateVisual(DecorObjectStatus status);
    void OpenItem(const std::string& placement);
    void PreviewItem();
    void ClosePreview();
    DecorObjectStatus Status() const;
    bool IsPreviewing() const { return isPreviewing; }
    DecorObject* Decor() const { return decorObject.Get(); }
    bool IsPreviewMode() const;

    Ref<Button> getButton;
    Ref<Button> previewButton;
    Ref<RewardedVideoAdvertisingButton> adsGetButton;
    Ref<SceneObject> incompleteRoot;
    Ref<SceneObject> completeRoot;
    Ref<SceneObject> lockedRoot;
    Ref<Slider> progressSlider;
    Ref<UiText> progressLabels;
    std::vector<Ref<Image>> icons;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGetClicked() { OpenItem(""); }
    void OnPreviewClicked() { PreviewItem(); }
    void OnRewardedVideoShown(AdActionResultType result);
    void SetGetButtonsVisible(bool free, bool rewarded);

    // Decor() hands out the raw pointer behind this reference, which is null while the reference
    // is empty, as it is in a new cell.
    Ref<DecorObject> decorObject;
    bool isFreeDecor = false;
    bool isPreviewing = false;
    std::shared_ptr<IBuilderAbTestData> abData;
};

/// The free-look list of decor objects, openable ones first, with at most one cell previewing.
class BuilderDecorations final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    void SetActive(bool isActive);
    void UpdateCells(const std::vector<DecorObject*>& objects);
    void Sorting();
    /// The "BuilderDecor" placement offers the list at all.
    bool IsAbTestEnabled() const;
    // Returns the live vector, not a copy: an iterator or element reference kept from it can go
    // stale once cells are added or removed.
    const std::vector<Ref<DecorCell>>& Cells() const { return decorCells; }

    Ref<DecorCell> decorCell;
    Ref<SceneObject> decorRoot;
    Ref<Transform> contentRoot;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDecorScrollRequest() { SetActive(true); }
    void OnPreviewOpened(DecorCell* opened);
    void OnTouchEnded();
    static RewardedVideoShowingAdsState PlacementState();

    std::vector<Ref<DecorObject>> decorObjects;
    std::vector<Ref<DecorCell>> decorCells;
};

}  // namespace Inkvale::UiKit
