#pragma once

#include <filesystem>
#include <memory>

#include "platform/PreferenceStore.h"
#include "platform/desktop/FolderLock.h"

struct sqlite3;

namespace Inkvale {

/// The preference store in `prefs.db` of a folder. Trouble with the disk is logged and never stops the game, and never
/// costs what was stored before.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    /// What a finished flush outlives. A power cut means waiting for the disk each time.
    enum class Survives { PowerCut, Crash };

    /// Raises when another process has the folder.
    explicit SqlitePreferenceStore(const std::filesystem::path& folder, Survives survives = Survives::PowerCut);
    ~SqlitePreferenceStore() override;

    bool IsOutOfRoom() const override { return isOutOfRoom; }
    bool IsSaving() const override { return database != nullptr && !isFailureLogged; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    bool Commit(const Keys& changed) override;
    void Open();
    void ReadAll();
    void Write(const Keys& changed);
    bool MoveAside();

    FolderLock lock;
    std::filesystem::path file;
    Survives survives;
    /// Null when the file could be neither read nor moved aside: it is then left alone for the whole run.
    std::unique_ptr<sqlite3, Closer> database;
    bool isFailureLogged = false;
    bool isOutOfRoom = false;
};

}  // namespace Inkvale
