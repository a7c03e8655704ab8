// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "reference_reader.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <regex.h>
#include <stdexcept>
#include <string>

namespace {

class NumberPattern
{
public:
    NumberPattern()
    {
        // Leftmost-longest, as POSIX matching is: the longest number the text begins with.
        const char *pattern = "^[ \t]*[-+]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][-+]?[0-9]+)?";
        if (regcomp(&m_regex, pattern, REG_EXTENDED) != 0)
            throw std::logic_error("bad pattern");
        m_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    }
    ~NumberPattern()
    {
        regfree(&m_regex);
        freelocale(m_locale);
    }
    NumberPattern(const NumberPattern &) = delete;
    NumberPattern &operator=(const NumberPattern &) = delete;

    std::optional<double> read(std::string_view text) const
    {
        // The grammar has no NUL, so the text ends for it at the first one.
        const std::string terminated(text.substr(0, text.find('\0')));
        regmatch_t match {};
        if (regexec(&m_regex, terminated.c_str(), 1, &match, 0) != 0)
            return 0.0;
        const std::string number = terminated.substr(0, static_cast<std::size_t>(match.rm_eo));
        errno = 0;
        const double value = strtod_l(number.c_str(), nullptr, m_locale);
        if (errno == ERANGE && std::isinf(value))
            return std::nullopt;
        return value;
    }

private:
    regex_t m_regex {};
    locale_t m_locale {};
};

} // namespace

std::optional<double> referenceReading(std::string_view text)
{
    static const NumberPattern pattern;
    return pattern.read(text);
}
