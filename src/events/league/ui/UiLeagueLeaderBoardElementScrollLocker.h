#pragma once

#include <memory>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class IScrollHelper;
class LeagueElements;
class UiLeagueLeaderBoardElement;

/// Keeps the player's row in sight: while it is scrolled out of the viewport, a copy of it is pinned to that edge.
class UiLeagueLeaderBoardElementScrollLocker final : public Object, public IInitializable, public IDeinitializable {
public:
    /// The pinned copy comes from the board's own maker.
    UiLeagueLeaderBoardElementScrollLocker(UiLeagueLeaderBoardElement* elementToLock, IScrollHelper* scrollHelper,
                                           std::shared_ptr<LeagueElements> elementMaker);

    void Initialize() override;
    void Deinitialize() override;
    void SetupElementToMonitor(UiLeagueLeaderBoardElement* element) { elementToLock = element; }
    /// Each frame, for while the content is moved by tweens.
    void StartChecking();
    void FinishChecking();
    void RefreshLocking();
    void DestroyLockedElement();

    UiLeagueLeaderBoardElement* LockedElement() const { return lockedElement; }
    float LockTopPositionY() const { return lockTopPositionY; }
    float LockBottomPositionY() const { return lockBottomPositionY; }

private:
    void OnScrollValueChanged(Vector2) { RefreshLocking(); }

    std::shared_ptr<LeagueElements> elementMaker;
    IScrollHelper* scrollHelper;
    float lockBottomPositionY = 0.0f;
    float lockTopPositionY = 0.0f;
    Ref<UiLeagueLeaderBoardElement> elementToLock;
    Ref<UiLeagueLeaderBoardElement> lockedElement;
};

}  // namespace Inkvale
