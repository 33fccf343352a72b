#pragma once

#include <string>

#include "engine/base/Enum.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Inkvale {

class Image;
class Sprite;

/// The base of the controls. Its rectangle catches touches, and it shows its state by setting triggers on the animator
/// of its own object, if there is one.
class Selectable : public UiBehaviour, public IPressHandler, public IHoverHandler, public ISelectHandler {
public:
    INKVALE_MEMBER_ENUM(Transition, None, Animation);

    struct AnimationTriggers {
        void Fields(FieldVisitor& visit);

        std::string normal = "Normal";
        std::string highlighted = "Highlighted";
        std::string pressed = "Pressed";
        std::string selected = "Selected";
        std::string disabled = "Disabled";
    };

    void Fields(FieldVisitor& visit) override;

    /// A control that is not interactable looks disabled. One whose component is disabled, or whose canvas group is
    /// locked, keeps its look. None of them answers, and all of them still stop touches.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    bool CanBeUsed() const;

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerEnter(const PointerEventData& pointer) override { SetFlag(isHovered, true); }
    void OnPointerExit(const PointerEventData& pointer) override { SetFlag(isHovered, false); }
    bool CanBeSelected() const override { return CanBeUsed(); }
    void OnSelect() override { SetFlag(isSelected, true); }
    void OnDeselect() override { SetFlag(isSelected, false); }

    Transition transition = Transition::Animation;
    AnimationTriggers animationTriggers;
    /// The image that shows `disabledSprite`, if that is set, while the control is not interactable.
    Ref<Image> image;
    Ref<Sprite> disabledSprite;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const std::string& StateTrigger() const;
    void SetFlag(bool& flag, bool value);
    void ShowState();
    void ShowSprite();

    bool interactable = true;
    bool isDown = false;
    bool isHovered = false;
    bool isSelected = false;
};

}  // namespace Inkvale
