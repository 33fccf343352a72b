#pragma once

#include <string>

namespace Inkvale {

class FieldVisitor;

/// Puts another level in the place of one sublevel, counted through a whole order pack.
struct AbTestReplaceData {
    void Fields(FieldVisitor& visit);

    int sublevelIndexToReplace = 0;
    std::string sublevelTargetName;
};

}  // namespace Inkvale
