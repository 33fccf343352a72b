#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "foundation/contracts/ISoundManager.h"
#include "uikit/builder/data/BuilderData.h"

namespace Inkvale::UiKit {

/// A sound service that only notes the keys it is asked to play.
class RecordingSounds final : public Object, public ISoundManager {
public:
    Guid Play(std::string_view key, Callback<>) override {
        played.emplace_back(key);
        return {};
    }
    bool Stop(Guid) override { return false; }
    bool ContainsSound(std::string_view) const override { return true; }
    void AddSound(std::string_view, AudioClip*, bool, float) override {}
    void SetIsMusicEnabled(bool) override {}
    void SetIsSoundEnabled(bool) override {}
    void SetBlocked(bool, std::string_view) override {}

    std::vector<std::string> played;
};

/// An item of that price whose variants ending in "_ads" are taken after a video and the others with hammers.
inline ItemData Item(std::string id, int price, std::vector<std::string> variants) {
    ItemData item;
    item.id = std::move(id);
    item.price = price;
    for (std::string& variant : variants) {
        ItemVariant entry;
        entry.unlockType = variant.ends_with("_ads") ? ItemUnlockType::RewardedVideo : ItemUnlockType::Hammers;
        entry.variantId = std::move(variant);
        item.variants.push_back(std::move(entry));
    }
    return item;
}

}  // namespace Inkvale::UiKit
