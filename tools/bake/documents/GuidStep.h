#pragma once

namespace Inkvale {

class BakeContext;

/// Copies content/shipped as it is.
void BakeShippedFiles(BakeContext& context);

/// Lists every finished document, sprite and shipped file for asset links, each with its content path as its GUID.
void BakeGuidMap(BakeContext& context);

}  // namespace Inkvale
