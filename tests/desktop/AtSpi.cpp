/*
 * Runs a private accessibility bus and reads the programs on it over D-Bus. Bus::start() brings up
 * dbus-daemon, then the launcher, asks the launcher for the second bus's address and connects to
 * it. Accessible is a light handle made of a connection, a bus name and an object path. Its reads
 * go through call(), which blocks, and firstArgument(), which turns an error into an invalid
 * QVariant, so failures surface as empty values. desktop() gives the root from which children()
 * and findAll() walk down.
 */
#include "AtSpi.h"

#include "ChildGuard.h"
#include "X11Session.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRect>
#include <QTest>

#include <algorithm>

namespace AtSpi {

namespace {

const QString kLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
const QString kA11yBusService = QStringLiteral("org.a11y.Bus");
const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
constexpr int kCallTimeoutMs = 5000;
// AT-SPI's state bit for an object shown on the screen.
constexpr int kStateShowing = 25;

// Returns the process object even when the start failed, so callers have to look at its state. A
// started child is covered twice: the modifier ties its life to this process, and the tracked pid
// lets the exit and signal handlers end it.
std::unique_ptr<QProcess> startGuarded(const QProcessEnvironment& env, const QString& program,
                                       const QStringList& args)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    // Has to be set before start(), because it runs in the child between fork and exec.
    process->setChildProcessModifier(ChildGuard::dieWithParent());
    process->start(program, args);
    if (process->waitForStarted(10000)) {
        // The pid is copied now, since QProcess no longer reports it once the process has
        // finished.
        const auto pid = pid_t(process->processId());
        ChildGuard::track(pid);
        QObject::connect(process.get(), &QProcess::finished, [pid] { ChildGuard::untrack(pid); });
    }
    return process;
}

// Asks with SIGTERM and kills after three seconds, so a process that ignores the request cannot
// hold up the test for long. Null and an already ended process are accepted, and the pointer is
// null afterwards.
void stopProcess(std::unique_ptr<QProcess>& process)
{
    if (process && process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    process.reset();
}

// The first argument of a reply, unwrapped from a D-Bus variant.
QVariant firstArgument(const QDBusMessage& reply)
{
    // An error reply, a timeout included, and a reply without arguments both become an invalid
    // QVariant.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    QVariant value = reply.arguments().constFirst();
    // Properties.Get wraps its value in a variant and plain methods need not, so unwrapping here
    // lets both share one path.
    if (value.canConvert<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

} // namespace

Bus::Bus(const X11Session& session) : m_session(session) {}

// Closes the connections before ending the processes behind them, and ends the launcher before the
// session bus it is registered on.
Bus::~Bus()
{
    if (m_connection.isConnected()) {
        QDBusConnection::disconnectFromBus(m_connection.name());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("zumpel-session"));
    stopProcess(m_launcher);
    stopProcess(m_sessionBus);
}

// The order is fixed: the launcher registers on the session bus, which has to exist first. Each of
// the two steps gets the whole of kPatientMs, and the environment is changed only after both have
// succeeded.
bool Bus::start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("cannot create a temporary directory");
        return false;
    }
    // On a busy machine the two have taken over 20 s to start.
    if (!startSessionBus(kPatientMs) || !startLauncher(kPatientMs)) {
        return false;
    }
    // Programs of the session reach the bus through the session bus, and Qt's bridge speaks
    // only while something asks it to.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_sessionAddress.toLocal8Bit());
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    return true;
}

bool Bus::startSessionBus(int timeoutMs)
{
    const QString socket = m_dir.filePath(QStringLiteral("bus"));
    m_sessionAddress = QStringLiteral("unix:path=") + socket;
    // With --nofork the daemon stays our direct child, so its state and tracked pid are those of
    // the bus itself.
    m_sessionBus = startGuarded(m_session.environment(), QStringLiteral("dbus-daemon"),
                                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                 QStringLiteral("--nopidfile"),
                                 QStringLiteral("--address=") + m_sessionAddress});
    // The wait also ends when the daemon exits, so a refused start is reported at once. That is
    // why the state is tested again afterwards.
    const bool made = QTest::qWaitFor(
        [&] { return QFileInfo::exists(socket) || m_sessionBus->state() == QProcess::NotRunning; },
        timeoutMs);
    if (!made || m_sessionBus->state() != QProcess::Running) {
        m_error = QStringLiteral("dbus-daemon made no session bus at %1: %2")
                      .arg(socket, QString::fromLocal8Bit(m_sessionBus->readAllStandardError()));
        return false;
    }
    return true;
}

