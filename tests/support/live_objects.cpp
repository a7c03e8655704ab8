// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "live_objects.h"

#include <QObject>

// Qt's table of debugging hooks (see QtCore's qhooks_p.h): exported, stable
// since Qt 5.4, and what tools such as GammaRay use.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

enum HookIndex { AddQObject = 3, RemoveQObject = 4 };
using ObjectCallback = void (*)(QObject *);

long liveCount = 0;
ObjectCallback previousAdd = nullptr;
ObjectCallback previousRemove = nullptr;

void added(QObject *object)
{
    ++liveCount;
    if (previousAdd != nullptr)
        previousAdd(object);
}

void removed(QObject *object)
{
    --liveCount;
    if (previousRemove != nullptr)
        previousRemove(object);
}

} // namespace

void LiveObjects::start()
{
    if (qtHookData[AddQObject] == reinterpret_cast<quintptr>(&added))
        return;
    previousAdd = reinterpret_cast<ObjectCallback>(qtHookData[AddQObject]);
    previousRemove = reinterpret_cast<ObjectCallback>(qtHookData[RemoveQObject]);
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&removed);
}

long LiveObjects::count()
{
    return liveCount;
}
