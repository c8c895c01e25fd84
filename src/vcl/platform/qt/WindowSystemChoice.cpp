/*
 * Steers Qt towards X and finds out beforehand whether a window system answers.
 * preferX11WhereAvailable writes QT_QPA_PLATFORM, which platformsToTry reads back, so it has to
 * run first for the two to agree. unreachableDesktop walks that list, probes the X server or the
 * Wayland socket by connecting, and stops at the first that answers; otherwise it gathers one
 * reason per platform into the message it returns.
 */
#include "WindowSystemChoice.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtGlobal>

#include <xcb/xcb.h>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Vcl {

void preferX11WhereAvailable(bool platformNamedOnCommandLine)
{
    // A variable set to nothing counts as unset here, so an empty QT_QPA_PLATFORM is overwritten.
    if (platformNamedOnCommandLine || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // Qt tries each in turn: Wayland when the X server does not answer.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

QStringList platformsToTry(const QString& platformArgument)
{
    QString named = platformArgument;
    if (named.isEmpty())
        named = qEnvironmentVariable("QT_QPA_PLATFORM");
    QStringList platforms;
    if (named.isEmpty()) {
        // Qt's own choice on Linux: Wayland first in a Wayland session, then X.
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
            qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
            platforms << QStringLiteral("wayland");
        // Listed even without DISPLAY, since unreachableDesktop may be given a display by
        // argument.
        platforms << QStringLiteral("xcb");
        return platforms;
    }
    // Options follow a colon and are cut off: "xcb:a=b;wayland" gives xcb and wayland. A value of
    // semicolons alone gives an empty list.
    for (const QString& platform : named.split(u';', Qt::SkipEmptyParts))
        platforms << platform.section(u':', 0, 0);
    return platforms;
}

namespace {

bool x11Answers(const QString& display)
{
    const QByteArray name = display.toLocal8Bit();
    // xcb_connect returns a connection object even when it fails, so the error is asked for
    // separately and the object is released in both cases.
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// The compositor's socket, found as a Wayland client finds it: WAYLAND_DISPLAY (wayland-0
// where unset), a name in XDG_RUNTIME_DIR or a path of its own.
bool waylandAnswers(const QString& display)
{
    // WAYLAND_SOCKET carries the number of an already connected descriptor, which a client uses
    // instead of a path, so there is nothing to look up.
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    QString path = display;
    if (!QDir::isAbsolutePath(path)) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + u'/' + path;
    }
    const QByteArray socketPath = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating zero, which the zeroed address supplies: with the
    // 108 bytes of sun_path on Linux, at most 107 fit.
    if (socketPath.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return answers;
}

} // namespace

QString unreachableDesktop(const QString& platformArgument, const QString& displayArgument)
{
    QStringList tried;
    for (const QString& platform : platformsToTry(platformArgument)) {
        if (platform == QLatin1String("xcb")) {
            const QString display =
                displayArgument.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayArgument;
            if (display.isEmpty()) {
                tried << (qEnvironmentVariableIsSet("DISPLAY")
                              ? QStringLiteral("no X display (DISPLAY is set but empty)")
                              : QStringLiteral("no X display (DISPLAY is not set)"));
                continue;
            }
            if (x11Answers(display))
                return {};
            tried << QStringLiteral("no X server answers on display %1").arg(display);
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            // Variants such as wayland-egl come here too; the probe is the same.
            const QString set = qEnvironmentVariable("WAYLAND_DISPLAY");
            const QString display = set.isEmpty() ? QStringLiteral("wayland-0") : set;
            if (waylandAnswers(display))
                return {};
            if (!set.isEmpty())
                tried << QStringLiteral("no Wayland compositor answers on %1").arg(display);
            else
                tried << QStringLiteral("no Wayland compositor on %1 (WAYLAND_DISPLAY is %2)")
                             .arg(display, qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
                                               ? QStringLiteral("set but empty")
                                               : QStringLiteral("not set"));
        } else {
            // Not a desktop session's window system: Qt's to judge.
            return {};
        }
    }
    // Each platform above either returns or adds a reason, so this is empty only when the list
    // itself was.
    if (tried.isEmpty())
        return {};
    return tried.join(QStringLiteral("; ")) +
           QStringLiteral(": the program needs a desktop session (X11 or Wayland)");
}

} // namespace Vcl
