#pragma once

#include "foundation/http/policies/BaseRepeater.h"

namespace Inkvale {

/// Retries after a fixed delay: by default once, after a second.
template <class T>
class UniformRepeater final : public BaseRepeater<T> {
public:
    using BaseRepeater<T>::BaseRepeater;

    std::shared_ptr<UniformRepeater> SetDelay(int milliseconds) {
        delay = milliseconds;
        return Share(this);
    }

    /// Sends in all; 0 for no limit.
    std::shared_ptr<UniformRepeater> SetMaxAttempts(int count) {
        maxAttempts = count;
        return Share(this);
    }

    std::shared_ptr<UniformRepeater> MakeInfinity() { return SetMaxAttempts(0); }

private:
    int GetNextDelayTime() override { return maxAttempts > 0 && ++attempt >= maxAttempts ? -1 : delay; }
    void Reset() override { attempt = 0; }

    int attempt = 0;
    int delay = 1000;
    int maxAttempts = 2;
};

template <class Operation>
auto AddUniformRepeater(std::shared_ptr<Operation> operation) {
    return Make<UniformRepeater<typename Operation::Response>>(std::move(operation));
}

}  // namespace Inkvale
