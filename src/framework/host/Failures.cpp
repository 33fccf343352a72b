/*
 * Logs the exception being handled by rethrowing it and catching it by type; an aggregate logs its
 * own message and then each inner error through recursion.
 */
#include "framework/host/Failures.h"

#include "engine/base/Log.h"
#include "framework/host/AggregateException.h"

namespace Inkvale::Framework {

void LogCurrentError() {
    try {
        // Needs an exception that is being handled: a bare throw without one ends the program.
        throw;
    } catch (const AggregateException& aggregate) {
        Log::Error("{}", aggregate.what());
        for (const std::exception_ptr& inner : aggregate.innerExceptions) {
            try {
                std::rethrow_exception(inner);
            } catch (...) {
                LogCurrentError();
            }
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    } catch (...) {
        Log::Error("Unknown error");
    }
}

}  // namespace Inkvale::Framework
