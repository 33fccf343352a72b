/*
 * Stores the two texture callbacks class-wide and passes native results on to them, because the
 * static OnTextureLoad and OnTextureFail have no loader object to look in.
 */
#include "foundation/native/PnTextureManager.h"

#include "engine/base/ClassWide.h"

namespace Inkvale {

namespace {

struct TextureCallbacks {
    ITextureLoader::TextureCallback callbackTextureLoad;
    ITextureLoader::TextureCallback callbackTextureFail;
};

}  // namespace

void PnTextureManager::PnTextureLoader::Init(TextureCallback callbackLoad, TextureCallback callbackFail) {
    // Both are replaced together, so a second Init, even from another loader, takes over from the
    // first.
    ClassWide<TextureCallbacks>() = {std::move(callbackLoad), std::move(callbackFail)};
}

void PnTextureManager::PnTextureLoader::OnTextureLoad(void* textureID, void* newTexturePointer) {
    ClassWide<TextureCallbacks>().callbackTextureLoad(textureID, newTexturePointer);
}

void PnTextureManager::PnTextureLoader::OnTextureFail(void* textureID, void* newTexturePointer) {
    ClassWide<TextureCallbacks>().callbackTextureFail(textureID, newTexturePointer);
}

}  // namespace Inkvale
