/*
 * Keeps the league's rivals and their pacing record, and moves the rivals' skull counts on.
 * Initialize loads the stored rivals, applies a catch-up for time away and starts a timer; after
 * that TimerStep moves one active rival per tick and AddSkulls moves all active ones.
 * GeneratedBots replaces the whole list. The `useOldMechanic` flag picks the way of scoring: one
 * is fed elapsed time, the other the player's own count. Rivals are stored through SaveBotsData,
 * the pacing values through their setters.
 */
#include "events/league/BotController.h"

#include <algorithm>

#include "core/keys/PrefsKeys.h"
#include "core/services/GameServices.h"
#include "core/timers/LoopedInvokeTimer.h"
#include "core/utils/RandomExtentions.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "events/EventLookups.h"
#include "events/happyhours/HappyHoursLeagueProposeController.h"
#include "events/league/BotSettings.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueProposeController.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/IProposalService.h"

namespace Inkvale {

void BotControllerRecord::Fields(FieldVisitor& visit) {
    visit("receivedScorePerTime", receivedScorePerTime);
    visit("receivedScoreFullTime", receivedScoreFullTime);
    visit("lastReceivedScoreDay", lastReceivedScoreDay);
    visit("useOldMechanic", useOldMechanic);
}

BotController::BotController(LeagueProposeController* controller, BotSettings* settings, LeagueLeaderBoard* leaderBoard)
    : BaseDataSaveHolder(PrefsKeys::Proposal::League::LeagueBotsLiveOpsData),
      controller(controller),
      settings(settings),
      leaderBoard(leaderBoard) {}

BotController::~BotController() {
    Deinitialize();
}

void BotController::Initialize() {
    // Zero or less means that no pace has been measured, as in a new record or after Reset, so the
    // authored default is used. This has to precede LoadBots, which copies the pace into each
    // rival.
    if (data.receivedScorePerTime <= 0.0f && settings) SetReceivedScorePerTime(settings->defaultPlayerTimeFactor);
    if (!ReadStoredBots().empty()) {
        // The catch-up works on `bots`, so the load comes first.
        LoadBots();
        StartCatchUp();
    }
    currentBotUpdate = 0;
    if (!timer && settings) {
        timer = Make<LoopedInvokeTimer>(Callback<>::Weak(this, &BotController::TimerStep), settings->botsRefreshPeriod);
        timer->Start();
    }
}

void BotController::Deinitialize() {
    if (timer) timer->Stop();
}

// Turns each stored text into a rival and skips those that are empty, malformed or null, so that
// one bad entry does not lose the others: three texts with a broken second one give two rivals.
// The results still need SetupRuntimeFields.
std::vector<BotController::Bot> BotController::ReadStoredBots() const {
    std::vector<Bot> loaded;
    const auto texts = StoredValues::Record<std::vector<std::string>>(PrefsKeys::Proposal::League::LeagueBotsKey);
    if (!texts) return loaded;
    for (const std::string& text : *texts) {
        if (text.empty()) {
            CustomDebug::Log("Empty or NULL value");
            continue;
        }
        std::shared_ptr<BotLiveOpsLeagueData> bot;
        try {
            bot = PolymorphicObject::FromJson<BotLiveOpsLeagueData>(text);
            if (bot) bot->CheckLastWorkDay();
        } catch (const JsonError& error) {
            CustomDebug::Log(error.what());
        } catch (const std::invalid_argument& error) {
            CustomDebug::Log(error.what());
            // The rival may already be built when the step after parsing throws this. Without the
            // reset it would pass the null test below.
            bot.reset();
        }
        if (!bot) {
            CustomDebug::Log("Deseralized object NULL");
            continue;
        }
        loaded.push_back(std::move(bot));
    }
    return loaded;
}

// Gives a rival what comes from this controller and the settings, and so has to follow each
// ReadStoredBots. The pace is a copy: a later change in the record reaches the rival only when
// this runs again. Without settings the skull limits are left as they are.
void BotController::SetupRuntimeFields(BotLiveOpsLeagueData& bot) const {
    bot.controller = controller.Get();
    bot.ReceivedScorePerTime = data.receivedScorePerTime;
    if (!settings) return;
    bot.BlokSkullCount = Random::Range(settings->blockSkullMin, settings->blockSkullMax);
    bot.UnblokSkullCount = settings->unblockBotSkull;
    bot.OfflineSkullsMax = settings->offlineBotSkullMax;
    bot.OfflineSkullsMin = settings->offlineSkullMin;
}

const std::vector<BotController::Bot>& BotController::Bots() {
    // An empty list counts as not loaded yet. Unlike LoadBots, this path leaves the pacing record,
    // the active flags and the leader list alone.
    if (bots.empty()) {
        bots = ReadStoredBots();
        for (const Bot& bot : bots) SetupRuntimeFields(*bot);
    }
    return bots;
}

void BotController::SetBots(std::vector<Bot> value) {
    bots = std::move(value);
    SaveBotsData();
}

// Replaces the whole stored list. An entry that is null or gives no text is left out, so it is
// gone from the store as well.
void BotController::SaveBotsData() {
    std::vector<std::string> texts;
    for (const Bot& bot : bots) {
        if (!bot) {
            CustomDebug::Log("Try serialize NULL value");
            continue;
        }
        std::string text = ToJson(*bot).Dump();
        if (text.empty()) {
            CustomDebug::Log("Json is NULL or empty");
            continue;
        }
        texts.push_back(std::move(text));
    }
    CustomPreferenceStore::SetObjectValue(PrefsKeys::Proposal::League::LeagueBotsKey, texts);
}

void BotController::LoadBots() {
    SetReceivedScoreFullTime(0.0f);
    SetLastReceivedScoreDay(DateTime::Now());
    bots = ReadStoredBots();
    for (const Bot& bot : bots) {
        // AddSkulls and TimerStep pass over a rival until this flag is set again, which this class
        // does not do itself.
        bot->IsActive = false;
        SetupRuntimeFields(*bot);
    }
    if (leaderBoard) leaderBoard->UpdateLeaderList();
}

float BotController::PlayerSkulls() const {
    return leaderBoard ? leaderBoard->PlayerData().SkullsCount() : 0.0f;
}

float BotController::HappyHoursMultiplier() const {
    GameServices* game = GameServices::Instance();
    // Each missing link gives the neutral factor 1, so callers can pass the result on without a
    // check.
    if (game == nullptr || game->ProposalService() == nullptr) return 1.0f;
    const HappyHoursLeagueProposeController* happyHours = EventLookups::LeagueHappyHours(*game->ProposalService());
    return happyHours && happyHours->WasActiveBeforeLevelStart() ? happyHours->BotsSkullsMultiplier() : 1.0f;
}

bool BotController::IsPeriodRunning() const {
    return controller && controller->IsPeriodRunning();
}

// Moves rivals on for the time the game was away. Both branches pass a multiplier of 1, so happy
// hours do not speed this up, and the player's count is read once so that the drawn rivals are
// measured against the same number.
void BotController::StartCatchUp() {
    if (!IsPeriodRunning() || !settings) return;
    const float player = PlayerSkulls();
    if (UseOldMechanic()) {
        const DateTime today = DateTime::Today();
        for (const Bot& bot : bots) {
            // Compares calendar dates, not hours: at 00:10 a rival last moved at 23:50 the evening
            // before is caught up, while one moved at 00:05 is skipped.
            if (bot->LastWorkDay().Date() == today) continue;
            bot->UpdateSkullsOldMechanic(1.0f, ReceivedScoreFullTime() - bot->ReceivedScoreTimePerLastDay(), *settings);
            bot->SetReceivedScoreTimePerLastDay(0.0f);
        }
    } else {
        std::vector<Bot> unblocked;
        // Blocked rivals are taken out before the draw, so that they use up no places. With 20
        // rivals, 8 of them blocked, and the default of 5 per session, 5 are asked for out of 12.
        std::ranges::copy_if(bots, std::back_inserter(unblocked), [](const Bot& bot) { return !bot->IsBloked(); });
        for (const Bot& bot : RandomExtentions::GetRandomItems(unblocked, settings->countBotsPerSession))
            bot->UpdateOfflineSkulls(1.0f, player, *settings);
        // Time away counts only for those drawn.
        const DateTime now = DateTime::Now();
        for (const Bot& bot : bots) bot->SetLastWorkDay(now);
    }
    SaveBotsData();
}

// The result shares its rivals with `bots`, so changes made through it are what SaveBotsData then
// writes.
std::vector<BotController::Bot> BotController::ActiveBots() const {
    std::vector<Bot> active;
    std::ranges::copy_if(bots, std::back_inserter(active), [](const Bot& bot) { return bot->IsActive; });
    return active;
}

void BotController::AddSkulls(float multiplier) {
    if (!settings) return;
    const float player = PlayerSkulls();
    if (UseOldMechanic()) {
        // Time since RecalculatePlayerFactor last stored the clock, or since zero after a load:
        // stored 100 and now 130 give 30. Calling that method first would bring this close to
        // zero.
        const float time = static_cast<float>(Time::Now()) - ReceivedScoreFullTime();
        for (const Bot& bot : ActiveBots()) bot->UpdateSkullsOldMechanic(multiplier, time, *settings);
    } else {
        for (const Bot& bot : ActiveBots()) bot->UpdateOnlineSkulls(multiplier, player, *settings);
    }
    SaveBotsData();
}

void BotController::TimerStep() {
    // Under the old mechanic rivals move only through AddSkulls and the catch-up, so the ticks do
    // nothing.
    if (UseOldMechanic() || !settings) return;
    if (IsPeriodRunning()) {
        const std::vector<Bot> active = ActiveBots();
        if (!active.empty()) {
            // The active list is rebuilt on each tick and may have shrunk, so the position is
            // checked just before use. Three active rivals take turns as 0, 1, 2 and then 0 again;
            // if one drops out while the position is 2, it also returns to 0.
            if (currentBotUpdate >= std::ssize(active)) currentBotUpdate = 0;
            active[currentBotUpdate]->UpdateOnlineSkulls(HappyHoursMultiplier(), PlayerSkulls(), *settings);
            ++currentBotUpdate;
            SaveBotsData();
        }
    }
    if (leaderBoard) leaderBoard->UpdateLeaderList();
}

void BotController::RecalculatePlayerFactor(int playerEarnedSkulls) {
    SetLastReceivedScoreDay(DateTime::Now());
    SetReceivedScoreFullTime(static_cast<float>(Time::Now()));
    playerSkullsInSession += playerEarnedSkulls;
    // The pace is the skulls summed by this object per cycle. With 60-second cycles, a clock at
    // 180 and 30 skulls, 180 / 60 gives 3 cycles and 30 / 3 a pace of 10. The clock has to be
    // stored above first, since it is read back here.
    const float cycles = settings && settings->cycleTimeSec > 0
                             ? ReceivedScoreFullTime() / static_cast<float>(settings->cycleTimeSec)
                             : 0.0f;
    // Without a usable cycle length or elapsed time the former pace stays, which also avoids a
    // division by zero.
    if (cycles > 0.0f) SetReceivedScorePerTime(static_cast<float>(playerSkullsInSession) / cycles);
}

void BotController::GeneratedBots(LeagueType league, float playerSkullCount) {
    if (!settings) return;
    std::vector<std::string> usedNames;
    // Bots() loads the stored list if needed, so the names of the outgoing rivals are kept out of
    // the new draw too.
    for (const Bot& bot : Bots()) usedNames.push_back(bot->NickName());
    std::vector<Bot> generated;
    // A league without a row gives no rivals, and the save below then clears the stored list.
    for (const BotSettings::BotData& botData : settings->GetBots(league)) {
        std::string nickname = settings->RandomNickname(usedNames);
        const ShooterSkinType skin = settings->RandomBotSkinType(league);
        auto bot = Make<BotLiveOpsLeagueData>(botData.id, nickname, skin, botData.type, controller.Get());
        bot->SetSkullsCount(playerSkullCount);
        bot->SetLastWorkDay(DateTime::Now());
        // Recorded so that the next draw in this loop cannot repeat the name; moved only now
        // because the rival was built from it.
        usedNames.push_back(std::move(nickname));
        generated.push_back(std::move(bot));
    }
    // Has to come before LoadBots, which reads the store: the reload swaps these objects for
    // parsed ones with their runtime fields set. In the other order it would load the former
    // rivals.
    SetBots(std::move(generated));
    LoadBots();
}

void BotController::Reset() {
    // A pace of zero makes the next Initialize take the default again. The rivals themselves stay
    // until GeneratedBots replaces them.
    SetReceivedScorePerTime(0.0f);
    SetReceivedScoreFullTime(0.0f);
    SetLastReceivedScoreDay(DateTime::MinValue());
    SetUseOldMechanic(false);
}

// This and the three setters below save the record themselves; a value written straight to `data`
// would miss that save.
void BotController::SetReceivedScorePerTime(float value) {
    data.receivedScorePerTime = value;
    SaveData();
}
void BotController::SetReceivedScoreFullTime(float value) {
    data.receivedScoreFullTime = value;
    SaveData();
}
void BotController::SetLastReceivedScoreDay(DateTime value) {
    data.lastReceivedScoreDay = value;
    SaveData();
}
void BotController::SetUseOldMechanic(bool value) {
    data.useOldMechanic = value;
    SaveData();
}

}  // namespace Inkvale
