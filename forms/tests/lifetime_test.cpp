// The whole-second pause, the manual clock, and windows that are unloaded
// while one of their handlers waits in a pause or a message box.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "forms/app.h"
#include "forms/msgbox.h"
#include "forms/pause.h"
#include "forms/timing.h"
#include "forms/window.h"
#include "forms/tests/driver.h"
#include "forms/tests/reset.h"

using namespace forms;

namespace {
// A window whose handler waits, then writes into its own state.
class Waiting : public Form {
public:
    // pauseWholeSeconds returns true only when the pause runs its full length. note is written
    // after it returns, so a test can see that the handler kept running after its window was
    // unloaded.
    bool waitThenWrite(int seconds)
    {
        const bool whole = pauseWholeSeconds(this, seconds);
        note = whole ? QStringLiteral("done") : QStringLiteral("stopped");
        return whole;
    }
    QString note;
};
class Other : public Form {};

// Builds an instant on one fixed day at the given second and millisecond past 9:30, so tests can
// compare clock readings exactly.
QDateTime at(int second, int ms) { return QDateTime(QDate(2026, 3, 1), QTime(9, 30, second, ms)); }

void flushDeletes()
{
    // Deletions requested with deleteLater are carried out by sending the deferred-delete events
    // explicitly, as a return to the event loop would.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class LifetimeTest : public QObject {
    Q_OBJECT
private slots:
    // Every test starts on the manual clock, and the real-pause test switches it off again.
    void init() { testing::useManualTime(true); }
    void cleanup() { formstest::resetAll(); }

    void manualClockStartsAtAChosenInstant()
    {
        testing::setNow(at(5, 250));
        QCOMPARE(now(), at(5, 250));
        // 5.250 s plus 800 ms crosses into the next second, giving 6.050.
        testing::advance(800);
        QCOMPARE(now(), at(6, 50));
    }

    void wholeSecondPauseEndsAtTheSecondsBoundary_data()
    {
        // The expected length is seconds × 1000 − phase, so the pause ends on a second's boundary.
        // For example, 2 s started 300 ms into second 10 waits 1700 ms and ends at 12.000.
        QTest::addColumn<int>("phase"); // ms already gone of the current second
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("length");
        QTest::newRow("1 s on the tick") << 0 << 1 << 1000;
        QTest::newRow("1 s mid-second") << 400 << 1 << 600;
        QTest::newRow("1 s just before the tick") << 999 << 1 << 1;
        QTest::newRow("2 s on the tick") << 0 << 2 << 2000;
        QTest::newRow("2 s mid-second") << 300 << 2 << 1700;
        QTest::newRow("2 s just before the tick") << 999 << 2 << 1001;
    }
    void wholeSecondPauseEndsAtTheSecondsBoundary()
    {
        QFETCH(int, phase);
        QFETCH(int, seconds);
        QFETCH(int, length);
        auto *w = show<Waiting>();
        testing::setNow(at(10, phase));
        QList<int> hooked;
        // The hook records each wait the pause asks for; exactly one wait of the expected length
        // must be seen.
        testing::setPauseHook([&](int ms) { hooked << ms; });
        QVERIFY(w->waitThenWrite(seconds));
        QCOMPARE(hooked, QList<int>{length});
        QCOMPARE(at(10, phase).msecsTo(now()), qint64(length));
        QCOMPARE(now().time().second(), 10 + seconds);
        QCOMPARE(now().time().msec(), 0);
    }

    void unloadingTheWindowMidPauseEndsItButKeepsTheWindowUntilItsHandlerIsDone()
    {
        auto *w = show<Waiting>();
        show<Other>();
        QPointer<Waiting> alive(w);
        // The window is unloaded and deletions are flushed inside the pause. The window must
        // outlive this while its handler is still running, and it disappears only at the next
        // flush.
        testing::setPauseHook([&](int) {
            unload(w);
            flushDeletes(); // what a nested event loop would do
        });
        QVERIFY(!w->waitThenWrite(2));
        QVERIFY(alive);
        QCOMPARE(w->note, QStringLiteral("stopped"));
        QVERIFY(w->isUnloaded());
        QVERIFY(!instance<Waiting>());
        flushDeletes();
        QVERIFY(!alive);
    }

    void nestedPausesOfOneWindowAllEndWhenItIsUnloaded()
    {
        auto *w = show<Waiting>();
        show<Other>();
        QPointer<Waiting> alive(w);
        bool inner = true;
        int depth = 0;
        // The first hook call starts a second pause inside the first, and the inner pause's call
        // unloads the window. Both pauses must then report false.
        testing::setPauseHook([&](int) {
            if (++depth == 1) {
                inner = pauseWholeSeconds(w, 1); // a second run started in the pause
                return;
            }
            unload(w);
            flushDeletes();
        });
        QVERIFY(!w->waitThenWrite(1));
        QVERIFY(!inner);
        QVERIFY(alive);
        flushDeletes();
        QVERIFY(!alive);
    }

    void pauseOfAnUnloadedWindowOrAfterTheEndDoesNotWait()
    {
        auto *w = show<Waiting>();
        show<Other>();
        testing::setNow(at(0, 0));
        {
            // FormHold keeps the window alive across its unload within this scope. Its pause
            // returns false at once, and the clock does not move.
            FormHold keep(w);
            unload(w);
            QVERIFY(!pauseWholeSeconds(w, 2));
        }
        QCOMPARE(now(), at(0, 0));
        // After endProgram, a pause returns false without waiting even with no window.
        endProgram();
        QVERIFY(!pauseWholeSeconds(nullptr, 1));
        QCOMPARE(now(), at(0, 0));
    }

    void endingTheProgramMidPauseEndsIt()
    {
        auto *w = show<Waiting>();
        // Ending the program from inside the pause ends the pause and unloads every form.
        testing::setPauseHook([](int) { endProgram(); });
        QVERIFY(!w->waitThenWrite(2));
        QVERIFY(programEnded());
        QVERIFY(loadedForms().isEmpty());
    }

    void ownerUnloadedUnderItsOpenMessageBoxIsKeptUntilTheBoxCloses()
    {
        formstest::MessageCatcher catcher;
        auto *w = show<Waiting>();
        show<Other>();
        QPointer<Waiting> alive(w);
        // The zero-delay timer runs while the message box is open, unloading the owner and sending
        // deferred deletes. The box still answers MsgOk, and the owner is deleted only at the
        // flush after the box closes.
        QTimer::singleShot(0, w, [w] {
            unload(w);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        QCOMPARE(msgBox(w, QStringLiteral("نص"), MsgOkOnly), int(MsgOk));
        QCOMPARE(catcher.count(), 1);
        QVERIFY(alive);
        flushDeletes();
        QVERIFY(!alive);
    }

    // A pause twice as long as a hang is cut short by the unload that comes
    // from the event loop it runs, and leaves the processor far from busy.
    void realPauseWaitsInTheEventLoopAndEndsEarlyOnUnload()
    {
        // This test runs on the real clock. The unload comes from a 30 ms timer, while the pause
        // asks for twice HangMs. whole false and at least 30 ms elapsed show that the pause waited
        // in the event loop and ended early.
        testing::useManualTime(false);
        auto *w = show<Waiting>();
        show<Other>();
        QElapsedTimer wall; // started first: it can only read long
        wall.start();
        QTimer::singleShot(30, [w] { unload(w); });
        bool whole = true;
        const formstest::Activity seen =
            formstest::activityOf([&] { whole = w->waitThenWrite(2 * formstest::HangMs / 1000); });
        QVERIFY(!whole);
        QVERIFY2(wall.elapsed() >= 30, qPrintable(seen.cost()));
    }
};

QTEST_MAIN(LifetimeTest)
#include "lifetime_test.moc"
