#pragma once

namespace Inkvale {

/// The clock of the loaded level.
class ITimeServices {
public:
    virtual ~ITimeServices() = default;

    virtual int LevelTimeInSeconds() const = 0;
};

}  // namespace Inkvale
