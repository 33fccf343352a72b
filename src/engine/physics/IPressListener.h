#pragma once

namespace Inkvale {

/// An enabled component with this interface hears the finger on the colliders of its own object. Of several under the
/// finger, the one nearest to the topmost camera gets the press. UI in front of it does not block it.
class IPressListener {
public:
    virtual void OnPress() {}
    /// Comes to whoever got the press, wherever the finger is by then.
    virtual void OnRelease() {}

protected:
    ~IPressListener() = default;
};

}  // namespace Inkvale
