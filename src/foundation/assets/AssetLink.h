#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/assets/Asset.h"

namespace Inkvale {

/// Names a template, a settings file, a sprite or a shipped file, and loads it when first asked. In content it is the
/// asset's path, which is also its GUID; the bake refuses one that leads nowhere. Copies share what is loaded.
class AssetLink final : public General::Asset {
public:
    static constexpr std::string_view RESOURCE_FOLDER = "Resources/";
    static constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets/";

    /// Leads nowhere.
    AssetLink();
    static AssetLink FromGuid(std::string assetGUID);
    /// Passes by the GUID map: "Assets/Resources/templates/Arrow.json".
    static AssetLink FromFullPath(std::string fullPath);
    /// To each JSON file that lies directly in a content folder; none for an empty name.
    static std::vector<AssetLink> InFolder(std::string_view folder);

    const std::string& AssetGUID() const;
    /// Each of these is empty where it does not apply.
    const std::string& FullPath() const;
    /// The file's name, without folder and extension.
    std::string Name() const;
    std::string ResourcePath() const;
    std::string StreamingAssetPath() const;
    std::string CachedWWWStreamingAssetPath() const;

    bool IsAssetExists() const { return !FullPath().empty(); }
    bool IsResource() const { return !ResourcePath().empty(); }
    bool IsStreamingAsset() const { return !StreamingAssetPath().empty(); }

    bool IsLoaded() const override;
    void Load() const override;
    /// Calls back inside this call when it is loaded already or leads nowhere.
    void LoadAsync(Callback<> callback) const override;
    bool Unload() override;

    /// The asset; of a template, its root object or that component of it. Null when it cannot load or is no T.
    template <class T = Object>
    Ref<T> GetAsset() const {
        Load();
        return As<T>(LoadedAsset());
    }
    void GetAssetAsync(Callback<Object*> callback) const;

    /// A new instance of a template; null for anything else.
    template <class T = SceneObject>
    Ref<T> GetInstance(Transform* parent = nullptr) const {
        const Ref<SceneObject> original = GetAsset<SceneObject>();
        return original ? As<T>(Instantiate(original, parent)) : nullptr;
    }
    void GetInstanceAsync(Callback<SceneObject*> callback) const;

    /// The bytes of a shipped file, good until Unload; null when it cannot be read.
    const std::string* GetWWW() const;
    void GetWWWAsync(Callback<const std::string*> callback) const;

private:
    struct State;

    template <class T>
    static Ref<T> As(Object* object) {
        if (T* direct = dynamic_cast<T*>(object)) return direct;
        const auto* root = dynamic_cast<SceneObject*>(object);
        return root ? root->GetComponent<T>() : nullptr;
    }

    Object* LoadedAsset() const;
    const std::string* LoadedBytes() const;

    std::shared_ptr<State> state;
};

template <>
struct FieldCodec<AssetLink> {
    static void Read(AssetLink& link, const Json& json, FieldReader& reader);
    static Json Write(const AssetLink& link);
};

}  // namespace Inkvale
