/*
 * Holds views of the chapters and extra ids until Load turns them into a list that the loader
 * owns. Load has to come before LoadedObject, which throws otherwise.
 */
#pragma once

#include <span>

#include "core/level/SublevelData.h"
#include "levels/order/IAnyLoader.h"
#include "levels/order/ModeData.h"

namespace Inkvale {

/// Flattens chapters into one entry for each level id. It does not own its sources.
class DataLoader final : public IAnyLoader<std::vector<SublevelData>> {
public:
    // The spans copy nothing, so the sources must still be alive when Load runs.
    explicit DataLoader(std::span<const ChapterData> chapters, std::span<const std::string> specialUaLevels = {})
        : chapters(chapters), specialUaLevels(specialUaLevels) {}

    bool IsLoaded() const override { return loaded.has_value(); }
    // The reference points into the loader, so copy the list if it has to outlive the loader or
    // another Load.
    const std::vector<SublevelData>& LoadedObject() const override {
        if (!loaded) throw std::logic_error("The order is read before it is loaded");
        return *loaded;
    }
    void Load() override;

private:
    std::span<const ChapterData> chapters;
    std::span<const std::string> specialUaLevels;
    // Unset means not loaded yet, which differs from a loaded list that is empty.
    std::optional<std::vector<SublevelData>> loaded;
};

}  // namespace Inkvale
