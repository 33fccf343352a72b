#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "presentation/screens/IUiBehaviour.h"

namespace Inkvale {

class ResultScreen;
class SceneObject;

/// A look of the result screen. Its objects are active and its buttons bound only from `Enable` to `Disable`.
class ResultBehaviour : public Object, public IUiBehaviour {
public:
    void Enable() override;
    void Disable() override;
    void InitializeButtons() final {}
    void Deinitialize() override { DeinitializeButtons(); }

protected:
    ResultBehaviour(ResultScreen* resultScreen, std::vector<Ref<SceneObject>> objects);

    Ref<ResultScreen> resultScreen;

private:
    std::vector<Ref<SceneObject>> objects;
};

}  // namespace Inkvale
