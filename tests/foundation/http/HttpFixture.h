#pragma once

#include "engine/base/Future.h"
#include "foundation/FoundationTest.h"
#include "support/LoopbackServer.h"

namespace Inkvale {

/// A FoundationTest with a server on loopback.
class HttpFixture : public FoundationTest {
protected:
    /// Runs frames while the real transfer goes on beside them.
    template <class T>
    static T Await(const Future<T>& future) {
        RunUntil([&] { return future.IsDone(); });
        return future.Get();
    }

    static void RunUntil(const std::function<bool()>& condition) {
        for (; !condition(); std::this_thread::sleep_for(std::chrono::microseconds(200))) RunFrames(1, 0.1);
    }

    LoopbackServer server;
};

}  // namespace Inkvale
