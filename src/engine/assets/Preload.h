#pragma once

#include <chrono>
#include <set>

#include "engine/assets/Assets.h"

namespace Inkvale::Assets {

/// Loads an asset, as `RequireAny` would, over several calls: each loads assets that it needs whole, one at a time,
/// always one whose own needs are loaded already. So a large tree of assets loads in small pieces, for example in the
/// frames of a loading screen, and whoever asks for it later finds it loaded. A bad or missing asset ends it, and the
/// one who asks later hears of it.
class Preload {
public:
    explicit Preload(std::string path);

    /// Loads at least one asset, and more until `budget` has passed. True once everything is loaded, or it has ended.
    bool Step(std::chrono::microseconds budget);

private:
    /// The asset itself at the bottom, and on top what the last try found missing.
    std::vector<std::pair<std::string, Loader>> pending;
    /// Each is stopped for once only, so that one that is absent or bad is loaded as usual when asked for again.
    std::set<std::string, std::less<>> stoppedFor;
};

}  // namespace Inkvale::Assets
