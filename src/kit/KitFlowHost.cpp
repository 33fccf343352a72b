#include "kit/KitFlowHost.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "foundation/ads/manager/AdvertisingManagerSettings.h"
#include "foundation/analytics/pipeline/AnalyticsManagerSettings.h"
#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/contracts/IStatisticsManager.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/services/InitializationQueue.h"
#include "foundation/services/InitializationQueueConfiguration.h"
#include "foundation/services/Services.h"
#include "foundation/state/DataStateService.h"
#include "foundation/state/StatisticsManager.h"
#include "kit/KitAbTestService.h"
#include "kit/KitAdsInfo.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/service/BuilderService.h"
#include "uikit/flow/FerroWindAbTestData.h"
#include "uikit/flow/FlowKitBuilder.h"
#include "uikit/flow/FlowNames.h"
#include "uikit/flow/FlowSequencer.h"
#include "uikit/flow/FlowStates.h"
#include "uikit/managers/UiManager.h"
#include "uikit/menu/MainMenuScreen.h"
#include "uikit/menu/ProgressMap.h"
#include "uikit/powermeter3d/PowerMeter3D.h"
#include "uikit/rewards/RewardsPool.h"
#include "uikit/screens/ChestRoom.h"
#include "uikit/screens/GalleryScreen.h"
#include "uikit/screens/PowerMeter.h"
#include "uikit/screens/ResultUnlock.h"
#include "uikit/screens/Roulette.h"
#include "uikit/screens/RouletteHeldWin.h"
#include "uikit/screens/SingleChest.h"
#include "uikit/screens/ThreeItemShop.h"

namespace Inkvale {

void KitFlowHost::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("uiManagerTemplate", uiManagerTemplate);
    visit("startUpQueue", startUpQueue);
    visit("progressMap", progressMap);
    visit("contentDatabase", contentDatabase);
    visit("rewardsPool", rewardsPool);
    visit("coinIcon", coinIcon);
    visit("builderServiceTemplate", builderServiceTemplate);
}

void KitFlowHost::CheckContent() {
    Behaviour::CheckContent();
    if (!startUpQueue) throw ContentError("the kit's host needs the list of services that its loader starts");
}

namespace {

constexpr auto NoBannerReason = "kit_screens_reach_the_lower_edge";

IStatisticsManager* Statistics() {
    return Services::StatisticsManager();
}

int Coins() {
    IStatisticsManager* statistics = Statistics();
    return statistics ? statistics->SoftCurrency() : 0;
}

void AddCoins(int amount) {
    if (IStatisticsManager* statistics = Statistics()) statistics->SetSoftCurrency(statistics->SoftCurrency() + amount);
}

/// The host grants what a screen hands out: coins are its own, and items the pool has marked received already.
void Grant(const std::shared_ptr<UiKit::Reward>& reward) {
    if (reward && reward->Type == UiKit::RewardType::Currency) AddCoins(reward->Amount);
}

}  // namespace

void KitFlowHost::Start() {
    // A save that has never run holds no coins yet; once they are stored, a kill before the first run is counted
    // cannot grant them again.
    if (!CustomPreferenceStore::HasKey(UiKit::RunsCounterState::RUNS_KEY) &&
        !CustomPreferenceStore::HasKey(StatisticsManager::SoftCurrencyKey))
        CustomPreferenceStore::SetInt(StatisticsManager::SoftCurrencyKey, StartingCoins);
    // A wheel's coins that a game closed or killed during their spin or popup did not grant go straight to the store,
    // as the starting coins do.
    UiKit::RouletteHeldWin::GrantHeldCurrency([](int held) {
        CustomPreferenceStore::SetInt(StatisticsManager::SoftCurrencyKey,
                                      CustomPreferenceStore::GetInt(StatisticsManager::SoftCurrencyKey) + held);
    });
    AnalyticsManagerSettings::Register();
    const auto abData = Make<UiKit::FerroWindAbTestData>();
    // The ad module's own rules beside the flow's placements: the kit's manager offers no interstitial.
    AdvertisingManagerSettings::Register({std::make_shared<DefaultAdvertisingTestData>(), abData}, Make<KitAdsInfo>());
    const auto abTests = Make<KitAbTestService>();
    abTests->Add<UiKit::IBuilderAbTestData>(abData);
    Services::CreateServiceSingleton<General::IAbTestService, KitAbTestService>(abTests);
    InitializationQueue::Instance()->AddService<UiKit::UiManager>(uiManagerTemplate);
    InitializationQueue::Instance()->AddService<UiKit::BuilderService>(builderServiceTemplate);
    InitializationQueueConfiguration* queue = startUpQueue.Get();
    queue->AddBinding("DefaultContentDatabase", nullptr, contentDatabase);
    queue->AddBinding("RewardsPool", nullptr, rewardsPool);

    sequencer = Make<UiKit::FlowSequencer>();
    UiKit::FlowKitBuilder::BuildFerroWind(*sequencer);
    // The kit's screens fill the screen to its lower edge, where a banner would cover their buttons and take their
    // touches: this program shows none. The ads exist once the loader's start-up is done.
    sequencer->GetState(UiKit::FlowKit::State::Loader)->OnExitEvent.Add(this, [this] {
        if (const Ref<IAdvertisingManager> ads = Services::AdvertisingManager())
            ads->LockAd(AdModule::Banner, NoBannerReason);
        // A wheel's win whose popup a game closed or killed before it hid shows first, over the flow's first screen.
        UiKit::RouletteHeldWin::ShowUnseenWin(coinIcon.Get());
    });
    ConfigureStates();
    dynamic_cast<UiKit::LoaderState&>(*sequencer->GetState(UiKit::FlowKit::State::Loader)).startUpQueue = startUpQueue;
    sequencer->SetEntryState(UiKit::FlowKit::State::Loader);
    sequencer->Run();
}

