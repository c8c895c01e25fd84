#pragma once

#include "X11Session.h"
#include "ZumpelDesktop.h"

#include <QObject>
#include <QStringList>

#include <optional>

// The fixture every desktop test shares: the program installed once as a user installs it, a
// private X desktop, a screenshot of each failure, and the program started afresh for every
// test function (and data row) or when the test says. A test derives from it and adds only its
// own test functions; QtTest finds initTestCase(), init() and cleanup() here.
class DesktopTest : public QObject
{
    Q_OBJECT

public:
    enum class Launch
    {
        EachTest,  // init() starts the installed program, cleanup() ends it
        ByTheTest, // the test calls startProgram() as it needs; cleanup() ends the program
        Once,      // the test starts it in desktopReady() and it runs through every function
    };

protected:
    explicit DesktopTest(Launch launch) : m_launch(launch) {}

    // The test's own set-up, once the program is installed and the desktop runs.
    virtual void desktopReady() {}
    // The test's own clean-up after each function, before the program is ended.
    virtual void testEnded() {}

    // Starts the installed program (replacing one started before); false, with a warning that
    // says why, when its window does not show.
    bool startProgram(const QStringList& args = {});
    // Opens a window from the main window's menu bar: its id, or 0 when no window titled
    // `title` shows within `timeoutMs`.
    quint64 open(Zumpel::MenuItem item, const QString& title, int timeoutMs = kPatientMs) const;
    // Whether the window is hidden within five seconds.
    bool closed(quint64 window) const;
    // The window's outer frame once it has stood still for a moment: `expected` as soon as it
    // shows, or without one the same answer twice in a row; after five seconds the last answer.
    QRect settledFrame(quint64 window, const QRect& expected = {}) const;

    X11Session m_session;
    Zumpel::Installation m_installation;
    std::optional<Zumpel::Program> m_zumpel;

private slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    Launch m_launch;
};
