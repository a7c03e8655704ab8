// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "event_dispatch.h"

#include "message_box.h"

namespace toolkit {

void dispatch(FormWindow *window, const std::function<void()> &command, const FailureWords &failureWords)
{
    std::optional<Message> report;
    try {
        command();
        return;
    } catch (const std::exception &failure) {
        if (failureWords)
            report = failureWords(failure);
    } catch (...) { // NOLINT(bugprone-empty-catch): reported below, like any failure not known above
    }
    showMessageBox(
        window,
        report.value_or(Message {"The command could not be completed.", "Unexpected Error", MessageIcon::Warning}));
}

} // namespace toolkit