void KitFlowHost::PassBy(std::string_view stateAlias, std::string_view missing, bool keepsGoing) {
    UiKit::SequencerState* state = sequencer->GetState(stateAlias);
    // One that keeps going is left by its own transitions at once; any other is never chosen.
    state->StateSkip = keepsGoing ? UiKit::StateSkipType::Exit : UiKit::StateSkipType::Skip;
    Log::Info("Flow: '{}' is passed by: this program has no {}", stateAlias, missing);
}

void KitFlowHost::ConfigureStates() {
    using State = UiKit::FlowKit::State;

    auto& menu = dynamic_cast<UiKit::MainMenuSettings&>(*sequencer->GetState(State::Main)->Settings);
    menu.getCurrencyAmount = [] {
        const Ref<IStatisticsManager> statistics = Services::StatisticsManager();
        return statistics ? statistics->SoftCurrency() : 0;
    };
    menu.keysCount = [] {
        const Ref<IStatisticsManager> statistics = Services::StatisticsManager();
        return statistics ? statistics->CurrentKeysCount() : 0;
    };
    menu.progressMapDelegate = progressMap.Get();
    ConfigurePowerMeter();
    auto& gallery = dynamic_cast<UiKit::GallerySettings&>(*sequencer->GetState(State::Collection)->Settings);
    gallery.reward = 50;
    gallery.addCurrency = &AddCoins;
    gallery.getCurrency = &Coins;

    auto& shop = dynamic_cast<UiKit::ThreeItemShopScreenSettings&>(*sequencer->GetState(State::ItemStore)->Settings);
    shop.rewardInfos = {{100}, {200}, {0}};
    shop.getRewardsPoolListsSlot = [](int) { return std::vector<std::string>{"accessories", "treasures"}; };
    const Ref<Sprite> coin = coinIcon;
    shop.getRewardForSlot = [coin](int slot) { return UiKit::Reward::CreateCurrencyReward(30 * (slot + 1), coin); };
    shop.getMoney = &Coins;
    shop.spendMoney = [](int price) { AddCoins(-price); };
    shop.onOpen = &Grant;

    const auto chest = Make<UiKit::SingleChestSettings>();
    chest->rewardPoolLists = {"accessories", "treasures"};
    chest->getCurrencyForReward = [coin] { return UiKit::Reward::CreateCurrencyReward(40, coin); };
    chest->onClaimedCallback = &Grant;
    sequencer->GetState(State::SingleChest)->Settings = chest;

    const auto room = Make<UiKit::ChestRoomSettings>();
    for (int i = 1; i <= 8; ++i) room->currencyRewards.push_back(UiKit::Reward::CreateCurrencyReward(10 * i, coin));
    room->rewardsPoolLists = {"treasures", "accessories"};
    room->bestPrizeOpenIndex = 4;
    room->getCurrencyForBestReward = [coin] { return UiKit::Reward::CreateCurrencyReward(200, coin); };
    room->getMoney = &Coins;
    room->getKeys = [] {
        IStatisticsManager* statistics = Statistics();
        return statistics ? statistics->CurrentKeysCount() : 0;
    };
    room->addKeys = [](int amount) {
        if (IStatisticsManager* statistics = Statistics())
            statistics->SetCurrentKeysCount(std::max(statistics->CurrentKeysCount() + amount, 0));
    };
    room->onClaimedCallback = &Grant;
    sequencer->GetState(State::NineChest)->Settings = room;

    ConfigureResult();
    ConfigureRoulette();
    const auto builder = Make<UiKit::BuilderSettings>();
    builder->SetRoot(transform);
    builder->SetIsEnoughCurrency([](int price) { return Coins() >= price; });
    builder->SetSpendMoney([](int price) { AddCoins(-price); });
    builder->SetBuildingPreviewSoundKey("builder_preview");
    builder->SetBuildingUnlockSoundKey("builder_build");
    builder->SetDecorUnlockSoundKey("builder_decor");
    sequencer->GetState(State::BuilderUnlock)->Settings = builder;
    sequencer->GetState(State::BuilderFreeLook)->Settings = builder;
}

