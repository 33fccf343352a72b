#pragma once

#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"

namespace Inkvale {

/// What kind of build this is, and what the build server noted about it.
class BuildInfo {
public:
    static constexpr std::string_view BuildNumberKey = "BuildNumber";
    static constexpr std::string_view BranchKey = "GitBranch";
    static constexpr std::string_view GitCommitHashKey = "GitCommitHash";
    static constexpr std::string_view BuildInfoFileResourcePath = "jenkins_build_info";

    static constexpr bool IsDebugBuild() {
#ifdef DEBUG_TARGET
        return true;
#else
        return false;
#endif
    }
    /// Made for recording advertising material.
    static constexpr bool IsUaBuild() { return false; }
    static constexpr bool IsChinaBuild() { return false; }

    /// Empty when the build has no such data. Throws JsonError when it is not an object of texts.
    static const OrderedMap<std::string, std::string>& BuildInfoDictionary();
    /// "" for an unknown key.
    static std::string GetInfoByKey(std::string_view key) { return BuildInfoDictionary().GetOr(key); }
};

}  // namespace Inkvale
