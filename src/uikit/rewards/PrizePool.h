/*
 * Hands out prizes from named lists and keeps a saved record of which are reserved, received or
 * skipped. A caller asks for the next prize on behalf of a meta, a text key; the pool returns the
 * prize that meta already holds or draws the first free one, then marks it received or reserves
 * it. Given several lists, it rotates through them and remembers the position for each meta. The
 * record is loaded on first use, and each change is written back whole through the state service,
 * so that service must be available by then.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/base/OrderedMap.h"
#include "foundation/assets/AssetLink.h"
#include "foundation/ioc/IServiceContainer.h"
#include "foundation/services/IInitializableService.h"
#include "foundation/singletons/AssetSingleton.h"
#include "foundation/state/DataStateService.h"

namespace Inkvale {
class Sprite;
}  // namespace Inkvale

namespace Inkvale::UiKit {

// The pool tells prizes apart by Id alone, so two entries with the same id are received, skipped
// and reserved as one.
class IPrizeInfo {
public:
    virtual ~IPrizeInfo() = default;
    virtual const std::string& Id() const = 0;
    virtual Sprite* Icon() const { return nullptr; }
    virtual SceneObject* PreviewObject() const { return nullptr; }
};

struct SimplePrizeInfo final : IPrizeInfo {
    SimplePrizeInfo() = default;
    SimplePrizeInfo(std::string id) : id(std::move(id)) {}
    void Fields(FieldVisitor& visit) { visit("id", id); }
    const std::string& Id() const override { return id; }

    std::string id;
};

struct PrizeInfo final : IPrizeInfo {
    PrizeInfo() = default;
    PrizeInfo(std::string id) : id(std::move(id)) {}
    void Fields(FieldVisitor& visit) {
        visit("id", id);
        visit("icon", icon);
        // The stored name differs from the member's because template is a keyword in C++.
        visit("template", prizeTemplate);
    }
    const std::string& Id() const override { return id; }

    std::string id;
    AssetLink icon;
    AssetLink prizeTemplate;
};

/// The rewards pool's record without selections.
struct PrizePoolSavedData {
    void Fields(FieldVisitor& visit) {
        visit("reserved", reserved);
        visit("received", received);
        visit("skipped", skipped);
        visit("loops", loops);
    }
    bool operator==(const PrizePoolSavedData&) const = default;

    // Returns a copy, which stays valid after the caller erases the entry it came from.
    std::optional<std::string> GetReservedReward(std::string_view meta) const {
        const std::string* id = reserved.Find(meta);
        return id ? std::optional(*id) : std::nullopt;
    }
    // The reverse lookup: walks the reservations and returns the first meta that holds the id.
    std::optional<std::string> GetReservedMeta(std::string_view id) const {
        for (const auto& [meta, held] : reserved)
            if (held == id) return meta;
        return std::nullopt;
    }
    // The answer for an unknown meta is -1, so that adding one starts its rotation at list 0.
    int GetCurrentLoop(std::string_view meta) const {
        const int* loop = loops.Find(meta);
        return loop ? *loop : -1;
    }

    // Meta to prize id. A meta holds one prize at a time.
    OrderedMap<std::string, std::string> reserved;
    std::vector<std::string> received;
    // Ids passed over for now; they come back once their list has nothing else to give.
    std::vector<std::string> skipped;
    // Meta to the index of the list that last gave a prize. It is a position in the caller's
    // fromLists, not a list key, so a meta should pass its lists in a steady order.
    OrderedMap<std::string, int> loops;
};

template <class TList, class TPrizeInfo>
class IPrizePool {
public:
    using Lists = OrderedMap<TList, std::vector<TPrizeInfo>>;

    virtual ~IPrizePool() = default;
    virtual const Lists& Rewards() const = 0;
    virtual std::vector<TList> PoolsList() const = 0;
    virtual std::vector<TPrizeInfo> GetReceivedRewards(const std::vector<TList>& fromLists) = 0;
    virtual std::optional<TPrizeInfo> GetNextPrize(std::string_view meta, const std::vector<TList>& fromLists,
                                                   bool markAsReceived, bool skipReserved) = 0;
    virtual std::optional<TPrizeInfo> GetNextPrize(std::string_view meta, const TList& fromList, bool markAsReceived,
                                                   bool skipReserved) = 0;
    virtual bool IsReceived(const IPrizeInfo& prize) = 0;
    virtual bool CanBeReceived(const IPrizeInfo& prize) = 0;
    virtual void MarkAsReceived(const IPrizeInfo& prize) = 0;
    virtual void MarkAsNotReceived(const IPrizeInfo& prize) = 0;
    virtual void MarkAllAsNotReceived() = 0;
    virtual void ReserveReward(std::string_view meta, const IPrizeInfo& prize) = 0;
    virtual void UnreserveReward(const IPrizeInfo& prize) = 0;
    virtual void SetPoolFromAbTest(const OrderedMap<std::string, std::vector<std::string>>& abData) = 0;
};

/// The kit's older pool of prizes, kept for hosts that still start it; the kit's screens draw from the rewards
/// pool, which keeps its record under the same key. Unlike that pool, it never moves a prize held by one meta to
/// another, and it has no place in the start-up queue: a host starts it with `InitializeService`.
template <class TList, class TPrizeInfo, class TSelf>
class PrizePool : public AssetSingleton<TSelf>, public IPrizePool<TList, TPrizeInfo>, public IInitializableService {
public:
    using Lists = typename IPrizePool<TList, TPrizeInfo>::Lists;
    static constexpr auto DataMainLeaf = "prize_pool";
    static constexpr auto SavedDataLeaf = "saved_data";
    static constexpr auto SavedDataKey = "prize_pool.saved_data";
    static constexpr int Order = 700;
    static constexpr int ServiceId = 700;

    void Fields(FieldVisitor& visit) override {
        AssetSingleton<TSelf>::Fields(visit);
        visit("prizePools", prizePools);
    }

    // Lists set at run time win over the authored ones and are not visited by Fields.
    const Lists& Rewards() const override { return prizePoolsOverride ? *prizePoolsOverride : prizePools; }
    void SetRewards(Lists lists) { prizePoolsOverride = std::move(lists); }
    std::vector<TList> PoolsList() const override {
        std::vector<TList> keys;
        for (const auto& [key, list] : Rewards()) keys.push_back(key);
        return keys;
    }

    // Follows the order of the given lists, then of the prizes within each; a prize that stands in
    // two of them is returned twice.
    std::vector<TPrizeInfo> GetReceivedRewards(const std::vector<TList>& fromLists) override {
        std::vector<TPrizeInfo> found;
        for (const TList& key : fromLists)
            for (const TPrizeInfo& prize : Rewards().At(key))
                if (IsReceived(prize)) found.push_back(prize);
        return found;
    }

    std::optional<TPrizeInfo> GetNextPrize(std::string_view meta, const std::vector<TList>& fromLists,
                                           bool markAsReceived, bool skipReserved) override {
        if (fromLists.empty()) return std::nullopt;
        const int count = static_cast<int>(fromLists.size());
        const int last = Data().GetCurrentLoop(meta);
        if (Data().GetReservedReward(meta)) {
            // Looks in the list that last gave a prize. The clamp covers a meta without a rotation
            // yet, where -1 becomes 0, and a shorter set of lists, where 4 out of 3 lists becomes
            // 2.
            const auto held = static_cast<std::size_t>(std::clamp(last, 0, count - 1));
            if (auto prize = GetNextPrize(meta, fromLists[held], markAsReceived, skipReserved)) return prize;
            // Runs once at most: the call above returns nothing only after erasing the
            // reservation, so this one takes the rotation below.
            return GetNextPrize(meta, fromLists, markAsReceived, skipReserved);
        }
        // Goes from the list after the last one to the end, then backwards from there to 0. With
        // four lists and a last index of 1, the order is 2, 3, 1, 0; after the last list it starts
        // again at 0.
        const int start = last + 1 < count ? last + 1 : 0;
        std::vector<int> order;
        for (int i = start; i < count; ++i) order.push_back(i);
        for (int i = start - 1; i >= 0; --i) order.push_back(i);
        for (const int index : order) {
            if (auto prize =
                    GetNextPrize(meta, fromLists[static_cast<std::size_t>(index)], markAsReceived, skipReserved)) {
                // The position moves only when a list gives a prize, so an empty round leaves the
                // rotation where it was.
                Data().loops[std::string(meta)] = index;
                Save();
                return prize;
            }
        }
        return std::nullopt;
    }

    // Draws from one list: the meta's held prize first, then the first free one in list order. An
    // unknown list throws, while a list with nothing left gives nullopt.
    std::optional<TPrizeInfo> GetNextPrize(std::string_view meta, const TList& fromList, bool markAsReceived,
                                           bool skipReserved) override {
        while (true) {
            const std::vector<TPrizeInfo>* list = Rewards().Find(fromList);
            if (list == nullptr) throw std::out_of_range(fmt::format("List {} not found in prizes pool.", fromList));
            PrizePoolSavedData& data = Data();
            if (const std::optional<std::string> held = data.GetReservedReward(meta)) {
                const auto found =
                    std::ranges::find_if(*list, [&](const TPrizeInfo& prize) { return prize.Id() == *held; });
                if (skipReserved) {
                    // The refused prize is set aside so that the search below doesn't offer it
                    // again straight away.
                    data.skipped.push_back(*held);
                } else if (found != list->end()) {
                    return *found;
                }
                // Reached when the held prize was refused or is not in this list; either way the
                // meta must let go of it before drawing another.
                data.reserved.Erase(meta);
                Save();
            }
            for (const TPrizeInfo& prize : *list) {
                const std::optional<std::string> holder = data.GetReservedMeta(prize.Id());
                // A prize held by another meta is passed over, so two metas don't get the same
                // one.
                if (!CanBeReceived(prize) || (holder && *holder != meta)) continue;
                markAsReceived ? MarkAsReceived(prize) : ReserveReward(meta, prize);
                return prize;
            }
            // With no skipped prize in the list, another pass would find nothing new, so the
            // search ends here.
            if (std::ranges::none_of(*list,
                                     [&data](const TPrizeInfo& prize) { return Contains(data.skipped, prize.Id()); }))
                return std::nullopt;
            // Returns this list's skipped prizes to play and tries again. If A is received and B
            // was just skipped, the next pass gives B; the reservation is already gone, so B isn't
            // skipped a second time.
            for (const TPrizeInfo& prize : *list) EraseFirst(data.skipped, prize.Id());
            Save();
        }
    }

    bool IsReceived(const IPrizeInfo& prize) override { return Contains(Data().received, prize.Id()); }
    bool CanBeReceived(const IPrizeInfo& prize) override {
        return !Contains(Data().received, prize.Id()) && !Contains(Data().skipped, prize.Id());
    }
    void MarkAsReceived(const IPrizeInfo& prize) override {
        // The reservation goes first, so the meta's next request draws a new prize instead of this
        // one.
        if (const auto meta = Data().GetReservedMeta(prize.Id())) Data().reserved.Erase(*meta);
        Data().received.push_back(prize.Id());
        Save();
    }
    void MarkAsNotReceived(const IPrizeInfo& prize) override {
        EraseFirst(Data().received, prize.Id());
        Save();
    }
    // Reservations, skipped ids and rotation positions stay as they are.
    void MarkAllAsNotReceived() override {
        Data().received.clear();
        Save();
    }
    // Replaces whatever the meta held before, which becomes free for others.
    void ReserveReward(std::string_view meta, const IPrizeInfo& prize) override {
        Data().reserved[std::string(meta)] = prize.Id();
        Save();
    }
    void UnreserveReward(const IPrizeInfo& prize) override {
        if (const auto meta = Data().GetReservedMeta(prize.Id())) {
            Data().reserved.Erase(*meta);
            Save();
        }
    }
    // The base ignores the data; a subclass that can build its prizes from plain ids overrides
    // this.
    void SetPoolFromAbTest(const OrderedMap<std::string, std::vector<std::string>>&) override {}

    /// Binds itself in the container, and is done.
    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback, ErrorCallback) override {
        // The cast holds because TSelf is the class that derives from this template.
        container.AddSingletonService<TSelf, IPrizePool<TList, TPrizeInfo>>(Share(static_cast<TSelf*>(this)));
        onCompleteCallback();
    }

    const PrizePoolSavedData& SavedData() { return Data(); }

protected:
    Lists prizePools;
    std::optional<Lists> prizePoolsOverride;

private:
    static bool Contains(const std::vector<std::string>& ids, std::string_view id) {
        return std::ranges::find(ids, id) != ids.end();
    }
    static void EraseFirst(std::vector<std::string>& ids, std::string_view id) {
        if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
    }
    // Reads the record once and works on that copy afterwards, so later changes made to the stored
    // record elsewhere are not seen here.
    PrizePoolSavedData& Data() {
        if (!savedData) savedData = DataStateService::Instance()->Get<PrizePoolSavedData>(SavedDataKey, {});
        return *savedData;
    }
    void Save() { DataStateService::Instance()->Set<PrizePoolSavedData>(SavedDataKey, Data(), true); }

    std::optional<PrizePoolSavedData> savedData;
};

/// Prize lists keyed by text, holding plain prizes.
class PrizePoolManager final : public PrizePool<std::string, SimplePrizeInfo, PrizePoolManager> {
public:
    /// The given ids, in their order, in place of the authored lists until the app ends.
    void SetPoolFromAbTest(const OrderedMap<std::string, std::vector<std::string>>& abData) override {
        Lists lists;
        // A key without ids makes no list, and asking for a prize from it then throws. The saved
        // record is untouched, so ids already received stay received in the new lists.
        for (const auto& [key, ids] : abData)
            for (const std::string& id : ids) lists[key].emplace_back(id);
        prizePoolsOverride = std::move(lists);
    }
};

}  // namespace Inkvale::UiKit
