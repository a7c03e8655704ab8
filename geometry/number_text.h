// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace geometry {

// The text of one rendered number: at most 25 characters, held by value so
// that rendering never allocates (the room beyond them lets rendering copy
// digits in fixed-size blocks).
class NumberText
{
public:
    static constexpr std::size_t Capacity = 40;

    NumberText() = default;
    NumberText(const char *chars, std::size_t size) noexcept;

    // Rendering writes straight into the text: at most Capacity characters
    // at begin(), then resize() to what was written.
    [[nodiscard]] char *begin() noexcept { return m_chars; }
    void resize(std::size_t size) noexcept { m_size = static_cast<std::uint8_t>(size); }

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
