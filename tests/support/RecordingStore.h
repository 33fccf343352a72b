#pragma once

#include <vector>

#include "platform/PreferenceStore.h"

namespace Inkvale {

/// A store that keeps what each of its commits left on the disk, so that a test sees what a kill after any commit
/// would find.
class RecordingStore final : public PreferenceStore {
public:
    std::vector<Values> commits;

protected:
    bool Commit(const Keys&) override {
        commits.push_back(All());
        return true;
    }
};

}  // namespace Inkvale
