/*
 * Provides the class-wide StorageUtility, whose constructor creates its storage and initializes it
 * before a Load, Save or Remove can reach it.
 */
#include "foundation/preferences/StorageUtility.h"

#include "engine/base/ClassWide.h"
#include "foundation/preferences/AndroidPreferenceStoreStorage.h"

namespace Inkvale {

StorageUtility* StorageUtility::Instance() {
    return &ClassWide<StorageUtility>();
}

StorageUtility::StorageUtility() : concreteStorage(std::make_unique<AndroidPreferenceStoreStorage>()) {
    concreteStorage->Initialize();
}

}  // namespace Inkvale
