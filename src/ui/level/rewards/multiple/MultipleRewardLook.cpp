#include "ui/level/rewards/multiple/MultipleRewardLook.h"

namespace Inkvale::MultipleRewardLook {
namespace {

// Not class-wide, since tests that boot the game again keep the types that they registered.
std::shared_ptr<IMultipleRewardLook>& Look() {
    static std::shared_ptr<IMultipleRewardLook> look;
    return look;
}

}  // namespace

void Lend(std::shared_ptr<IMultipleRewardLook> look) {
    Look() = std::move(look);
}

const IMultipleRewardLook* Current() {
    return Look().get();
}

}  // namespace Inkvale::MultipleRewardLook
