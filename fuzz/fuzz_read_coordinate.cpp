// readCoordinate against an independent reader: for any text both give the
// same double bit for bit, or both report an overflow.
#include "reference_reader.h"

#include "geometry/arithmetic_error.h"
#include "geometry/number_text.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    std::optional<double> ours;
    try {
        ours = geometry::readCoordinate(text);
    } catch (const geometry::ArithmeticError &error) {
        if (error.kind() != geometry::ArithmeticError::Kind::Overflow)
            std::abort();
    }
    const std::optional<double> reference = referenceReading(text);
    if (ours.has_value() != reference.has_value()) {
        std::fprintf(stderr, "overflow disagrees: ours %s, reference %s\n", ours ? "reads" : "overflows",
                     reference ? "reads" : "overflows");
        std::abort();
    }
    if (ours && std::bit_cast<std::uint64_t>(*ours) != std::bit_cast<std::uint64_t>(*reference)) {
        std::fprintf(stderr, "values disagree: ours %a, reference %a\n", *ours, *reference);
        std::abort();
    }
    return 0;
}
