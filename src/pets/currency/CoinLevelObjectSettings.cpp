/*
 * Hands the coin settings to a field visitor, base fields first, and looks up the mesh and
 * material in a currency's row.
 */
#include "pets/currency/CoinLevelObjectSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/meshes/Mesh.h"

namespace Inkvale {

void CoinLookData::Fields(FieldVisitor& visit) {
    // The visitor knows a field by the string given here, so renaming only the C++ member does not
    // change what it sees.
    SettingsAssetBaseData::Fields(visit);
    visit("mesh", mesh);
    visit("material", material);
}

void CoinLevelObjectSettings::Fields(FieldVisitor& visit) {
    SettingsAssetData::Fields(visit);
    visit("mansionReplacedCurrencyType", mansionReplacedCurrencyType);
    visit("idleRotateDuration", idleRotateDuration);
    visit("fxKeyOnCollect", fxKeyOnCollect);
    visit("scaleCollectAnimation", scaleCollectAnimation);
    visit("announcerOffsetMove", announcerOffsetMove);
    visit("announcerMoveAnimation", announcerMoveAnimation);
    visit("announcerAlphaAnimation", announcerAlphaAnimation);
    visit("announcerScaleAnimation", announcerScaleAnimation);
    visit("absorbAnimation", absorbAnimation);
}

Ref<Mesh> CoinLevelObjectSettings::FindMesh(CurrencyType type) const {
    // ValueOf gets the row and the member to read from it, so a currency without a row is dealt
    // with there, for the mesh and the material alike.
    return ValueOf(FindData(type), &Data::mesh);
}

Ref<Material> CoinLevelObjectSettings::FindMaterial(CurrencyType type) const {
    return ValueOf(FindData(type), &Data::material);
}

}  // namespace Inkvale
