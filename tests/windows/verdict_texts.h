// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The message boxes Calculate shows, as the user reads them: the four verdicts and
// the titles of the two failure reports.
namespace verdict_text {

inline const QString ParallelPrompt = QStringLiteral("The given (defined) lines are parallel!");
inline const QString ParallelTitle = QStringLiteral("Lines are Parallel!");
inline const QString NotParallelPrompt = QStringLiteral("The given (defined) lines are NOT parallel.");
inline const QString NotParallelTitle = QStringLiteral("Lines NOT Parallel.");
inline const QString PerpendicularPrompt = QStringLiteral("The given (defined) lines are perpendicular!");
inline const QString PerpendicularTitle = QStringLiteral("Lines are Perpendicular.");
inline const QString NotPerpendicularPrompt = QStringLiteral("The given (defined) lines are NOT perpendicular.");
inline const QString NotPerpendicularTitle = QStringLiteral("Lines NOT Perpendicular.");
inline const QString DivisionTitle = QStringLiteral("Arithmetic Error: Division by Zero");
inline const QString OverflowTitle = QStringLiteral("Arithmetic Error: Overflow");

} // namespace verdict_text
