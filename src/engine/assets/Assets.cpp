/*
 * Turns asset paths into loaded objects that are cached and shared. Get goes through LoadOrThrow
 * to LoadCached, which either lets the loader read its own file or composes the JSON with
 * Document::Load, picks a class in CreateFor and lets the asset read itself. Raw JSON is looked up
 * among the run's documents, then the installed ones, then on disk. Preload::Step takes the same
 * path with stoppedFor set, so that a nested load throws Missing and the needed asset is loaded
 * first, on its own.
 */
#include "engine/assets/Assets.h"

#include <typeindex>

#include "engine/assets/Document.h"
#include "engine/assets/Preload.h"
#include "engine/base/ClassWide.h"
#include "engine/base/FileBytes.h"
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
    std::map<std::string, Json, std::less<>> documents;
};

struct Cache {
    /// JSON assets share one key, so that one is found under each of its base classes.
    std::map<std::type_index, std::map<std::string, std::shared_ptr<Asset>, std::less<>>> assets;
    // Holds what AddDocument supplies and what RawDocument has parsed; a path found here hides the
    // installed and the baked document.
    std::map<std::string, Json, std::less<>> documents;
    // Unset until SettingsPath first lists the folder, and unset again when a document is
    // supplied, which may add a path.
    std::optional<std::vector<std::string>> settings;
    bool checksLinks = false;
    /// How many loads are under way, one inside another.
    int loading = 0;
    /// While a preload steps, the assets that its loads have stopped for so far.
    std::set<std::string, std::less<>>* stoppedFor = nullptr;
};

/// Stops a load that a preload runs at an asset it needs and that is not loaded yet. No error: nobody else catches it.
struct Missing {
    std::string path;
    Loader loader;
};

Installation& Installed() {
    static Installation installation;
    return installation;
}

Cache& State() {
    return ClassWide<Cache>();
}

// Without a "class" member the file name serves as the class: "units/Knight" tries "Knight", and
// if that is unregistered or does not fit, the loader's own class is created. A "class" that is
// unknown or does not fit throws instead of falling back.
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
    Cache& cache = State();
    auto& assets = cache.assets[loader.loadOwnFile ? loader.type : typeid(Asset)];
    if (const auto found = assets.find(path); found != assets.end()) return found->second.get();

    const std::string key(path);
    // Only for JSON assets, which need others: one that loads its own file needs none, and one of them may be needed
    // many times over, each time stopping a large load that must then start again. Only once for each, so that one
    // that is absent or bad is then loaded as usual.
    if (cache.loading > 0 && cache.stoppedFor && !loader.loadOwnFile && cache.stoppedFor->insert(key).second)
        throw Missing{key, loader};
    // Counts this load until the scope ends, also when an exception leaves it. The check above
    // thus sees 0 for an outermost load, which is never stopped, and 1 or more for one started
    // while another reads.
    const struct Nested {
        explicit Nested(int& count) : count(++count) {}
        ~Nested() { --count; }
        int& count;
    } nested(cache.loading);
    if (loader.loadOwnFile) {
        const std::shared_ptr<Asset> asset = loader.loadOwnFile(path);
        if (!asset) return nullptr;
        asset->SetPath(key);
        return assets.try_emplace(key, asset).first->second.get();
    }

    // Null rather than an exception, since only the caller knows whether the asset may be absent.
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
        // A half-read asset must not stay cached, or the next request would get it as if it were
        // complete. This also runs for Missing, after which the preload reads the asset again from
        // the start.
        assets.erase(key);
        throw;
    }
    return asset.get();
}

