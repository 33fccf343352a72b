#pragma once

#include <string>

namespace Inkvale {

class RealtimeTimer;

/// Turns the state of a timer into something to show.
template <class T>
class ITimeConverter {
public:
    virtual ~ITimeConverter() = default;
    virtual T Convert(const RealtimeTimer& timer) const = 0;
};

using ITimeUiTextConverter = ITimeConverter<std::string>;

}  // namespace Inkvale
