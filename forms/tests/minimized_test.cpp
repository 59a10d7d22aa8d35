// Windows without a minimize button never stay minimized; windows with one do.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "forms/app.h"
#include "forms/msgbox.h"
#include "forms/window.h"
#include "forms/tests/driver.h"
#include "forms/tests/reset.h"

using namespace forms;

namespace {
class Window : public Form {
public:
    Window(Border border, bool inTaskbar, Placement placement)
    {
        setBorder(border, inTaskbar);
        // Every row starts from the same client size, so the geometry compared after minimizing is
        // that of a sized window.
        setClientSizeTwips(6000, 4000);
        setPlacement(placement);
    }
};

Form *shown(Form::Border border, bool inTaskbar, Form::Placement placement)
{
    // Loads the form under the name "Window" through a factory lambda. Settling after showForm
    // means the geometry and state read next are the settled ones.
    Form *f = load(QStringLiteral("Window"), [&] { return new Window(border, inTaskbar, placement); });
    f->showForm();
    formstest::settle();
    return f;
}

// What the window manager does to a window when the pupil minimizes it.
void minimize(QWidget *w)
{
    // ORs the minimized flag into the current state, so a maximized window keeps its maximized
    // flag as it would under a window manager. Settling lets the form react before the test reads
    // back.
    w->setWindowState(w->windowState() | Qt::WindowMinimized);
    formstest::settle();
}
} // namespace

class MinimizedTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initialize(*qobject_cast<QApplication *>(qApp), QStringLiteral("Minimized")); }
    void cleanup() { formstest::resetAll(); }

    void aWindowWithoutMinimizeButtonComesBack_data()
    {
        QTest::addColumn<int>("border");
        QTest::addColumn<bool>("inTaskbar");
        QTest::addColumn<int>("placement");
        QTest::addColumn<bool>("comesBack");
        using B = Form::Border;
        using P = Form::Placement;
        QTest::newRow("fixed dialog, no taskbar button") << int(B::FixedDialog) << false << int(P::CentreScreen) << true;
        QTest::newRow("no title bar, no taskbar button") << int(B::ToolNoCaption) << false << int(P::CentreScreen) << true;
        // Maximized placement checks that the restored state keeps its maximized flag, not only
        // that the window is visible.
        QTest::newRow("no title bar, maximized") << int(B::ToolNoCaption) << false << int(P::Maximized) << true;
        // The control row: a sizable window in the taskbar must stay minimized.
        QTest::newRow("sizable, in the taskbar") << int(B::Sizable) << true << int(P::CentreScreen) << false;
    }
    void aWindowWithoutMinimizeButtonComesBack()
    {
        QFETCH(int, border);
        QFETCH(bool, inTaskbar);
        QFETCH(int, placement);
        QFETCH(bool, comesBack);
        Form *f = shown(Form::Border(border), inTaskbar, Form::Placement(placement));
        const QRect before = f->geometry();
        const Qt::WindowStates stateBefore = f->windowState();
        minimize(f);
        if (!comesBack) {
            // Only the flag is checked for a window that stays minimized; its geometry is not
            // compared.
            QVERIFY(f->windowState() & Qt::WindowMinimized);
            return;
        }
        QVERIFY(f->isVisible());
        // Compared with the state read before minimizing, so the maximized row expects
        // WindowMaximized back rather than a plain normal state.
        QCOMPARE(f->windowState(), stateBefore);
        QCOMPARE(f->geometry(), before);
        // Again, the same.
        minimize(f);
        // A second minimize must be undone as well, so the restore works more than once.
        QCOMPARE(f->windowState(), stateBefore);
    }

    void aMessageBoxComesBack()
    {
        Form *f = shown(Form::Border::FixedDialog, false, Form::Placement::CentreScreen);
        bool minimized = false;
        // Starts as minimized, so the last check fails if the poll never reaches its second pass.
        Qt::WindowStates after = Qt::WindowMinimized;
        bool visible = false;
        QTimer poll;
        // msgBox blocks in its own event loop, so the timer drives the box. The first tick with
        // the box visible minimizes it; the next reads the state and clicks Ok, which ends msgBox.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (!minimized) {
                minimized = true;
                box->setWindowState(Qt::WindowMinimized);
                return;
            }
            // Stopped before the click, so no later tick acts on a closed box.
            poll.stop();
            after = box->windowState();
            visible = box->isVisible();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(30);
        msgBox(f, QStringLiteral("أكمل حل المسألة أولاً"), MsgOkOnly | MsgExclamation);
        QVERIFY(minimized);
        QVERIFY(visible);
        QVERIFY(!(after & Qt::WindowMinimized));
    }
};

QTEST_MAIN(MinimizedTest)
#include "minimized_test.moc"