void KitFlowHost::ConfigureResult() {
    const auto result = Make<UiKit::ResultUnlockSettings>();
    // A round pays three stars towards the builder's next item, and coins that its video triples.
    result->starsReward = 3;
    result->coinsReward = 50;
    result->coinsRewardMultiplier = 3;
    result->getCurrency = &Coins;
    result->onGetCoins = &AddCoins;
    result->onGetStars = [](int amount) {
        IDataStateService* data = DataStateService::Instance();
        data->Set<int>(UiKit::FlowKit::DataKey::Stars,
                       std::max(data->Get<int>(UiKit::FlowKit::DataKey::Stars, 0) + amount, 0), true);
    };
    result->nextShapeStarsCount = &UiKit::UiScreenResultUnlock::BuilderNextUnlockPrice;
    sequencer->GetState(UiKit::FlowKit::State::ResultWin)->Settings = result;
    // Each showing starts from the stars gathered so far.
    sequencer->GetState(UiKit::FlowKit::State::ResultWin)->OnEnterEvent.Add(this, [result] {
        result->currentStarsCount = DataStateService::Instance()->Get<int>(UiKit::FlowKit::DataKey::Stars, 0);
    });
}

void KitFlowHost::ConfigureRoulette() {
    const auto roulette = Make<UiKit::RouletteSettings>();
    // Four coin segments, then four that the pool fills; what the pool cannot fill pays a few coins.
    for (const int weight : {30, 25, 20, 15, 10, 10, 10, 10}) roulette->rouletteRewardContainers.emplace_back(weight);
    roulette->rouletteUpdateInterval = TimeSpan::FromSeconds(43200);
    roulette->getRewardPoolListsSlot = [](int) { return std::vector<std::string>{"accessories", "treasures"}; };
    const Ref<Sprite> coin = coinIcon;
    roulette->getRewardForSlot = [coin](int segment) {
        return UiKit::Reward::CreateCurrencyReward(segment < 4 ? 50 + 20 * segment : 30, coin);
    };
    roulette->getCurrency = &Coins;
    roulette->onRewardClaimed = &Grant;
    // A new wheel's first spin lands on its first item.
    roulette->isRewardOrderReserved = true;
    roulette->getRewardOrder = [](const std::vector<std::shared_ptr<UiKit::Reward>>& wheel) {
        for (std::size_t i = 0; i < wheel.size(); ++i) {
            if (wheel[i] && wheel[i]->Type == UiKit::RewardType::Content) return std::vector<int>{static_cast<int>(i)};
        }
        return std::vector<int>{};
    };
    sequencer->GetState(UiKit::FlowKit::State::Roulette)->Settings = roulette;
}

void KitFlowHost::ConfigurePowerMeter() {
    UiKit::SequencerState* state = sequencer->GetState(UiKit::FlowKit::State::PowerMeter);
    // The flow opens the flat meter; this switch opens the meter's room in its place, with ink or without.
    const std::string room = CustomPreferenceStore::GetString(PowerMeterRoomKey);
    const std::optional<UiKit::PowerMeterType> roomType = ParseEnum<UiKit::PowerMeterType>(room);
    if (!room.empty() && !roomType) Log::Warning("Flow: '{}' is no meter of the room; the flat meter shows", room);
    std::shared_ptr<UiKit::PowerMeterSettings> settings;
    if (roomType) {
        const auto inRoom = Make<UiKit::PowerMeter3DSettings>();
        inRoom->powerMeterType = *roomType;
        inRoom->powerMeterRoot = transform;
        settings = inRoom;
        state->TemplateAlias = UiKit::UiScreenType::PowerMeter3D;
        state->Settings = inRoom;
    } else {
        settings = std::dynamic_pointer_cast<UiKit::PowerMeterSettings>(state->Settings);
    }
    UiKit::PowerMeterSettings& meter = *settings;
    meter.currencyReward = UiKit::Reward::CreateCurrencyReward(50, coinIcon);
    meter.getRewardPoolListsSlot = [](int) { return std::vector<std::string>{"accessories", "treasures"}; };
    // An empty pool needs both.
    const Ref<Sprite> icon = coinIcon;
    meter.getRewardForSlot = [icon](int slot) {
        return UiKit::Reward::CreateCurrencyReward(slot == 1 ? 100 : 150, icon);
    };
    meter.onRewardGet = &Grant;
    meter.getMoney = &Coins;
}

}  // namespace Inkvale
