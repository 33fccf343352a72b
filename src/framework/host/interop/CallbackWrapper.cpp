/*
 * Keeps a single table of wrappers by number, behind one lock, so that native code can get them
 * back from any thread. Registering makes the table an owner of the wrapper; a lookup may end that
 * ownership, and a disposal does.
 */
#include "framework/host/interop/CallbackWrapper.h"

#include <mutex>

namespace Inkvale::Framework::PInvoke {

namespace {

struct Registrations {
    std::recursive_mutex mutex;
    std::map<std::intptr_t, std::shared_ptr<CallbackWrapper>> wrappers;
    std::intptr_t lastHandle = 0;
};

/// Not class-wide state: its first use may be on any thread.
Registrations& Table() {
    static Registrations table;
    return table;
}

}  // namespace

std::intptr_t CallbackWrapper::ToIntPtr() {
    const std::scoped_lock lock(Table().mutex);
    if (handle == 0) {
        // The counter and the handle move on only after the insert, so a throw here leaves both as
        // they were.
        Table().wrappers.emplace(Table().lastHandle + 1, shared_from_this());
        handle = ++Table().lastHandle;
    }
    return handle;
}

void CallbackWrapper::Dispose() {
    const std::scoped_lock lock(Table().mutex);
    // The entry leaves the map before its wrapper is destroyed, which still happens under the
    // lock. A destructor that calls back into the table finds it whole, and the recursive mutex
    // lets the same thread in.
    const auto released = Table().wrappers.extract(handle);
}

std::shared_ptr<CallbackWrapper> CallbackWrapper::Find(std::intptr_t ptr, bool (*accepts)(CallbackWrapper*)) {
    const std::scoped_lock lock(Table().mutex);
    const auto found = Table().wrappers.find(ptr);
    if (found == Table().wrappers.end()) return nullptr;
    auto wrapper = found->second;
    // The local pointer owns the wrapper too, so erasing the entry does not destroy it. A second
    // lookup of a transient number finds nothing.
    if (wrapper->IsTransient() || !accepts(wrapper.get())) Table().wrappers.erase(found);
    return wrapper;
}

}  // namespace Inkvale::Framework::PInvoke
