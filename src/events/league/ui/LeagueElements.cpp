/*
 * Board rows leave and re-enter the pool under one template type, which must match on both sides,
 * while end rows are copied straight under their parent.
 */
#include "events/league/ui/LeagueElements.h"

#include "engine/scene/Transform.h"
#include "events/league/ui/UiLeagueLeaderBoardElement.h"

namespace Inkvale {

Ref<UiLeagueLeaderBoardElement> LeagueElements::CreateUiLeagueLeaderBoardElement(Transform* parent) {
    const auto row = templates.Pop<UiLeagueLeaderBoardElement>(CustomTemplateType::UiLeagueLeaderBoardElement);
    if (!row) return nullptr;
    row->transform->SetParent(parent, Keep::LocalPose);
    // A pooled row may still carry the scale of its last use, which keeping the local pose would
    // preserve.
    row->transform->SetLocalScale(1.0f);
    return row;
}

void LeagueElements::DestroyUiLeagueLeaderBoardElement(UiLeagueLeaderBoardElement* row) {
    templates.Push(CustomTemplateType::UiLeagueLeaderBoardElement, row);
}

Ref<UiLeagueLeaderBoardElement> LeagueElements::CreateUiLeagueEndElement(Transform* parent) const {
    return templates.Copy<UiLeagueLeaderBoardElement>(CustomTemplateType::UiLeagueEndBoardElement, parent);
}

}  // namespace Inkvale
