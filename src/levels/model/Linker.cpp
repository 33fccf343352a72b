/*
 * Resolves the links of a level body, stored as positions in its record list, into live objects
 * and hands them to each main object. The first pass also keeps the links as record pointers in
 * class-wide storage, and later passes match objects against those pointers. While anything is
 * saved, SetLinks ignores the body it is given, so ClearSavedLinks has to run before the links of
 * another body can take effect.
 */
#include "levels/model/Linker.h"

#include "engine/base/ClassWide.h"
#include "levels/data/LevelBodyData.h"
#include "levels/model/LevelObject.h"

namespace Inkvale {
namespace {

using Objects = std::vector<Ref<LevelObject>>;
using Records = std::vector<const LevelObjectData*>;

// A type of its own, because ClassWide picks the storage by type. The record pointers serve as
// identities here and are only compared.
struct SavedLinks : OrderedMap<const LevelObjectData*, Records> {};

LevelObject* FindObject(const Objects& objects, const LevelObjectData* record) {
    const auto found =
        std::ranges::find(objects, record, [](const LevelObject* object) { return object->CurrentData(); });
    return found != objects.end() ? found->Get() : nullptr;
}

}  // namespace

void Linker::Link::Fields(FieldVisitor& visit) {
    visit("mainObject", mainObject);
    visit("linkedObjects", linkedObjects);
}

void Linker::Data::Fields(FieldVisitor& visit) {
    visit("links", links);
}

void Linker::SetLinks(const Objects& levelObjects, const LevelBodyData& data) {
    SavedLinks& savedLinks = ClassWide<SavedLinks>();
    if (!savedLinks.empty()) return SetSavedLinks(levelObjects);

    const auto objectAt = [&](int position) -> LevelObject* {
        // A position outside the record list yields no object, and the link or the entry that
        // names it is skipped.
        if (position < 0 || position >= std::ssize(data.levelObjectsData)) return nullptr;
        return FindObject(levelObjects, &data.levelObjectsData[position]);
    };
    for (const Link& link : data.linkerData.links) {
        LevelObject* main = objectAt(link.mainObject);
        if (main == nullptr) continue;
        Objects linked;
        Records records;
        for (const int position : link.linkedObjects) {
            LevelObject* object = objectAt(position);
            if (object == nullptr) continue;
            linked.push_back(object);
            records.push_back(object->CurrentData());
        }
        // The list may be empty, and it is still handed over and saved.
        main->SetLinks(linked);
        savedLinks[main->CurrentData()] = std::move(records);
    }
}

void Linker::SetSavedLinks(const Objects& levelObjects) {
    // The outer loop walks a copy, so it stays valid even if a SetLinks call changes the caller's
    // list.
    for (const Ref<LevelObject>& main : Objects(levelObjects)) {
        const Records* records = ClassWide<SavedLinks>().Find(main->CurrentData());
        if (records == nullptr) continue;
        Objects linked;
        for (const Ref<LevelObject>& object : levelObjects) {
            if (std::ranges::find(*records, object->CurrentData()) != records->end()) linked.push_back(object);
        }
        main->SetLinks(linked);
    }
}

void Linker::ClearSavedLinks() {
    ClassWide<SavedLinks>().clear();
}

}  // namespace Inkvale
