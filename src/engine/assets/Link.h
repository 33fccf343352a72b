#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Fields.h"
#include "engine/base/MainThread.h"

namespace Inkvale {

/// Names an asset and loads it on first use, where a `Ref` field would load it with its owner. `T` may be incomplete
/// until then. In content it is the asset's path.
template <class T>
class Link {
public:
    Link() = default;
    explicit Link(std::string path) : path(std::move(path)) {}

    const std::string& Path() const { return path; }
    bool IsSet() const { return !path.empty(); }
    bool IsLoaded() const { return asset != nullptr; }

    /// Null for a link that is not set.
    Ref<T> Get() const {
        if (!asset && IsSet()) asset = Assets::Load<T>(path);
        return asset;
    }
    T* operator->() const { return Get().operator->(); }

    /// Loads at the start of the next frame and then calls back, with null on failure.
    void LoadAsync(Callback<T*> onLoaded) const {
        MainThread::Post([link = *this, onLoaded] { onLoaded(link.Get()); });
    }

private:
    std::string path;
    mutable Ref<T> asset;
};

template <class T>
struct FieldCodec<Link<T>> {
    static void Read(Link<T>& link, const Json& json, FieldReader&) {
        link = Link<T>(json.IsNull() ? "" : json.AsString());
        if (link.IsSet() && Assets::ChecksLinks()) Assets::Require<T>(link.Path());
    }
    static Json Write(const Link<T>& link) { return link.Path(); }
};

}  // namespace Inkvale
