#pragma once

#include <span>
#include <string>

#include "core/enums/ShooterColorType.h"

namespace Inkvale {

class FieldVisitor;

/// A settings row for one shooter colour.
struct BaseColorsData {
    void Fields(FieldVisitor& visit);

    ShooterColorType key = ShooterColorType::None;
};

/// The skin of a rig that shows something in one colour.
struct SkinsColorsData : BaseColorsData {
    void Fields(FieldVisitor& visit);
    /// Empty when no row has the colour.
    static std::string FindSkinName(std::span<const SkinsColorsData> rows, ShooterColorType colorType);

    std::string skinName;
};

}  // namespace Inkvale
