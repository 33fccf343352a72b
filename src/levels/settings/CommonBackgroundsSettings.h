#pragma once

#include <vector>

#include "engine/assets/Link.h"

namespace Inkvale {

class Sprite;

/// The picture behind a level, and its small counterpart in the menu, by background index.
class CommonBackgroundsSettings final : public Asset {
public:
    struct BackgroundData {
        void Fields(FieldVisitor& visit);

        int backgroundIndex = 0;
        Link<Sprite> sprite;
        Link<Sprite> uiMainMenuProgressSprite;
    };

    void Fields(FieldVisitor& visit) override;

    Sprite* WhiteSprite() const;
    /// Each of these is null when there is none.
    Sprite* FindBackgroundSprite(int backgroundIndex) const;
    Sprite* FindUiMainMenuProgressSprite(int backgroundIndex) const;
    Sprite* RandomUiMainMenuProgressSprites(const Sprite* exceptedSprite) const;
    std::vector<std::string> BackgroundNames() const;

private:
    Link<Sprite> whiteSprite;
    std::vector<BackgroundData> backgroundsData;
};

}  // namespace Inkvale
