/*
 * Copies the shipped files and writes the map of content paths to project paths. The map lists the
 * documents and sprites it finds in the assets folder, so those must be finished before it is
 * made.
 */
#include "bake/documents/GuidStep.h"

#include "bake/BakeContext.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteCatalog.h"
#include "foundation/assets/GUIDMapper.h"
#include "foundation/assets/GuidMapFile.h"

namespace Inkvale {
namespace {

constexpr std::string_view ShippedFolder = "shipped";

}  // namespace

void BakeShippedFiles(BakeContext& context) {
    for (const std::string& source : context.Sources(ShippedFolder, "")) context.Write(source, context.Read(source));
}

void BakeGuidMap(BakeContext& context) {
    Assets::SetRoot(context.AssetsFolder());
    std::vector<GuidMapFile::Entry> map;
    for (const std::vector<std::string>& paths : {Assets::ListDocuments(""), SpriteCatalog().Paths()}) {
        for (const std::string& path : paths) map.push_back({path, GUIDMapper::ResourceProjectPath(path)});
    }
    for (const std::string& source : context.Sources(ShippedFolder, "")) {
        // The folder's name is cut but not the slash after it: "shipped/a/b.txt" maps to
        // "Assets/StreamingAssets/a/b.txt".
        map.push_back({source, "Assets/StreamingAssets" + source.substr(ShippedFolder.size())});
    }
    context.Write(std::string(GUIDMapper::MapFile), GuidMapFile::Encode(std::move(map)));
}

}  // namespace Inkvale
