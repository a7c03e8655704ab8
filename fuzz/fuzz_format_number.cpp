// formatNumber on every double: a finite value renders as a number of the
// reading grammar, within the notation's length, that reads back bit for bit.
#include "geometry/number_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex.h>
#include <string>

namespace {

// Plain decimal, or one digit, an optional fraction and a signed exponent.
bool matchesNumberGrammar(const std::string &text)
{
    static regex_t pattern = [] {
        regex_t compiled {};
        regcomp(&compiled, "^-?(0|[1-9][0-9]*)([.][0-9]*[1-9])?$|^-?[1-9]([.][0-9]*[1-9])?e[-+][1-9][0-9]*$",
                REG_EXTENDED | REG_NOSUB);
        return compiled;
    }();
    return regexec(&pattern, text.c_str(), 0, nullptr, 0) == 0;
}

// The longest text: a sign, "0.00000" and 17 significant digits.
constexpr std::size_t MaxLength = 25;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size != sizeof(double))
        return -1;
    double value = 0.0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
        return 0;

    const std::string text = geometry::formatNumber(value).str();
    if (!matchesNumberGrammar(text) || text.size() > MaxLength) {
        std::fprintf(stderr, "bad text \"%s\" for %a\n", text.c_str(), value);
        std::abort();
    }
    const double expected = value == 0.0 ? 0.0 : value; // both zeros render "0"
    if (std::bit_cast<std::uint64_t>(geometry::readCoordinate(text)) != std::bit_cast<std::uint64_t>(expected)) {
        std::fprintf(stderr, "\"%s\" does not read back to %a\n", text.c_str(), value);
        std::abort();
    }
    return 0;
}
