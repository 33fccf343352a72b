#pragma once

#include <functional>

#include "engine/base/Future.h"

namespace Inkvale {

/// Runs work that spans frames on a persistent object, for callers that have no scene object of their own.
class AsyncOperationExtension {
public:
    /// Names a routine that was started here, and no other.
    class Handle {
        friend class AsyncOperationExtension;
        RoutineHandle routine;
    };

    /// Calls `iterator` now and then once a frame, for as long as it returns true.
    static Handle StartRoutine(std::function<bool()> iterator, Callback<> finishCallback = nullptr);

    /// Calls back inside this call if the operation is already done.
    template <class T>
    static Handle StartRoutine(Future<T> operation, Callback<> finishCallback = nullptr) {
        return StartRoutine([operation] { return !operation.IsDone(); }, std::move(finishCallback));
    }

    static void StopRoutine(const Handle& handle) { handle.routine.Stop(); }
};

}  // namespace Inkvale
