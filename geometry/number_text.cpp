// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "number_text.h"

#include <algorithm>
#include <cstring>

namespace geometry {

NumberText::NumberText(const char *chars, std::size_t size) noexcept
    : m_size(static_cast<std::uint8_t>(std::min(size, Capacity)))
{
    std::memcpy(m_chars, chars, m_size);
}

} // namespace geometry
