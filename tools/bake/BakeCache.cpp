#include "bake/BakeCache.h"

#include "bake/BakeFiles.h"
#include "engine/base/FileBytes.h"

namespace Inkvale {

std::string BakeCache::Get(const BakeKey& key, const std::function<std::string()>& make) const {
    const std::filesystem::path file = folder / key.Text().substr(0, 2) / key.Text().substr(2);
    if (std::optional<std::string> kept = ReadFileBytes(file)) return std::move(*kept);
    std::string made = make();
    BakeFiles::Write(file, made);
    return made;
}

}  // namespace Inkvale
