/*
 * Passes the colour profile fields to a visitor by name, and looks a profile up by the index
 * stored in its row.
 */
#include "levels/settings/ColorProfilesSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void ColorProfile::Fields(FieldVisitor& visit) {
    visit("monolithFillColor", monolithFillColor);
    visit("monolithEdgeColor", monolithEdgeColor);
    visit("backgroundIndex", backgroundIndex);
    visit("monolithFillType", monolithFillType);
}

void ColorProfilesSettings::ProfileData::Fields(FieldVisitor& visit) {
    visit("colorProfileIndex", colorProfileIndex);
    visit("profile", profile);
}

void ColorProfilesSettings::Fields(FieldVisitor& visit) {
    visit("profiles", profiles);
}

const ColorProfile& ColorProfilesSettings::GetProfile(int index) const {
    if (const ProfileData* row = FindRow(profiles, &ProfileData::colorProfileIndex, index)) return row->profile;
    CustomDebug::LogErrorFormat("No data found for {0} in {1}", index, Name());
    // This is the first row in list order, whatever its colorProfileIndex. The list must hold at
    // least one row, or at() throws.
    return profiles.at(0).profile;
}

}  // namespace Inkvale
