#pragma once

namespace Inkvale {

class FieldVisitor;

/// When the happy hours of a timed event run.
struct IHappyHoursAbSettings {
    void Fields(FieldVisitor& visit);

    bool IsAvailable = false;
    float DurationSeconds = 0.0f;
    float StartSecondsBeforeLiveOpsFinish = 0.0f;
};

}  // namespace Inkvale
