/*
 * Shows Form1, then waits for exposure and activation in turn; a failed first wait skips the
 * second.
 */
#include "ProgramFixture.h"
#include "support/FormInternals.h"

#include "Unit1.h"

#include <QTest>

using namespace Vcl;

namespace ProgramFixture {

bool showMainForm()
{
    Form1->Show();
    return QTest::qWaitForWindowExposed(FormInternals::window(*Form1)) &&
           QTest::qWaitForWindowActive(FormInternals::window(*Form1));
}

} // namespace ProgramFixture
