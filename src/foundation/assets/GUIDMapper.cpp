/*
 * Answers GUID lookups from a map file that is read once into state shared by the whole class. A
 * lookup triggers the read itself, so it also works before RuntimeInitialize has run. The map is
 * asked first, then the loaded documents; a GUID found in neither is logged and gives an empty
 * path.
 */
#include "foundation/assets/GUIDMapper.h"

#include <chrono>

#include "engine/assets/Assets.h"
#include "engine/base/ClassWide.h"
#include "foundation/assets/GuidMapFile.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {
namespace {

struct MapState {
    GuidMapFile guidMap;
    bool isParse = false;
};

}  // namespace

void GUIDMapper::Parse() {
    MapState& state = ClassWide<MapState>();
    // The flag is set before the file is read, so a missing or malformed map is reported once and
    // not tried again; the map then stays empty.
    if (std::exchange(state.isParse, true)) return;

    const auto start = std::chrono::steady_clock::now();
    const std::string path = (Assets::Root() / MapFile).string();
    std::optional<std::string> bytes = Assets::ReadFile(MapFile);
    if (!bytes) return CustomDebug::LogError("GUIDMapper.Error can't find file : " + path);
    std::optional<GuidMapFile> map = GuidMapFile::Decode(std::move(*bytes));
    if (!map) return CustomDebug::LogError("GUIDMapper.Error can't read file : " + path);
    state.guidMap = std::move(*map);
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    CustomDebug::LogFormat("GUIDMapper.Parse by : {0:F10} milliseconds for {1}", elapsed.count(), state.guidMap.Size());
}

std::string GUIDMapper::GUIDToAssetPath(const std::string& guid) {
    Parse();
    const auto& guidMap = ClassWide<MapState>().guidMap;
    // Copied into a string, because Find returns a view into the map's own text.
    if (const std::optional<std::string_view> path = guidMap.Find(guid)) return std::string(*path);
    // A document that was supplied from memory is in no map.
    if (Assets::HasDocument(guid)) return ResourceProjectPath(guid);
    CustomDebug::LogFormat("GUIDMapper.Log can't find path for Guid : {0}", guid);
    return "";
}

std::string GUIDMapper::ResourceProjectPath(std::string_view guid) {
    return fmt::format("Assets/Resources/{}.asset", guid);
}

}  // namespace Inkvale
