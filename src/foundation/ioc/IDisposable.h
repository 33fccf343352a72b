#pragma once

#include <stdexcept>
#include <string>

namespace Inkvale {

/// Something that lets go of what it holds at a moment its owner chooses, however long it is shared after that.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class ObjectDisposedException : public std::logic_error {
public:
    explicit ObjectDisposedException(const std::string& name)
        : std::logic_error("Cannot access a disposed object: " + name) {}
};

}  // namespace Inkvale
