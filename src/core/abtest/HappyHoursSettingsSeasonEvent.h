#pragma once

#include "core/abtest/IHappyHoursAbSettings.h"

namespace Inkvale {

class FieldVisitor;

/// The season event's happy hours.
struct HappyHoursSettingsSeasonEvent : IHappyHoursAbSettings {
    void Fields(FieldVisitor& visit);

    float PlayerPointsMultiplier = 2.0f;
};

}  // namespace Inkvale
