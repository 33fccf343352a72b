#pragma once

namespace Inkvale {

enum class AndroidTarget { None = 0, GooglePlay = 1, Amazon = 2, Samsung = 3, Huawei = 4 };

/// The store that this build is made for.
class PlatformInfo {
public:
    static constexpr Inkvale::AndroidTarget AndroidTarget() { return Inkvale::AndroidTarget::GooglePlay; }
};

}  // namespace Inkvale
