#pragma once

#include "engine/base/FieldReader.h"
#include "engine/skeleton/data/SkeletonClip.h"

namespace Inkvale {

class SkeletonData;

/// Builds a clip from its row of a rig file, once the rig's bones, slots and skins are read.
class ClipReader {
public:
    ClipReader(const SkeletonData& rig, FieldReader& reader) : rig(rig), reader(reader) {}

    SkeletonClip Read(std::string name, Json row, float defaultMixDuration) const;

private:
    void ReadTimelines(SkeletonClip& clip, std::string_view heading, const Json& keys) const;
    void CheckAttachments(const Timeline& timeline) const;

    const SkeletonData& rig;
    FieldReader& reader;
};

}  // namespace Inkvale
