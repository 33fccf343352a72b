/*
 * Draws rewards from ordered lists for named slots and saves what became of each draw. A draw
 * first honours the slot's earlier reservation, then takes the first free item in list order, and
 * as a last resort brings back skipped items or takes one held for another slot. The overload with
 * several lists chooses the list and leaves the choice of item to the single-list overload.
 * Changes go to one record, which is loaded on first use and written whole through the state
 * service.
 */
#include "uikit/rewards/RewardsPool.h"

#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "foundation/services/Services.h"
#include "foundation/state/DataStateService.h"

namespace Inkvale::UiKit {

namespace {

bool ListHas(const std::vector<RewardInfo>& list, std::string_view id) {
    return std::ranges::any_of(list, [id](const RewardInfo& info) { return info.id == id; });
}

bool Contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Removes one occurrence and leaves later duplicates; an id that is absent changes nothing.
void EraseFirst(std::vector<std::string>& ids, std::string_view id) {
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

}  // namespace

void PoolSettings::Fields(FieldVisitor& visit) {
    visit("order", order);
    visit("icon", icon);
    visit("unlockPrice", unlockPrice);
    visit("isVisibleInGallery", isVisibleInGallery);
    visit("isPurchasableInGallery", isPurchasableInGallery);
    visit("isItemsSelectable", isItemsSelectable);
}

void RewardsPoolSavedData::Fields(FieldVisitor& visit) {
    visit("reserved", reserved);
    visit("selected", selected);
    visit("received", received);
    visit("skipped", skipped);
    visit("loops", loops);
}

std::optional<std::string> RewardsPoolSavedData::GetReservedReward(std::string_view meta) const {
    const std::string* id = reserved.Find(meta);
    return id ? std::optional(*id) : std::nullopt;
}

// A linear search by value, as the map is keyed by meta. If two metas hold the same id, the first
// in map order is returned.
std::optional<std::string> RewardsPoolSavedData::GetReservedMeta(std::string_view id) const {
    for (const auto& [meta, held] : reserved)
        if (held == id) return meta;
    return std::nullopt;
}

std::optional<std::string> RewardsPoolSavedData::GetSelectedItem(std::string_view meta) const {
    const std::string* id = selected.Find(meta);
    return id ? std::optional(*id) : std::nullopt;
}

// The -1 for a meta without a stored loop makes last + 1 equal 0, so its first draw starts at the
// first list.
int RewardsPoolSavedData::GetCurrentLoop(std::string_view meta) const {
    const int* loop = loops.Find(meta);
    return loop ? *loop : -1;
}

InitQueueServiceAttribute RewardsPool::InitQueueService() {
    return {700, ServiceType::Of<IRewardsPool>()};
}

IRewardsPool* RewardsPool::Service() {
    return Services::GetService<IRewardsPool>();
}

void RewardsPool::Fields(FieldVisitor& visit) {
    Asset::Fields(visit);
    visit("poolsSettings", poolsSettings);
    visit("rewards", rewards);
    visit("initiallyOpenedRewardsIds", initiallyOpenedRewardsIds);
}

// Prefers the registered service and falls back to the shared instance. The choice is made once
// and kept, so a service registered after the first access is not picked up by this pool.
IDataStateService* RewardsPool::DataState() {
    if (dataStateService == nullptr) {
        const Ref<IDataStateService> registered = Services::GetService<IDataStateService>();
        dataStateService = registered ? registered.Get() : DataStateService::Instance();
    }
    return dataStateService;
}

// After the first load the copy in memory is what the pool reads, and later changes made to the
// stored value elsewhere are not seen here.
RewardsPoolSavedData& RewardsPool::Data() {
    if (!savedData) savedData = DataState()->Get<RewardsPoolSavedData>(SavedDataKey, {});
    return *savedData;
}

void RewardsPool::Save() {
    DataState()->Set<RewardsPoolSavedData>(SavedDataKey, Data(), true);
}

// Results follow the order of fromLists and then of each list, so an id that stands in two of the
// lists is returned twice.
std::vector<RewardInfo> RewardsPool::GetReceivedRewards(const std::vector<std::string>& fromLists) {
    std::vector<RewardInfo> found;
    for (const std::string& name : fromLists) {
        for (const RewardInfo& info : Rewards().At(name))
            if (IsReceived(info.id)) found.push_back(info);
    }
    return found;
}

std::vector<std::optional<RewardInfo>> RewardsPool::GetNextRewards(const std::vector<std::string>& fromLists,
                                                                   bool dontReserve,
                                                                   const std::vector<std::string>& metas) {
    if (metas.empty() || fromLists.empty()) return {};
    std::vector<std::optional<RewardInfo>> drawn(metas.size());
    // The first meta decides the list for the whole batch. If its draw lands on list 1, the stored
    // loop is 1 and the other metas draw from list 1 as well.
    drawn[0] = GetNextReward(metas[0], fromLists, false, false);
    if (!drawn[0]) return drawn;
    const int loop = Data().GetCurrentLoop(metas[0]);
    const std::string& list =
        fromLists.at(static_cast<std::size_t>(std::clamp(loop, 0, static_cast<int>(fromLists.size()) - 1)));
    // These draws reserve even when dontReserve is set: an item held for one meta is passed over
    // for the next, which keeps the batch distinct while the list has enough free items.
    for (std::size_t i = 1; i < metas.size(); ++i) drawn[i] = GetNextReward(metas[i], list, false, false);
    // Reservations are released after the whole batch is drawn; releasing inside the loop above
    // would let the next meta draw the same item.
    if (dontReserve) {
        for (const auto& info : drawn)
            if (info) UnreserveReward(info->id);
    }
    return drawn;
}

std::optional<RewardInfo> RewardsPool::GetNextReward(std::string_view meta, const std::vector<std::string>& fromLists,
                                                     bool skipReserved, bool dontReserve) {
    // An empty array has no list to clamp to.
    if (fromLists.empty()) return std::nullopt;
    const int count = static_cast<int>(fromLists.size());
    const int last = Data().GetCurrentLoop(meta);
    if (Data().GetReservedReward(meta)) {
        // The clamp covers a meta without a stored loop (-1 becomes 0) and a stored index beyond a
        // shorter array (4 with two lists becomes 1).
        const int held = std::clamp(last, 0, count - 1);
        if (auto info = GetNextReward(meta, fromLists[static_cast<std::size_t>(held)], skipReserved, dontReserve))
            return info;
        // The draw from that list has let the reservation go.
        return GetNextReward(meta, fromLists, skipReserved, dontReserve);
    }
    // Goes forward from the list after the last one, then backward over the earlier ones. With
    // four lists and last = 1 the order is 2, 3, 1, 0; with last = 3 it restarts as 0, 1, 2, 3.
    const int start = last + 1 < count ? last + 1 : 0;
    std::vector<int> order;
    for (int i = start; i < count; ++i) order.push_back(i);
    for (int i = start - 1; i >= 0; --i) order.push_back(i);
    for (const int index : order) {
        if (auto info = GetNextReward(meta, fromLists[static_cast<std::size_t>(index)], skipReserved, dontReserve)) {
            // The index is stored whether or not the item is reserved, so the next draw without a
            // reservation starts from the list after this one.
            Data().loops[std::string(meta)] = index;
            Save();
            return info;
        }
    }
    return std::nullopt;
}

// Each pass tries the sources in a fixed order and returns at the first that yields an item. A
// pass that finds none either frees something and tries again, or gives up. The loop ends because
// every retry removes at least one skipped id or one reservation, and retries add none.
std::optional<RewardInfo> RewardsPool::GetNextReward(std::string_view meta, std::string_view fromList,
                                                     bool skipReserved, bool dontReserve) {
    while (true) {
        const std::vector<RewardInfo>* list = Rewards().Find(fromList);
        if (list == nullptr) throw std::out_of_range(fmt::format("List {} not found in prizes pool.", fromList));
        RewardsPoolSavedData& data = Data();
        if (const std::optional<std::string> held = data.GetReservedReward(meta)) {
            if (skipReserved) {
                // Putting the held id among the skipped makes CanBeReceived refuse it, so the
                // search below moves on to another item.
                data.skipped.push_back(*held);
            } else if (ListHas(*list, *held)) {
                // A held item is returned without checking isActive, so an entry switched off
                // after it was reserved still reaches its meta.
                return *std::ranges::find(*list, *held, &RewardInfo::id);
            }
            // Reached when the held item was skipped or is not in this list; in both cases the
            // meta starts without a reservation.
            data.reserved.Erase(meta);
            Save();
        }
        for (const RewardInfo& info : *list) {
            const std::optional<std::string> holder = data.GetReservedMeta(info.id);
            if (!CanBeReceived(info) || (holder && *holder != meta)) continue;
            if (!dontReserve) ReserveReward(meta, info.id);
            return info;
        }
        // Nothing is free, so skipped items of this list become drawable again. Skipped ids of
        // other lists are left alone.
        if (std::ranges::any_of(*list, [&data](const RewardInfo& info) { return Contains(data.skipped, info.id); })) {
            for (const RewardInfo& info : *list) EraseFirst(data.skipped, info.id);
            Save();
            continue;
        }
        const auto heldElsewhere = std::ranges::find_if(
            *list, [&data](const RewardInfo& info) { return data.GetReservedMeta(info.id).has_value(); });
        if (heldElsewhere == list->end()) return std::nullopt;
        // The last resort takes an item away from another meta, and the next pass can then draw it
        // if it is active and not received.
        UnreserveReward(heldElsewhere->id);
    }
}

// Answers by a real draw without a new reservation, so it can still save changes, such as dropping
// a reservation for an item outside this list.
bool RewardsPool::HasRewardFor(std::string_view meta, std::string_view fromList) {
    return GetNextReward(meta, fromList, false, true).has_value();
}

bool RewardsPool::IsReceived(std::string_view id) {
    return Contains(Data().received, id);
}

// Reservations are not considered here; the draw checks them separately.
bool RewardsPool::CanBeReceived(const RewardInfo& info) {
    return info.isActive && !Contains(Data().received, info.id) && !Contains(Data().skipped, info.id);
}

void RewardsPool::MarkAsReceived(std::string_view id) {
    RewardsPoolSavedData& data = Data();
    // The reservation has to go with the receipt: a draw returns a held item before it looks at
    // the received ids, so the meta would be given the same item again.
    if (const std::optional<std::string> meta = data.GetReservedMeta(id)) data.reserved.Erase(*meta);
    data.received.emplace_back(id);
    Save();
}

void RewardsPool::MarkAsNotReceived(std::string_view id) {
    EraseFirst(Data().received, id);
    Save();
}

void RewardsPool::MarkAllAsNotReceived() {
    Data().received.clear();
    Save();
}

// Replaces whatever the meta held before, which makes that earlier item free for other metas.
void RewardsPool::ReserveReward(std::string_view meta, std::string_view id) {
    Data().reserved[std::string(meta)] = id;
    Save();
}

void RewardsPool::UnreserveReward(std::string_view id) {
    if (const std::optional<std::string> meta = Data().GetReservedMeta(id)) {
        Data().reserved.Erase(*meta);
        Save();
    }
}

std::optional<std::string> RewardsPool::GetSelectedItem(std::string_view meta) {
    return Data().GetSelectedItem(meta);
}

void RewardsPool::SetSelectedItem(std::string_view meta, std::string_view id) {
    Data().selected[std::string(meta)] = id;
    Save();
}

// Fills the same override as SetRewards, so the later of the two calls wins. The returned
// reference shows the new lists until the override is replaced again.
const RewardLists& RewardsPool::SetPoolFromAbTest(RewardLists lists) {
    rewardsOverride = std::move(lists);
    return *rewardsOverride;
}

}  // namespace Inkvale::UiKit
