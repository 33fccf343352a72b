/*
 * Looks up tutorial data in three tables of one settings asset: the game tutorials, the finger
 * animators and the template animators. The Fields methods name the members for a visitor, and the
 * lookups by type share one helper that logs a missing row.
 */
#include "core/tutorial/TutorialSettings.h"

#include "core/settings/FindRow.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

namespace {

// Gives null when no row has the type, so callers must check. The log names the asset, which shows
// where the row is missing. A row found is not copied and belongs to the settings.
template <class Row>
const Row* FindOrLog(const std::vector<Row>& rows, TutorialType type, const Asset& settings) {
    const Row* row = FindRow(rows, &Row::type, type);
    if (row == nullptr) CustomDebug::LogFormat("No data for type {0} found in {1}", type, settings.Name());
    return row;
}

}  // namespace

void TutorialSettings::GameTutorialData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("mode", mode);
    visit("animationDataAsset", animationDataAsset);
    visit("startAnimation", startAnimation);
    visit("buttonEnableDelay", buttonEnableDelay);
}

void TutorialSettings::FingersTutorialData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("fingerAnimator", fingerAnimator);
}

void TutorialSettings::TutorialTemplatesData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("animator", animator);
}

void TutorialSettings::Fields(FieldVisitor& visit) {
    visit("data", data);
    visit("fingerData", fingerData);
    visit("templatesData", templatesData);
}

TutorialType TutorialSettings::FindModeTutorialType(GameMode mode) const {
    // Searches by mode, and without the helper, so a mode that has no tutorial row is not logged.
    return ValueOf(FindRow(data, &GameTutorialData::mode, mode), &GameTutorialData::type);
}

const TutorialSettings::GameTutorialData* TutorialSettings::FindGameData(TutorialType type) const {
    return FindOrLog(data, type, *this);
}

const TutorialSettings::FingersTutorialData* TutorialSettings::FindFingerTutorialData(TutorialType type) const {
    return FindOrLog(fingerData, type, *this);
}

Ref<Animator> TutorialSettings::FindTutorialTemplatesAnimator(TutorialType type) const {
    // A missing row is logged first, and its null is then passed on to ValueOf.
    return ValueOf(FindOrLog(templatesData, type, *this), &TutorialTemplatesData::animator);
}

}  // namespace Inkvale
