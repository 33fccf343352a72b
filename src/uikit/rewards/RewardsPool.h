/*
 * Declares the pool's authored settings, its saved record and the interface through which screens
 * draw from it. Lists come from the asset and can be replaced at run time by an override, while
 * progress is kept apart in a record fetched from the state service. A caller gets the pool from
 * Service(), draws for a meta, and reports the item with MarkAsReceived, which ends its
 * reservation. Draws and questions such as IsReceived are not const, because they may have to load
 * the record first.
 */
#pragma once

#include <optional>

#include "uikit/rewards/Reward.h"

namespace Inkvale {
class IDataStateService;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// How the gallery shows one list.
struct PoolSettings {
    void Fields(FieldVisitor& visit);

    int order = 0;
    Ref<Sprite> icon;
    int unlockPrice = 0;
    bool isVisibleInGallery = false;
    bool isPurchasableInGallery = false;
    bool isItemsSelectable = false;
};

using RewardLists = OrderedMap<std::string, std::vector<RewardInfo>>;

/// The pool's progress, stored whole under "prize_pool.saved_data".
struct RewardsPoolSavedData {
    void Fields(FieldVisitor& visit);
    bool operator==(const RewardsPoolSavedData&) const = default;

    std::optional<std::string> GetReservedReward(std::string_view meta) const;
    // The reverse of GetReservedReward: finds the meta that holds an id, or nullopt when it is
    // free.
    std::optional<std::string> GetReservedMeta(std::string_view id) const;
    std::optional<std::string> GetSelectedItem(std::string_view meta) const;
    // Gives -1 for a meta with no stored loop, which is distinct from 0, the first list.
    int GetCurrentLoop(std::string_view meta) const;

    // Meta to reward id. A meta holds one item at a time, as a new reservation overwrites the old
    // one.
    OrderedMap<std::string, std::string> reserved;
    OrderedMap<std::string, std::string> selected;
    // Ids without their metas: an item received through one meta is refused for the others too.
    std::vector<std::string> received;
    // Ids passed over by draws with skipReserved. They stay out of reach until a list has nothing
    // else free, and are then released for that list.
    std::vector<std::string> skipped;
    // Meta to the position of a list in the caller's fromLists, not to its name. Reordering the
    // array passed for a meta therefore changes which list the stored number points to.
    OrderedMap<std::string, int> loops;
};

class IRewardsPool {
public:
    virtual ~IRewardsPool() = default;

    // The reference follows the lists in force, so fetch it again after the pool has been given
    // new ones.
    virtual const RewardLists& Rewards() const = 0;
    virtual const OrderedMap<std::string, PoolSettings>& PoolsList() const = 0;
    virtual const std::vector<std::string>& InitiallyOpenedRewardsIds() const = 0;
    virtual std::vector<RewardInfo> GetReceivedRewards(const std::vector<std::string>& fromLists) = 0;
    // The result runs parallel to metas, with nullopt where a meta got nothing. It is empty when
    // either array is empty, and if the first meta gets nothing the others are not tried.
    virtual std::vector<std::optional<RewardInfo>> GetNextRewards(const std::vector<std::string>& fromLists,
                                                                  bool dontReserve,
                                                                  const std::vector<std::string>& metas) = 0;
    // Remembers which list the meta last drew from and starts the next draw after it. Gives
    // nullopt for an empty array or when no list yields an item.
    virtual std::optional<RewardInfo> GetNextReward(std::string_view meta, const std::vector<std::string>& fromLists,
                                                    bool skipReserved, bool dontReserve) = 0;
    /// Throws std::out_of_range for a list that the pool does not have.
    virtual std::optional<RewardInfo> GetNextReward(std::string_view meta, std::string_view fromList, bool skipReserved,
                                                    bool dontReserve) = 0;
    virtual bool HasRewardFor(std::string_view meta, std::string_view fromList) = 0;
    virtual bool IsReceived(std::string_view id) = 0;
    // True for an active entry that is neither received nor skipped.
    virtual bool CanBeReceived(const RewardInfo& info) = 0;
    virtual void MarkAsReceived(std::string_view id) = 0;
    virtual void MarkAsNotReceived(std::string_view id) = 0;
    virtual void MarkAllAsNotReceived() = 0;
    virtual void ReserveReward(std::string_view meta, std::string_view id) = 0;
    // Takes the reward's id, not the meta; an id that nobody holds changes nothing.
    virtual void UnreserveReward(std::string_view id) = 0;
    virtual std::optional<std::string> GetSelectedItem(std::string_view meta) = 0;
    // Stores the choice as given, without checking that the item exists or has been received.
    virtual void SetSelectedItem(std::string_view meta, std::string_view id) = 0;
    virtual const RewardLists& SetPoolFromAbTest(RewardLists lists) = 0;
};

/// Authored lists of reward ids, drawn for named screen slots ("metas"): never what the player has, and holding the
/// drawn item for its meta until it is received.
class RewardsPool final : public Asset, public IRewardsPool {
public:
    static constexpr auto DataMainLeaf = "prize_pool";
    static constexpr auto SavedDataLeaf = "saved_data";
    // The two leaves above joined by a dot, written out by hand, so the three have to change
    // together. Progress saved under an old key would not be found under a new one.
    static constexpr auto SavedDataKey = "prize_pool.saved_data";

