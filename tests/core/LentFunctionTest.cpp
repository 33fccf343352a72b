#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/LentFunction.h"

namespace Inkvale {
namespace {

// Each test lends under tags of its own, since what is lent stays for the process.
using Label = LentFunction<struct LabelTag, std::string(int)>;
using OtherLabel = LentFunction<struct OtherLabelTag, std::string(int)>;
using Unlent = LentFunction<struct UnlentTag, std::vector<int>()>;

TEST(LentFunctionTest, TheFallbackAnswersUntilAFunctionIsLentAndTheLatestLentAnswersAfter) {
    EXPECT_FALSE(Label::IsSet());
    EXPECT_EQ(Label::CallOr("none", 3), "none");

    Label::Set([](int count) { return std::string(count, 'a'); });
    EXPECT_TRUE(Label::IsSet());
    EXPECT_EQ(Label::CallOr("none", 3), "aaa");
    EXPECT_EQ(Label::Call(2), "aa");

    // A second boot lends again: the new function replaces the old one.
    Label::Set([](int count) { return std::to_string(count); });
    EXPECT_EQ(Label::Call(7), "7");
    // Another tag of the same signature is a slot of its own.
    EXPECT_FALSE(OtherLabel::IsSet());
    EXPECT_EQ(OtherLabel::CallOr("other", 7), "other");
}

TEST(LentFunctionTest, CallingWhatNoOneLentThrows) {
    EXPECT_EQ(Unlent::CallOr({1, 2}), (std::vector<int>{1, 2}));
    EXPECT_THROW(Unlent::Call(), std::bad_function_call);
}

}  // namespace
}  // namespace Inkvale
