#pragma once

#include <functional>

#include "engine/base/Future.h"

namespace Inkvale {

/// Runs work that spans frames on a persistent object, for callers that have no scene object of their own.
class AsyncOperationExtension {
public:
    /// Calls `iterator` now and then once a frame, for as long as it returns true.
    static RoutineHandle StartRoutine(std::function<bool()> iterator, Callback<> finishCallback = nullptr);

    /// Calls back inside this call if the operation is already done.
    template <class T>
    static RoutineHandle StartRoutine(Future<T> operation, Callback<> finishCallback = nullptr) {
        return StartRoutine([operation] { return !operation.IsDone(); }, std::move(finishCallback));
    }

    /// Leaves alone a routine that was not started here.
    static void StopRoutine(const RoutineHandle& handle);
};

}  // namespace Inkvale
