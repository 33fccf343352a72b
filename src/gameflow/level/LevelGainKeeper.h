#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/CurrencyType.h"
#include "core/enums/GameMode.h"
#include "core/level/LevelResult.h"
#include "core/persistence/StoredRecord.h"
#include "core/skins/PetSkinType.h"
#include "engine/base/Object.h"
#include "levels/environment/LevelProgressData.h"
#include "levels/finishers/LevelDecisions.h"

namespace Inkvale {

class FieldVisitor;

/// Keeps what the loaded level's decisions earn. Each decision stores everything it earns and advances into the
/// player's records (by the listeners of `LevelGainEvents::OnDecided`: the balances with the league's skulls and
/// the season's points, the mode's next index and its count, the outfit bar, the counters of the offers, a pet
/// freed), and keeps beside it the record of what the player has not been shown yet, all in one commit. The screens
/// after it (the result, an interstitial, the x3 video) only show it; the x3 video's extra is a decision of its own
/// at its paid close, and a coin that the level collects after its decision is paid as it comes, each in a commit of
/// its own. The level's finish forgets the record. A start that still finds it lets it go: what it holds
/// was paid with it.
class LevelGainKeeper final : public Object, public ILevelGainKeeper {
public:
    /// What the loaded level has made the player's and not shown yet.
    struct Record {
        void Fields(FieldVisitor& visit);

        GameMode mode = GameMode::None;
        /// Set by every record of this keeper: all it holds is paid. A record without it was kept by an earlier
        /// version of the game, which paid only at the level's finish.
        bool isPaid = false;
        /// The mode's step is taken for this play of the level: a later decision of it takes none.
        bool isStepTaken = false;
        /// What the level's end paid, by currency, with what its video added.
        std::vector<LevelProgressData::Amount> pays;
        /// The pets that its crates freed.
        std::vector<PetSkinType> pets;
    };

    LevelGainKeeper();
    ~LevelGainKeeper() override;

    void Decide(LevelResult result) override;
    void TakeStep(LevelResult result) override;
    void Finish(const std::function<void()>& finish) override;
    void Forget() override;

    /// What the loaded level has made the player's and not shown yet; none when nothing is kept.
    const std::optional<Record>& Unseen() const { return record; }

    /// At a start: lets go what a closed or killed game still kept, in one commit. A record that an earlier version
    /// kept unpaid is paid first, as that version would have at the level's finish.
    static void LetGoAtStart();

private:
    static StoredRecord<Record> Stored();
    void Keep();
    /// Pays what the level's end now pays beyond what was paid, under a name that `what` ends, and commits it with
    /// the level's progress.
    void PayWhatIsOwed(std::string_view what);
    void Level_OnCollectCurrency(CurrencyType type, float amount);
    void Video_OnClaimCurrencyBonus(CurrencyType type);

    std::optional<Record> record;
    /// The result of this play's decision, while it stands.
    std::optional<LevelResult> decided;
    /// Coins collected since the decision, each paid as it comes.
    int collectedAfterDecision = 0;
};

}  // namespace Inkvale
