#pragma once

#include <deque>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "levels/controllers/ILevelController.h"
#include "levels/perfects/PerfectType.h"
#include "pets/announcers/Announcer.h"

namespace Inkvale {

class AnnouncerSettings;
class LevelTarget;

/// Shows picture announcers after their delays: those of one figure in turn, those of different ones side by side.
class QueuedAnnouncersController : public Object, public ILevelController {
public:
    struct Shown {
        Ref<Levels::Announcer> announcer;
        /// On the controller's clock.
        float shownAt = 0;
    };

    void Initialize() override;
    void Deinitialize() override;

protected:
    struct DelayData {
        PerfectType perfectType = PerfectType::None;
        float delay = 0;
        Vector3 position;
    };

    virtual const AnnouncerSettings& Settings() const = 0;
    virtual void Show(const DelayData& entry) { CreateAnnouncer(entry); }

    std::deque<DelayData>& QueueOf(const LevelTarget* target) { return announcersQueue[target]; }
    /// Null for a type without a picture. Its picture starts clear of the others that this controller still shows.
    Ref<Levels::Announcer> CreateAnnouncer(const DelayData& entry);

private:
    void BehaviourLifecycle_OnUpdate(float deltaTime);

    OrderedMap<const LevelTarget*, std::deque<DelayData>> announcersQueue;
    /// Those shown, until they are found back in their pool.
    std::vector<Shown> shown;
    /// The game's seconds since the level started, as the queue counts them.
    float clock = 0;
};

}  // namespace Inkvale
