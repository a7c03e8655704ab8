// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "event_dispatch.h"

#include "message_box.h"

namespace toolkit {

void dispatch(FormWindow *window, const std::function<void()> &command, const FailureWords &failureWords)
{
    if (const std::optional<Message> report = runReportingFailure(command, failureWords))
        showMessageBox(window, *report);
}

} // namespace toolkit
