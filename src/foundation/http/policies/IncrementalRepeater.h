#pragma once

#include <algorithm>
#include <limits>

#include "foundation/http/policies/BaseRepeater.h"

namespace Inkvale {

/// Retries after ever longer delays: by default twice, after one second and after two.
template <class T>
class IncrementalRepeater : public BaseRepeater<T> {
public:
    using BaseRepeater<T>::BaseRepeater;

    std::shared_ptr<IncrementalRepeater> SetBaseDelay(int milliseconds) {
        baseDelay = milliseconds;
        return Share(this);
    }

    /// 0 for no limit.
    std::shared_ptr<IncrementalRepeater> SetMaxDelay(int milliseconds) {
        maxDelay = milliseconds;
        return Share(this);
    }

    /// Sends in all; 0 for no limit.
    std::shared_ptr<IncrementalRepeater> SetMaxAttempts(int count) {
        maxAttempts = count;
        return Share(this);
    }

    std::shared_ptr<IncrementalRepeater> MakeInfinity() { return SetMaxAttempts(0); }

protected:
    int GetNextDelayTime() override {
        ++attempt;
        if (maxAttempts > 0 && attempt >= maxAttempts) return -1;
        const std::int64_t longest = maxDelay > 0 ? maxDelay : std::numeric_limits<int>::max();
        return static_cast<int>(std::min(std::int64_t{baseDelay} * attempt, longest));
    }
    void Reset() override { attempt = 0; }

private:
    int attempt = 0;
    int baseDelay = 1000;
    int maxDelay = 0;
    int maxAttempts = 3;
};

template <class Operation>
auto AddIncrementalRepeater(std::shared_ptr<Operation> operation) {
    return Make<IncrementalRepeater<typename Operation::Response>>(std::move(operation));
}

}  // namespace Inkvale
