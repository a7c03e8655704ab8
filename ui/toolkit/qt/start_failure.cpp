// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "start_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <algorithm>
#include <array>

namespace toolkit {
namespace {

// The folders Qt looks in for platform plugins.
QStringList platformPluginFolders()
{
    QStringList folders;
    const QString named = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!named.isEmpty())
        folders << named;
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    for (const QString &path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    folders.removeDuplicates();
    return folders;
}

// Whether a plugin file provides a platform, as its metadata says: read
// without loading the plugin.
bool providesPlatform(const QString &file, const QString &platform)
{
    const QJsonArray keys = QPluginLoader(file)
                                .metaData()
                                .value(QStringLiteral("MetaData"))
                                .toObject()
                                .value(QStringLiteral("Keys"))
                                .toArray();
    return std::any_of(keys.begin(), keys.end(), [&platform](const auto &key) {
        return key.toString().compare(platform, Qt::CaseInsensitive) == 0;
    });
}

// The file of the installed plugin that provides a platform, or none.
QString pluginFileFor(const QString &platform)
{
    for (const QString &folder : platformPluginFolders()) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            QString path = dir.filePath(file);
            if (providesPlatform(path, platform))
                return path;
        }
    }
    return {};
}

// The platforms QT_QPA_PLATFORM names, in the order Qt tries them, without
// their options ("xcb:option" is the platform "xcb").
QStringList namedPlatforms()
{
    QStringList platforms;
    for (const QString &entry : qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts))
        platforms << entry.section(u':', 0, 0);
    return platforms;
}

// Where to look when the platform's plugin loads but cannot start.
const char *const DisplayAdvice = "DISPLAY or WAYLAND_DISPLAY must name a running display server";

// The platforms that open the displays DISPLAY and WAYLAND_DISPLAY name:
// with none named, Qt's default is one of them.
const std::array<const char *, 2> DisplayPlatforms {"xcb", "wayland"};

// Why a plugin file cannot be loaded, or nothing when it can.
QString loadFailure(const QString &file)
{
    QLibrary library(file);
    return library.load() ? QString() : library.errorString();
}

} // namespace

QString describeStartFailure()
{
    const QStringList platforms = namedPlatforms();
    if (platforms.isEmpty()) {
        for (const char *platform : DisplayPlatforms) {
            const QString file = pluginFileFor(QLatin1String(platform));
            if (const QString failure = file.isEmpty() ? QString() : loadFailure(file); !failure.isEmpty())
                return QStringLiteral("a Qt platform plugin could not be loaded: %1").arg(failure);
        }
    }
    QString firstProblem;
    for (const QString &platform : platforms) {
        const QString file = pluginFileFor(platform);
        QString problem;
        if (file.isEmpty()) {
            problem = QStringLiteral("no Qt platform plugin for \"%1\" is installed (QT_QPA_PLATFORM names it)")
                          .arg(platform);
        } else if (const QString failure = loadFailure(file); !failure.isEmpty()) {
            problem = QStringLiteral("the Qt platform plugin \"%1\" could not be loaded: %2").arg(platform, failure);
        } else {
            // The plugin is there and loads: what it could not open is the display.
            return QStringLiteral("could not open a display with the \"%1\" platform: %2")
                .arg(platform, QLatin1String(DisplayAdvice));
        }
        if (firstProblem.isEmpty())
            firstProblem = problem;
    }
    if (!firstProblem.isEmpty())
        return firstProblem;
    return QStringLiteral("could not open a display: %1").arg(QLatin1String(DisplayAdvice));
}

} // namespace toolkit
