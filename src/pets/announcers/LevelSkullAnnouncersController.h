#pragma once

#include <string_view>

#include "pets/announcers/QueuedAnnouncersController.h"

namespace Inkvale {

class AnnouncerSettings;
class LevelTarget;

/// Shows a skull over each enemy that is killed while the league collects them.
class LevelSkullAnnouncersController final : public QueuedAnnouncersController {
public:
    void Initialize() override;
    void Deinitialize() override;

private:
    static constexpr std::string_view headLimbName = "head";

    const AnnouncerSettings& Settings() const override;
    void Progress_OnKillEnemy(LevelTarget* enemy);
};

}  // namespace Inkvale
