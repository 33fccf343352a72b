#pragma once

#include <string>

#include "core/animation/ValueAnimation.h"
#include "core/enums/CurrencyType.h"
#include "core/settings/SettingsAssetData.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Material;
class Mesh;

struct CoinLookData : SettingsAssetBaseData<CurrencyType> {
    void Fields(FieldVisitor& visit);

    Ref<Mesh> mesh;
    Ref<Material> material;
};

/// How the coins of each currency look and move, and the label that shows what one was worth.
class CoinLevelObjectSettings final : public SettingsAssetData<CoinLookData, CurrencyType> {
public:
    using Data = CoinLookData;

    void Fields(FieldVisitor& visit) override;

    /// Null without a row.
    Ref<Mesh> FindMesh(CurrencyType type) const;
    Ref<Material> FindMaterial(CurrencyType type) const;

    /// Stands in for a currency that may not be shown.
    CurrencyType mansionReplacedCurrencyType = CurrencyType::Simple;
    /// Seconds to a full turn.
    float idleRotateDuration = 1;
    std::string fxKeyOnCollect;
    VectorAnimation scaleCollectAnimation;
    Vector3 announcerOffsetMove;
    VectorAnimation announcerMoveAnimation;
    FactorAnimation announcerAlphaAnimation;
    VectorAnimation announcerScaleAnimation;
    /// Must end before a won level does.
    VectorAnimation absorbAnimation;
};

}  // namespace Inkvale
