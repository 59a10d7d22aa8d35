// Keys, time, draws, shapes and pictures of the forms layer, as the windows use them.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include "driver.h"
#include "reset.h"
#include "forms/app.h"
#include "forms/controls.h"
#include "forms/random.h"
#include "forms/timing.h"
#include "forms/window.h"

using namespace forms;
using namespace formstest;

namespace {
class Plain : public Form {
public:
    Plain()
    {
        setObjectName(QStringLiteral("Plain"));
        resize(200, 200);
    }
};
class Other : public Form {
public:
    Other() { setObjectName(QStringLiteral("Other")); }
};

QColor pixelAt(QWidget *w, QPoint p) { return w->grab().toImage().pixelColor(p); }

void sendMouseMove(QWidget *w)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}
} // namespace

class EventsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { formstest::resetAll(); }

    // The preview handler sees every key once, before the box does. Returning true drops the key,
    // here only for 'x' and Enter. So the box gets "a5", Return is dropped and Escape passes on to
    // the window. Backspace then removes the 5, which leaves "a".
    void keyPreviewSeesEnterAndEscOnceAndDropsOrPasses()
    {
        auto *f = show<Plain>();
        auto *box = new TextBox(f, QStringLiteral("Text1"));
        box->show();
        QList<int> seen;
        f->setKeyPreviewHandler([&](int key) {
            seen << key;
            return key == 'x' || key == Form::KeyEnter;
        });
        f->setKeyPreview(true);
        type(box, QStringLiteral("ax5"));
        press(box, Qt::Key_Return);
        press(box, Qt::Key_Escape); // the box ignores it and it travels on to the window
        press(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("a"));
        QCOMPARE(seen, (QList<int>{'a', 'x', '5', Form::KeyEnter, Form::KeyEscape, Form::KeyBackspace}));

        // With preview off the handler is never called: 'x' now reaches the box and the list of
        // seen keys stays at six.
        f->setKeyPreview(false);
        type(box, QStringLiteral("x"));
        QCOMPARE(box->text(), QStringLiteral("ax"));
        QCOMPARE(seen.size(), 6);
    }

    // Tab, Shift+Tab and a letter with Ctrl, as the keyboard sends them, reach
    // the key handler only in a window that asks for their codes; elsewhere
    // Tab still moves the focus.
    void controlKeyCodesOnlyWhereTheWindowAsks_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::newRow("asked") << true;
        QTest::newRow("not asked") << false;
    }
    // When the window asks, Ctrl+letter arrives as its control code (C gives 3, A gives 1, Z gives
    // 26), and Tab and Backtab both arrive as KeyTab. Ctrl+Right carries no text, so it never
    // shows. The handler drops every key, so the focus stays on the first box. When the window
    // does not ask, only '5' reaches the handler. Tab, Shift+Tab and Tab move the focus first,
    // second, first, second, so it ends on the second box.
    void controlKeyCodesOnlyWhereTheWindowAsks()
    {
        QFETCH(bool, asked);
        auto *f = show<Plain>();
        auto *first = new TextBox(f, QStringLiteral("Text1"));
        auto *second = new TextBox(f, QStringLiteral("Text2"));
        first->show();
        second->show();
        f->activateWindow();
        // Focus only follows setFocus in an active window, so the test waits for activation before
        // checking the focus widget.
        QVERIFY(QTest::qWaitForWindowActive(f));
        first->setFocus();
        QCOMPARE(QApplication::focusWidget(), first);
        f->setControlKeyCodes(asked);
        QList<int> seen;
        f->setKeyPreviewHandler([&](int key) {
            seen << key;
            return true;
        });
        f->setKeyPreview(true);
        // Each key goes to whichever widget holds the focus at that moment, because in the "not
        // asked" row the Tabs move it between the boxes.
        const auto send = [&](Qt::Key key, const char *text, Qt::KeyboardModifiers mods) {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString::fromLatin1(text), mods);
        };
        send(Qt::Key_C, "\x03", Qt::ControlModifier);
        send(Qt::Key_A, "\x01", Qt::ControlModifier);
        send(Qt::Key_Z, "\x1a", Qt::ControlModifier | Qt::ShiftModifier);
        send(Qt::Key_Tab, "\t", Qt::NoModifier);
        send(Qt::Key_Backtab, "\t", Qt::ShiftModifier);
        send(Qt::Key_Tab, "\t", Qt::NoModifier);
        send(Qt::Key_Right, "", Qt::ControlModifier);
        send(Qt::Key_5, "5", Qt::NoModifier);
        const QList<int> codes = asked ? QList<int>{3, 1, 26, Form::KeyTab, Form::KeyTab, Form::KeyTab, '5'}
                                       : QList<int>{'5'};
        QCOMPARE(seen, codes);
        QCOMPARE(QApplication::focusWidget(), asked ? first : second);
    }

    // The window's own key handler gets keys only while no control has the focus. Once the button
    // takes it, Escape and 'a' go to the button, and the count stays at two.
    void theWindowsOwnKeyPressOnlyWhileNoControlHasTheFocus()
    {
        auto *f = show<Plain>();
        QList<int> seen;
        f->setKeyPressHandler([&](int key) { seen << key; });
        press(f, Qt::Key_Escape);
        press(f, Qt::Key_A, QStringLiteral("a"));
        QCOMPARE(seen, (QList<int>{Form::KeyEscape, 'a'}));

        auto *button = new CommandButton(f, QStringLiteral("Command1"), QStringLiteral("موافق"));
        button->show();
        button->setFocus();
        press(button, Qt::Key_Escape);
        press(button, Qt::Key_A, QStringLiteral("a"));
        QCOMPARE(seen.size(), 2);
    }

    // Each close action, with whether the window should still be loaded afterwards and whether the
    // program should have ended.
    void closeFromOutside_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("ended");
        QTest::newRow("unload") << int(Form::CloseAction::Unload) << false << false;
        QTest::newRow("hide") << int(Form::CloseAction::Hide) << true << false;
        QTest::newRow("end") << int(Form::CloseAction::EndProgram) << false << true;
    }
    void closeFromOutside()
    {
        QFETCH(int, action);
        QFETCH(bool, loaded);
        QFETCH(bool, ended);
        show<Other>()->hide(); // a hidden window keeps the program running
        QPointer<Plain> f = show<Plain>();
        f->setCloseAction(Form::CloseAction(action));
        f->close();
        QVERIFY(!f->isVisible());
        QCOMPARE(instance<Plain>() != nullptr, loaded);
        // The program's end is read only after one round of event processing, so an ending that
        // runs through posted events is counted too.
        QCoreApplication::processEvents();
        QCOMPARE(programEnded(), ended);
    }

    // The timer's interval is 2500 ms. Enabling it again at 1000 ms keeps the running countdown,
    // so the tick comes at 1000 + 1500. After a disable, the countdown starts afresh: 2499 ms
    // gives no tick and the next millisecond gives the second one.
    void aSecondEnableLeavesTheCountdownAlone()
    {
        testing::useManualTime(true);
        auto *f = show<Plain>();
        auto *t = new Timer(f, QStringLiteral("Timer1"), 2500, false);
        int ticks = 0;
        connect(t, &Timer::tick, [&] { ++ticks; });
        t->setEnabled(true);
        testing::advance(1000);
        t->setEnabled(true);
        testing::advance(1500);
        QCOMPARE(ticks, 1);
        t->setEnabled(false);
        t->setEnabled(true); // a fresh countdown after a disable
        testing::advance(2499);
        QCOMPARE(ticks, 1);
        testing::advance(1);
        QCOMPARE(ticks, 2);
    }

    void scriptedDrawsComeFirstThenRandomOnes()
    {
        // Scripted values are handed out in order before any random one. Each stays within its
        // call's bound: 3 < 10, 0 < 2, 99 < 100.
        testing::scriptDraws({3, 0, 99});
        QCOMPARE(randomBelow(10), 3);
        QCOMPARE(randomBelow(2), 0);
        QCOMPARE(randomBelow(100), 99);
        QCOMPARE(testing::scriptedDrawsLeft(), 0);
        // Once the script is used up, draws are random again but still within the bound.
        const int v = randomBelow(10);
        QVERIFY(v >= 0 && v < 10);
    }

    // Two reseeds at the same frozen clock reading must still give different sequences of twenty
    // draws.
    void reseedingTwiceAtOneClockReadingGivesNewDraws()
    {
        testing::useManualTime(true); // the clock stands still
        QList<int> runs[2];
        for (auto &run : runs) {
            reseedFromClock();
            for (int i = 0; i < 20; ++i)
                run << randomBelow(1000);
        }
        QVERIFY(runs[0] != runs[1]);
    }

    // The hook gets each path startProgram is given, and its return value becomes startProgram's
    // result. A failing call is recorded as well.
    void startProgramHookRecordsAndCanFail()
    {
        QStringList started;
        bool works = true;
        testing::setStartProgramHook([&](const QString &path) {
            started << path;
            return works;
        });
        QVERIFY(startProgram(QStringLiteral("/suite/zorurav/Corvane")));
        works = false;
        QVERIFY(!startProgram(QStringLiteral("/x")));
        QCOMPARE(started, (QStringList{"/suite/zorurav/Corvane", "/x"}));
    }

    // The constructor takes the border colour, then the fill colour. In a 120x60 control the
    // circle's size is bounded by the height, so (5,30) lies outside it and shows the window's
    // black.
    void shapesChangeFillAndBorderAtRunTime()
    {
        auto *f = show<Plain>();
        f->setBackColor(Qt::black);
        auto *circle = new Shape(f, QStringLiteral("Shape1"), Shape::Circle, Qt::black, Qt::white);
        circle->setGeometry(0, 0, 120, 60);
        circle->show();
        QCOMPARE(pixelAt(f, QPoint(60, 30)), QColor(Qt::white));
        QCOMPARE(pixelAt(f, QPoint(5, 30)), QColor(Qt::black)); // outside the circle, inside the control
        circle->setFillColor(QColor(0xFF, 0xC0, 0xC0));
        QCOMPARE(pixelAt(f, QPoint(60, 30)), QColor(0xFF, 0xC0, 0xC0));

        auto *oval = new Shape(f, QStringLiteral("Shape2"), Shape::Oval, QColor(0xFF, 0xC0, 0x80), Qt::white);
        oval->setGeometry(0, 100, 120, 60);
        oval->setBorderWidth(6);
        oval->show();
        // The oval's top edge is at y=100. With a border width of 6, y=102 falls in the border and
        // y=110 in the fill; at width 0 the fill reaches y=102.
        QCOMPARE(pixelAt(f, QPoint(60, 102)), QColor(0xFF, 0xC0, 0x80)); // inside the 6-pixel border
        QCOMPARE(pixelAt(f, QPoint(60, 110)), QColor(Qt::white));
        oval->setBorderWidth(0);
        QCOMPARE(pixelAt(f, QPoint(60, 102)), QColor(Qt::white));
    }

    void aDisabledLabelIsGreyed()
    {
        auto *f = show<Plain>();
        f->setBackColor(Qt::white);
        auto *l = new Label(f, QStringLiteral("Label7"), QStringLiteral("صح"));
        l->setFont(QFont(l->font().family(), 40, QFont::Bold));
        l->setForeColor(QColor(Qt::red));
        l->setGeometry(0, 0, 200, 100);
        l->show();
        // A pixel counts as red when red > 200 and green < 80. The greyed text of the disabled
        // label must have none.
        auto reddish = [&] {
            const QImage img = l->grab().toImage();
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    if (c.red() > 200 && c.green() < 80)
                        return true;
                }
            return false;
        };
        QVERIFY(reddish());
        l->setEnabled(false);
        QVERIFY(!reddish());
    }

    // A 2x2 green pixmap stretched over 100x100 covers (90,90).
    void pictureStretchesAndReportsMouseMoves()
    {
        auto *f = show<Plain>();
        auto *pic = new Picture(f, QStringLiteral("Image1"), QString());
        QPixmap small(2, 2);
        small.fill(Qt::green);
        pic->setPixmap(small);
        pic->setStretch(true);
        pic->setGeometry(0, 0, 100, 100);
        pic->show();
        QCOMPARE(pixelAt(f, QPoint(90, 90)), QColor(Qt::green));

        int moves = 0, windowMoves = 0;
        connect(pic, &Picture::mouseMoved, [&] { ++moves; });
        connect(f, &Form::mouseMoved, [&] { ++windowMoves; });
        // The move is sent straight to the picture, so only the picture's signal fires and the
        // window's count stays at 0.
        sendMouseMove(pic);
        QCOMPARE(moves, 1);
        QCOMPARE(windowMoves, 0);
        sendMouseMove(f);
        QCOMPARE(windowMoves, 1);
    }
};

// Makes the application and runs each private slot as a test, with cleanup after every one.
QTEST_MAIN(EventsTest)
#include "events_test.moc"
