#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "foundation/program/GameApp.h"
#include "platform/PreferenceStore.h"
#include "platform/desktop/sdks/SimulatedMediation.h"

namespace Inkvale {

/// The command line of inkvale-drive; docs/drive.md explains it.
struct DriveOptions {
    using Ads = SimulatedMediation::Mode;
    enum class Consent { Accept, Manual };

    static std::string_view Usage();
    /// Raises std::invalid_argument with one sentence.
    static DriveOptions Parse(std::span<const std::string> arguments);

    /// Empty for standard input.
    std::filesystem::path script;
    /// Empty for a new temporary one.
    std::filesystem::path saveFolder;
    unsigned seed = 1;
    DateTime clock{2026, 1, 5, 10, 0, 0, DateTimeKind::Utc};
    int width = 540;
    int height = 960;
    int framesPerSecond = 60;
    Ads ads = Ads::Finish;
    Consent consent = Consent::Accept;
    bool isOffline = false;
    /// Every --ab as one nested object, ready to be merged into the A/B data by ReadJson. Null when there is none.
    Json abOverrides;
    std::vector<std::pair<std::string, PreferenceValue>> preferences;
    /// --scene, and tests that bring a scene of their own.
    std::string firstScene{GameApp::FirstScene};
};

}  // namespace Inkvale
