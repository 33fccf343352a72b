#pragma once

#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class Animator;
class Button;
class Image;
class SceneObject;
class Sprite;

INKVALE_ENUM(ChoosableCardState, None = 0, Active = 1, Inactive = 2, Unbought = 4);

struct ChoosableCardVisualStateData {
    void Fields(FieldVisitor& visit);

    ChoosableCardState state = ChoosableCardState::None;
    /// Shown only in that state.
    Ref<SceneObject> mainRoot;
    /// Switched on with it; may be missing.
    Ref<SceneObject> commonRoot;
};

/// A card that shows an item as in use, owned or not owned, and lets the player choose it. This is all of it that does
/// not depend on the kind of item; cards derive from `ChoosableCard`.
class BaseChoosableCard : public Component, public IInitializable, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    /// Whether its item is the one in use.
    virtual bool IsActive() const = 0;
    ChoosableCardState CurrentState() const { return currentState; }
    void RefreshView();

    void PlayShowAnimation();
    /// Hides it at once, until it is shown.
    void PlayDisabledAnimation();

protected:
    virtual void OnChangeCardState(ChoosableCardState state);
    virtual void RefreshIcons();
    virtual void OnChooseCard() = 0;
    virtual Ref<Sprite> GetIconSprite() const = 0;
    virtual bool IsBought() const = 0;

private:
    std::vector<Ref<Image>> icons;
    Ref<Button> chooseButton;
    std::vector<ChoosableCardVisualStateData> visualStatesData;
    Ref<Animator> cardAnimator;
    ChoosableCardState currentState = ChoosableCardState::None;
};

}  // namespace Inkvale
