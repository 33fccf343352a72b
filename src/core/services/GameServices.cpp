#include "core/services/GameServices.h"

#include <stdexcept>

#include "engine/base/ClassWide.h"

namespace Inkvale {

namespace {

struct State {
    bool isInitialized = false;
    std::unique_ptr<GameServices> instance;
};

/// Set once by the program, and kept for the whole process: every test's registry is built the same way.
constinit GameServices::Builder builder;

}  // namespace

void GameServices::SetBuilder(Builder next) {
    builder = next;
}

GameServices* GameServices::Instance() {
    State& state = ClassWide<State>();
    if (!std::exchange(state.isInitialized, true)) {
        if (builder.build == nullptr || builder.start == nullptr) {
            state.isInitialized = false;
            throw std::logic_error("The game's services were asked for before the program set their builder");
        }
        // Null while it is being built, as no service's constructor may ask for the registry.
        auto services = std::make_unique<GameServices>();
        builder.build(*services);
        state.instance = std::move(services);
        // What needs other services at its start, right after the registry is stored.
        builder.start(*state.instance);
    }
    return state.instance.get();
}

bool GameServices::IsInstanceExist() {
    return ClassWide<State>().instance != nullptr;
}

GameServices::GameServices() = default;

GameServices::~GameServices() = default;

}  // namespace Inkvale
