#pragma once

#include "X11Session.h"

#include "support/WindowDesign.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// What the desktop tests know about Зумпель: how it is installed, its windows' titles, where the
// windows' descriptions put the windows and the controls, and how to find the field and the ball
// on screen.
namespace Zumpel {

const QString kMainTitle = QStringLiteral("Зумпель");
const QString kAboutTitle = QStringLiteral("About");
const QString kHelpTitle = QStringLiteral("Help");

constexpr QSize kScreenSize = X11Session::kScreenSize;

// A window's description as the program is built with it (resources/Unit1.form for "Unit1"),
// read with the program's own parser.
const WindowDesign& design(const QString& unit);

// Outer frames at the first showing, window manager decoration included.
inline const QRect kMainFrame = design(QStringLiteral("Unit1")).bounds(QStringLiteral("Form1"));
inline const QRect kHelpFrame = design(QStringLiteral("Unit3")).bounds(QStringLiteral("Form3"));
// The About box's client size; it is centred on the screen with its frame.
inline const QSize kAboutClientSize = design(QStringLiteral("Unit2")).clientSize();
// A frame of size `outer` centred on `area` (a screen or a monitor) as the About box is at its
// first showing: the spare width and height halved as integers.
QRect centredFrame(const QRect& area, QSize outer);

// Controls in content coordinates, counted from the top-left of the client area below the menu
// bar, as the window description places them in the window of designed size.
QRect designed(const char* control);
inline const QRect kField = designed("Panel1");
inline const QRect kStepXLabel = designed("Label1");
inline const QRect kStepYLabel = designed("Label2");
inline const QRect kPeriodLabel = designed("Label3");
inline const QRect kStepXBar = designed("ScrollBar1");
inline const QRect kStepYBar = designed("ScrollBar2");
inline const QRect kPeriodBar = designed("ScrollBar3");
inline const QRect kStartButton = designed("Button1");
inline const QRect kStopButton = designed("Button2");
// The edges besides left and top that each control keeps its distance to.
constexpr Qt::Edges kBarAnchors = Qt::RightEdge;
constexpr Qt::Edges kButtonAnchors = Qt::BottomEdge;

// The ball, and the colours it is drawn with.
inline const QSize kBallSize = designed("Shape1").size();
const QColor kRed(0xff, 0x00, 0x00); // outline; fill after a bounce at the top or bottom
const QColor kYellow(0xff, 0xff, 0x00);
const QColor kLime(0x00, 0xff, 0x00);

// The menu bar's items, left to right.
enum MenuItem
{
    ExitItem,
    AboutItem,
    HelpItem
};

// The items of a menu bar whose text rows are `bar` (screen coordinates): runs of columns with
// dark text, the words of one item (gaps up to `wordGap`) joined. Spans are counted from the
// bar's left edge, left to right.
QList<QPair<int, int>> findMenuItems(const QImage& image, const QRect& bar, int wordGap);

// The Windows build of the program when the tests drive it under Wine (ZUMPEL_TEST_WINE_PROGRAM
// names zumpel.exe, ZUMPEL_TEST_WINE the Wine loader, tests/desktop/CMakeLists.txt both); empty
// when they drive the Linux program.
QString windowsProgram();
inline bool underWine()
{
    return !windowsProgram().isEmpty();
}

// The program installed with "cmake --install" into a private prefix, as a user installs it;
// under Wine, bin/zumpel in that prefix is a script that runs the Windows build with Wine, and
// nothing else is installed.
class Installation
{
public:
    // Installs the build tree the tests were built from; false with errorString() on failure.
    bool install();
    QString errorString() const { return m_error; }

    QString prefix() const { return m_dir.path(); }
    QString binary() const { return m_dir.filePath(QStringLiteral("bin/zumpel")); }
    QString desktopEntry() const;
    QString icon() const;
    QString metainfo() const;

private:
    bool installWineStarter();

