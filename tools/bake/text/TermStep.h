#pragma once

namespace Inkvale {

class BakeContext;

/// Copies the terms under texts/. Refuses one that a language lacks, or whose parameters differ between languages.
void BakeTerms(BakeContext& context);

}  // namespace Inkvale
