#pragma once

#include <memory>

namespace Inkvale {

class IAbTestService;
class IAdsHelperService;
class IAnalyticImplementationService;
class IAnalyticTracker;
class IApplicationVersion;
class IBackgroundService;
class ICommonStatisticsService;
class ILevelControllerService;
class ILevelEnvironment;
class ILevelGraphicService;
class ILevelOrderService;
class IMemoryWarning;
class IMusicService;
class INotificationService;
class IPetsService;
class IPlayerStatisticService;
class IProposalService;
class IRateUsService;
class IShopService;
class ITimeServices;
class ProposalsLoader;

/// The game's services, built once in a fixed order. That is also the order in which they hear of level states. No
/// service's constructor may ask for the registry, for `Content` or for a manager: none of them exists yet.
class GameServices final {
public:
    /// What fills a new registry with the services, in their order, and what then starts those that need the others.
    /// The layers above set it at start-up (`ServiceComposition::Install`), since only they know each service's class.
    struct Builder {
        void (*build)(GameServices& services) = nullptr;
        void (*start)(GameServices& services) = nullptr;
    };
    static void SetBuilder(Builder builder);

    /// Builds the registry on the first request; null while it is being built. Raises when no builder is set.
    static GameServices* Instance();
    static bool IsInstanceExist();

    GameServices();
    ~GameServices();

    ITimeServices* Time() const { return time.get(); }
    ILevelEnvironment* LevelEnvironment() const { return levelEnvironment.get(); }
    IMusicService* MusicService() const { return musicService.get(); }
    ILevelControllerService* LevelControllerService() const { return levelControllerService.get(); }
    IBackgroundService* BackgroundService() const { return backgroundService.get(); }
    IAnalyticImplementationService* AnalyticImplementationService() const {
        return analyticImplementationService.get();
    }
    ICommonStatisticsService* CommonStatisticService() const { return commonStatisticService.get(); }
    IRateUsService* RateUsService() const { return rateUsService.get(); }
    IAbTestService* AbTestService() const { return abTestService.get(); }
    ILevelOrderService* LevelOrderService() const { return levelOrderService.get(); }
    IPlayerStatisticService* PlayerStatisticService() const { return playerStatisticService.get(); }
    IAdsHelperService* AdsHelperService() const { return adsHelperService.get(); }
    IProposalService* ProposalService() const { return proposalService.get(); }
    IShopService* ShopService() const { return shopService.get(); }
    ILevelGraphicService* LevelGraphicService() const { return levelGraphicService.get(); }
    INotificationService* NotificationService() const { return notificationService.get(); }
    Inkvale::ProposalsLoader* ProposalsLoader() const { return proposalsLoader.get(); }
    IAnalyticTracker* AnalyticTracker() const { return analyticTracker.get(); }
    IMemoryWarning* MemoryWarning() const { return memoryWarning.get(); }
    IApplicationVersion* ApplicationVersion() const { return applicationVersion.get(); }
    IPetsService* PetsService() const { return petsService.get(); }

private:
    friend class ServiceComposition;

    std::shared_ptr<IApplicationVersion> applicationVersion;
    std::shared_ptr<IMemoryWarning> memoryWarning;
    std::shared_ptr<ILevelEnvironment> levelEnvironment;
    std::shared_ptr<IAbTestService> abTestService;
    std::shared_ptr<IRateUsService> rateUsService;
    std::shared_ptr<IBackgroundService> backgroundService;
    std::shared_ptr<ILevelGraphicService> levelGraphicService;
    std::shared_ptr<IAnalyticImplementationService> analyticImplementationService;
    std::shared_ptr<IMusicService> musicService;
    std::shared_ptr<ITimeServices> time;
    std::shared_ptr<ICommonStatisticsService> commonStatisticService;
    std::shared_ptr<IPlayerStatisticService> playerStatisticService;
    std::shared_ptr<ILevelControllerService> levelControllerService;
    std::shared_ptr<IShopService> shopService;
    std::shared_ptr<IPetsService> petsService;
    std::shared_ptr<ILevelOrderService> levelOrderService;
    std::shared_ptr<IAdsHelperService> adsHelperService;
    std::shared_ptr<IProposalService> proposalService;
    std::shared_ptr<Inkvale::ProposalsLoader> proposalsLoader;
    std::shared_ptr<INotificationService> notificationService;
    std::shared_ptr<IAnalyticTracker> analyticTracker;
};

}  // namespace Inkvale
