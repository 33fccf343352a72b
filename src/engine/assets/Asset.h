#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Object.h"

namespace Inkvale {

/// Content that is missing or wrong. Throw it with the reason; whoever loads or checks the file adds which it was.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Something loaded by path and then kept, so that loading it twice gives the same object.
///
/// An asset is a JSON file read into its `Fields`. Its class is the one that the member "class" or else the file's name
/// registers, or else the one asked for. A class with another kind of file has a loader of its own instead:
///     static std::shared_ptr<T> LoadAsset(std::string_view path);   // null when absent; throws when bad
class Asset : public Object {
public:
    /// Below the content folder and without extension, such as "settings/IngameData".
    const std::string& Path() const { return path; }
    void SetPath(std::string value) { path = std::move(value); }
    /// The last part of the path.
    std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }

    /// Fills the asset from its file; by default, through `Fields`.
    virtual void Read(const class Json& json);
    /// Runs once the fields are read.
    virtual void OnLoaded() {}
    /// Run by the bake only. Throws `ContentError` to refuse the file.
    virtual void CheckContent() {}

private:
    std::string path;
};

}  // namespace Inkvale
