#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class X11Session;

// The accessibility bus of a desktop session, as a screen reader sees it: a session bus of our
// own with at-spi2-core's bus launcher on it, for the test's X display. Programs started after
// start() find the bus through DBUS_SESSION_BUS_ADDRESS, which start() puts into this process's
// environment, so that X11Session::launch() hands it on.
namespace AtSpi {

class Bus
{
public:
    explicit Bus(const X11Session& session);
    ~Bus();
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    // Starts the session bus and the launcher and connects to the accessibility bus, each
    // step within the harness's patient deadline; false with errorString() on failure.
    bool start();
    QString errorString() const { return m_error; }
    QDBusConnection connection() const { return m_connection; }

private:
    bool startSessionBus(int timeoutMs);
    bool startLauncher(int timeoutMs);

    const X11Session& m_session;
    QTemporaryDir m_dir;
    QString m_error;
    QString m_sessionAddress;
    std::unique_ptr<QProcess> m_sessionBus;
    std::unique_ptr<QProcess> m_launcher;
    QDBusConnection m_connection{QString()};
};

// One accessible object on the bus, read through the AT-SPI D-Bus interfaces. Every read asks
// the program anew; a failed read gives an empty or missing value.
class Accessible
{
public:
    struct Range
    {
        double value = 0;
        double minimum = 0;
        double maximum = 0;
    };

    Accessible() = default;
    Accessible(const QDBusConnection& connection, const QString& service, const QString& path);
    // The registry's root, whose children are the programs on the bus.
    static Accessible desktop(const QDBusConnection& connection);

    bool isNull() const { return m_service.isEmpty(); }
    QString name() const;
    // AT-SPI's name of the role, e.g. "push button", "label", "scroll bar".
    QString roleName() const;
    QList<Accessible> children() const;
    // Shown on the screen now (AT-SPI's SHOWING state).
    bool showing() const;
    // The names of the actions, e.g. "Press".
    QStringList actions() const;
    bool doAction(const QString& action) const;
    // The Value interface: nothing when the object has none.
    std::optional<Range> range() const;
    // Outer rectangle on the screen (Component interface).
    QRect extents() const;

    // This object and its descendants, depth first, that satisfy `match`.
    QList<Accessible> findAll(const std::function<bool(const Accessible&)>& match) const;
    // The showing descendants with this role, sorted top to bottom, then left to right.
    QList<Accessible> showingWithRole(const QString& role) const;

    // For failure messages: role, name and path.
    QString describe() const;

private:
    QVariant property(const QString& interface, const QString& name) const;
    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& args = {}) const;

    QDBusConnection m_connection{QString()};
    QString m_service;
    QString m_path;
};

} // namespace AtSpi
