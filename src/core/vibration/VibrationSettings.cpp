/*
 * Answers two lookups from tables that content fills: the preset for a moment of the game, and the
 * cooldown for a preset. A lookup without a row logs the type and the asset's name, then returns a
 * fallback, so callers need no check of their own.
 */
#include "core/vibration/VibrationSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

namespace {

constexpr std::string_view MissingRow = "Do data found for type {0} in {1}";

}  // namespace

void VibrationSettings::CooldownData::Fields(FieldVisitor& visit) {
    // These names are the keys in content, so renaming one cuts off data already written.
    visit("type", type);
    visit("cooldown", cooldown);
}

void VibrationSettings::TypeData::Fields(FieldVisitor& visit) {
    visit("ingameType", ingameType);
    visit("vibrationType", vibrationType);
}

void VibrationSettings::Fields(FieldVisitor& visit) {
    visit("cooldownData", cooldownData);
    visit("typeData", typeData);
}

HapticTypes VibrationSettings::FindVibrationType(IngameVibrationType type) const {
    const TypeData* row = FindRow(typeData, &TypeData::ingameType, type);
    if (row == nullptr) CustomDebug::LogFormat(MissingRow, type, Name());
    return ValueOf(row, &TypeData::vibrationType, HapticTypes::Selection);
}

float VibrationSettings::FindCooldown(HapticTypes type) const {
    const CooldownData* row = FindRow(cooldownData, &CooldownData::type, type);
    if (row == nullptr) CustomDebug::LogFormat(MissingRow, type, Name());
    // The fallback of no cooldown leaves the preset free to play again at once.
    return ValueOf(row, &CooldownData::cooldown);
}

}  // namespace Inkvale
