#include "foundation/program/TextureDetail.h"

namespace Inkvale {
namespace {

/// The height of the UI canvas's reference, for which the art is drawn.
constexpr int ArtHeight = 2208;

}  // namespace

int SkippedTextureLevels(int screenHeight) {
    int levels = 0;
    while (screenHeight << (levels + 1) <= ArtHeight) ++levels;
    return levels;
}

}  // namespace Inkvale
