#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "levels/model/LevelObjectComponentTemplate.h"

namespace Inkvale {

class CurrencyLevelObject;
class ICoinCollector;
class MeshFilter;
class MeshRenderer;

/// Gives a coin the look of its currency, spins it, and shrinks it away once it is collected.
class CoinVisualComponent final : public LevelObjectComponentTemplate<CurrencyLevelObject> {
public:
    CoinVisualComponent(MeshRenderer* mainRenderer, MeshFilter* mainMeshFilter);

    void Enable() override;
    void Disable() override;

private:
    void SetScale(Vector3 scale);
    void Collect_OnShouldCollectCoin(CurrencyLevelObject* coin, ICoinCollector* collector);

    Ref<MeshRenderer> mainRenderer;
    Ref<MeshFilter> mainMeshFilter;
};

}  // namespace Inkvale
