/*
 * Holds the shared list of modules and starts them by priority. SetUserConsent has to come first,
 * since Initialize refuses to run without it; Initialize then settles which analytics module is
 * used and launches the start without waiting for it. The end of the start is announced through
 * OnInitialize, not through the return value.
 */
#include "foundation/analytics/backend/FirebaseManager.h"

#include <algorithm>

#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "foundation/analytics/backend/FirebaseAnalyticsImplementation.h"
#include "foundation/analytics/backend/FirebaseDummies.h"
#include "foundation/analytics/backend/FirebaseInitializationImplementation.h"
#include "foundation/analytics/backend/PnFirebaseSettings.h"

namespace Inkvale {

namespace {

using Modules = std::vector<std::shared_ptr<IFirebaseModule>>;

// Initialize replaces the front entry by position, so a reordered list would lose another module
// instead.
struct State {
    /// The analytics module is the first.
    Modules modules{Make<FirebaseAnalyticsImplementation>(), Make<FirebaseAuthenticationDummy>(),
                    Make<FirebaseDatabaseDummy>(),           Make<FirebaseInitializationImplementation>(),
                    Make<FirebaseRemoteConfigDummy>(),       Make<FirebaseInstallationsDummy>()};
    bool isConsentSpecified = false;
};

// Takes the list by value: the copy lasts through the waits, and sorting it leaves the analytics
// module at the front of the shared list. With the priorities 0, 0, 0, 100, 0, 0 the first group
// is the dependency check alone, and the other five start together once it is done.
Future<> StartInGroups(Modules modules, const PnFirebaseSettings* settings) {
    std::ranges::stable_sort(modules, std::greater(), &IFirebaseModule::InitializationPriority);
    for (auto next = modules.begin(); next != modules.end();) {
        std::vector<Future<>> group;
        for (const int priority = (*next)->InitializationPriority();
             next != modules.end() && (*next)->InitializationPriority() == priority; ++next)
            group.push_back((*next)->Initialize(settings));
        co_await WhenAll(std::move(group));
    }
    FirebaseManager::OnInitialize.Raise();
}

}  // namespace

void FirebaseManager::SetUserConsent(bool hasConsent) {
    GetModule<IFirebaseAnalytics>()->SetUserConsent(hasConsent);
    ClassWide<State>().isConsentSpecified = true;
}

bool FirebaseManager::Initialize(const PnFirebaseSettings* settings) {
    State& state = ClassWide<State>();
    if (!state.isConsentSpecified) {
        Log::Error("You should call SetUserConsent method before Initialize!");
        return false;
    }
    // Both analytics modules share the same consent call, so consent passed through the replaced
    // one still holds. The swap must come before StartInGroups, which copies the list.
    if (!settings || !settings->shouldSendGameAnalytics) state.modules.front() = Make<FirebaseAnalyticsAttribution>();
    StartInGroups(state.modules, settings).Forget();
    return true;
}

const Modules& FirebaseManager::FirebaseModules() {
    return ClassWide<State>().modules;
}

}  // namespace Inkvale
