// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "number_text.h"

#include <algorithm>

namespace geometry {

void NumberText::append(std::string_view text) noexcept
{
    std::ranges::copy(text, m_chars + m_size);
    m_size = static_cast<std::uint8_t>(m_size + text.size());
}

void NumberText::append(std::size_t count, char c) noexcept
{
    std::fill_n(m_chars + m_size, count, c);
    m_size = static_cast<std::uint8_t>(m_size + count);
}

} // namespace geometry
