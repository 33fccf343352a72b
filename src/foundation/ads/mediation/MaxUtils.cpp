/*
 * Joins what the SDK tells of a paid impression with the country, the user segment and the app
 * version into one JSON text. Initialize has to run before the first record, since the version is
 * a copy taken there and is empty until then.
 */
#include "foundation/ads/mediation/MaxUtils.h"

#include <fmt/core.h>

#include "engine/base/ClassWide.h"
#include "engine/base/Json.h"
#include "platform/Platform.h"
#include "platform/sdks/IMediationSdk.h"

namespace Inkvale {

namespace {

struct State {
    std::string appVersion;
};

}  // namespace

void MaxUtils::Initialize() {
    ClassWide<State>().appVersion = Platform::App().version;
}

std::string MaxUtils::GetRevenueInfo(AdModule adModule, const MediationImpression& impression) {
    // The revenue is formatted as text, so 0.0125 is written as "0.0125" in quotes. Country and
    // segment are asked of the SDK for each record.
    const Json record = Json::MakeObject({{"ad_format", EnumName(adModule)},
                                          {"country_code", Platform::Mediation().CountryCode()},
                                          {"id", impression.creativeIdentifier},
                                          {"max_ad_unit_id", impression.adUnitIdentifier},
                                          {"network_name", impression.networkName},
                                          {"revenue", fmt::format("{}", impression.revenue)},
                                          {"third_party_ad_placement_id", impression.placement},
                                          {"app_version", ClassWide<State>().appVersion},
                                          {"user_segment", Platform::Mediation().UserSegment()}});
    return record.Dump();
}

}  // namespace Inkvale
