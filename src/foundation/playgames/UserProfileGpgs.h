#pragma once

#include "foundation/playgames/NativeUserProfile.h"

namespace Inkvale {

enum class UserState { Online = 0, Offline = 3 };

/// A player of Play Games, who has no picture here and is nobody's friend.
class UserProfileGpgs {
public:
    UserProfileGpgs() = default;
    explicit UserProfileGpgs(const NativeUserProfile& profile) { TakeIdentity(profile); }
    virtual ~UserProfileGpgs() = default;

    bool IsFriend() const { return false; }
    virtual UserState State() const { return UserState::Online; }

    std::string userName;
    std::string id;

protected:
    void TakeIdentity(const NativeUserProfile& profile) {
        userName = profile.displayName;
        id = profile.id;
    }
};

}  // namespace Inkvale
