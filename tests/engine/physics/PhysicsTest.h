/*
 * Shared ground for the 2D physics tests: matchers for positions, a probe that records contacts,
 * and a fixture that builds boxes, crates and arrows. Contacts travel from the engine's callbacks
 * through a probe's Note into one list that the fixture owns together with its probes, and
 * TakeHeard empties that list into a string. A probe must be attached through Listen, which hands
 * it the list, before its first contact arrives.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/IContactListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Inkvale {

// Only x and y are compared, since Vector2(arg) drops a z. A Vector3 such as a transform's
// position can therefore be matched too.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("which is ({}, {})", arg.x, arg.y);
    return glm::distance(Vector2(arg), expected) <= tolerance;
}

inline auto IsAt(float x, float y, float tolerance = 0.01f) {
    return IsNear(Vector2(x, y), tolerance);
}

/// Writes its contacts into a list as "own+other" and "own-other".
class ContactProbe final : public Component, public IContactListener {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        Note('+', other);
        // Runs after the note is written, so a test can change the world from inside a contact and
        // still find the entry in its place.
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { Note('-', other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        // Stored before the shared enter path runs, so that onEnter can already read it. Trigger
        // and solid contacts both end up as '+'.
        lastCollision = collision;
        OnTriggerEnter2D(*collision.collider);
    }
    void OnCollisionExit2D(const Collision2D& collision) override { Note('-', *collision.collider); }

    // Note dereferences this without a check; Listen sets it.
    std::shared_ptr<std::vector<std::string>> heard;
    std::function<void(Collider2D&)> onEnter;
    Collision2D lastCollision;

private:
    void Note(char sign, const Collider2D& other) { heard->push_back(Name() + sign + other.Name()); }
};

/// Builds small worlds of boxes on the game's own physics settings.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float Block = 12.8f;

    static Ref<BoxCollider2D> Box(std::string name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
        const Ref<BoxCollider2D> box = SceneObject::Create(std::move(name), parent)->AddComponent<BoxCollider2D>();
        // Placed after it has its parent, so the position is set on an object that already hangs
        // in its final place.
        box->transform->SetPosition(position);
        box->SetSize(size);
        return box;
    }

    /// Its top is at y = 0.
    static Ref<BoxCollider2D> Floor() { return Box("floor", {0, -5}, {400, 10}); }

    static Ref<Rigidbody2D> Crate(Vector2 position, Vector2 size = Vector2(Block)) {
        const Ref<Rigidbody2D> body = Box("crate", position, size)->sceneObject->AddComponent<Rigidbody2D>();
        // The mass is 10 whatever the size, which keeps the sums in the tests simple: an impulse
        // of 60 gives a speed of 6.
        body->SetMass(10);
        return body;
    }

    /// A weightless trigger.
    static Ref<Rigidbody2D> Arrow(Vector2 position, Vector2 velocity) {
        const Ref<Rigidbody2D> body = Crate(position, Vector2(1));
        body->sceneObject->name = "arrow";
        body->sceneObject->SetLayer(Layer::Named("Projectile"));
        body->GetComponent<Collider2D>()->SetTrigger(true);
        body->SetGravityScale(0);
        body->SetVelocity(velocity);
        return body;
    }

    ContactProbe& Listen(Component* component) {
        ContactProbe& probe = *component->sceneObject->AddComponent<ContactProbe>();
        probe.heard = heard;
        return probe;
    }

    /// What the probes heard since the last call, joined by spaces.
    std::string TakeHeard() {
        std::string text;
        // Swaps the contents and not the vector itself, so the probes go on writing to the same
        // list. A crate that landed and left again reads "crate+floor crate-floor".
        for (const std::string& entry : std::exchange(*heard, {})) text += (text.empty() ? "" : " ") + entry;
        return text;
    }

private:
    // One list for all probes keeps their entries in the order they happened. Shared ownership
    // lets a probe still write to it after the fixture's own pointer is gone.
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
};

}  // namespace Inkvale