    QTemporaryDir m_dir;
    QString m_error;
};

// One running instance of the program and its main window. Learns from the first screenshot
// what depends on fonts and style (the menu bar's height, where its items are, the colours of
// the field and the window) and answers from there.
class Program
{
public:
    // One look at the main window.
    struct Scene
    {
        QImage image;
        X11Session::WindowGeometry geometry;
        QRect content; // the client area below the menu bar, on the screen
        QRect field;   // the field's fill, inside its one-pixel bevel; null if not found
        QRect ball;    // bounding box of the ball's red in the field; null if none shows

        bool valid() const { return !image.isNull() && field.isValid(); }
        // The ball's Left and Top in the field, once it shows whole.
        QPoint ballPosition() const { return ball.topLeft() - field.topLeft() + QPoint(1, 1); }
        bool ballWhole() const { return ball.size() == kBallSize; }
        bool ballAtStart() const { return ball == QRect(field.topLeft(), kBallSize); }
        QColor ballFill() const;
        // For failure messages.
        QString describe() const;
    };
    using Condition = std::function<bool(const Scene&)>;

    explicit Program(const X11Session& session);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Launches `binary`, waits for its main window and learns its layout; false with
    // errorString() on failure.
    bool start(const QString& binary, const QStringList& args = {});
    QString errorString() const { return m_error; }
    QProcess& process() { return *m_process; }
    quint64 window() const { return m_window; }
    // Waits for the program to end; then its exit status and code are in process().
    bool waitForExit(int timeoutMs = 10000);

    // The screen point of `point`, given in content coordinates of the designed window, for a
    // control that keeps its distance to `anchors` as the window's size changes.
    QPoint onScreen(QPoint point, Qt::Edges anchors = {}) const;
    bool click(QPoint point, Qt::Edges anchors = {}) const;
    bool clickStart() const;
    bool clickStop() const;
    // Clicks a scroll bar's arrow: towards Max when `up`, towards Min otherwise.
    bool clickArrow(const QRect& bar, bool up, int times = 1) const;
    bool clickMenu(MenuItem item) const;
    // Activates the main window, then presses the keys.
    bool keys(const QStringList& keys) const;

    // A screenshot with the field and the ball found in it. Nothing inside `hidden` (a screen
    // rectangle, e.g. a window in front) counts as the ball.
    Scene look(const QRect& hidden = {}) const;
    // Looks until `condition` holds; the last look goes to `last`.
    bool waitFor(const Condition& condition, int timeoutMs, Scene* last = nullptr,
                 const QRect& hidden = {}) const;
    // Looks for `durationMs` and says whether `condition` held in every look.
    bool holds(const Condition& condition, int durationMs, Scene* last = nullptr) const;
    // Waits until the ball shows in the same place in two looks in a row.
    bool waitUntilBallRests(Scene* last, int timeoutMs = 5000) const;
    // With the ball steered, lets it run until it shows whole away from the corner and stops it
    // there with «стоп»; false (with the last look in `rest`) if it never does.
    bool moveBallAwayAndStop(Scene* rest) const;
    // Has the window manager give the main window this client size, and waits until it has.
    bool resizeClient(QSize size) const;

    // The window's own scroll bars, shown while the controls reach beyond the client area.
    bool horizontalScrollBarShown(const Scene& scene) const;
    bool verticalScrollBarShown(const Scene& scene) const;

    int menuHeight() const { return m_menuHeight; }
    QSize designContentSize() const { return m_designContent; }
    QColor fieldColor() const { return m_fieldColor; }
    QColor formColor() const { return m_formColor; }
    // Where the menu bar's items are, as horizontal spans from the client area's left edge.
    QList<QPair<int, int>> menuItemSpans() const { return m_menuItems; }
    // The settled screenshot of the first showing.
    const Scene& firstLook() const { return m_firstLook; }

private:
    bool startOnce(const QString& binary, const QStringList& args);
    bool learnLayout();
    QRect findField(const QImage& image, const QRect& content) const;

    const X11Session& m_session;
    std::unique_ptr<QProcess> m_process;
    quint64 m_window = 0;
    QString m_error;
    int m_menuHeight = 0;
    QSize m_designContent;
    QColor m_fieldColor;
    QColor m_formColor;
    QList<QPair<int, int>> m_menuItems;
    Scene m_firstLook;
};

} // namespace Zumpel
