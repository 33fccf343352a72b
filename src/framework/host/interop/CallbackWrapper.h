#pragma once

#include <cstdint>
#include <memory>

#include "foundation/ioc/IDisposable.h"

namespace Inkvale::Framework::PInvoke {

enum class CallbackWrapperOptions { None = 0, Transient = 1, Default = 1 };

/// Something that native code can find again by a number, on any thread. Make it with std::make_shared.
class CallbackWrapper : public IDisposable, public std::enable_shared_from_this<CallbackWrapper> {
public:
    explicit CallbackWrapper(CallbackWrapperOptions options) : options(options) {}

    bool IsTransient() const { return options == CallbackWrapperOptions::Transient; }
    /// Registers the wrapper, which keeps it alive. Numbers are never used again.
    std::intptr_t ToIntPtr();
    void Dispose() override;

    /// Releases a wrapper that is transient, or that is no T.
    template <class T>
    static std::shared_ptr<T> FromIntPtr(std::intptr_t ptr) {
        return std::dynamic_pointer_cast<T>(
            Find(ptr, [](CallbackWrapper* found) { return dynamic_cast<T*>(found) != nullptr; }));
    }

private:
    static std::shared_ptr<CallbackWrapper> Find(std::intptr_t ptr, bool (*accepts)(CallbackWrapper*));

    CallbackWrapperOptions options;
    std::intptr_t handle = 0;
};

}  // namespace Inkvale::Framework::PInvoke
