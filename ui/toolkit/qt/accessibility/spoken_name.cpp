// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "spoken_name.h"

#include <QLabel>

namespace toolkit {

// Puts the name on the control and on sibling labels whose buddy it is, so buddies must be set
// first; without a parent, only the control is named.
void setSpokenName(QWidget *control, const QString &name)
{
    control->setAccessibleName(name);
    if (control->parentWidget() == nullptr)
        return;
    for (QLabel *caption : control->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (caption->buddy() == control)
            caption->setAccessibleName(name);
    }
}

} // namespace toolkit
