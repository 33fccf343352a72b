#pragma once

namespace Inkvale {

/// Something that a laser ray can destroy.
class ILaserDestroyable {
public:
    virtual ~ILaserDestroyable() = default;

    virtual void StartLaserDestroy() = 0;
};

}  // namespace Inkvale
