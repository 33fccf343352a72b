/*
 * Holds a target and a current system version and compares them, so that exactly one of the two
 * popups is chosen at a time.
 */
#pragma once

#include "foundation/data/IAbTestData.h"
#include "foundation/text/Version.h"

namespace Inkvale {

/// Chooses the first-run consent popup by the version of the operating system.
class AbTestPopupData : public IAbTestData {
public:
    static constexpr std::string_view DefaultTargetIosVersion = "14.5";
    static constexpr std::string_view DefaultCurrentIosVersion = "1.0";

    std::string AttPopupTargetIosVersion() const { return targetIosVersion.ToString(); }
    void SetAttPopupTargetIosVersion(std::string_view text) { targetIosVersion = Version(text); }
    const Version& CurrentIosVersion() const { return currentIosVersion; }

    // Reaching the target is enough, as equal versions count. With the defaults, 1.0 is below
    // 14.5, so the GDPR popup is chosen.
    bool IsShowAttPopup() const { return currentIosVersion >= targetIosVersion; }
    bool IsShowGdprPopup() const { return !IsShowAttPopup(); }

private:
    Version targetIosVersion{DefaultTargetIosVersion};
    Version currentIosVersion{DefaultCurrentIosVersion};
};

}  // namespace Inkvale
