// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

namespace toolkit::icons {

// The message boxes' icons, drawn for the page at 32 × 32. Each shape has an
// outline, so that it stands apart from a dark or a light background alike.
inline constexpr const char *Information
    = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32" aria-hidden="true">)"
      R"(<circle cx="16" cy="16" r="14.5" fill="#1c5fb8" stroke="#ffffff" stroke-width="1.5"/>)"
      R"(<circle cx="16" cy="9" r="2.2" fill="#ffffff"/>)"
      R"(<path d="M13 13.5h4.5v10h2v2.5h-7v-2.5h2v-7.5h-1.5z" fill="#ffffff"/></svg>)";

inline constexpr const char *Warning
    = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32" aria-hidden="true">)"
      R"(<path d="M16 2.5 30.5 28.5h-29z" fill="#f2c200" stroke="#000000" stroke-width="1.5" stroke-linejoin="round"/>)"
      R"(<path d="M14.3 10.5h3.4l-.6 10h-2.2z" fill="#000000"/><circle cx="16" cy="24" r="1.9" fill="#000000"/></svg>)";

} // namespace toolkit::icons
