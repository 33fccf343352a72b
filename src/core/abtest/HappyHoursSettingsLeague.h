#pragma once

#include "core/abtest/IHappyHoursAbSettings.h"

namespace Inkvale {

class FieldVisitor;

/// The league's happy hours.
struct HappyHoursSettingsLeague : IHappyHoursAbSettings {
    void Fields(FieldVisitor& visit);

    float PlayerSkullsMultiplier = 2.0f;
    float BotsSkullsMultiplier = 1.5f;
};

}  // namespace Inkvale
