/*
 * Keeps one program-wide pair of A/B records and copies it into each new service. Overrides change
 * that pair, so records made earlier do not see them.
 */
#include "app/services/AbTestService.h"

#include "ads/IngameAdsAbTestData.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"

namespace Inkvale {

namespace {

struct BuiltInRecords {
    AbTestData common;
    IngameAdsAbTestData ads;
};

}  // namespace

void AbTestService::SetOverrides(const Json& overrides) {
    BuiltInRecords& records = ClassWide<BuiltInRecords>();
    const Json adsFields = ToJson(records.ads);
    for (const Json::Member& member : overrides.AsObject()) {
        const Json change = Json::MakeObject({member});
        // Members go one by one: a name the ads record has goes there, any other to the common
        // record. Those before a throwing one stay merged.
        if (adsFields.Find(member.name) != nullptr) {
            ReadJson(records.ads, change, ReadOptions::Content());
        } else {
            ReadJson(records.common, change, ReadOptions::Content());
        }
    }
}

std::shared_ptr<IngameAdsAbTestData> AbTestService::CreateAdsData() {
    return Make<IngameAdsAbTestData>(ClassWide<BuiltInRecords>().ads);
}

AbTestService::AbTestService() : commonData(ClassWide<BuiltInRecords>().common), adsData(CreateAdsData()) {}

}  // namespace Inkvale
