// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace toolkit {

// Why Qt could not start a platform, in words for the user: the platform
// that QT_QPA_PLATFORM names has no plugin installed, or its plugin cannot
// be loaded; with no platform named, the plugin of a display platform (xcb,
// wayland) cannot be loaded; or else no display could be opened. Judged by
// looking at the platform plugins themselves, not from the wording of Qt's
// messages.
[[nodiscard]] QString describeStartFailure();

} // namespace toolkit
