/*
 * Finds background pictures by the index stored in each row, not by the row's place in the list.
 * Both Find methods search the same rows and differ only in the sprite they read, so one row ties
 * a background to its menu picture.
 */
#include "levels/settings/CommonBackgroundsSettings.h"

#include "core/settings/FindRow.h"
#include "engine/render/Sprite.h"
#include "foundation/collections/ArrayExtension.h"

namespace Inkvale {

void CommonBackgroundsSettings::BackgroundData::Fields(FieldVisitor& visit) {
    visit("backgroundIndex", backgroundIndex);
    visit("sprite", sprite);
    visit("uiMainMenuProgressSprite", uiMainMenuProgressSprite);
}

void CommonBackgroundsSettings::Fields(FieldVisitor& visit) {
    visit("whiteSprite", whiteSprite);
    visit("backgroundsData", backgroundsData);
}

Sprite* CommonBackgroundsSettings::WhiteSprite() const {
    return whiteSprite.Get();
}

Sprite* CommonBackgroundsSettings::FindBackgroundSprite(int backgroundIndex) const {
    const BackgroundData* row = FindRow(backgroundsData, &BackgroundData::backgroundIndex, backgroundIndex);
    return row ? row->sprite.Get() : nullptr;
}

Sprite* CommonBackgroundsSettings::FindUiMainMenuProgressSprite(int backgroundIndex) const {
    const BackgroundData* row = FindRow(backgroundsData, &BackgroundData::backgroundIndex, backgroundIndex);
    return row ? row->uiMainMenuProgressSprite.Get() : nullptr;
}

// Collects the menu picture of each row except the given one, then draws from what is left. The
// comparison is by pointer, so a picture used in two rows is either left out twice or entered
// twice.
Sprite* CommonBackgroundsSettings::RandomUiMainMenuProgressSprites(const Sprite* exceptedSprite) const {
    std::vector<Sprite*> others;
    for (const BackgroundData& row : backgroundsData) {
        if (Sprite* picture = row.uiMainMenuProgressSprite.Get(); picture != exceptedSprite) others.push_back(picture);
    }
    return ArrayExtension::RandomObject(others);
}

std::vector<std::string> CommonBackgroundsSettings::BackgroundNames() const {
    std::vector<std::string> names;
    names.reserve(backgroundsData.size());
    // Names follow row order: rows with indices 4 and 7 give "4" and "7".
    for (const BackgroundData& row : backgroundsData) names.push_back(std::to_string(row.backgroundIndex));
    return names;
}

}  // namespace Inkvale
