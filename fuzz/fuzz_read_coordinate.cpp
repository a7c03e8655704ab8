// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// readCoordinate against an independent reader: for any text both give the
// same double bit for bit, or both report an overflow. The numeric locale
// is one whose decimal separator is ',', so that nothing locale-dependent
// can creep into reading unseen.
//
// An input is the text itself, unless it starts with the byte 0x01: then it
// builds a long text from a short input, so that the paths for hundreds of
// thousands of digits are reached too:
//   0x01, a repeat count (three bytes, little-endian), then
//   prefix 0x02 block 0x02 suffix  ->  prefix + block * count + suffix
// (at most 16 KiB; a missing 0x02 leaves the prefix or the suffix empty).
#include "reference_reader.h"

#include "geometry/arithmetic_error.h"
#include "geometry/read_coordinate.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr char BuildMark = '\x01';
constexpr char PartMark = '\x02';
constexpr std::size_t MaxBuiltLength = std::size_t {1} << 14;

std::string builtText(std::string_view input)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < 3 && i < input.size(); ++i)
        count |= std::size_t {static_cast<unsigned char>(input[i])} << (8 * i);
    input.remove_prefix(std::min<std::size_t>(3, input.size()));

    std::string_view prefix;
    std::string_view suffix;
    if (const std::size_t mark = input.find(PartMark); mark != std::string_view::npos) {
        prefix = input.substr(0, mark);
        input.remove_prefix(mark + 1);
    }
    if (const std::size_t mark = input.find(PartMark); mark != std::string_view::npos) {
        suffix = input.substr(mark + 1);
        input = input.substr(0, mark);
    }
    const std::string_view block = input;

    std::string text(prefix);
    for (std::size_t i = 0; i < count && !block.empty() && text.size() + block.size() <= MaxBuiltLength; ++i)
        text += block;
    text += suffix;
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int * /*argc*/, char *** /*argv*/)
{
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0)
            return 0;
    }
    std::fputs("no locale with a decimal comma (de_DE.UTF-8): scripts/fuzz.sh makes one\n", stderr);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::string text
        = !input.empty() && input.front() == BuildMark ? builtText(input.substr(1)) : std::string(input);

    std::optional<double> ours;
    try {
        ours = geometry::readCoordinate(text);
    } catch (const geometry::ArithmeticError &error) {
        if (error.kind() != geometry::ArithmeticError::Kind::Overflow)
            std::abort();
    }
    const std::optional<double> reference = referenceReading(text);
    if (ours.has_value() != reference.has_value()) {
        std::fprintf(stderr, "overflow disagrees on a text of %zu characters: ours %s, reference %s\n", text.size(),
                     ours ? "reads" : "overflows", reference ? "reads" : "overflows");
        std::abort();
    }
    if (ours && std::bit_cast<std::uint64_t>(*ours) != std::bit_cast<std::uint64_t>(*reference)) {
        std::fprintf(stderr, "values disagree on a text of %zu characters: ours %a, reference %a\n", text.size(), *ours,
                     *reference);
        std::abort();
    }
    return 0;
}
