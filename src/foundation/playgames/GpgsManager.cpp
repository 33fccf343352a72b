/*
 * Builds one matching set of Play Games services, real or inert according to the build's Android
 * target, and keeps it in a class-wide instance that the static getters read.
 */
#include "foundation/playgames/GpgsManager.h"

#include "engine/base/ClassWide.h"
#include "foundation/appinfo/PlatformInfo.h"
#include "foundation/playgames/LocalUserGpgs.h"
#include "foundation/playgames/PnGPGSSettings.h"
#include "foundation/playgames/SocialGpgs.h"
#include "foundation/playgames/dummy/SavedGamesGpgsDummy.h"
#include "foundation/playgames/dummy/SocialGpgsDummy.h"
#include "foundation/playgames/savedgames/SavedGamesGpgs.h"

namespace Inkvale {

namespace {

// Null when the settings asset does not exist, which both callers accept.
const IGpgsSettings* FindSettings() {
    return PnGPGSSettings::DoesInstanceExist() ? PnGPGSSettings::Instance() : nullptr;
}

}  // namespace

GpgsManager& GpgsManager::Instance() {
    return ClassWide<GpgsManager>();
}

bool GpgsManager::IsGpgsAvailable() {
    const IGpgsSettings* settings = FindSettings();
    return settings && settings->IsGpgsEnabled();
}

GpgsManager::GpgsManager() {
    if (PlatformInfo::AndroidTarget() == AndroidTarget::GooglePlay) {
        // The order matters: the social service shares this user, and the saved games take the
        // social service's pointer. The Inkvale:: prefix is needed because the static getters of
        // the same names hide the classes here.
        localUserGpgs = Make<Inkvale::LocalUserGpgs>();
        socialGpgs = Make<Inkvale::SocialGpgs>(localUserGpgs, FindSettings());
        savedGamesGpgs = Make<Inkvale::SavedGamesGpgs>(socialGpgs.get());
    } else {
        localUserGpgs = Make<LocalUserGpgsDummy>();
        socialGpgs = Make<SocialGpgsDummy>();
        savedGamesGpgs = Make<SavedGamesGpgsDummy>();
    }
}

}  // namespace Inkvale
