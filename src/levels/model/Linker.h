#pragma once

#include <vector>

#include "engine/base/Ref.h"

namespace Inkvale {

class LevelObject;
struct LevelBodyData;

/// Hands each main object of a level the objects that it is linked to. It remembers the links by record, so that
/// objects rebuilt before a new stroke are linked again.
class Linker {
public:
    /// Positions in the body's list of records.
    struct Link {
        void Fields(FieldVisitor& visit);

        int mainObject = 0;
        std::vector<int> linkedObjects;
    };

    struct Data {
        void Fields(FieldVisitor& visit);

        std::vector<Link> links;
    };

    /// In the order of the link. A record without an object is left out. Once links are saved, this is
    /// `SetSavedLinks`.
    static void SetLinks(const std::vector<Ref<LevelObject>>& levelObjects, const LevelBodyData& data);
    /// In the order of `levelObjects`, where rebuilt objects come last. The two orders agree only because the bake
    /// wants linked objects to stand in the body as they are linked, which keeps a rope's load before its hook.
    static void SetSavedLinks(const std::vector<Ref<LevelObject>>& levelObjects);
    static void ClearSavedLinks();
};

}  // namespace Inkvale
