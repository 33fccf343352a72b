#pragma once

#include <string>

namespace Inkvale {

class Projectile;
enum class WeaponSkinType;

/// How an arrow of one skin looks, sounds and feels when it breaks.
class SmashFeedback {
public:
    SmashFeedback() = default;
    explicit SmashFeedback(WeaponSkinType skin);

    void Play(const Projectile& projectile) const;

private:
    std::string fxKeyOnSmash;
    std::string sfxKeyOnSmash;
};

}  // namespace Inkvale
