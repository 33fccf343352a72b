/*
 * Resolves a link step by step: the GUID gives a project path, and the folder found in that path
 * decides whether the link is a resource, a shipped file or neither. Loading then fills one of two
 * slots, an object for a resource or raw bytes for a shipped file. GUID, path and both slots sit
 * in one State that copies of a link share, so loading or unloading through one copy shows in the
 * others. The getters load first and then read the slot.
 */
#include "foundation/assets/AssetLink.h"

#include "engine/assets/Assets.h"
#include "engine/base/FieldReader.h"
#include "engine/base/FileBytes.h"
#include "engine/base/ThreadPool.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "foundation/assets/GUIDMapper.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/AsyncOperationExtension.h"
#include "foundation/text/PathUtils.h"

namespace Inkvale {
namespace {

// Cuts at the first occurrence: "Assets/Resources/templates/Arrow.json" with "Resources/" gives
// "templates/Arrow.json". A path without the folder gives an empty view, which is how IsResource
// and IsStreamingAsset tell the kinds apart. The view points into `path`.
std::string_view After(std::string_view path, std::string_view folder) {
    const std::size_t at = path.find(folder);
    return at == std::string_view::npos ? "" : path.substr(at + folder.size());
}

/// Throws ContentError.
Object* RequireResource(const std::string& path) {
    // A path that is no document is taken for a sprite.
    Asset& asset = Assets::HasDocument(path) ? Assets::RequireAny(path) : Assets::Require<Sprite>(path);
    const auto* authored = dynamic_cast<Template*>(&asset);
    return authored ? static_cast<Object*>(authored->Root()) : &asset;
}

}  // namespace

struct AssetLink::State {
    void KeepBytes(std::optional<std::string> bytes) {
        // A failed read leaves the slot empty, so the link stays unloaded and a later Load tries
        // again.
        loadedWWW = std::move(bytes);
        if (!loadedWWW) CustomDebug::LogFormat("AssetLink Error WWW :: cannot read {0}", fullPath);
    }

