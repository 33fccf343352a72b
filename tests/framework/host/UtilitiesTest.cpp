/*
 * Tests the smaller host helpers: version numbers, the configuration queue, the splash description
 * and the wrappers that hand C++ functions to native and Java callers. Expected errors are
 * compared by message as well as by type. The native wrapper tests follow a call from a
 * pointer-sized number, through a lookup, to the wrapped function, and check how long that number
 * stays valid. The Java wrappers are invoked by method name with a list of arguments instead.
 */
#include "foundation/FoundationTest.h"
#include "framework/host/interop/JavaCallbackWrapper.h"
#include "framework/host/interop/NativeCallbackWrapper.h"
#include "framework/host/utilities/ConfigurationQueue.h"
#include "framework/host/utilities/ExtendedVersion.h"
#include "framework/host/utilities/PlatformSplash.h"

namespace Inkvale::Framework {

namespace {

using testing::ElementsAre;

// Catches only `Error` and types derived from it; any other exception escapes and fails the test.
// The fallback text makes a missing exception show up in the comparison.
template <class Error>
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

TEST(ExtendedVersionTest, PartsCompareByNumberThenByTheirText) {
    const auto v = [](std::string_view text) { return ExtendedVersion(text); };
    // The second parts compare as numbers, 2 < 10, although "10" sorts before "2" as text.
    EXPECT_LT(v("1.2.3"), v("1.10"));
    // With equal leading parts the shorter version is the smaller, so a missing part is not the
    // same as 0.
    EXPECT_LT(v("1"), v("1.0"));
    EXPECT_NE(v("1"), v("1.0"));
    // Both second parts are the number 2, so the text decides, and "02" sorts before "2".
    EXPECT_LT(v("1.02"), v("1.2"));
    EXPECT_NE(v("1.02"), v("1.2"));
    EXPECT_EQ(v("1.02"), v("1.02"));
    EXPECT_EQ(v("1.02").GetHashCode(), v("1.02").GetHashCode());
    EXPECT_GT(v("2"), v("1.99.99"));
    EXPECT_EQ(ExtendedVersion(std::vector{1, 10, 3}).ToString(), "1.10.3");
    // Spaces around a number are accepted and kept in the text.
    EXPECT_EQ(v(" 1 .2").ToString(), " 1 .2");
    // The clone equals 1.2, which 1.02 itself does not: the leading zero is not carried over.
    EXPECT_EQ(v("1.02").Clone(), v("1.2"));
}

TEST(ExtendedVersionTest, UnreadableAndNegativePartsAreNamed) {
    // The braces matter: `ExtendedVersion(text);` as a statement would declare a variable named
    // `text` instead of parsing it. The captured view stays valid because it points to a string
    // literal.
    const auto parse = [](std::string_view text) { return [text] { ExtendedVersion{text}; }; };
    // The message quotes only the part at fault, which is empty here, hence the gap before the
    // exclamation mark.
    EXPECT_EQ(MessageOf<std::invalid_argument>(parse("1..2")), "Can't parse version !");
    EXPECT_EQ(MessageOf<std::invalid_argument>(parse(" \t")), "Empty version string is not allowed!");
    EXPECT_EQ(MessageOf<std::invalid_argument>(parse("1.2b")), "Can't parse version 2b!");
    // A negative part is a range error and not a parse error. The parameter named is `subversion`
    // for text and `versionNumbers` for a list.
    EXPECT_EQ(MessageOf<std::out_of_range>(parse("1.-1")),
              "Negative version numbers like -1 are not allowed! Parameter name: subversion");
    EXPECT_EQ(MessageOf<std::invalid_argument>([] { ExtendedVersion{std::vector<int>{}}; }),
              "At least one version number must be specified!");
    EXPECT_EQ(MessageOf<std::out_of_range>([] {
                  ExtendedVersion{std::vector{1, -2}};
              }),
              "Negative version numbers like -2 are not allowed! Parameter name: versionNumbers");
}

class ConfigurationQueueTest : public FoundationTest {};

TEST_F(ConfigurationQueueTest, StepsRunInTurnAndStepsAddedMeanwhileRunInTheSamePass) {
    ConfigurationQueue<std::vector<std::string>> queue;
    const auto trace = std::make_shared<std::vector<std::string>>();
    queue.Add([](auto& config) { config.push_back("action"); });
    // This overload returns a future, and the queue must await it before starting the next step.
    queue.Add([](auto& config) -> Future<> {
        co_await Delay(1);
        config.push_back("step");
    });
    queue.Add([&queue](auto& config) {
        config.push_back("adder");
        // The new step joins the end of the queue, so it runs after "queued" and not straight
        // after the step that added it.
        queue.Add([](auto& added) { added.push_back("added"); });
    });
    queue.Add([](auto& config) { config.push_back("queued"); });
    const Future<> process = queue.Process(trace);
    // `Process` runs up to the first real wait before it returns, so the plain action is already
    // done and the delayed step is not.
    EXPECT_THAT(*trace, ElementsAre("action"));
    RunFrames(5);
    // Rethrows any error from the steps, which would otherwise go unnoticed.
    process.Get();
    EXPECT_THAT(*trace, ElementsAre("action", "step", "adder", "queued", "added"));
}

TEST(PlatformSplashTest, TheTextHoldsOnlyThePartsThatAreSet) {
    using enum PlatformSplashOrientation;
    // The size appears only when both sides are set, so 0x1920 is left out. Universal is not
    // printed, and a blank name counts as none. "Phone " keeps its trailing space even when no
    // brackets follow.
    const std::vector<std::pair<PlatformSplash, std::string>> rows{
        {{"Phone", "", 1080, 1920, Portrait}, "Phone (1080x1920, Portrait)"},
        {{"Phone", "", 0, 0, Portrait}, "Phone (Portrait)"},
        {{"Phone", "", 0, 1920, Universal}, "Phone "},
        {{" ", "", 1080, 1920, Universal}, "(1080x1920)"},
        {{"", "", 0, 0, Landscape}, "(Landscape)"},
    };
    for (const auto& [splash, text] : rows) EXPECT_EQ(splash.ToString(), text);
    EXPECT_FALSE(rows[2].first.HasFixedSize());
    EXPECT_TRUE(rows[0].first.HasFixedSize());
}

TEST(CallbackWrapperTest, ATransientPointerServesOneCallAndALastingOneServesUntilDisposed) {
    // Declared before the wrappers, so it outlives the functions that refer to it.
    std::vector<std::string> heard;
    const auto transient = std::make_shared<PInvoke::BooleanCallbackWrapper>(
        [&](bool value) { heard.push_back(fmt::format("{}", value)); });
    const PInvoke::BooleanCallback once = PInvoke::BooleanCallbackWrapper::CallbackOf(transient.get());
    EXPECT_EQ(transient->ToIntPtr(), once.ptr);
    once.callback(once.ptr, true);
    // The first call used up the number, so this one finds no wrapper and is ignored without an
    // error. That is why `heard` has "true" but no "false".
    once.callback(once.ptr, false);
    EXPECT_FALSE(PInvoke::CallbackWrapper::FromIntPtr<PInvoke::BooleanCallbackWrapper>(once.ptr));

    // `None` turns off the default of serving a single call.
    const auto lasting = std::make_shared<PInvoke::VoidCallbackWrapper>([&] { heard.push_back("void"); },
                                                                        PInvoke::CallbackWrapperOptions::None);
    const PInvoke::VoidCallback call = lasting->GetCallback();
    for (int i = 0; i < 3; ++i) call.callback(call.ptr);
    lasting->Dispose();
    // The function pointer itself is still callable after disposal; only the lookup of the number
    // fails.
    call.callback(call.ptr);
    // Zero belongs to no wrapper, so this does nothing. It is also the number given to a callback
    // made from a static method.
    PInvoke::VoidCallbackWrapper::Invoke(0);
    EXPECT_EQ(PInvoke::VoidCallback::ForStaticMethod(&PInvoke::VoidCallbackWrapper::Invoke).ptr, 0);
    EXPECT_THAT(heard, ElementsAre("true", "void", "void", "void"));

    // A number is never handed out again, so a stale pointer cannot reach a new wrapper.
    const auto next = std::make_shared<PInvoke::VoidCallbackWrapper>([&] { heard.push_back("next"); });
    EXPECT_NE(next->ToIntPtr(), call.ptr);
    EXPECT_NE(next->ToIntPtr(), once.ptr);
    call.callback(call.ptr);
    EXPECT_EQ(heard.size(), 4u);

    EXPECT_EQ(MessageOf<std::invalid_argument>([] { PInvoke::Int32CallbackWrapper::CallbackOf(nullptr); }),
              "Value cannot be null. Parameter name: wrapper");
}

TEST(CallbackWrapperTest, APointerLookedUpAsTheWrongKindIsReleased) {
    int heard = 0;
    const auto wrapper = std::make_shared<PInvoke::Int32CallbackWrapper>([&](int value) { heard += value; },
                                                                         PInvoke::CallbackWrapperOptions::None);
    const std::intptr_t ptr = wrapper->ToIntPtr();
    // The lookup finds an Int32 wrapper where a Boolean one is expected and releases it, even
    // though `None` would otherwise keep it until disposed. The correct call that follows then
    // finds nothing, and `heard` stays 0 instead of becoming 5.
    PInvoke::BooleanCallbackWrapper::Invoke(ptr, true);
    PInvoke::Int32CallbackWrapper::Invoke(ptr, 5);
    EXPECT_EQ(heard, 0);
}

struct Pair {
    // Members are matched to JSON by these names, so the order of keys in the text does not
    // matter, as the native call with "b" first shows.
    void Fields(FieldVisitor& visit) {
        visit("a", a);
        visit("b", b);
    }

