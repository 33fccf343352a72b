/*
 * Gives each test its own temporary root, where Author writes sources, Run bakes them and Baked
 * reads the outputs; the cache lasts from one Run to the next within a test.
 */
#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "bake/BakeContext.h"
#include "bake/BakeFiles.h"
#include "engine/base/FileBytes.h"

namespace Inkvale {

/// Empty content, assets and cache folders for testing a bake step.
class BakeFolders : public testing::Test {
protected:
    ~BakeFolders() override { std::filesystem::remove_all(root); }

    void Author(std::string_view source, std::string_view text) { BakeFiles::Write(root / "content" / source, text); }
    std::optional<std::string> Baked(std::string_view output) { return ReadFileBytes(root / "assets" / output); }

    /// Answers the refusals.
    std::set<std::string> Run(const std::function<void(BakeContext&)>& step) {
        BakeContext context(root / "content", root / "assets", root / "cache");
        context.Attempt([&] { step(context); });
        context.RemoveStaleOutputs();
        context.Finish();
        return context.Refusals();
    }

    // mkdtemp fills in the X's within the temporary string, which lives until the path has copied
    // the name.
    const std::filesystem::path root = mkdtemp((testing::TempDir() + "inkvale-bake-XXXXXX").data());
};

}  // namespace Inkvale
