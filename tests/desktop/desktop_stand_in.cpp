// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// Stands in for a desktop's services on a private session bus, so that the
// program can be tried against them without a desktop:
//
//   desktop_stand_in portal [NAMESPACE KEY TYPE VALUE]...
//       the settings portal (org.freedesktop.portal.Settings), holding the
//       settings given (TYPE: d, u, b or s). Each line read from standard
//       input, in the same four words, changes one and says so
//       (SettingChanged);
//   desktop_stand_in silent-portal [NAMESPACE KEY TYPE VALUE]...
//       the same portal, slow: it answers no reading until a line "answer"
//       is read from standard input, and then with the settings as they were
//       when the reading came; a change read meanwhile is announced at once,
//       ahead of that answer. A line "held" is done once a reading is held;
//   desktop_stand_in registrar
//       a global menu (com.canonical.AppMenu.Registrar), printing
//       "registered WINDOW PATH" for each menu bar that a program hands over
//       to it.
//
// It prints "ready" once its name is on the bus, and ends with its standard
// input.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QThread>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

using Settings = QMap<QString, QVariantMap>;

std::optional<QVariant> parseValue(const QString &type, const QString &text)
{
    bool ok = true;
    QVariant value;
    if (type == QStringLiteral("d"))
        value = text.toDouble(&ok);
    else if (type == QStringLiteral("u"))
        value = text.toUInt(&ok);
    else if (type == QStringLiteral("b"))
        value = text == QStringLiteral("true");
    else if (type == QStringLiteral("s"))
        value = text;
    else
        ok = false;
    return ok ? std::optional(value) : std::nullopt;
}

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

class Portal : public QDBusVirtualObject
{
public:
    explicit Portal(bool answers)
        : m_answers(answers)
    {
    }

    bool set(const QStringList &words)
    {
        if (words.size() != 4)
            return false;
        const std::optional<QVariant> value = parseValue(words.at(2), words.at(3));
        if (!value)
            return false;
        m_settings[words.at(0)][words.at(1)] = *value;
        return true;
    }

    void announce(const QStringList &words)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                         QStringLiteral("org.freedesktop.portal.Settings"),
                                                         QStringLiteral("SettingChanged"));
        signal << words.at(0) << words.at(1)
               << QVariant::fromValue(QDBusVariant(m_settings.value(words.at(0)).value(words.at(1))));
        QDBusConnection::sessionBus().send(signal);
    }

    QString introspect(const QString & /*path*/) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() != QStringLiteral("ReadAll"))
            return false;
        if (!m_answers) {
            // A portal answers from the desktop's own settings service once
            // that replies: the answer holds the settings as they were asked,
            // and a change the desktop makes meanwhile is announced before
            // that answer arrives.
            message.setDelayedReply(true);
            m_held.append(reply(message));
            if (m_doneWhenHeld) {
                say("done");
                m_doneWhenHeld = false;
            }
            return true;
        }
        connection.send(reply(message));
        return true;
    }

    // Says "done" once it holds a reading: now, or as one comes.
    void doneWhenHeld()
    {
        if (m_held.isEmpty())
            m_doneWhenHeld = true;
        else
            say("done");
    }

    // Answers what it holds, and from now on every reading at once.
    void answerHeld()
    {
        m_answers = true;
        for (const QDBusMessage &answer : std::as_const(m_held))
            QDBusConnection::sessionBus().send(answer);
        m_held.clear();
    }

private:
    QDBusMessage reply(const QDBusMessage &message) const
    {
        Settings asked;
        const QStringList spaces = message.arguments().value(0).toStringList();
        for (const QString &space : spaces) {
            if (m_settings.contains(space))
                asked.insert(space, m_settings.value(space));
        }
        return message.createReply(QVariant::fromValue(asked));
    }

    bool m_answers;
    Settings m_settings;
    QList<QDBusMessage> m_held; // the answers to readings held, as they were when asked
    bool m_doneWhenHeld = false;
};

class Registrar : public QDBusVirtualObject
{
public:
    QString introspect(const QString & /*path*/) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() == QStringLiteral("RegisterWindow"))
            say(qPrintable(QStringLiteral("registered %1 %2")
                               .arg(message.arguments().value(0).toUInt())
                               .arg(message.arguments().value(1).value<QDBusObjectPath>().path())));
        connection.send(message.createReply());
        return true;
    }
};

int usage()
{
    std::fprintf(stderr, "usage: desktop_stand_in portal|silent-portal|registrar [NAMESPACE KEY TYPE VALUE]...\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    qDBusRegisterMetaType<Settings>();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    const QString role = arguments.takeFirst();
    QDBusConnection bus = QDBusConnection::sessionBus();

    Portal portal(role != QStringLiteral("silent-portal"));
    Registrar registrar;
    QString service;
    if (role == QStringLiteral("portal") || role == QStringLiteral("silent-portal")) {
        for (qsizetype i = 0; i + 4 <= arguments.size(); i += 4) {
            if (!portal.set(arguments.mid(i, 4)))
                return usage();
        }
        bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal);
        service = QStringLiteral("org.freedesktop.portal.Desktop");
    } else if (role == QStringLiteral("registrar")) {
        bus.registerVirtualObject(QStringLiteral("/com/canonical/AppMenu/Registrar"), &registrar);
        service = QStringLiteral("com.canonical.AppMenu.Registrar");
    } else {
        return usage();
    }
    // The stand-in before this one may still be leaving the bus, its name with it.
    const QDeadlineTimer deadline(10000);
    bool owned = bus.registerService(service);
    while (!owned && !deadline.hasExpired()) {
        QThread::msleep(50);
        owned = bus.registerService(service);
    }
    if (!owned) {
        std::fprintf(stderr, "desktop_stand_in: cannot own %s on the session bus\n", qPrintable(service));
        return 1;
    }
    say("ready");

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[512];
        const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(chunk, count);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QStringList words = QString::fromUtf8(pending.left(end)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            pending.remove(0, end + 1);
            if (words == QStringList(QStringLiteral("held"))) {
                portal.doneWhenHeld();
                continue;
            }
            if (words == QStringList(QStringLiteral("answer")))
                portal.answerHeld();
            else if (portal.set(words))
                portal.announce(words);
            say("done");
        }
    });
    return QCoreApplication::exec();
}
