#include "engine/assets/Assets.h"

#include <fstream>
#include <sstream>
#include <typeindex>

#include "engine/assets/Document.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/base/TypeRegistry.h"

namespace Inkvale::Assets {
namespace {

namespace fs = std::filesystem;

/// Outlives a reset of the class-wide state: it describes the installation, not a run.
struct Installation {
    fs::path root = "assets";
    std::map<std::string, Loader> folders;
};

struct Cache {
    /// JSON assets share one key, so that one is found under each of its base classes.
    std::map<std::type_index, std::map<std::string, std::shared_ptr<Asset>, std::less<>>> assets;
    std::map<std::string, Json, std::less<>> documents;
    std::optional<std::vector<std::string>> settings;
    bool checksLinks = false;
};

Installation& Installed() {
    static Installation installation;
    return installation;
}

Cache& State() {
    return ClassWide<Cache>();
}

std::shared_ptr<Asset> CreateFor(std::string_view path, const Json& document, const Loader& loader) {
    const Json* named = document.Find("class");
    const std::string_view name = named ? named->AsString() : Document::NameOf(path);
    if (const TypeRegistry::Entry* entry = TypeRegistry::Find(name)) {
        auto asset = std::dynamic_pointer_cast<Asset>(TypeRegistry::MakeShared(*entry));
        if (asset && loader.accepts(asset.get())) return asset;
        if (named) throw ContentError(fmt::format("{} is no {}", name, TypeName(loader.type)));
    }
    if (named || loader.create == nullptr) throw ContentError(fmt::format("unknown class \"{}\"", name));
    return loader.create();
}

Asset* LoadCached(std::string_view path, const Loader& loader) {
    auto& assets = State().assets[loader.loadOwnFile ? loader.type : typeid(Asset)];
    if (const auto found = assets.find(path); found != assets.end()) return found->second.get();

    const std::string key(path);
    if (loader.loadOwnFile) {
        const std::shared_ptr<Asset> asset = loader.loadOwnFile(path);
        if (!asset) return nullptr;
        asset->SetPath(key);
        return assets.try_emplace(key, asset).first->second.get();
    }

    if (!HasDocument(path)) return nullptr;
    const Json document = Document::Load(path);
    const std::shared_ptr<Asset> asset = CreateFor(path, document, loader);
    asset->SetPath(key);
    // Cached before it is read, so that assets may refer to each other.
    assets[key] = asset;
    try {
        asset->Read(document);
        asset->OnLoaded();
    } catch (...) {
        assets.erase(key);
        throw;
    }
    return asset.get();
}

Asset* LoadOrThrow(std::string_view path, const Loader& loader, bool mayBeAbsent) {
    try {
        Asset* asset = LoadCached(path, loader);
        if (asset == nullptr && !mayBeAbsent) throw ContentError("there is no such " + TypeName(loader.type));
        if (asset != nullptr && !loader.accepts(asset)) throw ContentError("it is no " + TypeName(loader.type));
        return asset;
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace

Asset* Get(std::string_view path, const Loader& loader, IfAbsent ifAbsent) {
    if (ifAbsent == IfAbsent::Throw) return LoadOrThrow(path, loader, false);
    try {
        return LoadOrThrow(path, loader, ifAbsent == IfAbsent::ReturnNull);
    } catch (const ContentError& error) {
        Log::Fault("Cannot load {}", error.what());
        return nullptr;
    }
}

const fs::path& Root() {
    return Installed().root;
}

void SetRoot(fs::path folder) {
    Installed().root = std::move(folder);
}

std::optional<std::string> ReadFile(std::string_view file) {
    const std::ifstream stream(Root() / file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

bool HasDocument(std::string_view path) {
    std::error_code ignored;
    return State().documents.contains(path) || fs::is_regular_file(Root() / fmt::format("{}.json", path), ignored);
}

const Json& RawDocument(std::string_view path) {
    auto& documents = State().documents;
    if (const auto found = documents.find(path); found != documents.end()) return found->second;
    const std::optional<std::string> text = ReadFile(fmt::format("{}.json", path));
    if (!text) throw ContentError(fmt::format("there is no file \"{}\"", path));
    return documents.emplace(path, Json::Parse(*text)).first->second;
}

std::vector<std::string> ListDocuments(std::string_view folder) {
    std::set<std::string> paths;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root() / folder, ignored)) {
        if (entry.path().extension() != ".json") continue;
        paths.insert(entry.path().lexically_relative(Root()).replace_extension().generic_string());
    }
    const std::string prefix = fmt::format("{}/", folder);
    for (const auto& [path, document] : State().documents) {
        if (path.starts_with(prefix)) paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

void AddDocument(std::string path, Json document) {
    State().documents[std::move(path)] = std::move(document);
    State().settings.reset();
}

std::string SettingsPath(std::string_view name) {
    std::optional<std::vector<std::string>>& settings = State().settings;
    if (!settings) settings = ListDocuments("settings");
    const auto found = std::ranges::find(*settings, name, Document::NameOf);
    return found != settings->end() ? *found : "";
}

void DeclareFolder(std::string folder, const Loader& loader) {
    Installed().folders.try_emplace(std::move(folder) + "/", loader);
}

Asset& RequireAny(std::string_view path) {
    // Backwards, a sub-folder comes before the folder that holds it.
    const auto& folders = Installed().folders;
    const auto declared = std::find_if(folders.rbegin(), folders.rend(),
                                       [&](const auto& folder) { return path.starts_with(folder.first); });
    return *Get(path, declared != folders.rend() ? declared->second : LoaderOf<Asset>(), IfAbsent::Throw);
}

bool ChecksLinks() {
    return State().checksLinks;
}

void SetChecksLinks(bool checks) {
    State().checksLinks = checks;
}

}  // namespace Inkvale::Assets
