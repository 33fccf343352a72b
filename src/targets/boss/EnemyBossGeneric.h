/*
 * Reads a boss's own data, of type `T`, from the level data and puts on the skin it names.
 */
#pragma once

#include "foundation/diagnostics/CustomDebug.h"
#include "levels/data/LevelObjectData.h"
#include "targets/boss/EnemyBossBase.h"

namespace Inkvale {

/// A boss whose level data is a `T`.
template <class T>
class EnemyBossGeneric : public EnemyBossBase {
public:
    void CheckData(const LevelObjectData& data) const override { CheckSkinIndex(data.CheckInfo<T>().skinIndex); }

    void SetData(const LevelObjectData& data) override {
        EnemyBossBase::SetData(data);
        // Cleared first, so a failed read leaves a default `T`, not the previous level's data; the
        // skin stays unchanged.
        loadedData = {};
        try {
            loadedData = data.ReadInfo<T>();
        } catch (const std::exception&) {
            CustomDebug::Log("Cannot parse data for boss. Raw string : " + data.additionalInfo);
            return;
        }
        ApplySkin(loadedData.skinIndex);
    }

protected:
    T loadedData;
};

}  // namespace Inkvale
