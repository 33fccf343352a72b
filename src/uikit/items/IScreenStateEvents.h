#pragma once

#include "engine/base/Event.h"

namespace Inkvale::UiKit {

/// Through this an item tells the flow that showed it when it starts to show and to hide.
class IScreenStateEvents {
public:
    virtual ~IScreenStateEvents() = default;

    virtual void Show() { OnShow.Raise(); }
    virtual void Hide() { OnHide.Raise(); }

    Event<> OnShow;
    Event<> OnHide;
};

}  // namespace Inkvale::UiKit
