#pragma once

namespace Inkvale {

class FieldVisitor;

/// What a level says of any boss.
struct BossSerializableData {
    void Fields(FieldVisitor& visit);

    int skinIndex = 0;
};

}  // namespace Inkvale
