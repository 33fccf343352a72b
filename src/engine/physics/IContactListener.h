#pragma once

namespace Inkvale {

class Collider2D;
struct Collision2D;

/// A component with this interface hears the contacts of the colliders on its own object, enabled or not.
///
/// Contacts come after the world step, so a handler may do anything. Triggers come first, in the order met, then
/// collisions. Both sides hear each contact, the one on the earlier layer first. A contact is dropped when an earlier
/// one took either collider out of the simulation. A collider that leaves the simulation gets its exits a little later:
/// in the same frame, never inside the call that removed it.
class IContactListener {
public:
    /// At least one of the two colliders is a trigger.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}

protected:
    ~IContactListener() = default;
};

}  // namespace Inkvale
