#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "bake/BakeKey.h"

namespace Inkvale {

/// Keeps the results of slow work under their keys. Threads and processes may share one folder, and it can be deleted
/// at any time.
class BakeCache {
public:
    explicit BakeCache(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// The bytes kept under the key; `make` supplies them when there are none yet.
    std::string Get(const BakeKey& key, const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder;
};

}  // namespace Inkvale
