#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace Inkvale {

class FieldVisitor;
class Object;

/// Tells whether an object still exists. Slots are reused but never freed, so asking is always safe.
class Lifetime {
public:
    struct Slot {
        std::uint32_t generation = 0;
        std::atomic<std::uint32_t> holds = 0;
        Object* object = nullptr;
        bool isShared = false;
    };

    constexpr Lifetime() = default;

    bool IsAlive() const { return slot != nullptr && slot->generation == generation; }
    /// Whether it was ever bound to an object, alive or not.
    bool IsSet() const { return slot != nullptr; }
    Object* Get() const { return IsAlive() ? slot->object : nullptr; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Hold;
    friend class Object;

    Slot* slot = nullptr;
    std::uint32_t generation = 0;
};

/// The base of everything that a `Ref` can point to or that can own a handler. An object lives in the scene, as a
/// member or local of something else, or on its own; in the last case it is made by `Make`, never by `make_shared`.
class Object {
public:
    Object();
    /// A copy is another object: references to the source do not follow.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Lists the fields that are loaded, saved and cloned; see Fields.h. An override calls its base first.
    virtual void Fields(FieldVisitor& visit) {}

    const Lifetime& GetLifetime() const { return lifetime; }

    /// Takes over an object. It is freed at the end of the frame in which its last share and hold are gone.
    static std::shared_ptr<void> Adopt(std::unique_ptr<Object> object);
    /// Frees the shared objects that nothing holds any more. Only the frame loop calls this.
    static void FreeDropped();

protected:
    /// Makes every reference read as null, ahead of the destructor.
    void Expire();

private:
    Lifetime lifetime;
};

/// Keeps an object made by `Make` from being freed. On any other object it has no effect.
class Hold {
public:
    Hold() = default;
    explicit Hold(const Lifetime& target);
    Hold(const Hold& other) : Hold(other.target) {}
    Hold& operator=(const Hold& other);
    ~Hold();

private:
    Lifetime target;
};

/// The lifetime of an object, also when it is known only by one of its interfaces.
template <class T>
Lifetime LifetimeOf(const T* object) {
    if (object == nullptr) return {};
    if constexpr (std::is_base_of_v<Object, T>) {
        return object->GetLifetime();
    } else {
        return dynamic_cast<const Object&>(*object).GetLifetime();
    }
}

/// Makes a plain object. It may be dropped inside its own call, and a pending `Callback` keeps it alive.
template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>, "Make is for Objects; other types use std::make_shared");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* object = owned.get();
    return std::shared_ptr<T>(Object::Adopt(std::move(owned)), object);
}

/// Another share of an object made by `Make`, usually `this`.
template <class T>
std::shared_ptr<T> Share(T* object) {
    return object ? std::shared_ptr<T>(std::make_shared<Hold>(LifetimeOf(object)), object) : nullptr;
}

}  // namespace Inkvale
