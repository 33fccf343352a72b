#pragma once

#include <deque>
#include <functional>

#include "engine/base/Future.h"

namespace Inkvale::Framework {

/// Steps that configure a T, applied later in order. After a step's error the rest stay queued.
template <class T>
class ConfigurationQueue : public Object {
public:
    /// The step returns a Future, or nothing.
    template <class Step>
    void Add(Step step) {
        if constexpr (std::is_void_v<std::invoke_result_t<Step, T&>>) {
            queue.emplace_back([step](T& config) mutable {
                step(config);
                return Future<>::Completed();
            });
        } else {
            queue.emplace_back(std::move(step));
        }
    }

    Future<> Process(std::shared_ptr<T> config) {
        while (!queue.empty()) {
            const auto step = std::move(queue.front());
            queue.pop_front();
            co_await step(*config);
        }
    }

private:
    std::deque<std::function<Future<>(T&)>> queue;
};

}  // namespace Inkvale::Framework
