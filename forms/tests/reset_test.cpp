// What one case may leave in the state the forms layer shares, and what the
// next case meets once the shared reset has run: a fresh program on real time.
#include <QApplication>
#include <QTest>

#include <functional>

#include "forms/app.h"
#include "forms/pause.h"
#include "forms/random.h"
#include "forms/sound.h"
#include "forms/timing.h"
#include "forms/titlebar.h"
#include "forms/window.h"
#include "driver.h"
#include "reset.h"

using namespace forms;

namespace {
// Plain: A form with nothing of its own, shown where a leftover or a check only needs some window.
class Plain : public Form {};

// One thing a case leaves behind: how it leaves it (its hooks note their
// calls), and what the next case would meet of it; empty when nothing.
struct Leftover {
    const char *name;
    // Gets the case's call list; hooks set here append to it by reference, and the list lives in
    // the test function for both calls.
    std::function<void(QStringList &calls)> leave;
    // Returns an empty string when nothing of the leftover remains, and otherwise a message that
    // names what remains.
    std::function<QString(const QStringList &calls)> fault;
};

const Leftover leftovers[] = {
    {"test time on a clock of its own",
     [](QStringList &) {
         testing::useManualTime(true);
         testing::setNow(QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
         // The test clock starts in 2001 and is advanced 5000 ms, so a clock left in place reads
         // far from the real time.
         testing::advance(5000);
     },
     [](const QStringList &) -> QString {
         if (testing::manualTime())
             return QStringLiteral("still on test time");
         // The clock must read within 60 seconds of the real current time.
         if (qAbs(now().secsTo(QDateTime::currentDateTime())) > 60)
             return QStringLiteral("the clock reads ") + now().toString(Qt::ISODate);
         // A 10 ms timer must tick at least once within formstest::HangMs on the real clock.
         Timer timer(nullptr, QStringLiteral("Timer1"), 10);
         int ticks = 0;
         QObject::connect(&timer, &Timer::tick, [&] { ++ticks; });
         return QTest::qWaitFor([&] { return ticks > 0; }, formstest::HangMs)
                    ? QString()
                    : QStringLiteral("a timer does not tick on the real clock");
     }},
    {"scripted draws",
     [](QStringList &) { testing::scriptDraws({3, 3, 3}); },
     [](const QStringList &) -> QString {
         return testing::scriptedDrawsLeft() ? QStringLiteral("scripted draws wait") : QString();
     }},
    {"a sound hook",
     [](QStringList &calls) { testing::setSoundHook([&calls](const QString &p) { calls << p; }); },
     [](const QStringList &calls) -> QString {
         // After the reset, a played path must not reach the hook; the call list must stay empty.
         playSound(QStringLiteral("/nowhere/yes.wav"));
         return calls.isEmpty() ? QString() : QStringLiteral("the hook heard ") + calls.join(u' ');
     }},
    {"a program-start hook",
     [](QStringList &calls) {
         testing::setStartProgramHook([&calls](const QString &p) {
             calls << p;
             // The hook reports success, so if it were left in place, startProgram would claim
             // that a missing program had started.
             return true;
         });
     },
     [](const QStringList &calls) -> QString {
         if (startProgram(QStringLiteral("/nowhere/program")))
             return QStringLiteral("a missing program started");
         return calls.isEmpty() ? QString() : QStringLiteral("the hook was asked for ") + calls.join(u' ');
     }},
    {"a pause hook",
     [](QStringList &calls) { testing::setPauseHook([&calls](int ms) { calls << QString::number(ms); }); },
     [](const QStringList &calls) -> QString {
         // The check itself turns on test time; the cleanup resets it after the case.
         testing::useManualTime(true);
         pauseWholeSeconds(show<Plain>(), 1);
         return calls.isEmpty() ? QString() : QStringLiteral("the hook saw a pause of ") + calls.join(u' ');
     }},
    {"a title bar of its own",
     [](QStringList &) {
         TitleBar bar;
         // "C" serves as a marker: reading it back means the case's title bar is still in force.
         bar.layout = QStringLiteral("C");
         testing::setTitleBar(bar);
     },
     [](const QStringList &) -> QString {
         const QString layout = titleBar(QStringLiteral("نافذة")).layout;
         return layout == QLatin1String("C") ? QStringLiteral("the case's title bar is still given") : QString();
     }},
    {"a window left open",
     [](QStringList &) { show<Plain>(); },
     [](const QStringList &) -> QString {
         return loadedForms().isEmpty() ? QString() : QStringLiteral("loaded: ") + loadedForms().first()->objectName();
     }},
    {"a program that ended",
     [](QStringList &) {
         show<Plain>();
         endProgram();
     },
     [](const QStringList &) -> QString {
         if (programEnded())
             return QStringLiteral("the program reads as ended");
         // After the reset, a window shown must show, so an ended program blocks nothing.
         return show<Plain>()->isVisible() ? QString() : QStringLiteral("a window shown does not show");
     }},
};
} // namespace

class ResetTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { formstest::resetAll(); }

    void theNextCaseMeetsNothingOfTheLast_data()
    {
        QTest::addColumn<int>("row");
        // One row per leftover, named after it, with its index as the data.
        for (int i = 0; i < int(std::size(leftovers)); ++i)
            QTest::newRow(leftovers[i].name) << i;
    }
    void theNextCaseMeetsNothingOfTheLast()
    {
        QFETCH(int, row);
        QStringList calls;
        leftovers[row].leave(calls);
        // The reset sits between leaving and checking, which is the step under test. The cleanup
        // then runs it again to clear what the check itself set up.
        formstest::resetAll();
        const QString fault = leftovers[row].fault(calls);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(ResetTest)
#include "reset_test.moc"
