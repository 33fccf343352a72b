#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale::UiKit {

/// Plays the show and the hide of the item on its object, where no animator does.
class UiItemTransition : public Behaviour {
public:
    virtual void PlayShowTransition() {}
    virtual void PlayHideTransition() {}

    Event<> OnUiItemShown;
    Event<> OnUiItemHidden;

protected:
    virtual void OnShown() { OnUiItemShown.Raise(); }
    virtual void OnHidden() { OnUiItemHidden.Raise(); }
};

}  // namespace Inkvale::UiKit