Asset* LoadOrThrow(std::string_view path, const Loader& loader, bool mayBeAbsent) {
    try {
        Asset* asset = LoadCached(path, loader);
        if (asset == nullptr && !mayBeAbsent) throw ContentError("there is no such " + TypeName(loader.type));
        // JSON assets of all classes share one cache, so a hit may be of another class than the
        // one asked for. The static_cast in Load, Find and Require relies on this check.
        if (asset != nullptr && !loader.accepts(asset)) throw ContentError("it is no " + TypeName(loader.type));
        return asset;
    } catch (const std::runtime_error& error) {
        // Missing is no std::runtime_error, so it passes through here and through Get up to
        // Preload::Step.
        throw ContentError(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace

// With ReturnNull an absent asset gives null without a log entry, while a bad one is still logged;
// LogFault logs both.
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

fs::path BesideProgram() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    std::error_code ignored;
    for (const fs::path& folder : {program / "assets", program.parent_path() / "share/inkvale/assets"}) {
        if (fs::is_directory(folder, ignored)) return folder;
    }
    return program / "assets";
}

std::optional<std::string> ReadFile(std::string_view file) {
    return ReadFileBytes(Root() / file);
}

bool HasDocument(std::string_view path) {
    std::error_code ignored;
    return State().documents.contains(path) || Installed().documents.contains(path) ||
           fs::is_regular_file(Root() / fmt::format("{}.json", path), ignored);
}

// The reference points into a std::map, whose elements stay in place as others are added, but a
// later AddDocument for the same path overwrites what it refers to. A text that fails to parse is
// not stored.
const Json& RawDocument(std::string_view path) {
    auto& documents = State().documents;
    if (const auto found = documents.find(path); found != documents.end()) return found->second;
    const auto& installed = Installed().documents;
    if (const auto found = installed.find(path); found != installed.end()) return found->second;
    const std::optional<std::string> text = ReadFile(fmt::format("{}.json", path));
    if (!text) throw ContentError(fmt::format("there is no file \"{}\"", path));
    return documents.emplace(path, Json::Parse(*text)).first->second;
}

std::vector<std::string> ListDocuments(std::string_view folder) {
    std::set<std::string> paths;
    std::error_code ignored;
    // A folder that does not exist on disk gives an empty iteration, so documents from memory are
    // still listed.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root() / folder, ignored)) {
        if (entry.path().extension() != ".json") continue;
        // With the root "assets", "assets/settings/ui/Menu.json" becomes "settings/ui/Menu".
        paths.insert(entry.path().lexically_relative(Root()).replace_extension().generic_string());
    }
    // The slash keeps "settings" from matching "settings2/Menu".
    const std::string prefix = fmt::format("{}/", folder);
    for (const auto* documents : {&State().documents, &Installed().documents}) {
        for (const auto& [path, document] : *documents) {
            if (path.starts_with(prefix)) paths.insert(path);
        }
    }
    return {paths.begin(), paths.end()};
}

void AddDocument(std::string path, Json document) {
    State().documents[std::move(path)] = std::move(document);
    State().settings.reset();
}

// A document already parsed or added for this path in the current run still comes first, until the
// class-wide state is reset.
void Install(std::string path, Json document) {
    Installed().documents[std::move(path)] = std::move(document);
    State().settings.reset();
}

// When several files share the name, the first in sorted order wins: "settings/a/Menu" before
// "settings/b/Menu".
std::string SettingsPath(std::string_view name) {
    std::optional<std::vector<std::string>>& settings = State().settings;
    if (!settings) settings = ListDocuments("settings");
    const auto found = std::ranges::find(*settings, name, Document::NameOf);
    return found != settings->end() ? *found : "";
}

// The first declaration of a folder stays; a repeated one is ignored.
void DeclareFolder(std::string folder, const Loader& loader) {
    Installed().folders.try_emplace(std::move(folder) + "/", loader);
}

namespace {

const Loader& LoaderFor(std::string_view path) {
    // It has no create function, so outside the declared folders a JSON file must give a
    // registered class, by its "class" or its file name.
    static const Loader anyAsset = LoaderOf<Asset>();
    // Backwards, a sub-folder comes before the folder that holds it.
    const auto& folders = Installed().folders;
    const auto declared = std::find_if(folders.rbegin(), folders.rend(),
                                       [&](const auto& folder) { return path.starts_with(folder.first); });
    return declared != folders.rend() ? declared->second : anyAsset;
}

}  // namespace

Asset& RequireAny(std::string_view path) {
    return *Get(path, LoaderFor(path), IfAbsent::Throw);
}

Preload::Preload(std::string path) {
    // Looked up before the path is moved from.
    const Loader& loader = LoaderFor(path);
    pending.emplace_back(std::move(path), loader);
}

// If A needs B, the first try of A stops with Missing and B goes on top; B is loaded and popped,
// and the next try of A finds it cached. The loop tests the time only after a try, so even a
// budget of zero makes progress.
bool Preload::Step(std::chrono::microseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    Cache& cache = State();
    do {
        if (pending.empty()) return true;
        const auto [path, loader] = pending.back();
        // Set only around the load, so that loads made between two steps run through without
        // stopping.
        cache.stoppedFor = &stoppedFor;
        try {
            // An absent asset gives null here and is popped like a loaded one; the asset that
            // needs it then meets the absence itself on its next try.
            LoadOrThrow(path, loader, true);
            pending.pop_back();
        } catch (const Missing& missing) {
            pending.emplace_back(missing.path, missing.loader);
        } catch (const ContentError&) {
            pending.clear();
        }
        cache.stoppedFor = nullptr;
    } while (std::chrono::steady_clock::now() < end);
    return pending.empty();
}

bool ChecksLinks() {
    return State().checksLinks;
}

void SetChecksLinks(bool checks) {
    State().checksLinks = checks;
}

}  // namespace Inkvale::Assets
