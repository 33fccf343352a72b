/*
 * Fulfils the ITextureLoader contract with empty answers: lookups report no picture, and loads
 * give null, synchronous or not. Only the callbacks are really kept, set by Init and reached
 * through the static OnTextureLoad and OnTextureFail.
 */
#pragma once

#include "foundation/native/ITextureLoader.h"

namespace Inkvale {

/// Native texture loading, which on this platform finds no picture.
class PnTextureManager {
public:
    class PnTextureLoader final : public ITextureLoader {
    public:
        void Init(TextureCallback callbackLoad, TextureCallback callbackFail) override;
        TextureInfo GetInfo(std::string_view) override { return {}; }
        void* LoadTexture(std::string_view, bool) override { return nullptr; }
        void* LoadTextureAsync(std::string_view, bool) override { return nullptr; }
        void ReleaseTexture(void*) override {}
        // Storing empty callbacks drops the ones that Init was given.
        void Deinit() override { Init({}, {}); }

        static void OnTextureLoad(void* textureID, void* newTexturePointer);
        static void OnTextureFail(void* textureID, void* newTexturePointer);
    };

    static void RuntimeInitialize() {}
};

}  // namespace Inkvale
