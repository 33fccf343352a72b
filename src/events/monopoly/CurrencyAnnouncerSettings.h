#pragma once

#include "core/animation/ValueAnimation.h"
#include "core/enums/CurrencyType.h"
#include "core/settings/SettingsAssetData.h"
#include "engine/render/Sprite.h"

namespace Inkvale {

struct CurrencyAnnouncerSettingsData : SettingsAssetBaseData<CurrencyType> {
    void Fields(FieldVisitor& visit) {
        SettingsAssetBaseData::Fields(visit);
        visit("sprite", sprite);
    }

    Ref<Sprite> sprite;
};

/// The icons and the flight of the floating "+" labels that tell what a currency paid.
class CurrencyAnnouncerSettings final : public SettingsAssetData<CurrencyAnnouncerSettingsData, CurrencyType> {
public:
    using Data = CurrencyAnnouncerSettingsData;

    void Fields(FieldVisitor& visit) override {
        SettingsAssetData::Fields(visit);
        visit("announcerOffsetMove", announcerOffsetMove);
        visit("announcerMoveAnimation", announcerMoveAnimation);
        visit("announcerAlphaAnimation", announcerAlphaAnimation);
        visit("announcerScaleAnimation", announcerScaleAnimation);
    }

    /// Null when the currency has no row.
    Ref<Sprite> FindSprite(CurrencyType currencyType) const {
        const Data* row = FindData(currencyType);
        return row != nullptr ? row->sprite : nullptr;
    }

    /// How far a label rises.
    Vector3 announcerOffsetMove;
    VectorAnimation announcerMoveAnimation;
    FactorAnimation announcerAlphaAnimation;
    VectorAnimation announcerScaleAnimation;
};

}  // namespace Inkvale
