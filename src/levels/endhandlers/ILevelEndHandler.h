#pragma once

#include "core/level/LevelResult.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Event.h"

namespace Inkvale {

/// Watches the play of one level and decides when and how it ends.
class ILevelEndHandler : public Object, public IInitializable, public IDeinitializable {
public:
    Event<LevelResult> OnEnded;

protected:
    /// In scaled seconds, so that the last hits can play out.
    void EndAfter(float delay, LevelResult result);
    void CancelPendingEnd();
};

}  // namespace Inkvale
