#pragma once

#include <string_view>

#include "engine/base/Callback.h"

namespace Inkvale {

/// Loads pictures in native code, which hands out its own pointers to them.
class ITextureLoader {
public:
    struct TextureInfo {
        bool exist = false;
        int width = 0;
        int height = 0;
    };
    /// Takes the texture's id and its new pointer.
    using TextureCallback = Callback<void*, void*>;

    virtual ~ITextureLoader() = default;

    virtual void Init(TextureCallback callbackLoad, TextureCallback callbackFail) = 0;
    virtual TextureInfo GetInfo(std::string_view imagePath) = 0;
    virtual void* LoadTexture(std::string_view imagePath, bool doMipMaps) = 0;
    virtual void* LoadTextureAsync(std::string_view imagePath, bool doMipMaps) = 0;
    virtual void ReleaseTexture(void* texturePointer) = 0;
    virtual void Deinit() = 0;
};

}  // namespace Inkvale
