#pragma once

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "engine/base/Json.h"
#include "engine/base/Object.h"

namespace Inkvale {

/// Owns the two built-in A/B records.
class AbTestService final : public Object, public IAbTestService {
public:
    /// For tools, before start-up: members to merge into every record that is made from now on. Throws `FieldError`
    /// for one that neither record has, or that does not fit.
    static void SetOverrides(const Json& overrides);
    /// The advertising module keeps a record of its own, which must come from here too.
    static std::shared_ptr<IngameAdsAbTestData> CreateAdsData();

    AbTestService();

    const AbTestData& CommonData() const override { return commonData; }
    const IngameAdsAbTestData& AdsData() const override { return *adsData; }

private:
    AbTestData commonData;
    std::shared_ptr<IngameAdsAbTestData> adsData;
};

}  // namespace Inkvale
