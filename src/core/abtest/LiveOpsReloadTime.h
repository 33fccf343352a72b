#pragma once

#include "engine/base/TimeSpan.h"

namespace Inkvale {

class FieldVisitor;

/// A moment of the local clock, as an offset from today's midnight.
struct LiveOpsReloadTime {
    void Fields(FieldVisitor& visit);

    TimeSpan ReloadTimeSpan() const { return {day, hours, minutes, 0}; }
    /// From now until that moment; 0 once it has passed.
    float ReloadSeconds() const;

    static constexpr float MinOffsetSeconds = 0.0f;

    int day = 0;
    int hours = 0;
    int minutes = 0;
};

}  // namespace Inkvale
