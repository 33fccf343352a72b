#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale::Obsolete {

/// Makes and drops objects through their ObjectPool where they have one, and plainly where they have not.
class ObjectPoolHelper {
public:
    static Ref<SceneObject> Clone(SceneObject* original, bool autocreatepool = false,
                                  const Callback<SceneObject*>& preAction = nullptr);
    static void ReturnToPool(SceneObject* object);
};

}  // namespace Inkvale::Obsolete
