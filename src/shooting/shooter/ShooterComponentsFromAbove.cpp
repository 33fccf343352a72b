/*
 * Keeps a single shared list of makers. `MakeAll` calls them without using them up, so it can run
 * again for the next shooter, and gives an empty vector when nothing is registered.
 */
#include "shooting/shooter/ShooterComponentsFromAbove.h"

#include "engine/base/ClassWide.h"
#include "shooting/shooter/ShooterComponent.h"

namespace Inkvale::ShooterComponentsFromAbove {
namespace {

std::vector<Maker>& Makers() {
    return ClassWide<std::vector<Maker>>();
}

}  // namespace

void Add(Maker maker) {
    Makers().push_back(std::move(maker));
}

void Clear() {
    Makers().clear();
}

std::vector<std::shared_ptr<ShooterComponent>> MakeAll() {
    std::vector<std::shared_ptr<ShooterComponent>> made;
    for (const Maker& maker : Makers()) made.push_back(maker());
    return made;
}

}  // namespace Inkvale::ShooterComponentsFromAbove
