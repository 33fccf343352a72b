#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class SceneObject;

/// A shorter event inside a timed event, such as its happy hours, as the timed event's widget shows it: its badges
/// there, the skin of the widget's clock, and whether the menu is to press the widget to announce it. The inner
/// event's own code makes it for the widgets that have one.
class IWidgetInnerEvent {
public:
    virtual ~IWidgetInnerEvent() = default;
    /// Binds the badges that the widget holds for it; they do not announce it from there until `ForcePropose`.
    virtual void Initialize(const std::vector<Ref<SceneObject>>& badges) = 0;
    virtual void Deinitialize() = 0;
    /// Raised each time it starts.
    virtual Event<>& Started() = 0;
    /// It runs and has not been announced yet.
    virtual bool CanForcePropose() const = 0;
    virtual std::string TimerSkin() const = 0;
    /// Lets the badges announce it, and announces it once.
    virtual void ForcePropose() = 0;
};

}  // namespace Inkvale
