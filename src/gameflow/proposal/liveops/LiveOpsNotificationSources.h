#pragma once

#include "engine/base/DateTime.h"

namespace Inkvale {

class ILiveOpsFinishSoonNotification {
public:
    virtual ~ILiveOpsFinishSoonNotification() = default;
    virtual bool AllowRegisterFinishSoonNotification() const = 0;
    virtual DateTime FireDateTimeFinishSoonNotification() const = 0;
};

class ILiveOpsNextStartNotification {
public:
    virtual ~ILiveOpsNextStartNotification() = default;
    virtual bool AllowRegisterNextStartNotification() const = 0;
    virtual DateTime FireDateTimeNextStartNotification() const = 0;
};

}  // namespace Inkvale
