// The round menu and about window, moving between windows, the worksheets'
// full-screen placement and the program's end.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "forms/app.h"
#include "forms/geometry.h"
#include "forms/label.h"
#include "forms/textfit.h"
#include "forms/timing.h"
#include "forms/window.h"
#include "tolbrinmenu.h"
#include "pupil.h"
#include "tolbrin.h"

using namespace formstest;
using namespace tolbrintest;
using tolbrin::Form1;
using tolbrin::Form4;

namespace {
// Searches the widget's children recursively by object name; it returns null when no button has
// that name, and callers pass the result on unchecked.
QPushButton *buttonOf(QWidget *w, const char *name) { return w->findChild<QPushButton *>(QLatin1String(name)); }

// The circle of the round windows, in pixels from the window's corner.
void checkRound(forms::Form *w)
{
    // The native window's mask must equal the widget's own mask. With no native window, the
    // expected region is empty and every containment check below fails.
    const QRegion region = w->windowHandle() ? w->windowHandle()->mask() : QRegion();
    QCOMPARE(w->mask(), region);
    // The centre (250,250) and points near the top (250,103) and left (103,250) edges lie inside a
    // circle of radius 150. (110,110) is inside the square (100,100)-(400,400), about 198 pixels
    // from the centre, so it lies outside the circle; (402,250) is just past the right edge.
    QVERIFY(region.contains(QPoint(250, 250)));
    QVERIFY(region.contains(QPoint(250, 103)));
    QVERIFY(region.contains(QPoint(103, 250)));
    QVERIFY(!region.contains(QPoint(110, 110))); // corner of the bounding square
    QVERIFY(!region.contains(QPoint(10, 10)));   // the window's own corner
    QVERIFY(!region.contains(QPoint(402, 250)));
    QVERIFY(!region.contains(QPoint(600, 400)));
    // Its buttons lie wholly inside.
    for (QPushButton *b : w->findChildren<QPushButton *>()) {
        // All four corners of each button must lie inside the region; a failure carries the
        // button's object name.
        const QRect r = b->geometry();
        for (QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            QVERIFY2(region.contains(p), qPrintable(b->objectName()));
    }
}
} // namespace

namespace {
// Fails on any shown caption of a window whose digits are not drawn as Western ones.
void digitsWestern(QWidget *window)
{
    const QStringList foreign = formstest::foreignDigits(window);
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QLatin1Char('\n'))));
}
} // namespace

class MenuTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once. It calls init before and cleanup after each test function
    // and each data row, so every case starts from startCase and ends through endCase.
    void initTestCase() { startProgramTests(); }
    void init() { startCase(); }
    void cleanup() { endCase(); }

    void startsOnTheRoundMenu()
    {
        // Starting the program must load exactly one form, the menu.
        tolbrin::start();
        QCOMPARE(forms::loadedForms().size(), 1);
        auto *menu = forms::instance<Form1>();
        QVERIFY(menu && menu->isVisible());
        QCOMPARE(menu->objectName(), QStringLiteral("Form1"));
        // The position and size are the twips values that roundWindow gives, converted by
        // forms::twips.
        QCOMPARE(menu->geometry(), QRect(forms::twips(1995), forms::twips(690), forms::twips(12000), forms::twips(7695)));
        QVERIFY(menu->windowFlags() & Qt::FramelessWindowHint);
        // The comparison is against all of Qt::Tool, because Qt::Tool includes the Qt::Window bit,
        // so a bare bitwise test would pass for any window.
        QCOMPARE(menu->windowFlags() & Qt::Tool, Qt::Tool); // no taskbar button
        QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(menu->palette().color(QPalette::Window).name(), QStringLiteral("#ff80ff"));
        QCOMPARE(buttonOf(menu, "Command1")->text(), QStringLiteral("قسمة رقمين على رقم"));
        QCOMPARE(buttonOf(menu, "Command2")->text(), QStringLiteral("قسمة ثلاثة أرقام على رقم"));
        checkRound(menu);
    }

    void aMenuButtonOpensItsWorksheet_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("sheet");
        // Each row pairs a menu button with the object name of the worksheet it must open.
        QTest::newRow("two digits") << "Command1" << "Form2";
        QTest::newRow("three digits") << "Command2" << "Form3";
    }
    void aMenuButtonOpensItsWorksheet()
    {
        QFETCH(QString, button);
        QFETCH(QString, sheet);
        tolbrin::start();
        click(buttonOf(forms::instance<Form1>(), qPrintable(button)));
        QCoreApplication::processEvents();
        // The menu must already be gone once events are processed, with exactly one form, the
        // worksheet, still loaded.
        QVERIFY(!forms::instance<Form1>());
        QCOMPARE(forms::loadedForms().size(), 1);
        auto *w = loadedSheet(sheet);
        QVERIFY(w && w->isVisible());
        // Spread over the whole screen, caption bar and border kept, not maximized.
        QCOMPARE(w->frameGeometry(), QGuiApplication::primaryScreen()->geometry());
        QVERIFY(!w->isMaximized() && !w->isFullScreen());
        QVERIFY(!(w->windowFlags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)));
        // Switching windows must not end the program.
        QVERIFY(!forms::programEnded());
    }

    // A worksheet is built with all its captions before it shows: each is
    // measured once, when the window is complete, not at every setter.
    void aWorksheetMeasuresEachCaptionOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("sheet");
        QTest::newRow("two digits") << "Command1" << "Form2";
        QTest::newRow("three digits") << "Command2" << "Form3";
    }
    void aWorksheetMeasuresEachCaptionOnce()
    {
        QFETCH(QString, button);
        QFETCH(QString, sheet);
        tolbrin::start();
        // The counters are reset before the click, so only the worksheet's building and showing
        // are counted.
        forms::testing::resetFitCounts();
        click(buttonOf(forms::instance<Form1>(), qPrintable(button)));
        settle();
        auto *w = loadedSheet(sheet);
        QVERIFY(w && w->isVisible());
        // The result gives the counts, the number of shown captions and a description used as the
        // failure message.
        const formstest::FitsSeen seen = formstest::fitsIn(w);
        // A label fits again only when a neighbour that grew hems it in; a
        // hidden one fits when it shows.
        QVERIFY2(seen.counts.fits <= 2 * seen.shown, seen.said.constData());
        // The counts are limited per shown caption: at most 2 ink drawings and 16 measurements
        // each, so for example 10 shown captions allow 20 drawings and 160 measurements.
        QVERIFY2(seen.counts.inkDrawings <= 2 * seen.shown, seen.said.constData());
        QVERIFY2(seen.counts.measurements <= 16 * seen.shown, seen.said.constData());
    }

    // Going back and forth between the menu, the worksheets and the about
    // window, each icon is read from the program's pictures once, and every
    // window shows its own.
    void eachIconIsReadOnce()
    {
        QStringList read;
        // The hook records every picture resource that is read, in order.
        forms::testing::setPictureHook([&](const QString &resource) { read << resource; });
        tolbrin::start();
        // Each visit names a worksheet and its button back to the menu; Form2 comes twice, so a
        // repeated read would be caught.
        const QList<std::pair<QString, QString>> visits{{"Form2", "Command13"}, {"Form3", "Command17"}, {"Form2", "Command13"}};
        for (const auto &[sheet, back] : visits) {
            auto *menu = forms::instance<Form1>();
            QVERIFY(menu && !menu->windowIcon().isNull());
            WorksheetDriver w{openFromMenu(sheet)};
            QVERIFY(w.form && !w.form->windowIcon().isNull());
            // Command12 opens the about window, its Command1 closes it, and the back button then
            // returns to the menu.
            QVERIFY(w.press(QStringLiteral("Command12")));
            auto *about = forms::instance<Form4>();
            QVERIFY(about && !about->windowIcon().isNull());
            click(buttonOf(about, "Command1"));
            QVERIFY(w.press(back));
            QCoreApplication::processEvents();
        }
        // Exactly two reads happen in total, across three visits of three windows each: the round
        // windows' shared icon and the worksheets' icon.
        QCOMPARE(read, (QStringList{":/icons/calligraphy.png", ":/icons/pens.png"}));
    }

    void theReturnShowsAFreshRoundMenu_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("back");
        QTest::newRow("Form2") << "Form2" << "Command13";
        QTest::newRow("Form3") << "Form3" << "Command17";
    }
    void theReturnShowsAFreshRoundMenu()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, back);
        // Two rounds, so that the menu shown after a return is itself used to open the worksheet
        // again.
        for (int round = 0; round < 2; ++round) {
            WorksheetDriver w{openFromMenu(sheet)};
            // A problem is typed first, so the return happens from a worksheet in use.
            w.typeProblem(QStringLiteral("5"), QStringLiteral("975"));
            QVERIFY(w.press(back));
            QCoreApplication::processEvents();
            QVERIFY(!loadedSheet(sheet));
            auto *menu = forms::instance<Form1>();
            QVERIFY(menu && menu->isVisible());
            checkRound(menu);
            // The returned menu sits again at its stored twips position.
            QCOMPARE(menu->geometry().topLeft(), QPoint(forms::twips(1995), forms::twips(690)));
        }
        // Both buttons work after a return.
        auto *again = openFromMenu(QStringLiteral("Form3"));
        QVERIFY(again);
        QVERIFY(WorksheetDriver{again}.press(QStringLiteral("Command17")));
        QVERIFY(openFromMenu(QStringLiteral("Form2")));
    }

    void oneAboutWindowAtATime()
    {
        WorksheetDriver w{openFromMenu(QStringLiteral("Form3"))};
        QVERIFY(w.press(QStringLiteral("Command12")));
        auto *about = forms::instance<Form4>();
        QVERIFY(about && about->isVisible());
        // The caption checked is "Form2", while the object name is Form4.
        QCOMPARE(about->windowTitle(), QStringLiteral("Form2"));
        QCOMPARE(about->geometry().topLeft(), QPoint(forms::twips(1995), forms::twips(930)));
        QCOMPARE(about->palette().color(QPalette::Window).name(), QStringLiteral("#00ffff"));
        checkRound(about);
        QVERIFY(w.form->isVisible()); // the worksheet stays shown and usable
        // Typing still works in the worksheet while the about window is up.
        w.typeProblem(QStringLiteral("4"), QString());
        QVERIFY(w.button(QStringLiteral("Command1"))->isVisible());
        QVERIFY(w.press(QStringLiteral("Command12")));
        // Pressing the about button again must reuse the same window, not open a second one.
        QCOMPARE(forms::instance<Form4>(), about);
        int abouts = 0;
        // Visible top-level widgets named Form4 are counted as well, in case a second window
        // exists without being the one registered.
        for (QWidget *t : QApplication::topLevelWidgets())
            abouts += t->objectName() == QLatin1String("Form4") && t->isVisible();
        QCOMPARE(abouts, 1);
        // Activation is asynchronous, so the check is polled until it holds or times out.
        QTRY_VERIFY(about->isActiveWindow()); // brought forward
        QPushButton *done = buttonOf(about, "Command1");
        QCOMPARE(done->text(), QStringLiteral("الحمد لله"));
        click(done);
        QVERIFY(!forms::instance<Form4>());
        QVERIFY(w.form->isVisible());
        // After the about window is unloaded, the same button loads a new one.
        QVERIFY(w.press(QStringLiteral("Command12")));
        QVERIFY(forms::instance<Form4>());
    }

    void exitEndsTheProgramAtOnceWithoutAQuestion_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("Form2") << "Form2";
        QTest::newRow("Form3") << "Form3";
    }
    void exitEndsTheProgramAtOnceWithoutAQuestion()
    {
        QFETCH(QString, sheet);
        // Counts message boxes; exiting must show none.
        MessageCatcher catcher;
        WorksheetDriver w{openFromMenu(sheet)};
        QVERIFY(w.press(QStringLiteral("Command12")));
        // Exit is pressed while the about window is still loaded, and it must end the program with
        // no forms left.
        QVERIFY(w.press(QStringLiteral("Command11")));
        QVERIFY(forms::programEnded());
        QVERIFY(forms::loadedForms().isEmpty());
        QCOMPARE(catcher.count(), 0);
    }

    void closingTheLastWindowEndsTheProgram()
    {
        WorksheetDriver w{openFromMenu(QStringLiteral("Form3"))};
        QVERIFY(w.press(QStringLiteral("Command12")));
        w.form->close(); // the close box unloads the worksheet
        QCoreApplication::processEvents();
        QVERIFY(!loadedSheet(QStringLiteral("Form3")));
        // Unloading the worksheet alone does not end the program while another window is loaded.
        QVERIFY(!forms::programEnded()); // the about window is still loaded
        click(buttonOf(forms::instance<Form4>(), "Command1"));
        // Closing the about window, the last one, ends the program; the end may be deferred, so
        // the check polls.
        QTRY_VERIFY(forms::programEnded());
    }

    void aCloseRequestOnTheMenuEndsTheProgram()
    {
        tolbrin::start();
        forms::instance<Form1>()->close(); // Alt+F4
        QTRY_VERIFY(forms::programEnded());
    }

    // The round menu, a worksheet with a problem solved and the about window draw every digit as a Western one.
    void digitsAreWesternOnEveryWindow_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("dividend");
        QTest::newRow("three digits") << "Form3" << "985";
        QTest::newRow("two digits") << "Form2" << "98";
    }
    void digitsAreWesternOnEveryWindow()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, dividend);
        tolbrin::start();
        // The menu is checked before anything is typed, the worksheet after the whole problem is
        // worked, and the about window last.
        digitsWestern(forms::instance<Form1>());
        WorksheetDriver w{openFromMenu(sheet)};
        w.typeProblem(QStringLiteral("7"), dividend);
        w.workAll();
        digitsWestern(w.form);
        QVERIFY(w.press(QStringLiteral("Command12")));
        digitsWestern(forms::instance<Form4>());
    }
};

// Generates a main that creates the application object and runs MenuTest's private slots in order.
QTEST_MAIN(MenuTest)
#include "menu_test.moc"
