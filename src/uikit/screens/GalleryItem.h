#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween/Sequence.h"
#include "engine/base/Callback.h"
#include "engine/base/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/PointerHandlers.h"
#include "uikit/rewards/Reward.h"

namespace Inkvale {
class Canvas;
class HorizontalLayoutGroup;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class PaginationDots;
class UiSoundPlayer;

INKVALE_ENUM(GroupTypes, Default = 0);
INKVALE_ENUM(ElementTypes, Closed = 0, Opened = 1, Selected = 2);

/// One cell of a gallery tab.
struct GalleryItemData {
    std::shared_ptr<Reward> reward;
    int order = 0;
    bool isOpened = false;
    bool isSelected = false;
    /// A placeholder that only fills the grid.
    bool isTemporal = false;
    bool isSelectable = true;
};

struct VisualElement {
    void Fields(FieldVisitor& visit);
    void SetActiveElement(bool isActive) const;

    ElementTypes elementType = ElementTypes::Closed;
    Ref<SceneObject> visualElement;
};

struct VisualElementGroup {
    void Fields(FieldVisitor& visit);

    GroupTypes groupTypes = GroupTypes::Default;
    std::vector<VisualElement> groupVisualElements;
};

/// Which of an item's elements show: closed, opened, selected.
struct GalleryItemState {
    void Fields(FieldVisitor& visit);
    void SetStateOfGroups() const;
    bool IsElementAvailable(GroupTypes groupType, ElementTypes elementType) const;
    /// A placeholder's picture on the closed background, or the template's own again for null.
    void SetTemporalSprite(Sprite* sprite);

    std::vector<VisualElementGroup> groups;
    Ref<Image> closedBackgroundImage;
    Ref<Sprite> originClosedSprite;
    bool hasOriginClosedSprite = false;
    bool IsAvailable = false;
    bool IsSelected = false;
};

/// A collectible's cell: closed until opened, then its icon; a tap selects it.
class GalleryItem final : public Behaviour, public IPressHandler {
public:
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void OnPointerClick(const PointerEventData& pointer) override;

    void Initialize(GalleryItemData* cellData, std::function<void(GalleryItem*)> onSelectedCallback,
                    Sprite* temporalSprite);
    /// Available and selected, with its sound, confetti and new mark.
    void Open();
    void LoadIcon();
    void ShowNewIndicator();
    void HideNewIndicator();
    bool IsAvailable() const { return itemState.IsAvailable; }
    bool IsSelectedNow() const { return itemState.IsSelected; }
    /// True also tells the screen.
    void SetIsSelected(bool value);
    GalleryItemData* Data() const { return data; }
    const GalleryItemState& State() const { return itemState; }

private:
    void OnDestroy() override;

    Ref<Image> icon;
    GalleryItemState itemState;
    Ref<SceneObject> newItemIndicator;
    Ref<UiSoundPlayer> unlockSoundPlayer;
    Ref<UiSoundPlayer> selectedSoundPlayer;
    float scaleAnimationTime = 0.3f;
    Ref<ParticleSystem> confettiFX;
    bool isClikable = true;
    std::function<void(GalleryItem*)> onSelected;
    GalleryItemData* data = nullptr;
};

/// A row of dots whose highlight follows the pager's page.
class PaginationDots final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize(int count, int activeIndex);
    void ChangeActiveIndex(int activeIndex);
    int PooledDots() const { return static_cast<int>(dotsPool.size()); }

private:
    void OnDestroy() override;

    Ref<Transform> dotTemplate;
    Ref<Transform> activeDot;
    float dotMoveTime = 0.5f;
    std::vector<Ref<Transform>> dotsPool;
    Sequence sequence;
};

/// Shows one page at a time and snaps to pages after a drag.
class HorizontalScroll final : public Behaviour, public IDragHandler {
public:
    void Fields(FieldVisitor& visit) override;
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;

    void Initialize(int count);
    void SetActiveIndex(int index);
    void DropPosition();
    const std::vector<Ref<Transform>>& Childs() const { return pool; }
    int CurrentIndex() const { return currentIndex; }
    int CurrentCount() const { return currentCount; }
    int Offset() const;

private:
    void Update() override;
    RectTransform& ViewportRect() const;
    Canvas* ParentCanvas();
    float PageWidth() const;
    void SetOffset(int offset);

    float dragThreshold = 0;
    float scrollSpeed = 4000;
    Ref<HorizontalLayoutGroup> viewport;
    Ref<Transform> contentTemplate;
    Ref<PaginationDots> paginationDots;
    Ref<Canvas> canvas;
    std::vector<Ref<Transform>> pool;
    int currentCount = 0;
    int currentIndex = 0;
    bool isDragging = false;
    float dragStartX = 0;
};

/// Spins its object at a constant rate.
class Rotator final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

private:
    void Update() override;

    Vector3 speed;
};

}  // namespace Inkvale::UiKit
