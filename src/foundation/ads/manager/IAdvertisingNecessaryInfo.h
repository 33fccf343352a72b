#pragma once

#include "engine/base/Event.h"

namespace Inkvale {

/// The facts of the game that the ad rules read.
class IAdvertisingNecessaryInfo {
public:
    virtual ~IAdvertisingNecessaryInfo() = default;
    virtual bool IsPersonalDataDeleted() = 0;
    virtual int CurrentPlayerLevel() = 0;

    Event<> OnPersonalDataDeletingDetect;
    Event<int> OnPlayerLevelUpdate;
};

}  // namespace Inkvale
