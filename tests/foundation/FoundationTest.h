#pragma once

#include "foundation/RegisterFoundationTypes.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "support/EngineTest.h"

namespace Inkvale {

/// An EngineTest with the foundation's types, which hears its debug lines in every preset.
class FoundationTest : public EngineTest {
protected:
    FoundationTest() {
        RegisterFoundationTypes();
        CustomDebug::WriteInEveryBuild();
    }

    int TimesLogged(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            logLines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
};

}  // namespace Inkvale
