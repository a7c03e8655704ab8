// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace geometry {

// The text of one rendered number, held by value so that rendering never
// allocates. formatNumber() states, with a static_assert, that its longest
// text fits in Capacity.
class NumberText
{
public:
    static constexpr std::size_t Capacity = 25;

    NumberText() = default;
    explicit NumberText(std::string_view text) noexcept { append(text); }

    void append(char c) noexcept { m_chars[m_size++] = c; }
    void append(std::string_view text) noexcept
    {
        std::memcpy(m_chars + m_size, text.data(), text.size());
        m_size = static_cast<std::uint8_t>(m_size + text.size());
    }
    void append(std::size_t count, char c) noexcept
    {
        std::memset(m_chars + m_size, c, count);
        m_size = static_cast<std::uint8_t>(m_size + count);
    }

    [[nodiscard]] std::string_view view() const noexcept { return {m_chars, m_size}; }
    [[nodiscard]] std::string str() const { return std::string(view()); }
    [[nodiscard]] const char *data() const noexcept { return m_chars; }
    [[nodiscard]] std::size_t size() const noexcept { return m_size; }
    operator std::string_view() const noexcept { return view(); }

    friend bool operator==(const NumberText &text, std::string_view other) noexcept { return text.view() == other; }
    friend std::ostream &operator<<(std::ostream &out, const NumberText &text) { return out << text.view(); }

private:
    char m_chars[Capacity] = {};
    std::uint8_t m_size = 0;
};

} // namespace geometry
