#pragma once

#include <memory>
#include <string>

#include "levels/repository/IHeaderLoader.h"

namespace Inkvale {

/// The header that the mode's order has at the index.
class CommonHeaderLoader final : public IHeaderLoader {
    const LevelHeader* FindHeader(GameMode mode, int index, GameMode) const override;
};

/// The same, but a boss is replaced by its chapter's bonus level.
class AbTestHeaderLoader final : public IHeaderLoader {
    const LevelHeader* FindHeader(GameMode mode, int index, GameMode) const override;
};

/// The header of the special scene asked for, whatever the mode and index.
class SceneHeaderLoader final : public IHeaderLoader {
    const LevelHeader* FindHeader(GameMode, int, GameMode specialScene) const override;
};

/// Always the force meter's scene.
class ForcemeterHeaderLoader final : public IHeaderLoader {
    const LevelHeader* FindHeader(GameMode, int, GameMode) const override;
};

/// Takes the index as a position among the mode's titles.
class EditorHeaderLoader final : public IHeaderLoader {
    const LevelHeader* FindHeader(GameMode mode, int index, GameMode) const override;
};

/// The header of one title, whatever the index.
class TitleHeaderLoader final : public IHeaderLoader {
public:
    explicit TitleHeaderLoader(std::string title) : title(std::move(title)) {}

private:
    const LevelHeader* FindHeader(GameMode mode, int, GameMode) const override;

    std::string title;
};

/// The editor's loader, a special scene's, or for play the common one where bosses are on, else the one that
/// replaces them.
namespace LevelHeaderLoaderCreator {

std::shared_ptr<IHeaderLoader> CreateLoader(GameMode gameMode, GameMode specialScene, bool isEditor);

}  // namespace LevelHeaderLoaderCreator

}  // namespace Inkvale
