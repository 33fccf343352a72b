#pragma once

#include <functional>

#include "engine/animation/Packed.h"
#include "engine/animation/tween/TweenList.h"

namespace Inkvale {

/// A tween of up to four numbers from the value read at its start to an end value.
class ValueState final : public TweenState {
public:
    enum class Mode {
        Straight,
        /// The numbers are degrees, and each takes the shorter way round.
        ShortestTurn,
        /// The end value is an offset, added bit by bit to whatever the value is by then.
        Additive,
    };
    using Reader = std::function<Vector4()>;
    using Writer = std::function<void(const Vector4&)>;

    /// Makes the tween and lets it run. `get` and `set` are not called once the subject is gone.
    template <class T, class Get, class Set>
    static Tween Start(TweenKey subject, Get get, Set set, T end, float seconds, Mode mode = Mode::Straight) {
        Reader read = [get = std::move(get)] { return Packed::From(get()); };
        Writer write = [set = std::move(set)](const Vector4& value) { set(Packed::To<T>(value)); };
        auto state = std::make_shared<ValueState>(std::move(read), std::move(write), Packed::From(end), seconds, mode);
        return Tween(TweenList::Get().Add(std::move(state), subject));
    }

    ValueState(Reader read, Writer write, Vector4 end, float seconds, Mode mode)
        : TweenState(seconds), read(std::move(read)), write(std::move(write)), end(end), mode(mode) {}

private:
    void Begin() override;
    void Apply(double time, bool withCallbacks) override;

    Reader read;
    Writer write;
    Vector4 start;
    Vector4 end;
    Vector4 added;
    Mode mode;
};

}  // namespace Inkvale
