#pragma once

namespace Inkvale {

class BakeContext;

/// Renders the recipes under sounds/ and music/ to Vorbis.
void BakeAudio(BakeContext& context);

}  // namespace Inkvale
