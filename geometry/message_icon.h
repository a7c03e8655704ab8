// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

namespace geometry {

// The icon of a message box.
enum class MessageIcon { Information, Warning };

} // namespace geometry
