#pragma once

namespace Inkvale {

struct AbTestData;
class IngameAdsAbTestData;

/// Hands out the A/B records, which stay the same objects for the whole run.
class IAbTestService {
public:
    virtual ~IAbTestService() = default;
    virtual const AbTestData& CommonData() const = 0;
    virtual const IngameAdsAbTestData& AdsData() const = 0;
};

}  // namespace Inkvale
