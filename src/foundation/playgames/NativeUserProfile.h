#pragma once

#include <string>

namespace Inkvale {

class FieldVisitor;

/// A player as the native side describes one.
struct NativeUserProfile {
    void Fields(FieldVisitor& visit);
    std::string ToString() const;

    std::string id;
    std::string name;
    std::string displayName;
    std::string title;
    std::string iconImageUri;
    std::string hiResImageUri;
};

}  // namespace Inkvale
