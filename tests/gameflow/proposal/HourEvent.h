#pragma once

#include <fmt/core.h>

#include "core/services/GameServices.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"

namespace Inkvale {

/// A timed event of an hour that offers nothing of its own, for tests of what stands around an event. Its key names
/// its stored timers, so that two such events keep apart.
class HourEvent final : public LiveOpsProposeController {
public:
    explicit HourEvent(std::string_view key, LiveOpsProposeSettings rules = Hour())
        : LiveOpsProposeController(fmt::format("HourEvent {}", key), std::string(key), std::move(rules),
                                   GameServices::Instance()->CommonStatisticService(),
                                   GameServices::Instance()->PlayerStatisticService()),
          key(key) {}

    /// Open to every player, for an hour.
    static LiveOpsProposeSettings Hour() {
        LiveOpsProposeSettings rules;
        rules.IsAvailable = true;
        rules.DurationTime = 3600;
        return rules;
    }

    void Propose() override {}
    std::string LiveOpsAnalyticName() const override { return key; }
    std::string LiveOpsAnalyticEventId() const override { return {}; }
    std::string LiveOpsAnalyticPosition() const override { return {}; }

private:
    std::string key;
};

}  // namespace Inkvale
