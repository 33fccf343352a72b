/*
 * Keeps two flags and the raw return addresses of the last tear-down. Both flags start false;
 * after the first call exactly one is true.
 */
#include "core/lifecycle/LifecycleTracker.h"

#include <dlfcn.h>
#include <execinfo.h>

namespace Inkvale {

void LifecycleTracker::Initialize() {
    wasInitialized = true;
    wasDeinitialized = false;
}

void LifecycleTracker::Deinitialize() {
    constexpr int mostFrames = 64;
    wasInitialized = false;
    wasDeinitialized = true;
    // `backtrace` needs its buffer beforehand and returns the number of frames written: a stack 12
    // deep grows the vector to 64, then cuts it to 12. Deeper stacks lose their outermost frames.
    deinitializeFrames.resize(mostFrames);
    deinitializeFrames.resize(backtrace(deinitializeFrames.data(), mostFrames));
}

std::string LifecycleTracker::PreviousDeinitializeCallStack() const {
    // Empty until the first `Deinitialize`; a later `Initialize` keeps the frames.
    if (deinitializeFrames.empty()) return "Not found stack";
    std::string text;
    for (void* frame : deinitializeFrames) {
        // A running program knows no source lines; addr2line turns module and offset into one.
        Dl_info info{};
        dladdr(frame, &info);
        const std::ptrdiff_t offset = static_cast<char*>(frame) - static_cast<char*>(info.dli_fbase);
        text += fmt::format("{} at ({}, offset: {:#x})\n", info.dli_sname ? info.dli_sname : "?",
                            info.dli_fname ? info.dli_fname : "?", offset);
    }
    return text + "\n\n\n";
}

}  // namespace Inkvale
