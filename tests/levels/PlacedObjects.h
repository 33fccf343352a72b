#pragma once

#include <stdexcept>

#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/data/LevelObjectData.h"
#include "levels/model/LevelObject.h"
#include "objects/physical/PhysicalLevelObject.h"

namespace Inkvale::PlacedObjects {

/// The objects of the loaded level.
inline const std::vector<Ref<LevelObject>>& All() {
    return LevelsManager::Instance()->GetLevel()->LevelObjects();
}

/// Those of that class, and of that template if one is named, in the order of their creation.
template <class T>
std::vector<Ref<T>> OfClass(std::string_view name = {}) {
    std::vector<Ref<T>> found;
    for (const Ref<LevelObject>& object : All()) {
        if (object.As<T>() && (name.empty() || object->Name() == name)) found.push_back(object.As<T>());
    }
    return found;
}

inline bool IsPlaced(const LevelObject* object) {
    return std::ranges::count(All(), object, &Ref<LevelObject>::Get) > 0;
}

/// The prop that the level's record places there, whether or not it has moved since.
inline Ref<PhysicalLevelObject> PropAt(Vector2 place) {
    for (const Ref<LevelObject>& object : All()) {
        const auto prop = object.As<PhysicalLevelObject>();
        if (prop && glm::distance(Vector2(prop->CurrentData()->position), place) < 0.01f) return prop;
    }
    throw std::logic_error("no prop is placed there");
}

}  // namespace Inkvale::PlacedObjects