    std::string assetGUID;
    std::string fullPath;
    Ref<Object> loadedAsset;
    std::optional<std::string> loadedWWW;
};

AssetLink::AssetLink() : state(std::make_shared<State>()) {}

AssetLink AssetLink::FromGuid(std::string assetGUID) {
    AssetLink link;
    link.state->assetGUID = std::move(assetGUID);
    return link;
}

AssetLink AssetLink::FromFullPath(std::string fullPath) {
    AssetLink link;
    link.state->fullPath = std::move(fullPath);
    return link;
}

std::vector<AssetLink> AssetLink::InFolder(std::string_view folder) {
    std::vector<AssetLink> links;
    if (folder.empty()) return links;
    for (std::string& path : Assets::ListDocuments(folder)) {
        // Keeps direct children only: for "templates", the last slash of "templates/Arrow" is at
        // 9, the folder's length, while that of "templates/ui/Arrow" is at 12. The folder must
        // therefore be given without a trailing slash.
        if (path.rfind('/') == folder.size()) links.push_back(FromGuid(std::move(path)));
    }
    return links;
}

const std::string& AssetLink::AssetGUID() const {
    return state->assetGUID;
}

const std::string& AssetLink::FullPath() const {
    // Looked up on first use and then kept for all copies. An unknown GUID gives "", which looks
    // the same as not yet asked, so the lookup runs again on the next call.
    if (state->fullPath.empty()) state->fullPath = GUIDMapper::GUIDToAssetPath(state->assetGUID);
    return state->fullPath;
}

std::string AssetLink::Name() const {
    const std::string path = PathUtils::RemovePathExtension(FullPath());
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

std::string AssetLink::ResourcePath() const {
    return PathUtils::RemovePathExtension(After(FullPath(), RESOURCE_FOLDER));
}

std::string AssetLink::StreamingAssetPath() const {
    const std::string_view file = After(FullPath(), STREAMING_ASSETS_FOLDER);
    return file.empty() ? "" : PathUtils::GetStreamingAssetsFile(file);
}

std::string AssetLink::CachedWWWStreamingAssetPath() const {
    const std::string path = StreamingAssetPath();
    return path.empty() ? "" : PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix(path));
}

bool AssetLink::IsLoaded() const {
    // A shipped file of zero bytes counts as loaded, because the optional holds a value even when
    // the text is empty.
    return state->loadedAsset || state->loadedWWW;
}

void AssetLink::Load() const {
    if (IsLoaded()) return;
    if (IsResource()) {
        // RequireResource throws when the asset cannot be had; the assignment is then skipped and
        // the slot stays null.
        RunGuarded([&] { state->loadedAsset = RequireResource(ResourcePath()); });
    } else if (IsStreamingAsset()) {
        state->KeepBytes(ReadFileBytes(PathUtils::RemoveWwwPrefixes(StreamingAssetPath())));
    }
}

void AssetLink::LoadAsync(Callback<> callback) const {
    if (IsLoaded() || (!IsResource() && !IsStreamingAsset())) return callback();
    if (IsResource()) {
        // Assets are built on the main thread, so all that can be put off is the moment.
        const auto waitOneFrame = [isFirst = true]() mutable { return std::exchange(isFirst, false); };
        // The captured copy shares State, which keeps it alive until the callback even if the
        // caller's link is gone by then.
        AsyncOperationExtension::StartRoutine(waitOneFrame, [link = *this, callback] {
            link.Load();
            callback();
        });
        return;
    }
    // The path is worked out here, before the task starts, so the worker uses only its own string
    // and never touches State.
    const auto read =
        ThreadPool::Run([path = PathUtils::RemoveWwwPrefixes(StreamingAssetPath())] { return ReadFileBytes(path); });
    AsyncOperationExtension::StartRoutine(read, [link = *this, read, callback] {
        // A plain Load may have filled the slot while the worker was reading. Its bytes are then
        // kept, since pointers from GetWWW may already refer to them. A faulted read is treated
        // like an unreadable file.
        if (!link.IsLoaded()) link.state->KeepBytes(read.IsFaulted() ? std::nullopt : read.Get());
        callback();
    });
}

bool AssetLink::Unload() {
    // Must be worked out before the slots are cleared. A template's root object is let go as well,
    // but is not reported as released memory.
    const bool isReleased = IsLoaded() && !state->loadedAsset.As<SceneObject>();
    state->loadedAsset = nullptr;
    state->loadedWWW.reset();
    return isReleased;
}

void AssetLink::GetAssetAsync(Callback<Object*> callback) const {
    LoadAsync([link = *this, callback] { callback(link.LoadedAsset()); });
}

void AssetLink::GetInstanceAsync(Callback<SceneObject*> callback) const {
    LoadAsync([link = *this, callback] {
        // Checking IsLoaded first keeps a failed load from being tried a second time, since
        // GetInstance calls Load itself.
        if (callback) callback(link.IsLoaded() ? link.GetInstance() : nullptr);
    });
}

const std::string* AssetLink::GetWWW() const {
    Load();
    return LoadedBytes();
}

void AssetLink::GetWWWAsync(Callback<const std::string*> callback) const {
    LoadAsync([link = *this, callback] { callback(link.LoadedBytes()); });
}

Object* AssetLink::LoadedAsset() const {
    return state->loadedAsset;
}

const std::string* AssetLink::LoadedBytes() const {
    const std::optional<std::string>& bytes = state->loadedWWW;
    return bytes ? &*bytes : nullptr;
}

void FieldCodec<AssetLink>::Read(AssetLink& link, const Json& json, FieldReader& reader) {
    link = AssetLink::FromGuid(json.IsNull() ? "" : json.AsString());
    // Null or empty text is a valid link to nowhere and passes; only a GUID that is given but has
    // no path is refused.
    if (Assets::ChecksLinks() && !link.AssetGUID().empty() && !link.IsAssetExists()) {
        reader.Fail(fmt::format("there is no asset \"{}\"", link.AssetGUID()));
    }
}

Json FieldCodec<AssetLink>::Write(const AssetLink& link) {
    return link.AssetGUID();
}

}  // namespace Inkvale
