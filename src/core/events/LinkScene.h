#pragma once

#include <string>

#include "engine/base/Fields.h"

namespace Inkvale::Core {

/// Names a scene by its path.
class LinkScene {
public:
    void Fields(FieldVisitor& visit) { visit("path", path); }
    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace Inkvale::Core
