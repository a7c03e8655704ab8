// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "accessibility.h"

#include "announcement.h"
#include "client_area_accessible.h"
#include "message_box_accessible.h"
#include "message_button_accessible.h"
#include "text_box_accessible.h"

#include <QAccessible>

namespace toolkit {
namespace {

QAccessibleInterface *createInterface(const QString &className, QObject *object)
{
    for (const QAccessible::InterfaceFactory create :
         {TextBoxAccessible::create, ClientAreaAccessible::create, MessageBoxAccessible::create,
          MessageButtonAccessible::create, createAnnouncerInterface}) {
        // cppcheck-suppress useStlAlgorithm ; the first interface made, not whether one is
        if (QAccessibleInterface *found = create(className, object))
            return found;
    }
    return nullptr; // Qt's own interface
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace toolkit
