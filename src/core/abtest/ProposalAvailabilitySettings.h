#pragma once

namespace Inkvale {

class FieldVisitor;

/// When a timed event may start: days after the first launch, and the pause after the one before.
struct ProposalAvailabilitySettings {
    void Fields(FieldVisitor& visit);

    int triggerDay = 0;
    float cooldownSeconds = 0.0f;
    int cooldownLevels = 0;
};

}  // namespace Inkvale
