#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "foundation/playgames/UserProfileGpgs.h"

namespace Inkvale {

/// The player who holds the device. The name and the id are empty until a sign-in has succeeded.
class ILocalUserGpgs : public UserProfileGpgs {
public:
    virtual bool Authenticated() const = 0;
    virtual bool Underage() const = 0;
    virtual void Authenticate(Callback<bool> callback) = 0;
    virtual void AuthenticateWithMessage(Callback<bool, std::string> callback) = 0;

    virtual std::vector<UserProfileGpgs> Friends() const = 0;
    virtual void LoadFriends(Callback<bool> callback) = 0;
};

}  // namespace Inkvale
