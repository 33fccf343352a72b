/*
 * Asks the helper library's Java class about the signed-in player and copies the name and id from
 * its JSON answer.
 */
#include "foundation/playgames/LocalUserGpgs.h"

#include "engine/base/Fields.h"
#include "foundation/native/PnAndroidJavaCallback.h"
#include "platform/bridge/NativeClass.h"

namespace Inkvale {

namespace {

NativeClass LocalUserClass() {
    return NativeClass("com.pennon.PnSocialGPGS.PnLocalUserGPGS");
}

}  // namespace

bool LocalUserGpgs::Authenticated() const {
    return LocalUserClass().CallStatic<bool>("PnLocalUserGPGSIsAuthenticated");
}

bool LocalUserGpgs::Underage() const {
    return LocalUserClass().CallStatic<bool>("PnLocalUserGPGSIsUnderage");
}

void LocalUserGpgs::Authenticate(Callback<bool> callback) {
    const Callback<bool> onAnswer(this, [this, callback](bool isSignedIn) {
        // The identity is read before the callback runs, so whatever name and id the library gives
        // are already in place for the caller.
        if (isSignedIn) ReadCurrentPlayer();
        callback(isSignedIn);
    });
    LocalUserClass().CallStatic("PnLocalUserGPGSAuthenticate", {PnAndroidJavaCallback::ProxyCallback(onAnswer)});
}

void LocalUserGpgs::ReadCurrentPlayer() {
    const auto json = LocalUserClass().CallStatic<std::string>("PnLocalUserGPGSGetCurrentPlayerJSON");
    // An empty answer leaves the previous identity as it was, and the callback still hears true.
    // Otherwise displayName becomes userName.
    if (!json.empty()) TakeIdentity(FromJson<NativeUserProfile>(Json::Parse(json)));
}

}  // namespace Inkvale
