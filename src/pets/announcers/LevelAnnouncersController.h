/*
 * Declares the queued controller that answers perfects with pictures and ends those still up when
 * it is deinitialised.
 */
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "levels/perfects/PerfectType.h"
#include "pets/announcers/Announcer.h"
#include "pets/announcers/QueuedAnnouncersController.h"

namespace Inkvale {

class AnnouncerSettings;
class LevelTarget;

/// Celebrates each notable hit with a picture, until the play ends.
class LevelAnnouncersController final : public QueuedAnnouncersController {
public:
    /// A stored switch.
    static bool IsEnabled();
    static void SetEnabled(bool value);

    void Initialize() override;
    void Deinitialize() override;

private:
    // Seconds before a picture whose target has nothing else waiting; later entries use
    // announcersMinDelay.
    static constexpr float FirstAnnouncerDelay = 0.1f;

    const AnnouncerSettings& Settings() const override;
    void Show(const DelayData& entry) override;
    void Perfects_OnPerfectReceived(PerfectType type, Vector3 position, LevelTarget* target);

    // May hold null, as CreateAnnouncer returns null when it has no key or no pooled object.
    std::vector<Ref<Levels::Announcer>> activeAnnouncers;
};

}  // namespace Inkvale
