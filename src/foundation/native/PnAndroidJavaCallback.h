#pragma once

#include "engine/base/Callback.h"
#include "platform/bridge/NativeProxy.h"

namespace Inkvale {

/// A callback with the delay of its delivery.
class PnAndroidCallback {
public:
    using Function = Callback<const NativeArguments&>;

    /// With a negative time it is called at once, on the calling thread; otherwise on the main thread, after so many
    /// unscaled seconds.
    void Setup(Function callback, float seconds);
    const Function& ProxyCallback() const { return proxyCallback; }
    void DynamicInvoke(const NativeArguments& arguments) const;

private:
    Function proxyCallback;
    float time = 0;
};

/// Makes the objects through which the helper library calls back.
class PnAndroidJavaCallback {
public:
    static constexpr float AtOnce = -1;

    class AndroidJavaProxyCallback final : public NativeProxy {
    public:
        static constexpr std::string_view PENNON_INTERFACE_CALLBACK = "com.pennon.PnActivity.IPennonCallback";

        AndroidJavaProxyCallback(PnAndroidCallback::Function callback, float time);

        void OnCallback(const NativeArguments& arguments) const { proxyCallback.DynamicInvoke(arguments); }
        void Invoke(std::string_view method, const NativeArguments& arguments) override;

    private:
        PnAndroidCallback proxyCallback;
    };

    /// The parameters are any of `std::string`, `bool`, `int` and `std::vector<std::string>`:
    /// `ProxyCallback(Callback<int, std::string>(this, &Wrapper::OnAnswer))`.
    template <class... Args>
    static std::shared_ptr<NativeProxy> ProxyCallback(Callback<Args...> callback, float time = AtOnce) {
        if (!callback) return MakeProxy({}, time);
        const auto unpack = [callback](const NativeArguments& arguments) {
            if (arguments.size() != sizeof...(Args)) throw std::invalid_argument("Wrong number of native arguments");
            Call(callback, arguments, std::index_sequence_for<Args...>());
        };
        return MakeProxy(unpack, time);
    }

private:
    static std::shared_ptr<NativeProxy> MakeProxy(PnAndroidCallback::Function callback, float time);

    template <class... Args, std::size_t... Index>
    static void Call(const Callback<Args...>& callback, const NativeArguments& arguments,
                     std::index_sequence<Index...>) {
        callback(NativeCast<std::remove_cvref_t<Args>>(arguments[Index])...);
    }
};

}  // namespace Inkvale
