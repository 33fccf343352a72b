#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Inkvale {

using PreferenceValue = std::variant<std::int64_t, double, std::string>;

/// The key-value store that holds all of the player's state. It is read and written in memory, on the main thread;
/// a subclass makes it last by overriding Commit.
class PreferenceStore {
public:
    using Values = std::map<std::string, PreferenceValue, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    virtual ~PreferenceStore() = default;

    /// A key that is absent, or holds a value of another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    /// Null for an absent key. The pointer is good until the next change of the store.
    const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    const Values& All() const { return values; }
    /// Moves on with every change of the values, and is never the same in two stores: what was read from a store
    /// holds for as long as the store and its revision are those of the reading.
    std::uint64_t Revision() const { return revision; }

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Commits every change since the last flush, all or nothing. After a failure they wait for the next one.
    bool Flush();
    bool HasUnflushedChanges() const { return !changedKeys.empty(); }
    /// Whether the last flush that wrote anything failed for lack of room on the disk.
    virtual bool IsOutOfRoom() const { return false; }
    /// Whether changes are being kept: not while flushes fail, for whatever reason, nor when the store has nowhere to
    /// keep them.
    virtual bool IsSaving() const { return true; }

protected:
    /// A changed key that Find does not know has been deleted.
    virtual bool Commit(const Keys& changed) { return true; }

    /// Written directly only while the store is made, before anyone has read it.
    Values values;

private:
    void Changed() { revision = ++lastRevision; }

    /// Of all stores, so that two of them never share a revision.
    static inline std::uint64_t lastRevision = 0;
    std::uint64_t revision = ++lastRevision;
    Keys changedKeys;
};

}  // namespace Inkvale
