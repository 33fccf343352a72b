#pragma once

#include <string>
#include <string_view>

namespace Inkvale {

/// Finds the project path of an asset by its GUID, in the map that the bake writes.
class GUIDMapper {
public:
    /// Below the assets folder.
    static constexpr std::string_view MapFile = "shipped/guids";

    /// Runs before the first scene.
    static void RuntimeInitialize() { Parse(); }
    /// Reads the map, once.
    static void Parse();
    /// "" for an unknown GUID.
    static std::string GUIDToAssetPath(const std::string& guid);

    /// The project path that the map gives a resource with this GUID.
    static std::string ResourceProjectPath(std::string_view guid);
};

}  // namespace Inkvale
