// slopeOf and both line tests on any finite coordinates: a finite result,
// or an ArithmeticError of the right kind; never a NaN or an infinity.
#include "geometry/arithmetic_error.h"
#include "geometry/line_tests.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

using Kind = geometry::ArithmeticError::Kind;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

std::optional<double> checkedSlope(const geometry::LineEntry &line)
{
    const double rise = line.y2 - line.y1;
    const double run = line.x2 - line.x1;
    try {
        const double slope = geometry::slopeOf(line);
        require(std::isfinite(slope) && std::isfinite(rise) && std::isfinite(run) && run != 0.0);
        return slope;
    } catch (const geometry::ArithmeticError &error) {
        const bool rangeFailure
            = !std::isfinite(rise) || !std::isfinite(run) || (run != 0.0 && !std::isfinite(rise / run));
        require(error.kind() == (rangeFailure ? Kind::Overflow : Kind::DivisionByZero));
        require(rangeFailure || run == 0.0);
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    double values[8] = {};
    if (size != sizeof values)
        return -1;
    std::memcpy(values, data, sizeof values);
    for (const double value : values) {
        if (!std::isfinite(value))
            return -1; // no field ever reads as one
    }

    const std::optional<double> slopeI = checkedSlope({values[0], values[1], values[2], values[3]});
    const std::optional<double> slopeII = checkedSlope({values[4], values[5], values[6], values[7]});
    if (!slopeI || !slopeII)
        return 0;

    require(geometry::testParallel(*slopeI, *slopeII) == (*slopeI == *slopeII));
    try {
        const bool holds = geometry::testPerpendicular(*slopeI, *slopeII);
        require(std::isfinite(*slopeI * *slopeII));
        require(holds == (*slopeI * *slopeII == -1.0));
    } catch (const geometry::ArithmeticError &error) {
        require(error.kind() == Kind::Overflow && !std::isfinite(*slopeI * *slopeII));
    }
    return 0;
}
