#pragma once

#include <string>
#include <string_view>

namespace Inkvale {

/// One clip event on its way to a component, which offers it each of the methods that clips may name.
class ClipCall {
public:
    /// With no argument pointer it calls nothing and only finds out whether the method exists.
    ClipCall(std::string_view method, const std::string* argument) : method(method), argument(argument) {}

    template <class Owner, class Base>
    void Offer(std::string_view name, Owner* owner, void (Base::*handler)()) {
        if (Accept(name)) (owner->*handler)();
    }
    template <class Owner, class Base>
    void Offer(std::string_view name, Owner* owner, void (Base::*handler)(const std::string&)) {
        if (Accept(name)) (owner->*handler)(*argument);
    }

    bool IsAnswered() const { return isAnswered; }

private:
    bool Accept(std::string_view name) {
        if (name != method) return false;
        isAnswered = true;
        return argument != nullptr;
    }

    std::string_view method;
    const std::string* argument;
    bool isAnswered = false;
};

/// A component whose methods the clips of an animator on the same object call by name.
class IClipEventReceiver {
public:
    /// Only lists them: `call.Offer("Landed", this, &Chest::Landed);`. The bake asks templates too.
    virtual void ClipMethods(ClipCall& call) = 0;

protected:
    ~IClipEventReceiver() = default;
};

}  // namespace Inkvale
