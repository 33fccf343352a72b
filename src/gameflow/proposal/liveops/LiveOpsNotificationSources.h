#pragma once

#include "engine/base/DateTime.h"

namespace Inkvale {

/// A live event that can say when to remind the player that it is about to end.
class ILiveOpsFinishSoonNotification {
public:
    virtual ~ILiveOpsFinishSoonNotification() = default;
    virtual bool AllowRegisterFinishSoonNotification() const = 0;
    virtual DateTime FireDateTimeFinishSoonNotification() const = 0;
};

/// A live event that can say when to tell the player that its next round has begun.
class ILiveOpsNextStartNotification {
public:
    virtual ~ILiveOpsNextStartNotification() = default;
    virtual bool AllowRegisterNextStartNotification() const = 0;
    virtual DateTime FireDateTimeNextStartNotification() const = 0;
};

}  // namespace Inkvale
