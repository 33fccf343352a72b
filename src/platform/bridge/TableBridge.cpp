/*
 * Answers native calls out of a map from "Class.member" to a handler. AddAction and AddConstant
 * wrap what they are given into a Handler and go through Add, and reading a field is the same
 * lookup as a call without arguments.
 */
#include "platform/bridge/TableBridge.h"

namespace Inkvale {
namespace {

std::string FullName(std::string_view className, std::string_view member) {
    return fmt::format("{}.{}", className, member);
}

}  // namespace

void TableBridge::Add(std::string_view className, std::string_view method, Handler handler) {
    handlers.insert_or_assign(FullName(className, method), std::move(handler));
}

void TableBridge::AddAction(std::string_view className, std::string_view method,
                            std::function<void(const NativeArguments&)> action) {
    Add(className, method, [action = std::move(action)](const NativeArguments& arguments) {
        action(arguments);
        return NativeValue();
    });
}

void TableBridge::AddConstant(std::string_view className, std::string_view member, NativeValue answer) {
    // The arguments are ignored, so one entry serves a field and a method with any argument list.
    Add(className, member, [answer = std::move(answer)](const NativeArguments&) { return answer; });
}

NativeValue TableBridge::CallStatic(std::string_view className, std::string_view method,
                                    const NativeArguments& arguments) {
    const std::string name = FullName(className, method);
    const auto found = handlers.find(name);
    // A member without an entry raises instead of answering "none", so even a method that does
    // nothing has to be added.
    if (found == handlers.end()) throw std::runtime_error(fmt::format("The native side has no member {}", name));
    return found->second(arguments);
}

NativeValue TableBridge::GetStatic(std::string_view className, std::string_view field) {
    return CallStatic(className, field);
}

}  // namespace Inkvale