bool Bus::startLauncher(int timeoutMs)
{
    // What the launcher's start uses up is taken from the wait for its address: of 30000 ms with
    // 4000 spent, 26000 remain.
    QDeadlineTimer deadline(timeoutMs);
    QProcessEnvironment env = m_session.environment();
    // start() exports the address only after this step, so the launcher gets it through its own
    // environment.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionAddress);
    m_launcher = startGuarded(env, kLauncher, {QStringLiteral("--launch-immediately")});
    if (m_launcher->state() != QProcess::Running) {
        m_error = QStringLiteral("cannot start %1 (is at-spi2-core installed?): %2")
                      .arg(kLauncher, m_launcher->errorString());
        return false;
    }
    QDBusConnection session =
        QDBusConnection::connectToBus(m_sessionAddress, QStringLiteral("zumpel-session"));
    // Ask only once the launcher owns its name: asking earlier would have the session bus
    // start a second launcher of its own.
    QString address;
    const bool found = QTest::qWaitFor(
        [&] {
            if (!session.interface()->isServiceRegistered(kA11yBusService)) {
                return false;
            }
            const QDBusMessage reply = session.call(
                QDBusMessage::createMethodCall(kA11yBusService, QStringLiteral("/org/a11y/bus"),
                                               kA11yBusService, QStringLiteral("GetAddress")),
                QDBus::Block, kCallTimeoutMs);
            // A failed call leaves the address empty, which keeps the wait polling until the
            // deadline.
            address = firstArgument(reply).toString();
            return !address.isEmpty();
        },
        int(deadline.remainingTime()));
    if (!found) {
        m_error = QStringLiteral("the accessibility bus launcher gave no address: %1")
                      .arg(QString::fromLocal8Bit(m_launcher->readAllStandardError()));
        return false;
    }
    m_connection = QDBusConnection::connectToBus(address, QStringLiteral("zumpel-a11y"));
    if (!m_connection.isConnected()) {
        m_error = QStringLiteral("cannot connect to the accessibility bus at %1: %2")
                      .arg(address, m_connection.lastError().message());
        return false;
    }
    return true;
}

Accessible::Accessible(const QDBusConnection& connection, const QString& service,
                       const QString& path)
    : m_connection(connection), m_service(service), m_path(path)
{
}

Accessible Accessible::desktop(const QDBusConnection& connection)
{
    return Accessible(connection, kRegistry, kRootPath);
}

QDBusMessage Accessible::call(const QString& interface, const QString& method,
                              const QVariantList& args) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_service, m_path, interface, method);
    message.setArguments(args);
    return m_connection.call(message, QDBus::Block, kCallTimeoutMs);
}

QVariant Accessible::property(const QString& interface, const QString& name) const
{
    return firstArgument(call(QStringLiteral("org.freedesktop.DBus.Properties"),
                              QStringLiteral("Get"), {interface, name}));
}

QString Accessible::name() const
{
    return property(kAccessible, QStringLiteral("Name")).toString();
}

QString Accessible::roleName() const
{
    return firstArgument(call(kAccessible, QStringLiteral("GetRoleName"))).toString();
}

QList<Accessible> Accessible::children() const
{
    QList<Accessible> result;
    const QVariant reply = firstArgument(call(kAccessible, QStringLiteral("GetChildren")));
    if (!reply.canConvert<QDBusArgument>()) {
        return result;
    }
    // a(so): the bus name and the object path of each child.
    const auto list = reply.value<QDBusArgument>();
    // QDBusArgument is a read cursor: values have to be taken in the order of the signature, with
    // each structure opened and closed around its fields.
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        // The service comes from the reply, not from m_service, because a child can live in
        // another program than its parent, as under the registry's root.
        result.append(Accessible(m_connection, service, path.path()));
    }
    list.endArray();
    return result;
}

