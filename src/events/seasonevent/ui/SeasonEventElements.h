#pragma once

#include "core/content/TemplateCopies.h"
#include "core/rewards/SeasonEventRewardType.h"

namespace Inkvale {

class UiSeasonEventLevelElement;
class UiSeasonEventRewardElement;

/// The season track's cells, one pool for each row, and its level numbers, out of the catalogue's templates. A copy
/// comes out as the first child of its parent at its own scale, since the track lays them out in that order, and goes
/// back into the pool that it came from.
class SeasonEventElements final {
public:
    explicit SeasonEventElements(ContentStorage* storage) : templates(storage) {}

    /// Null for a row without a template; a value that names no row is logged.
    Ref<UiSeasonEventRewardElement> CreateUiSeasonEventRewardElement(SeasonEventRewardType row, Transform* parent);
    /// Into the pool of the cell's own row.
    void DestroyUiSeasonEventRewardElement(UiSeasonEventRewardElement* element);
    Ref<UiSeasonEventLevelElement> CreateUiSeasonEventLevelElement(Transform* parent);
    void DestroyUiSeasonEventLevelElement(UiSeasonEventLevelElement* element);

private:
    TemplateCopies templates;
};

}  // namespace Inkvale
