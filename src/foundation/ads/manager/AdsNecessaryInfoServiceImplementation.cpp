/*
 * Answers questions about the player from the privacy and statistics managers, which it looks up
 * on demand. A manager that is not there yet is looked for again on the next call. Once found it
 * is kept, and the subscription to its notices is made in the same step, so later calls do not
 * repeat it.
 */
#include "foundation/ads/manager/AdsNecessaryInfoServiceImplementation.h"

#include "foundation/contracts/IPrivacyManager.h"
#include "foundation/contracts/IStatisticsManager.h"
#include "foundation/data/PrivacyNotices.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/services/Services.h"

namespace Inkvale {

bool AdsNecessaryInfoServiceImplementation::IsPersonalDataDeleted() {
    if (!privacyManager) {
        privacyManager = Services::PrivacyManager();
        if (privacyManager) {
            EventDispatcher::Subscribe<PrivacyPersonalDataDeletingDetected>(
                this, [this] { OnPersonalDataDeletingDetect.Raise(); });
        }
    }
    // False also while there is no privacy manager.
    return privacyManager && privacyManager->WasPersonalDataDeleted();
}

int AdsNecessaryInfoServiceImplementation::CurrentPlayerLevel() {
    if (!statisticsManager) {
        statisticsManager = Services::StatisticsManager();
        if (statisticsManager) {
            // The handler calls this method again, which then skips the subscription because
            // statisticsManager is already set.
            statisticsManager->OnCurrentLevelChanged.Add(this,
                                                         [this] { OnPlayerLevelUpdate.Raise(CurrentPlayerLevel()); });
        }
    }
    return statisticsManager ? statisticsManager->CurrentLevelNumber() : -1;
}

}  // namespace Inkvale
