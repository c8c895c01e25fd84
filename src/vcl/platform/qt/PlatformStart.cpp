#include "vcl/platform/PlatformStart.h"

#include "QtString.h"
#include "WindowSystemChoice.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace Vcl {

namespace {

// While Qt makes its application object: the messages held back and the handler they go to
// afterwards, and the start of the line that stands in for Qt's own should it load no platform
// plugin. One for the process, as Qt's message handler is.
struct QtStart
{
    struct Message
    {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString text;
    };

    std::mutex mutex;
    bool holding = false;
    QtMessageHandler passOn = nullptr;
    QString failureLine; // "name: no Qt platform plugin ... can be loaded (...)"
    std::vector<Message> held;
};

QtStart& qtStart()
{
    static QtStart start;
    return start;
}

const char* orNull(const QByteArray& text)
{
    return text.isNull() ? nullptr : text.constData();
}

void passOn(const std::vector<QtStart::Message>& messages, QtMessageHandler handler)
{
    for (const QtStart::Message& m : messages) {
        const QMessageLogContext context(orNull(m.file), m.line, orNull(m.function),
                                         orNull(m.category));
        handler(m.type, context, m.text);
    }
}

// The platform plugins Qt has, from its fatal message ("Available platform plugins are: a, b.").
QString pluginsQtHas(const QString& fatalText)
{
    const QLatin1String lead("Available platform plugins are: ");
    const qsizetype at = fatalText.indexOf(lead);
    if (at < 0)
        return {};
    QString list = fatalText.mid(at + lead.size()).section(u'\n', 0, 0).trimmed();
    if (list.endsWith(u'.'))
        list.chop(1);
    return list;
}

// Qt's message handler while the application object is made.
void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    QtStart& start = qtStart();
    std::unique_lock lock(start.mutex);
    if (!start.holding) {
        // Came in from another thread as the holding ended.
        lock.unlock();
        start.passOn(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        start.held.push_back({type, QByteArray(context.file), context.line,
                              QByteArray(context.function), QByteArray(context.category), text});
        return;
    }
    // Qt ends the process once this returns.
    start.holding = false;
    qInstallMessageHandler(start.passOn);
    const std::vector<QtStart::Message> held = std::exchange(start.held, {});
    const bool noPlatform = text.contains(QLatin1String("platform plugin"));
    // Who asks Qt to say how it looks for plugins gets to read it.
    if (!noPlatform || qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") > 0)
        passOn(held, start.passOn);
    if (!noPlatform) {
        start.passOn(type, context, text);
        return;
    }
    QString line = start.failureLine;
    const QString available = pluginsQtHas(text);
    if (!available.isEmpty())
        line += QStringLiteral("; Qt has: ") + available;
    std::fputs(qUtf8Printable(line + u'\n'), stderr);
    std::fflush(stderr);
    // Not exit(): the application object is half made, and nothing of the process is to be
    // saved.
    std::_Exit(1);
}

// What the line says when Qt loads none of `platforms`, named by `origin` (empty when the user
// named none).
QString noPlatformLine(const QString& name, const QStringList& platforms, const QString& origin)
{
    QStringList quoted;
    for (const QString& platform : platforms)
        quoted << u'"' + platform + u'"';
    QString line = quoted.size() > 1
                       ? QStringLiteral("none of the Qt platform plugins %1 can be loaded")
                             .arg(quoted.join(QStringLiteral(", ")))
                       : QStringLiteral("no Qt platform plugin %1can be loaded")
                             .arg(quoted.isEmpty() ? QString() : quoted.first() + u' ');
    if (!origin.isEmpty())
        line += QStringLiteral(" (%1)").arg(origin);
    return QStringLiteral("%1: %2").arg(name, line);
}

// A command-line argument as Qt reads it.
QString fromArgument(const std::string& argument)
{
    return QString::fromLocal8Bit(argument.data(), qsizetype(argument.size()));
}

} // namespace

PlatformStart::~PlatformStart()
{
    started();
}

std::optional<String> PlatformStart::prepare(const String& name,
                                             const std::string& platformArgument,
                                             const std::string& displayArgument)
{
    const QString platform = fromArgument(platformArgument);
    const QString display = fromArgument(displayArgument);
    const bool platformNamed = !platform.isEmpty();
    // On X, pictures go to the server through the connection, not through
    // shared memory: with shared memory Qt waits for the server before every
    // paint over a part it sent last, and a busy server would stop the ticks.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Where the user names the platform, for the line should Qt load none.
    QString origin;
    if (platformNamed)
        origin = QStringLiteral("-platform ") + platform;
    else if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        origin = QStringLiteral("QT_QPA_PLATFORM=") + qEnvironmentVariable("QT_QPA_PLATFORM");
    preferX11WhereAvailable(platformNamed);
    // Qt aborts when no window system answers; the program says why in one line instead.
    const QString unreachable = unreachableDesktop(platform, display);
    if (!unreachable.isEmpty())
        return fromQt(unreachable);
    // Qt aborts, too, when it loads none of the platform plugins it is to try: a name it does
    // not know or a plugin that does not load. Only Qt knows where it looks for them (its
    // plugin paths, qt.conf beside the program, QT_PLUGIN_PATH, QT_QPA_PLATFORM_PLUGIN_PATH)
    // and whether one loads, so the program takes Qt's word for it: its fatal message.
    QtStart& start = qtStart();
    const std::lock_guard lock(start.mutex);
    start.failureLine = noPlatformLine(toQt(name), platformsToTry(platform), origin);
    if (!start.holding) {
        start.holding = true;
        start.passOn = qInstallMessageHandler(holdBack);
    }
    m_holding = true;
    return std::nullopt;
}

void PlatformStart::started()
{
    if (!m_holding)
        return;
    m_holding = false;
    QtStart& start = qtStart();
    std::unique_lock lock(start.mutex);
    if (!start.holding)
        return;
    start.holding = false;
    qInstallMessageHandler(start.passOn);
    const std::vector<QtStart::Message> held = std::exchange(start.held, {});
    lock.unlock();
    passOn(held, start.passOn);
}

} // namespace Vcl
