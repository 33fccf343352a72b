#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"

namespace Inkvale {

INKVALE_ENUM(MonolithFillType, None = 0, Bricks = 1, Stones = 2, Sausages = 3, Squares = 4);

/// The look of a chapter: its walls and its background.
struct ColorProfile {
    void Fields(FieldVisitor& visit);

    Color monolithFillColor;
    Color monolithEdgeColor;
    int backgroundIndex = 0;
    MonolithFillType monolithFillType = MonolithFillType::None;
};

/// The colour profiles, by the index that a level's context holds.
class ColorProfilesSettings final : public Asset {
public:
    struct ProfileData {
        void Fields(FieldVisitor& visit);

        int colorProfileIndex = 0;
        ColorProfile profile;
    };

    void Fields(FieldVisitor& visit) override;
    /// The first profile, with a log line, for an index that none has.
    const ColorProfile& GetProfile(int index) const;

private:
    std::vector<ProfileData> profiles;
};

}  // namespace Inkvale
