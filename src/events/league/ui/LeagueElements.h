#pragma once

#include "core/content/TemplateCopies.h"

namespace Inkvale {

class UiLeagueLeaderBoardElement;

/// The league's rows out of the catalogue's templates: the board's, from one pool, and the end screen's, made afresh.
class LeagueElements final {
public:
    explicit LeagueElements(ContentStorage* storage) : templates(storage) {}

    /// Under `parent` at its own scale, where its parent's layout puts it; it goes back through
    /// `DestroyUiLeagueLeaderBoardElement`.
    Ref<UiLeagueLeaderBoardElement> CreateUiLeagueLeaderBoardElement(Transform* parent);
    /// Into the pool that it came out of, while that pool lives.
    void DestroyUiLeagueLeaderBoardElement(UiLeagueLeaderBoardElement* row);
    /// It goes with its screen.
    Ref<UiLeagueLeaderBoardElement> CreateUiLeagueEndElement(Transform* parent) const;

private:
    TemplateCopies templates;
};

}  // namespace Inkvale
