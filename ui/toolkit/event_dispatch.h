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

// The heart of every binding's dispatch: runs the command and returns none
// when it returns, or the report of the failure that left it, in the
// window's words for an exception they know, otherwise as an unexpected
// error. No exception of any type leaves it.
[[nodiscard]] inline std::optional<Message> runReportingFailure(const std::function<void()> &command,
                                                                const FailureWords &failureWords)
{
    std::optional<Message> report;
    try {
        command();
        return std::nullopt;
    } catch (const std::exception &failure) {
        if (failureWords)
            report = failureWords(failure);
    } catch (...) { // NOLINT(bugprone-empty-catch): reported below, like any failure not known above
    }
    // Not expected of any command that has no words for it; still never let it unwind into the toolkit.
    return report.value_or(Message {"The command could not be completed.", "Unexpected Error", MessageIcon::Warning});
}

} // namespace toolkit
