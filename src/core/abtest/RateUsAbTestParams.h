#pragma once

namespace Inkvale {

class FieldVisitor;

/// Whether and how the player is asked for a rating.
struct RateUsAbTestParams {
    void Fields(FieldVisitor& visit);

    bool isEnabled = false;
    bool isCustomRateUsAvailable = true;
    bool isIosNativeRateUsAvailalbe = true;
    bool isRewardAvailable = true;
};

}  // namespace Inkvale
