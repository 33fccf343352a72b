#pragma once

#include <string>

namespace Inkvale {

/// The system's record of edge swipes, which this platform does not keep.
class PnSwipeHandlerManager {
public:
    static void Update() {}
    static std::string PopHistory() { return {}; }
};

}  // namespace Inkvale
