#pragma once

#include "foundation/playgames/ILocalUserGpgs.h"

namespace Inkvale {

/// The player of a build without Play Games: offline, and never signed in.
class LocalUserGpgsDummy final : public Object, public ILocalUserGpgs {
public:
    UserState State() const override { return UserState::Offline; }
    bool Authenticated() const override { return false; }
    bool Underage() const override { return false; }
    void Authenticate(Callback<bool> callback) override { callback(false); }
    void AuthenticateWithMessage(Callback<bool, std::string> callback) override { callback(false, ""); }
    std::vector<UserProfileGpgs> Friends() const override { return {}; }
    void LoadFriends(Callback<bool> callback) override { callback(false); }
};

}  // namespace Inkvale
