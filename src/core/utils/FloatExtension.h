#pragma once

#include <string>

namespace Inkvale {

/// Numbers as the UI shows them.
class FloatExtension {
public:
    /// 1234 is "1.23K". With `isThreeDigits`, 12340 is "12.3K" and 123456 "123K".
    static std::string ToShortFormat(float value, bool isThreeDigits = false);
    /// With one decimal, unless it is whole.
    static std::string RoundToUiView(float value);
};

}  // namespace Inkvale
