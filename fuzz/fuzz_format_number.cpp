// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// formatNumber on every double, checked against the rules of the notation
// rather than its code: a finite value renders as a number of the reading
// grammar, plain exactly for 1e-6 <= |x| < 1e21, with the shortest digits
// that read back and no more, and reads back bit for bit. Shortness is
// judged by C's printf, not by std::to_chars, which formatNumber uses:
// rounded down and up to k digits, printf brackets the value, and the k
// digits are one of the two; rounded down and up to k - 1 digits, neither
// reads back.
#include "geometry/format_number.h"
#include "geometry/read_coordinate.h"

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex.h>
#include <string>
#include <string_view>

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

// The significant digits of a number's text: those of its mantissa, without
// the zeros that only place the point.
std::string significantDigits(std::string_view text)
{
    text = text.substr(0, text.find('e'));
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {};
    return digits.substr(first, digits.find_last_not_of('0') - first + 1);
}

// A magnitude rounded to `count` significant digits by printf, which rounds
// in the current direction: FE_DOWNWARD or FE_UPWARD.
std::string printfScientific(double magnitude, std::size_t count, int direction)
{
    char text[64];
    std::fesetround(direction);
    std::snprintf(text, sizeof text, "%.*e", static_cast<int>(count) - 1, magnitude);
    std::fesetround(FE_TONEAREST);
    return text;
}

bool readsBackTo(const std::string &text, double magnitude)
{
    return std::strtod(text.c_str(), nullptr) == magnitude;
}

void fail(const char *what, const std::string &text, double value)
{
    std::fprintf(stderr, "%s: \"%s\" for %a (%.17g)\n", what, text.c_str(), value, value);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Every input counts: its first eight bytes, the rest zero.
    double value = 0.0;
    std::memcpy(&value, data, std::min(size, sizeof value));
    if (!std::isfinite(value))
        return 0;

    const std::string text = geometry::formatNumber(value).str();
    if (!matchesNumberGrammar(text) || text.size() > MaxLength)
        fail("not a number of the grammar", text, value);

    const double magnitude = std::fabs(value);
    const bool plain = value == 0.0 || (magnitude >= 1e-6 && magnitude < 1e21);
    if ((text.find('e') == std::string::npos) != plain)
        fail(plain ? "exponent notation where plain is due" : "plain where exponent notation is due", text, value);

    if (value != 0.0) {
        const std::string digits = significantDigits(text);
        const std::size_t count = digits.size();
        if (digits != significantDigits(printfScientific(magnitude, count, FE_DOWNWARD))
            && digits != significantDigits(printfScientific(magnitude, count, FE_UPWARD)))
            fail("not the digits next to the value", text, value);
        if (count > 1
            && (readsBackTo(printfScientific(magnitude, count - 1, FE_DOWNWARD), magnitude)
                || readsBackTo(printfScientific(magnitude, count - 1, FE_UPWARD), magnitude)))
            fail("not the shortest digits", text, value);
    }

    const double expected = value == 0.0 ? 0.0 : value; // both zeros render "0"
    if (std::bit_cast<std::uint64_t>(geometry::readCoordinate(text)) != std::bit_cast<std::uint64_t>(expected))
        fail("does not read back", text, value);
    return 0;
}
