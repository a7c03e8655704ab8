// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>

namespace toolkit {

// Installs an accessibility factory the first time it is called, and never
// again: called where the objects the factory serves are made, before the
// first of them is asked about (Qt asks for an object's interface once).
template<QAccessible::InterfaceFactory Factory>
void installAccessibleFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace toolkit