bool Accessible::showing() const
{
    const QVariant reply = firstArgument(call(kAccessible, QStringLiteral("GetState")));
    QList<uint> words;
    // The array may arrive still marshalled or as a ready list. Both are accepted, and a failed
    // read leaves words empty.
    if (reply.canConvert<QDBusArgument>()) {
        reply.value<QDBusArgument>() >> words;
    } else {
        words = reply.value<QList<uint>>();
    }
    // The states are a bit set split into 32-bit words: bit 25 is in word 25 / 32 = 0, under the
    // mask 1u << 25. The size test guards at(), and an object whose state cannot be read counts as
    // not showing.
    return words.size() > kStateShowing / 32 &&
           (words.at(kStateShowing / 32) & (1u << (kStateShowing % 32))) != 0;
}

QStringList Accessible::actions() const
{
    QStringList names;
    const QVariant reply =
        firstArgument(call(QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("GetActions")));
    if (!reply.canConvert<QDBusArgument>()) {
        return names;
    }
    // a(sss): name, description, key binding.
    const auto list = reply.value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString name, description, keyBinding;
        list.beginStructure();
        list >> name >> description >> keyBinding;
        list.endStructure();
        // A name's position is the action's index on the bus, which doAction() relies on, so no
        // entry may be skipped or reordered.
        names.append(name);
    }
    list.endArray();
    return names;
}

bool Accessible::doAction(const QString& action) const
{
    // AT-SPI performs actions by index. With the actions "Press" and "ShowMenu", asking for
    // "ShowMenu" sends 1. Of equal names the first is taken, and an unknown name gives false
    // without a DoAction call.
    const int index = int(actions().indexOf(action));
    if (index < 0) {
        return false;
    }
    return firstArgument(
               call(QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {index}))
        .toBool();
}

std::optional<Accessible::Range> Accessible::range() const
{
    const QString value = QStringLiteral("org.a11y.atspi.Value");
    const QVariant current = property(value, QStringLiteral("CurrentValue"));
    // The current value alone decides whether there is a range. A minimum or maximum that cannot
    // be read becomes 0.
    if (!current.isValid()) {
        return std::nullopt;
    }
    return Range{current.toDouble(), property(value, QStringLiteral("MinimumValue")).toDouble(),
                 property(value, QStringLiteral("MaximumValue")).toDouble()};
}

QRect Accessible::extents() const
{
    // Screen coordinates: coordinate type 0.
    const QVariant reply = firstArgument(
        call(QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetExtents"), {uint(0)}));
    if (!reply.canConvert<QDBusArgument>()) {
        return {};
    }
    int x = 0, y = 0, width = 0, height = 0;
    const auto box = reply.value<QDBusArgument>();
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    return QRect(x, y, width, height);
}

QList<Accessible> Accessible::findAll(const std::function<bool(const Accessible&)>& match) const
{
    // A match does not stop the descent, so matching objects inside one another are all found, the
    // outer one first. A branch ends where children() is empty, which a failed call also gives.
    QList<Accessible> found;
    if (match(*this)) {
        found.append(*this);
    }
    for (const Accessible& child : children()) {
        found += child.findAll(match);
    }
    return found;
}

QList<Accessible> Accessible::showingWithRole(const QString& role) const
{
    // The role is compared first, so only objects with the right role cost the extra call for
    // their state.
    QList<Accessible> found =
        findAll([&](const Accessible& a) { return a.roleName() == role && a.showing(); });
    // The extents are read once for each object and kept beside it. Asking inside the comparison
    // would repeat the calls and could give the sort changing answers.
    QList<QPair<QRect, Accessible>> placed;
    for (const Accessible& a : found) {
        placed.append({a.extents(), a});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        // Top decides before left: an object at top 10, left 200 comes before one at top 20, left
        // 5. Objects at the same place keep their tree order, because the sort is stable.
        return std::pair(a.first.top(), a.first.left()) < std::pair(b.first.top(), b.first.left());
    });
    found.clear();
    for (const auto& [rect, a] : placed) {
        found.append(a);
    }
    return found;
}

QString Accessible::describe() const
{
    return QStringLiteral("%1 \"%2\" (%3 %4)").arg(roleName(), name(), m_service, m_path);
}

} // namespace AtSpi
