#pragma once

#include <span>

#include "core/abtest/AbTestReplaceData.h"
#include "engine/assets/Asset.h"
#include "levels/order/ModeData.h"

namespace Inkvale {

/// The order in which the levels of some modes are played, in a main and an alternative pack.
class LevelsOrder final : public Asset {
public:
    using AbTestReplaceData = Inkvale::AbTestReplaceData;

    void Fields(FieldVisitor& visit) override;
    /// Numbers the chapters, and drops those past the limit.
    void OnLoaded() override;
    void CheckContent() override;

    /// The replacements are written into the pack itself, for the rest of the run.
    const ModesPack& LoadModesData(std::span<const AbTestReplaceData> replace);
    /// The main pack, unless the alternative one is allowed.
    const ModesPack& LoadAbTestModesData(std::span<const AbTestReplaceData> replace);

    /// Aids for authors: the main pack as JSON, and its sublevels by the numbers that replacements use.
    void LogModesData() const;
    void LogSublevels(std::span<const AbTestReplaceData> replace);

private:
    ModesPack modesData;
    ModesPack abTestModesData;
    bool allowLoadAbTestData = false;
};

}  // namespace Inkvale
