#include "foundation/assets/GUIDMapper.h"

#include <chrono>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/base/ClassWide.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {
namespace {

struct MapState {
    std::unordered_map<std::string, std::string> guidMap;
    bool isParse = false;
};

}  // namespace

void GUIDMapper::Parse() {
    MapState& state = ClassWide<MapState>();
    if (std::exchange(state.isParse, true)) return;

    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::string> text = Assets::ReadFile(MapFile);
    if (!text)
        return CustomDebug::LogError("GUIDMapper.Error can't find file : " + (Assets::Root() / MapFile).string());

    const Json map = Json::Parse(*text);
    for (const auto& [guid, path] : map.AsObject()) state.guidMap.emplace(guid, path.AsString());
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    CustomDebug::LogFormat("GUIDMapper.Parse by : {0:F10} milliseconds for {1}", elapsed.count(), state.guidMap.size());
}

std::string GUIDMapper::GUIDToAssetPath(const std::string& guid) {
    Parse();
    const auto& guidMap = ClassWide<MapState>().guidMap;
    if (const auto found = guidMap.find(guid); found != guidMap.end()) return found->second;
    // A document that was supplied from memory is in no map.
    if (Assets::HasDocument(guid)) return ResourceProjectPath(guid);
    CustomDebug::LogFormat("GUIDMapper.Log can't find path for Guid : {0}", guid);
    return "";
}

std::string GUIDMapper::ResourceProjectPath(std::string_view guid) {
    return fmt::format("Assets/Resources/{}.asset", guid);
}

}  // namespace Inkvale
