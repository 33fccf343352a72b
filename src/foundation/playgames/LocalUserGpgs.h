/*
 * Implements the local player on top of static Java calls, with Authenticate as the one way to
 * sign in.
 */
#pragma once

#include "foundation/diagnostics/NotImplementedException.h"
#include "foundation/playgames/ILocalUserGpgs.h"

namespace Inkvale {

/// Signs the player in through the helper library.
class LocalUserGpgs final : public Object, public ILocalUserGpgs {
public:
    bool Authenticated() const override;
    bool Underage() const override;
    void Authenticate(Callback<bool> callback) override;

    // This and the two friend calls raise instead of answering, so their callbacks are never run.
    void AuthenticateWithMessage(Callback<bool, std::string>) override { throw NotImplementedException(); }
    std::vector<UserProfileGpgs> Friends() const override { throw NotImplementedException(); }
    void LoadFriends(Callback<bool>) override { throw NotImplementedException(); }

private:
    void ReadCurrentPlayer();
};

}  // namespace Inkvale
