#pragma once

#include "core/timers/ITimeConverter.h"

namespace Inkvale {

/// Writes the time left in its two largest units, as "1d:5h" or "4m:9s".
class FlexibleUiTimerTimeConverter final : public ITimeUiTextConverter {
public:
    std::string Convert(const RealtimeTimer& timer) const override;
};

}  // namespace Inkvale
