// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "program_identity.h"

#include "program_icon.h"

#include <QApplication>

// Sets application-wide Qt properties; call it only once a QApplication exists, because
// programIcon() builds QPixmaps, which need one.
void applyProgramIdentity()
{
    QApplication::setApplicationName(QStringLiteral("Slopometer"));
    QApplication::setApplicationVersion(QStringLiteral(SLOPOMETER_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.slopometer.Slopometer"));
    QApplication::setWindowIcon(programIcon());
}
