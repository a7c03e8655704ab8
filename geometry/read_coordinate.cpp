#include "arithmetic_error.h"
#include "number_text.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace geometry {
namespace {

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return pos;
}

// Exponents beyond this are clamped while scanning; any number with such an
// exponent and a nonzero digit is far outside the double range already.
constexpr std::int64_t kExponentClamp = 1'000'000'000'000'000;

// The power of ten of the first nonzero digit of a mantissa, with its
// exponent applied. Only asked when the conversion reported a result out of
// range, to tell an overflow (large) from an underflow (tiny).
std::int64_t leadingDecimalOrder(std::string_view mantissa, std::int64_t exponent)
{
    const std::size_t point = mantissa.find('.');
    const std::size_t integerDigits = point == std::string_view::npos ? mantissa.size() : point;
    const std::size_t firstNonzero = mantissa.find_first_not_of("0.");
    const auto order = firstNonzero < integerDigits
        ? static_cast<std::int64_t>(integerDigits - firstNonzero) - 1
        : static_cast<std::int64_t>(integerDigits) - static_cast<std::int64_t>(firstNonzero);
    return order + exponent;
}

} // namespace

double readCoordinate(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }

    const std::size_t mantissaStart = pos;
    pos = skipDigits(text, pos);
    std::size_t digitCount = pos - mantissaStart;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionStart = pos + 1;
        pos = skipDigits(text, fractionStart);
        digitCount += pos - fractionStart;
    }
    if (digitCount == 0)
        return 0.0; // "", "abc", "-", "." and the like
    const std::size_t mantissaEnd = pos;

    // An exponent counts only with at least one digit: "1e" and "1e+" read 1.
    std::int64_t exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t digitsStart = pos + 1;
        bool negativeExponent = false;
        if (digitsStart < text.size() && (text[digitsStart] == '-' || text[digitsStart] == '+')) {
            negativeExponent = text[digitsStart] == '-';
            ++digitsStart;
        }
        const std::size_t digitsEnd = skipDigits(text, digitsStart);
        if (digitsEnd > digitsStart) {
            for (std::size_t i = digitsStart; i < digitsEnd && exponent < kExponentClamp; ++i)
                exponent = exponent * 10 + (text[i] - '0');
            if (negativeExponent)
                exponent = -exponent;
            pos = digitsEnd;
        }
    }

    // The span holds exactly the grammar scanned above (no sign), so the
    // standard conversion sees no "inf", "nan", hex or locale forms.
    const std::string_view span = text.substr(mantissaStart, pos - mantissaStart);
    double magnitude = 0.0;
    const auto [end, error]
        = std::from_chars(span.data(), span.data() + span.size(), magnitude, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        const std::string_view mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);
        if (leadingDecimalOrder(mantissa, exponent) > 0)
            throw ArithmeticError(ArithmeticError::Kind::Overflow);
        magnitude = 0.0; // too small for a double: the nearest double is zero
    }
    return negative ? -magnitude : magnitude;
}

} // namespace geometry
