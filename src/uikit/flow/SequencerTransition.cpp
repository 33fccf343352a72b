/*
 * Chainable setters fill in one transition, and CheckPredicates decides whether it may be taken at
 * this moment. Each setter returns the same object, so a whole transition can be set up in one
 * expression. Exit type and suspension are coupled, so of two conflicting calls the later one
 * wins.
 */
#include "uikit/flow/SequencerTransition.h"

#include "foundation/contracts/IAdvertisingManager.h"
#include "foundation/services/Services.h"
#include "uikit/flow/SequencerState.h"
#include "uikit/items/IAdvertisedScreenSettings.h"

namespace Inkvale::UiKit {

SequencerTransition& SequencerTransition::SetPriority(int priority) {
    Priority = priority;
    return *this;
}

SequencerTransition& SequencerTransition::SetTargetState(SequencerState* state) {
    To = state;
    return *this;
}

SequencerTransition& SequencerTransition::SetAlias(std::string alias) {
    Alias = std::move(alias);
    return *this;
}

SequencerTransition& SequencerTransition::SetExitType(StateExitType exitType) {
    ExitType = exitType;
    // After SetShouldSuspendState(true), a call with Exit leaves ExitType at Exit and the flag
    // false. A call with Rollback leaves the flag as it was.
    if (exitType != StateExitType::Rollback) ShouldSuspendState = false;
    return *this;
}

SequencerTransition& SequencerTransition::SetPredicates(std::vector<StatePredicate> predicates) {
    // Replaces the whole list, including predicates added one by one before.
    Predicates = std::move(predicates);
    return *this;
}

SequencerTransition& SequencerTransition::AddPredicates(StatePredicate predicate) {
    if (!Predicates) Predicates.emplace();
    Predicates->push_back(std::move(predicate));
    return *this;
}

SequencerTransition& SequencerTransition::SetIsDefault(bool isDefault) {
    IsDefault = isDefault;
    return *this;
}

SequencerTransition& SequencerTransition::SetShouldSuspendState(bool shouldSuspendState) {
    ShouldSuspendState = shouldSuspendState;
    // Passing false clears only the flag; ExitType stays as it was, even at Rollback.
    if (shouldSuspendState) ExitType = StateExitType::Rollback;
    return *this;
}

SequencerTransition& SequencerTransition::SetTransitionViewIndex(int index) {
    TransitionViewIndex = index;
    return *this;
}

bool SequencerTransition::CheckPredicates() const {
    SequencerState* target = To;
    if (target != nullptr && target->StateSkip == StateSkipType::Skip) return false;
    if (target != nullptr) {
        // A target without settings gives a null cast and skips the placement test, and so does a
        // missing advertising manager.
        if (const auto* advertised = dynamic_cast<const IAdvertisedScreenSettings*>(target->Settings.get())) {
            const Ref<IAdvertisingManager> ads = Services::AdvertisingManager();
            if (ads &&
                ads->GetPlacementSettings(advertised->Placement()).showAdsState == RewardedVideoShowingAdsState::None)
                return false;
        }
    }
    if (!Predicates) return true;
    return std::ranges::all_of(*Predicates, [](const StatePredicate& predicate) { return predicate(); });
}

}  // namespace Inkvale::UiKit
