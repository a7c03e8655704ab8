// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "message.h"

#include <exception>
#include <functional>
#include <optional>

namespace toolkit {

// What a window says of a failure that left one of its commands: the
// message that reports an exception it knows, or none for one it does not.
//
// Every click and menu command of a window runs through its binding's one
// dispatch, once however it was started: a failure is reported there, in
// the window's failure words (Window::setFailureWords), or else as an
// unexpected error; no exception reaches the toolkit's event loop, and the
// program carries on.
using FailureWords = std::function<std::optional<Message>(const std::exception &)>;

} // namespace toolkit
