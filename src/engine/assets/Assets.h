#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Json.h"
#include "engine/base/Ref.h"

/// Loads and caches the baked assets. Main thread only.
namespace Inkvale::Assets {

/// How to load one class of asset.
struct Loader {
    const std::type_info& type;
    bool (*accepts)(Asset*);
    /// Null for a JSON asset.
    std::shared_ptr<Asset> (*loadOwnFile)(std::string_view path);
    /// Null for an abstract class.
    std::shared_ptr<Asset> (*create)();
};

template <class T>
Loader LoaderOf() {
    Loader loader{typeid(T), [](Asset* asset) { return dynamic_cast<T*>(asset) != nullptr; }, nullptr, nullptr};
    if constexpr (requires { T::LoadAsset(std::string_view()); }) {
        loader.loadOwnFile = [](std::string_view path) -> std::shared_ptr<Asset> { return T::LoadAsset(path); };
    } else if constexpr (std::is_default_constructible_v<T> && !std::is_same_v<T, Asset>) {
        loader.create = []() -> std::shared_ptr<Asset> { return Make<T>(); };
    }
    return loader;
}

enum class IfAbsent { ReturnNull, LogFault, Throw };
Asset* Get(std::string_view path, const Loader& loader, IfAbsent ifAbsent);

/// The folder that the bake wrote.
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path folder);
/// Where the running program's assets are: `assets/` beside it, where the build puts what the bake wrote, or else
/// `../share/inkvale/assets`, where an installation puts them. The first when neither is there, so that the message
/// of a missing asset names the build's folder.
std::filesystem::path BesideProgram();
/// The bytes of a baked file, named with its extension.
std::optional<std::string> ReadFile(std::string_view file);

bool HasDocument(std::string_view path);
/// A JSON file as it stands. Throws `ContentError`.
const Json& RawDocument(std::string_view path);
/// The paths of the JSON files in a folder and below it, sorted.
std::vector<std::string> ListDocuments(std::string_view folder);
/// Supplies a JSON file from memory, in place of a baked one that has not been loaded yet.
void AddDocument(std::string path, Json document);
/// Supplies a JSON file from memory for the rest of the process, as if the bake had written it: unlike one that
/// `AddDocument` supplies, it outlasts the reset of class-wide state, so every start of the game finds it. A
/// program's own parts bring their templates this way; a baked file of the same path is not read.
void Install(std::string path, Json document);
/// The path of the file of that name anywhere under "settings", or empty.
std::string SettingsPath(std::string_view name);

/// Says what the JSON files of a folder are, so that the bake can load and check them.
void DeclareFolder(std::string folder, const Loader& loader);
/// Loads a JSON file as what its folder or its class says it is. Throws `ContentError`.
Asset& RequireAny(std::string_view path);

/// While set, links load their targets as they are read, so that a dangling one is refused.
bool ChecksLinks();
void SetChecksLinks(bool checks);

template <class T>
void DeclareFolder(std::string folder) {
    DeclareFolder(std::move(folder), LoaderOf<T>());
}

/// Null, and a fault in the log, when the asset is missing or bad.
template <class T>
Ref<T> Load(std::string_view path) {
    return static_cast<T*>(Get(path, LoaderOf<T>(), IfAbsent::LogFault));
}

/// For an asset that may be absent; only a bad one is a fault.
template <class T>
Ref<T> Find(std::string_view path) {
    return static_cast<T*>(Get(path, LoaderOf<T>(), IfAbsent::ReturnNull));
}

/// Throws `ContentError` when the asset is missing or bad.
template <class T>
T& Require(std::string_view path) {
    return *static_cast<T*>(Get(path, LoaderOf<T>(), IfAbsent::Throw));
}

/// The settings asset whose file is named after its class; null when there is none.
template <class T>
Ref<T> FindSettings(std::string_view className) {
    return Find<T>(SettingsPath(className));
}

template <class T>
std::vector<Ref<T>> LoadFolder(std::string_view folder) {
    std::vector<Ref<T>> assets;
    for (const std::string& path : ListDocuments(folder)) {
        if (const Ref<T> asset = Load<T>(path)) assets.push_back(asset);
    }
    return assets;
}

}  // namespace Inkvale::Assets