    int a = 0;
    std::string b;
};

TEST(CallbackWrapperTest, JsonWrappersReadTheRecordOrThrowWithoutCallingBack) {
    std::vector<std::string> heard;
    const auto hear = [&](Pair pair) { heard.push_back(fmt::format("{}{}", pair.a, pair.b)); };
    AndroidJni::JsonCallbackWrapper<Pair> java(hear);
    EXPECT_EQ(java.InterfaceName(), "org.corbel.foundation.callbacks.EngineJsonCallback");
    java.Invoke("onComplete", {std::string(R"({"a": 2, "b": "x"})")});
    EXPECT_THROW(java.Invoke("onComplete", {std::string("{")}), JsonError);
    // The method name is checked as well: even valid JSON is refused under a name the wrapper does
    // not handle.
    EXPECT_THROW(java.Invoke("onFailure", {std::string("{}")}), std::invalid_argument);

    // `None` is needed because the wrapper is called twice. After a single-use call the damaged
    // text would never reach the parser, and nothing would be thrown.
    const auto native =
        std::make_shared<PInvoke::JsonCallbackWrapper<Pair>>(hear, PInvoke::CallbackWrapperOptions::None);
    const PInvoke::StringCallback call = native->GetCallback();
    call.callback(call.ptr, R"({"b": "y", "a": 3})");
    EXPECT_THROW(call.callback(call.ptr, "[1"), JsonError);
    EXPECT_THAT(heard, ElementsAre("2x", "3y"));

    // The names are copied into strings because the wrappers are temporaries, gone before the loop
    // body runs. A name passed to the constructor replaces the default one.
    for (const auto& [wrapper, name] : std::vector<std::pair<std::string, std::string_view>>{
             {AndroidJni::BooleanCallbackWrapper([](bool) {}).InterfaceName(), "EngineBooleanCallback"},
             {AndroidJni::Int32CallbackWrapper([](int) {}).InterfaceName(), "EngineInt32Callback"},
             {AndroidJni::StringCallbackWrapper([](std::string) {}).InterfaceName(), "EngineStringCallback"},
             {AndroidJni::VoidCallbackWrapper([] {}).InterfaceName(), "EngineVoidCallback"},
             {AndroidJni::VoidCallbackWrapper("com.app.Done", [] {}).InterfaceName(), "com.app.Done"}}) {
        EXPECT_THAT(wrapper, testing::EndsWith(name));
    }
}

}  // namespace

}  // namespace Inkvale::Framework
