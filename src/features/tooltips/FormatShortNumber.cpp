#include "features/tooltips/FormatShortNumber.h"

#include <cmath>
#include <cstdio>

std::string formatShortNumber(int32_t value, int32_t decimals, bool roundUp)
{
    static const char* const kSuffixes[] = {"", "k", "M", "G", "T"};
    double m = std::fabs(static_cast<double>(value));
    int n = 0;
    while (m >= 1000.0 && n < 4) {
        m /= 1000.0;
        ++n;
    }
    // Beyond a few decimals a float power of ten says nothing more.
    const int32_t wanted = decimals < 0 ? 0 : (decimals > 6 ? 6 : decimals);
    const int32_t d = (n > 0 && m >= 10.0) ? 0 : wanted;
    const double p = static_cast<double>(std::pow(10.0f, static_cast<float>(d)));
    // The quotient of a division by 1000 is rarely exact in binary (1150
    // gives 1.1499999...): a millionth of a digit of slack keeps such values
    // from rounding across the digit they plainly sit on.
    const double scaledValue = m * p;
    const double r = roundUp ? std::ceil(scaledValue - 1e-6) : std::floor(scaledValue + 1e-6);
    const double shown = r / p;
    char buf[64];
    if (n > 0)
        std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(d), shown);
    else
        std::snprintf(buf, sizeof buf, "%.6g", shown);
    std::string text = value < 0 ? "-" : "";
    text += buf;
    text += kSuffixes[n];
    return text;
}