    static InitQueueServiceAttribute InitQueueService();
    /// Null until the start-up queue has registered one.
    static IRewardsPool* Service();

    void Fields(FieldVisitor& visit) override;

    // An override replaces the authored lists as a whole and is not merged with them. One that is
    // set but holds no lists still counts, and the pool is then empty.
    const RewardLists& Rewards() const override { return rewardsOverride ? *rewardsOverride : rewards; }
    void SetRewards(RewardLists lists) { rewardsOverride = std::move(lists); }
    const OrderedMap<std::string, PoolSettings>& PoolsList() const override { return poolsSettings; }
    const std::vector<std::string>& InitiallyOpenedRewardsIds() const override {
        return initiallyOpenedRewardsIdsOverride ? *initiallyOpenedRewardsIdsOverride : initiallyOpenedRewardsIds;
    }
    void SetInitiallyOpenedRewardsIds(std::vector<std::string> ids) {
        initiallyOpenedRewardsIdsOverride = std::move(ids);
    }

    std::vector<RewardInfo> GetReceivedRewards(const std::vector<std::string>& fromLists) override;
    std::vector<std::optional<RewardInfo>> GetNextRewards(const std::vector<std::string>& fromLists, bool dontReserve,
                                                          const std::vector<std::string>& metas) override;
    std::optional<RewardInfo> GetNextReward(std::string_view meta, const std::vector<std::string>& fromLists,
                                            bool skipReserved, bool dontReserve) override;
    std::optional<RewardInfo> GetNextReward(std::string_view meta, std::string_view fromList, bool skipReserved,
                                            bool dontReserve) override;
    bool HasRewardFor(std::string_view meta, std::string_view fromList) override;
    bool IsReceived(std::string_view id) override;
    bool CanBeReceived(const RewardInfo& info) override;
    void MarkAsReceived(std::string_view id) override;
    void MarkAsNotReceived(std::string_view id) override;
    void MarkAllAsNotReceived() override;
    void ReserveReward(std::string_view meta, std::string_view id) override;
    void UnreserveReward(std::string_view id) override;
    std::optional<std::string> GetSelectedItem(std::string_view meta) override;
    void SetSelectedItem(std::string_view meta, std::string_view id) override;
    const RewardLists& SetPoolFromAbTest(RewardLists lists) override;

    /// What is kept; read on first use.
    const RewardsPoolSavedData& SavedData() { return Data(); }

private:
    // Loads the record when it is first needed; code here should go through this and not read
    // savedData directly.
    RewardsPoolSavedData& Data();
    // Writes the full record, so several changes can share one call if it comes after the last of
    // them.
    void Save();
    IDataStateService* DataState();

    OrderedMap<std::string, PoolSettings> poolsSettings;
    RewardLists rewards;
    std::vector<std::string> initiallyOpenedRewardsIds;
    // Left out of Fields, unlike the authored lists above, so the override is not visited with the
    // asset's settings.
    std::optional<RewardLists> rewardsOverride;
    std::optional<std::vector<std::string>> initiallyOpenedRewardsIdsOverride;
    // Not owned; DataState() fills it on first use.
    IDataStateService* dataStateService = nullptr;
    // Empty until Data() runs, which separates a record not yet loaded from one that is loaded but
    // blank.
    std::optional<RewardsPoolSavedData> savedData;
};

}  // namespace Inkvale::UiKit
