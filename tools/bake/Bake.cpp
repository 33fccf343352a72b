#include "bake/Bake.h"

#include "bake/BakeContext.h"
#include "bake/art/ArtStep.h"
#include "bake/audio/AudioStep.h"
#include "bake/documents/DocumentStep.h"
#include "bake/documents/GuidStep.h"
#include "bake/levels/LevelStep.h"
#include "bake/text/FontStep.h"
#include "bake/text/TermStep.h"

namespace Inkvale {
namespace {

using Step = void (*)(BakeContext&);

/// These write the assets. None may depend on another's outputs.
const std::vector<Step> Steps = {
    BakeArt, BakeAudio, BakeDocuments, BakeFonts, BakeLevels, BakeShippedFiles, BakeTerms,
};

/// These read the finished assets, and run only when every step has succeeded.
const std::vector<Step> Checks = {
    BakeGuidMap,
    CheckDocuments,
    CheckLevels,
};

void Run(const std::vector<Step>& steps, BakeContext& context) {
    for (Step step : steps) context.Attempt([&] { step(context); });
}

}  // namespace

std::set<std::string> Bake(const std::filesystem::path& content, const std::filesystem::path& assets,
                           const std::filesystem::path& cache) {
    BakeContext context(content, assets, cache);
    Run(Steps, context);
    if (context.Refusals().empty()) {
        context.RemoveStaleOutputs();
        Run(Checks, context);
    }
    context.Finish();
    return context.Refusals();
}

}  // namespace Inkvale
