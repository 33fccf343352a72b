#include "pets/bonus/BonusLevelSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/render/Material.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void BonusLevelSettings::DestroyFxData::Fields(FieldVisitor& visit) {
    visit("currencyType", currencyType);
    visit("fxKey", fxKey);
}

void BonusLevelSettings::Fields(FieldVisitor& visit) {
    visit("commonOutlineWidth", commonOutlineWidth);
    visit("outlineMaterial", outlineMaterial);
    visit("outlineColor", outlineColor);
    visit("outlineThresholdAnimation", outlineThresholdAnimation);
    visit("destroyFxData", destroyFxData);
    visit("commonDestroyFx", commonDestroyFx);
    visit("scaleAnimation", scaleAnimation);
    visit("spawnYPosition", spawnYPosition);
    visit("decelerationDelay", decelerationDelay);
    visit("decelerationDuration", decelerationDuration);
    visit("mandatoryRewardAutoCollectDelay", mandatoryRewardAutoCollectDelay);
    visit("delayBeforeCurrencyUpdate", delayBeforeCurrencyUpdate);
    visit("currencyUpdateDuration", currencyUpdateDuration);
}

std::string BonusLevelSettings::FindCurrencyDestroyFx(CurrencyType currencyType) const {
    const DestroyFxData* row = FindRow(destroyFxData, &DestroyFxData::currencyType, currencyType);
    if (!row) CustomDebug::LogFormat("No fxs found for data currencyType = {0}", currencyType);
    return ValueOf(row, &DestroyFxData::fxKey);
}

}  // namespace Inkvale
