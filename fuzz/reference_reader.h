// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string_view>

// An independent reading of a field's text, for differential fuzzing: the
// grammar scanned by a POSIX regular expression and the number converted
// by strtod in the "C" locale. Empty when the number is beyond the double
// range.
std::optional<double> referenceReading(std::string_view text);
