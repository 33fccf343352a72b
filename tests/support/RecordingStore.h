#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/Platform.h"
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

/// A `RecordingStore` in the game's place from its making until `Stop` or its end. It starts with what the game's store
/// holds and no commit, so that a test sees every commit that the game makes meanwhile.
class RecordingInPlace {
public:
    RecordingInPlace() {
        for (const auto& [key, value] : Platform::Preferences().All()) store->Set(key, value);
        store->Flush();
        store->commits.clear();
        game = std::exchange(Platform::Services().preferences, store);
    }
    ~RecordingInPlace() { Stop(); }
    RecordingInPlace(const RecordingInPlace&) = delete;
    RecordingInPlace& operator=(const RecordingInPlace&) = delete;

    /// Gives the game its own store back; with `isKept`, holding what the recording held, as if the game had played on
    /// it throughout.
    void Stop(bool isKept = false) {
        if (!game) return;
        Platform::Services().preferences = game;
        if (isKept) {
            for (const auto& [key, value] : store->All()) game->Set(key, value);
        }
        game.reset();
    }

    RecordingStore* operator->() const { return store.get(); }
    RecordingStore& operator*() const { return *store; }

private:
    std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
    std::shared_ptr<PreferenceStore> game;
};

}  // namespace Inkvale
