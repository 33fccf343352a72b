/*
 * Fills the built-in sampling defaults in the constructors and names the fields for a
 * FieldVisitor. The per-service record holds one sampling record for each service, and each of
 * those begins with the full default list, so a service that is to drop nothing must have its
 * record emptied explicitly.
 */
#include "foundation/data/SamplingAbTestData.h"

#include "engine/base/Fields.h"

namespace Inkvale {

// Sets only the event list; the percentage comes from its initializer in the class. The names are
// complete, with no patterns, so the ad events are spelled out separately under each prefix, and
// the sets under the prefixes are not identical.
SamplingAbTestData::SamplingAbTestData() {
    // clang-format off
    samplingDropEvents = {
        "mopub_interstitial_availability_check", "level_finish", "sublevel_finish", "level_start", "sublevel_start",
        "mopub_interstitial_request", "mopub_interstitial_answer", "mopub_video_request", "mopub_video_answer",
        "mopub_interstitial_show", "mopub_video_show", "mopub_video_availability_check", "mopub_interstitial_click",
        "mopub_video_click", "mopub_banner_availability_check", "mopub_banner_show", "mopub_banner_click",
        "af_mopub_video_reward_placement_show", "af_mopub_video_reward", "matches_count_1", "matches_count_3",
        "matches_count_7", "matches_count_15", "matches_count_30", "sessions_count_3", "matches_count_60",
        "matches_count_80", "matches_count_100", "sessions_count_10", "sessions_count_15", "sessions_count_20",
        "sessions_count_30", "chests9_finish", "chest_finish", "lottery_finish", "upgrade_purchased",
        "collection_open_by_button", "collection_item_selected", "piggy_bank_finish", "mopub_interstitial_try_show",
        "mopub_interstitial_close", "mopub_video_try_show", "mopub_video_close", "mopub_interstitial_expire",
        "mopub_video_expire", "max_interstitial_availability_check", "max_interstitial_request",
        "max_interstitial_answer", "max_video_request", "max_video_answer", "max_interstitial_show", "max_video_show",
        "max_video_availability_check", "max_interstitial_click", "max_video_click", "max_banner_availability_check",
        "max_banner_show", "max_banner_click", "af_max_video_reward_placement_show", "af_max_video_reward",
        "max_interstitial_try_show", "max_interstitial_close", "max_video_try_show", "max_video_close",
        "huawei_interstitial_availability_check", "huawei_interstitial_request", "huawei_interstitial_answer",
        "huawei_video_request", "huawei_video_answer", "huawei_interstitial_show", "huawei_video_show",
        "huawei_video_availability_check", "huawei_interstitial_click", "huawei_video_click",
        "huawei_banner_availability_check", "huawei_banner_show", "huawei_banner_click",
        "af_huawei_video_reward_placement_show", "af_huawei_video_reward", "huawei_interstitial_close",
        "huawei_video_close"};
    // clang-format on
}

void SamplingAbTestData::Fields(FieldVisitor& visit) {
    // The visitor is given this string, which differs from the member's name in its first letter;
    // renaming the member leaves the string as it is.
    visit("SamplingDropPercent", samplingDropPercent);
    visit("SamplingDropEvents", samplingDropEvents);
}

ModulesSamplingAbTestData::ModulesSamplingAbTestData() {
    // The empty braces run the constructor above, so this service gets 95 percent and the whole
    // default event list, not an empty record.
    samplingTestDataPerModule["Modules.AppsFlyer.AppsFlyerAnalyticsServiceImplementor"] = {};
    // Indexing creates the record with those same defaults, and the reference lets the next two
    // lines change it in place.
    SamplingAbTestData& unsampled = samplingTestDataPerModule["Modules.Firebase.FirebaseAnalyticsServiceImplementor"];
    unsampled.samplingDropPercent = 0;
    // The percentage is already 0 here; clearing the list as well leaves no event named for
    // dropping.
    unsampled.samplingDropEvents.clear();
}

void ModulesSamplingAbTestData::Fields(FieldVisitor& visit) {
    visit("IsSamplingMigrationAllowed", isSamplingMigrationAllowed);
    visit("SamplingTestDataPerModule", samplingTestDataPerModule);
}

}  // namespace Inkvale
