// The quick solution and the check in time: what each pause reveals, how
// long the pauses are, what a pupil may click meanwhile, runs that meet an
// emptied box, a new problem or a window that is gone, and runs on the real
// clock that leave the processor idle.
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include "forms/app.h"
#include "forms/timing.h"
#include "forms/window.h"
#include "forms/tests/pixels.h"
#include "tolbrinmenu.h"
#include "pupil.h"

using namespace formstest;
using namespace tolbrintest;

namespace {

// A fixed instant on a whole second plus ms milliseconds. A phase of 300 starts a run 300 ms after
// a tick of the seconds count.
QDateTime at(int ms) { return QDateTime(QDate(2026, 10, 4), QTime(8, 15, 0).addMSecs(ms)); }

// The output boxes and check values on show, as "Text4=1 Text6=5 ...".
QMap<QString, QString> onShow(const WorksheetDriver &w)
{
    // Maps the name of each visible output or value box, and each visible label with no design
    // caption, to its current text. These are the places a run reveals things.
    QMap<QString, QString> shown;
    for (const tolbrin::BoxDef &b : w.form->sheetDef().boxes)
        if (b.kind == tolbrin::BoxKind::Output || b.kind == tolbrin::BoxKind::Value)
            if (w.box(b.name)->isVisible())
                shown.insert(b.name, w.box(b.name)->text());
    for (const tolbrin::LabelDef &l : w.form->sheetDef().labels)
        if (l.caption.isEmpty() && w.label(l.name)->isVisible())
            shown.insert(l.name, w.label(l.name)->text());
    return shown;
}

// What changed between two looks, in the worksheet's own order of boxes.
QString news(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    // Lists each entry that is new or changed since before. A name absent before counts as changed
    // even when its text is now empty, which is how "Label8=" shows up as a reveal.
    QStringList out;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key(), QStringLiteral("\x01")) != it.value())
            out << it.key() + QLatin1Char('=') + it.value();
    // QMap orders names as text, so "Text10" would come before "Text4". Sorting on the number
    // after the prefix fixes that: "Text12=2" reads mid(4) = "12", and "Label7=195" reads mid(5) =
    // "7".
    std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
        auto number = [](const QString &s) { return s.section(QLatin1Char('='), 0, 0).mid(s.startsWith(QLatin1Char('T')) ? 4 : 5).toInt(); };
        return number(a) < number(b);
    });
    return out.join(QLatin1Char(' '));
}

// Runs a button's animation and notes what each pause revealed.
struct Film {
    QStringList frames; // what was new at the start of each pause, then at the end
    // The length in ms of each pause, in order.
    QList<int> lengths;
};

// Installs a pause hook that records each pause's length and what was new since the last pause,
// then presses the button. A finished run therefore has one more frame than pauses. For example,
// Form2 gives seven pauses and eight frames, with a first frame of "" because the first pause
// comes before any reveal.
Film film(const WorksheetDriver &w, const QString &button, std::function<void(int)> during = {})
{
    Film f;
    // last holds what was on show at the previous look. Each pause records only the difference and
    // then moves last forward.
    auto last = std::make_shared<QMap<QString, QString>>(onShow(w));
    // Counts pauses from 1. during receives this count.
    int pauses = 0;
    forms::testing::setPauseHook([&, last](int ms) {
        f.lengths << ms;
        ++pauses;
        const auto now = onShow(w);
        f.frames << news(*last, now);
        *last = now;
        // during runs inside the pause, while the run waits, so a test can click or type mid-run.
        if (during)
            during(pauses);
    });
    // The run may destroy the window. The pointer turns null then, and no final look is taken.
    const QPointer<VerticalDivisionForm> alive(w.form);
    if (w.press(button) && alive)
        f.frames << news(*last, onShow(w));
    // The hook is cleared so that later presses outside film record nothing.
    forms::testing::setPauseHook(nullptr);
    return f;
}

// Runs on the real clock until it goes out of scope.
struct RealTime {
    // Switches to the real clock for this object's lifetime and back to manual time in the
    // destructor.
    RealTime() { forms::testing::useManualTime(false); }
    ~RealTime() { forms::testing::useManualTime(true); }
};

// Once the last reveal is drawn, the window left alone for a second: what it
// painted, the timers that fired, the events it was posted and a busy
// processor, or "" when none of them.
QString atRest()
{
    // Waits in 100 ms rounds, for up to 30 rounds, until one round brings no paint, so the last
    // reveal has been drawn.
    for (int settling = 0; settling < 30; ++settling)
        if (formstest::leftAlone(100).paints.isEmpty())
            break;
    // Then watches a full second. restFaults lists each kind of activity seen, so an empty join
    // means the window was at rest.
    return formstest::restFaults(formstest::leftAlone(1000)).join(QLatin1String("; "));
}

// Expands count-and-length runs: {{7, 2000}, {5, 1000}} gives seven 2000s and then five 1000s.
QList<int> repeated(std::initializer_list<std::pair<int, int>> runs)
{
    QList<int> list;
    for (auto [count, ms] : runs)
        for (int i = 0; i < count; ++i)
            list << ms;
    return list;
}

} // namespace

// Drives the division worksheets' timed runs, the quick solution (Command9) and the check
// (Command10), on the manual clock, and once on the real clock.
class AnimationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { startProgramTests(); }
    void init()
    {
        startCase();
        // Each case starts on a whole second. Pauses then keep their full lengths unless a case
        // moves the clock.
        forms::testing::setNow(at(0));
    }
    void cleanup() { endCase(); }

    void quickSolutionRevealsOneStepPerPause_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("dividend");
        QTest::addColumn<QStringList>("frames");
        // Thirteen frames for twelve pauses. The empty frame in the middle is a pause that reveals
        // nothing new.
        QTest::newRow("Form3 975 / 5")
            << "Form3" << "5" << "975"
            << QStringList{"",       "Text4=1", "Text6=5",          "Text7=4",  "Text8=7",  "Text5=9",
                           "Text9=4 Text10=5", "", "Text11=0 Text12=2", "Text24=5", "Text26=5",
                           "Text28=5 Text29=2", "Text30=0 Text31=0"};
        QTest::newRow("Form3 100 / 7")
            << "Form3" << "7" << "100"
            << QStringList{"",       "Text4=0", "Text6=0",          "Text7=1",  "Text8=0",  "Text5=1",
                           "Text9=0 Text10=7", "", "Text11=0 Text12=3", "Text24=0", "Text26=4",
                           "Text28=8 Text29=2", "Text30=0 Text31=2"};
        // A leading zero in the dividend stays on Form3. The redirect case in
        // leavingMidPauseStopsTheRun instead ends on Form2 with a message.
        QTest::newRow("Form3 075 / 3, no redirect")
            << "Form3" << "3" << "075"
            << QStringList{"",       "Text4=0", "Text6=0",          "Text7=0",  "Text8=7",  "Text5=2",
                           "Text9=0 Text10=6", "", "Text11=0 Text12=1", "Text24=5", "Text26=5",
                           "Text28=5 Text29=1", "Text30=0 Text31=0"};
        QTest::newRow("Form2 47 / 6") << "Form2" << "6" << "47"
                                      << QStringList{"", "Text4=0", "Text6=0", "Text7=4", "Text8=7", "Text5=7",
                                                     "Text9=4 Text10=2", "Text11=0 Text12=5"};
        QTest::newRow("Form2 05 / 5") << "Form2" << "5" << "05"
                                      << QStringList{"", "Text4=0", "Text6=0", "Text7=0", "Text8=5", "Text5=1",
                                                     "Text9=0 Text10=5", "Text11=0 Text12=0"};
    }
    void quickSolutionRevealsOneStepPerPause()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, divisor);
        QFETCH(QString, dividend);
        QFETCH(QStringList, frames);
        // Counts message boxes; a good run shows none.
        MessageCatcher catcher;
        WorksheetDriver w{openFromMenu(sheet)};
        w.typeProblem(divisor, dividend);
        const Film f = film(w, QStringLiteral("Command9"));
        QCOMPARE(f.frames, frames);
        QCOMPARE(catcher.count(), 0);
        // The run leaves the same sheet loaded.
        QVERIFY(loadedSheet(sheet) == w.form);
        // Solved: the check button and the part labels; no step button comes or goes.
        QVERIFY(w.button(QStringLiteral("Command10"))->isVisible());
        QCOMPARE(w.row("Label1 Label2 Label3 Label4"), QStringLiteral("خارج القسمة الباقي المقسوم عليه المقسوم"));
        QVERIFY(w.button(QStringLiteral("Command1"))->isVisible());
        // Every step button after the first must be hidden. A copy skipping the first step is
        // built only when there is more than one step, so begin() + 1 never passes end().
        for (const tolbrin::Step &s : w.form->sheetDef().steps.size() > 1 ? std::vector<tolbrin::Step>(
                 w.form->sheetDef().steps.begin() + 1, w.form->sheetDef().steps.end())
                                                                            : std::vector<tolbrin::Step>{})
            QVERIFY2(w.button(s.button)->isHidden(), qPrintable(s.button));
    }

    void pauseLengthsFollowTheSecondsCount_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QList<int>>("lengths");
        // On a tick, Form3 pauses seven times for 2000 ms and then five times for 1000 ms.
        QTest::newRow("Form3 on the tick") << "Form3" << 0 << repeated({{7, 2000}, {5, 1000}});
        // A first pause begun 300 ms past a tick lasts 2000 - 300 = 1700 ms. The total, 1700 +
        // 12000 + 5000 = 18700, is what the clock must then show.
        QTest::newRow("Form3 mid-second") << "Form3" << 300 << repeated({{1, 1700}, {6, 2000}, {5, 1000}});
        QTest::newRow("Form3 just before the tick") << "Form3" << 999 << repeated({{1, 1001}, {6, 2000}, {5, 1000}});
        QTest::newRow("Form2 on the tick") << "Form2" << 0 << repeated({{7, 2000}});
        // 640 ms past a tick, Form2's first pause lasts 1360 ms.
        QTest::newRow("Form2 mid-second") << "Form2" << 640 << repeated({{1, 1360}, {6, 2000}});
    }
    void pauseLengthsFollowTheSecondsCount()
    {
        QFETCH(QString, sheet);
        QFETCH(int, phase);
        QFETCH(QList<int>, lengths);
        WorksheetDriver w{openFromMenu(sheet)};
        w.typeProblem(QStringLiteral("5"), QStringLiteral("975"));
        forms::testing::setNow(at(phase));
        const Film f = film(w, QStringLiteral("Command9"));
        QCOMPARE(f.lengths, lengths);
        int total = 0;
        for (int ms : lengths)
            total += ms;
        // The manual clock must have moved by exactly the sum of the pauses.
        QCOMPARE(at(phase).msecsTo(forms::now()), qint64(total));
    }

    void aCheckPauseOfOneBegunLateInASecondEndsAtTheTick()
    {
        WorksheetDriver w{openFromMenu(QStringLiteral("Form2"))};
        w.typeProblem(QStringLiteral("6"), QStringLiteral("47"));
        QVERIFY(w.workAll());
        forms::testing::setNow(at(999));
        const Film f = film(w, QStringLiteral("Command10"));
        // A check pause of one second begun at 999 ms lasts 1 ms, up to the tick. The other four
        // pauses are whole.
        QCOMPARE(f.lengths, repeated({{1, 1}, {4, 1000}}));
    }

    void checkShowsTheIdentityValueByValue_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("dividend");
        QTest::addColumn<bool>("byQuickSolution");
        QTest::addColumn<QStringList>("frames");
        // The first frame shows the quotient and leaves the other five places present but empty.
        // For 975 / 5: 195 × 5 = 975, and 975 + 0 = 975.
        const QStringList form3 = {"Label7=195 Label8= Label9= Label10= Label11= Label12=", "Label8=5", "Label9=975",
                                   "Label10=975", "Label11=0", "Label12=975"};
        QTest::newRow("Form3 975 / 5 after the steps") << "Form3" << "5" << "975" << false << form3;
        QTest::newRow("Form3 975 / 5 after a quick solution") << "Form3" << "5" << "975" << true << form3;
        // 14 × 7 = 98, and 98 + 2 = 100.
        QTest::newRow("Form3 100 / 7") << "Form3" << "7" << "100" << false
                                       << QStringList{"Label7=14 Label8= Label9= Label10= Label11= Label12=",
                                                      "Label8=7", "Label9=98", "Label10=98", "Label11=2",
                                                      "Label12=100"};
        const QStringList form2 = {"Text17=7 Text18= Text19= Text20= Text21= Text22=", "Text18=6", "Text19=42",
                                   "Text20=42", "Text21=5", "Text22=47"};
        QTest::newRow("Form2 47 / 6 after the steps") << "Form2" << "6" << "47" << false << form2;
        QTest::newRow("Form2 47 / 6 after a quick solution") << "Form2" << "6" << "47" << true << form2;
    }
    void checkShowsTheIdentityValueByValue()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, divisor);
        QFETCH(QString, dividend);
        QFETCH(bool, byQuickSolution);
        QFETCH(QStringList, frames);
        WorksheetDriver w{openFromMenu(sheet)};
        w.typeProblem(divisor, dividend);
        // The check must behave the same whether the sheet was solved by the quick solution or by
        // the steps.
        if (byQuickSolution)
            film(w, QStringLiteral("Command9"));
        else
            QVERIFY(w.workAll());
        QStringList signs;
        // During the first pause, Line8 to Line15 are counted where visible. All eight must
        // already show.
        const Film f = film(w, QStringLiteral("Command10"), [&](int pause) {
            if (pause == 1)
                for (int n = 8; n <= 15; ++n)
                    if (w.form->control(QStringLiteral("Line%1").arg(n))->isVisible())
                        signs << QString::number(n);
        });
        QCOMPARE(f.frames, frames);
        // Five check pauses of one second each.
        QCOMPARE(f.lengths, repeated({{5, 1000}}));
        QCOMPARE(signs.size(), 8); // every sign at once, with the captions
        QVERIFY(w.label(QStringLiteral("Label5"))->isVisible() && w.label(QStringLiteral("Label6"))->isVisible());
        // Again: the same values with the same pauses.
        const Film again = film(w, QStringLiteral("Command10"));
        QCOMPARE(again.lengths, f.lengths);
        QCOMPARE(onShow(w), onShow(w));
        // A second check reveals nothing new, since every value is already shown.
        QCOMPARE(again.frames.join(QString()), QString()); // nothing new to see
    }

    // The captions of the check rows keep to the room beside the values, so no
    // caption is drawn under a value.
    void checkCaptionsStayClearOfTheValues_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("dividend");
        QTest::newRow("Form3 975 / 5") << "Form3" << "5" << "975";
        QTest::newRow("Form2 47 / 6") << "Form2" << "6" << "47";
    }
    void checkCaptionsStayClearOfTheValues()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, divisor);
        QFETCH(QString, dividend);
        WorksheetDriver w{openFromMenu(sheet)};
        w.typeProblem(divisor, dividend);
        QVERIFY(w.workAll());
        film(w, QStringLiteral("Command10"));
        // The value places of the check: labels on Form3 and boxes on Form2.
        static const QRegularExpression value(QStringLiteral("^(Label(7|8|9|10|11|12)|Text(17|18|19|20|21|22))$"));
        for (const QString &name : {QStringLiteral("Label5"), QStringLiteral("Label6")}) {
            forms::Label *caption = w.label(name);
            QVERIFY(caption->isVisible());
            QVERIFY2(formstest::captionWhole(caption), qPrintable(name));
            // The caption's contents area in the form's coordinates, where values must not lie.
            const QRect room = caption->contentsRect().translated(caption->pos());
            for (QWidget *c : w.form->findChildren<QWidget *>())
                if (c->isVisible() && value.match(c->objectName()).hasMatch())
                    QVERIFY2(!room.intersects(c->geometry()), qPrintable(name + QLatin1String(" over ") + c->objectName()));
            // On one line at its design size, as measured on the drawn pixels.
            QVERIFY2(formstest::captionFault(caption, true).isEmpty(), qPrintable(formstest::captionFault(caption, true)));
            const formstest::DrawnCaption drawn = formstest::measureCaption(caption);
            // Drawn at more than 97% of the design size and not shrunk by the program.
            QVERIFY2(drawn.scale > 0.97 && !caption->shrunk(), qPrintable(name + QLatin1String(" at ") + QString::number(drawn.scale)));
        }
    }

    // Every caption of a worksheet, in each state the pupil meets, is drawn
    // whole, on one line, at 80% of its design size or more, inside the window.
    void everyCaptionIsWholeInEachState_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("dividend");
        QTest::newRow("Form3 958 / 7") << "Form3" << "7" << "958";
        QTest::newRow("Form2 95 / 7") << "Form2" << "7" << "95";
    }
    void everyCaptionIsWholeInEachState()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, divisor);
        QFETCH(QString, dividend);
        WorksheetDriver w{openFromMenu(sheet)};
        // Checks every caption and the digits of the whole form, naming the state in any failure.
        const auto expectWhole = [&](const char *state) {
            const QStringList faults = formstest::captionFaults(w.form);
            QVERIFY2(faults.isEmpty(), qPrintable(QLatin1String(state) + QLatin1String(": ") + faults.join(QLatin1String("; "))));
            const QStringList foreign = formstest::foreignDigits(w.form);
            QVERIFY2(foreign.isEmpty(), qPrintable(QLatin1String(state) + QLatin1String(": ") + foreign.join(QLatin1String("; "))));
        };
        expectWhole("first shown");
        w.typeProblem(divisor, dividend);
        film(w, QStringLiteral("Command9"));
        expectWhole("quick solution");
        film(w, QStringLiteral("Command10"));
        expectWhole("check finished");
    }

    // Every button stays live in a pause; its handler runs to its end there.
    void aStepClickedMidPauseRunsToItsEnd()
    {
        WorksheetDriver w{openFromMenu(QStringLiteral("Form3"))};
        w.typeProblem(QStringLiteral("5"), QStringLiteral("975"));
        QString seen;
        // At pause 3 the steps are pressed by hand and the about window is opened. The quick
        // solution then goes on through all twelve pauses to its final values.
        const Film f = film(w, QStringLiteral("Command9"), [&](int pause) {
            if (pause == 3) {
                QVERIFY(w.press(QStringLiteral("Command1")));
                QVERIFY(w.press(QStringLiteral("Command2")));
                seen = w.row("Text4 Text6");
                QVERIFY(w.button(QStringLiteral("Command3"))->isVisible());
                QVERIFY(w.press(QStringLiteral("Command12")));
            }
        });
        // The two steps filled Text4 and Text6 while the run was paused.
        QCOMPARE(seen, QStringLiteral("1 5"));
        QCOMPARE(f.lengths.size(), 12);
        // Command12 opened the about window, and it is still loaded.
        QVERIFY(forms::instance<tolbrin::Form4>());
        QVERIFY(w.button(QStringLiteral("Command3"))->isVisible()); // the steps' own buttons stay
        QCOMPARE(w.row("Text30 Text31"), QStringLiteral("0 0"));
    }

    void aSecondQuickSolutionMidPausePlaysInFull()
    {
        WorksheetDriver w{openFromMenu(QStringLiteral("Form3"))};
        w.typeProblem(QStringLiteral("5"), QStringLiteral("975"));
        int nested = 0;
        const Film f = film(w, QStringLiteral("Command9"), [&](int pause) {
            // nested lets only one inner run start. The inner run plays all twelve pauses before
            // the outer run resumes.
            if (pause == 2 && nested++ == 0) {
                QVERIFY(w.press(QStringLiteral("Command9")));
                QVERIFY(w.button(QStringLiteral("Command10"))->isVisible()); // the inner one finished
                QCOMPARE(w.row("Text30 Text31"), QStringLiteral("0 0"));
            }
        });
        // The outer run's two pauses before the press, the inner run's twelve, and the outer run's
        // remaining ten.
        QCOMPARE(f.lengths.size(), 2 + 12 + 10);
        QCOMPARE(w.row("Text4 Text5 Text26 Text30 Text31"), QStringLiteral("1 9 5 0 0"));
    }

    // Before it starts, a run needs every box it reads as a number to hold one.
    void aRunThatCannotBeWorkedShowsNothing_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("dividend");
        QTest::addColumn<bool>("solvedFirst");
        QTest::addColumn<QString>("button");
        QTest::newRow("Form3 quick solution, tens empty") << "Form3" << "9 5" << false << "Command9";
        QTest::newRow("Form3 quick solution, units empty") << "Form3" << "97 " << false << "Command9";
        QTest::newRow("Form3 quick solution, hundreds empty") << "Form3" << " 75" << false << "Command9";
        QTest::newRow("Form2 quick solution, tens empty") << "Form2" << " 7" << false << "Command9";
        QTest::newRow("Form2 quick solution, units empty") << "Form2" << "4 " << false << "Command9";
        // Solved first, then the divisor box is emptied before the check.
        QTest::newRow("Form2 check, divisor emptied") << "Form2" << "47" << true << "Command10";
    }
    void aRunThatCannotBeWorkedShowsNothing()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, dividend);
        QFETCH(bool, solvedFirst);
        QFETCH(QString, button);
        MessageCatcher catcher;
        WorksheetDriver w{openFromMenu(sheet)};
        w.typeProblem(QStringLiteral("6"), dividend);
        if (solvedFirst) {
            QVERIFY(w.workAll());
            // Text3 is the divisor box; erase empties it.
            erase(w.box(QStringLiteral("Text3")));
        }
        const auto before = onShow(w);
        const Film f = film(w, button);
        // No pause at all, and nothing changes on show.
        QVERIFY(f.lengths.isEmpty());
        QCOMPARE(onShow(w), before);
        QCOMPARE(w.label(QStringLiteral("Label5"))->isVisible(), false);
        // The check button still shows only when the sheet was solved before.
        QCOMPARE(w.button(QStringLiteral("Command10"))->isVisible(), solvedFirst);
        QCOMPARE(catcher.count(), 0);
        QVERIFY(!forms::programEnded());
    }

    // With Text3 emptied, Form3's check still runs all five pauses. The quotient 195 is shown, the
    // divisor place is blank and the remaining places show 0.
    void theThreeDigitCheckReadsNoEntryBox()
    {
        WorksheetDriver w{openFromMenu(QStringLiteral("Form3"))};
        w.typeProblem(QStringLiteral("5"), QStringLiteral("975"));
        QVERIFY(w.workAll());
        erase(w.box(QStringLiteral("Text3")));
        const Film f = film(w, QStringLiteral("Command10"));
        QCOMPARE(f.lengths.size(), 5);
        QCOMPARE(w.row("Label7 Label8 Label9 Label10 Label11 Label12"), QStringLiteral("195  0 0 0 0"));
    }

    // A box emptied or a divisor set to 0 during a run stops it before the
    // reveal that needs it, leaving what is shown.
    void aRunStopsBeforeTheRevealThatCannotBeWorked_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("pause");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("digit");      // "" empties
        QTest::addColumn<int>("pauses");         // pauses waited before it stopped
        QTest::addColumn<QString>("shown");      // the last reveal, still on show
        QTest::addColumn<QString>("unrevealed"); // what it stopped before
        // Emptying Text1 in pause 4 stops the run after pause 5. Text8 is left shown empty, and
        // Text5 is never revealed.
        QTest::newRow("Form3 tens emptied in pause 4") << "Form3" << "Command9" << 4 << "Text1" << "" << 5 << "Text8="
                                                       << "Text5";
        QTest::newRow("Form3 divisor 0 in pause 5") << "Form3" << "Command9" << 5 << "Text3" << "0" << 5 << "Text8=7"
                                                    << "Text5";
        // A divisor of 0 set in pause 10 stops the run before Text26.
        QTest::newRow("Form3 divisor 0 in pause 10") << "Form3" << "Command9" << 10 << "Text3" << "0" << 10
                                                     << "Text24=5" << "Text26";
        QTest::newRow("Form3 units emptied in pause 9") << "Form3" << "Command9" << 9 << "Text23" << "" << 10
                                                        << "Text24=" << "Text26";
        QTest::newRow("Form2 divisor emptied in pause 2") << "Form2" << "Command9" << 2 << "Text3" << "" << 2
                                                          << "Text4=0" << "Text6";
        // In the check, the divisor emptied in pause 1 stops it after pause 2, before Text19.
        QTest::newRow("Form2 check, divisor emptied in pause 1") << "Form2" << "Command10" << 1 << "Text3" << "" << 2
                                                                 << "Text18=" << "Text19";
    }
    void aRunStopsBeforeTheRevealThatCannotBeWorked()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, button);
        QFETCH(int, pause);
        QFETCH(QString, box);
        QFETCH(QString, digit);
        QFETCH(int, pauses);
        QFETCH(QString, shown);
        QFETCH(QString, unrevealed);
        WorksheetDriver w{openFromMenu(sheet)};
        w.typeProblem(QStringLiteral("5"), sheet == QLatin1String("Form3") ? QStringLiteral("975") : QStringLiteral("47"));
        if (button == QLatin1String("Command10"))
            QVERIFY(w.workAll());
        // In the chosen pause the box is emptied and the digit typed. An empty digit leaves the
        // box empty.
        const Film f = film(w, button, [&](int k) {
            if (k == pause) {
                erase(w.box(box));
                type(w.box(box), digit);
            }
        });
        QCOMPARE(f.lengths.size(), pauses);
        // The look taken after the run returned shows nothing new.
        QCOMPARE(f.frames.last(), QString()); // nothing more after it stopped
        const auto now = onShow(w);
        // A name missing from what is on show reads as "hidden", so a hidden box fails against any
        // expected text.
        QCOMPARE(now.value(shown.section(QLatin1Char('='), 0, 0), QStringLiteral("hidden")),
                 shown.section(QLatin1Char('='), 1));
        // What the run stopped before is either hidden or empty.
        QCOMPARE(now.value(unrevealed), QString());
        // A quick solution stopped early does not show the part labels.
        if (button == QLatin1String("Command9"))
            QCOMPARE(w.label(QStringLiteral("Label1"))->isVisible(), false);
        QVERIFY(!forms::programEnded());
    }

    // Wall-clock changes do not hold a pause: each is as long as it was when it began.
    void aClockSetBackMidPauseHoldsNothing()
    {
        WorksheetDriver w{openFromMenu(QStringLiteral("Form2"))};
        w.typeProblem(QStringLiteral("6"), QStringLiteral("47"));
        // The clock is set back an hour during pause 2. Every pause still lasts 2000 ms and the
        // run ends with its final values.
        const Film f = film(w, QStringLiteral("Command9"), [](int pause) {
            if (pause == 2)
                forms::testing::setNow(forms::now().addSecs(-3600));
        });
        QCOMPARE(f.lengths, repeated({{7, 2000}}));
        QCOMPARE(w.row("Text11 Text12"), QStringLiteral("0 5"));
    }

    void newProblemStopsTheRunsBegunBeforeIt_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("pause");
        QTest::newRow("Form3 quick solution") << "Form3" << "Command9" << 5;
        QTest::newRow("Form3 quick solution, last pause") << "Form3" << "Command9" << 12;
        QTest::newRow("Form3 check") << "Form3" << "Command10" << 2;
        QTest::newRow("Form2 quick solution") << "Form2" << "Command9" << 7;
        QTest::newRow("Form2 check") << "Form2" << "Command10" << 5;
    }
    void newProblemStopsTheRunsBegunBeforeIt()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, button);
        QFETCH(int, pause);
        WorksheetDriver w{openFromMenu(sheet)};
        // The buttons shown on a freshly opened sheet. A new problem must bring back exactly this
        // set.
        const QString fixed = w.shownButtons().join(QLatin1Char(' '));
        w.typeProblem(QStringLiteral("5"), sheet == QLatin1String("Form3") ? QStringLiteral("975") : QStringLiteral("47"));
        if (button == QLatin1String("Command10"))
            QVERIFY(w.workAll());
        // Command8 starts a new problem. The run must stop in the pause where it was pressed.
        const Film f = film(w, button, [&](int k) {
            if (k == pause)
                QVERIFY(w.press(QStringLiteral("Command8")));
        });
        QCOMPARE(f.lengths.size(), pause);
        QCOMPARE(w.shownButtons().join(QLatin1Char(' ')), fixed);
        // Nothing stays on show after the new problem, and every label is hidden.
        QVERIFY(onShow(w).isEmpty());
        for (const tolbrin::LabelDef &l : w.form->sheetDef().labels)
            QVERIFY2(w.label(l.name)->isHidden(), qPrintable(l.name));
    }

    void aRunBegunAfterANewProblemPlaysInFull()
    {
        WorksheetDriver w{openFromMenu(QStringLiteral("Form3"))};
        w.typeProblem(QStringLiteral("5"), QStringLiteral("975"));
        int k = 0;
        // At pause 3 a new problem is typed and solved. The inner run plays all twelve pauses and
        // the outer run stops, so there are 3 + 12 pauses.
        const Film f = film(w, QStringLiteral("Command9"), [&](int) {
            if (++k == 3) {
                QVERIFY(w.press(QStringLiteral("Command8")));
                w.typeProblem(QStringLiteral("7"), QStringLiteral("100"));
                QVERIFY(w.press(QStringLiteral("Command9")));
            }
        });
        QCOMPARE(f.lengths.size(), 3 + 12);
        // These are the results for 100 / 7, not 975 / 5: the old run wrote nothing after the new
        // one.
        QCOMPARE(w.row("Text4 Text5 Text26 Text30 Text31"), QStringLiteral("0 1 4 0 2"));
        QVERIFY(w.button(QStringLiteral("Command10"))->isVisible());
    }

    // Leaving mid-pause: the run stops and never touches its old window again.
    void leavingMidPauseStopsTheRun_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("then"); // the worksheet loaded afterwards, if any
        QTest::newRow("Form3 return") << "Form3" << "Command9" << "Command17" << "";
        QTest::newRow("Form2 return") << "Form2" << "Command9" << "Command13" << "";
        QTest::newRow("Form3 return, then Form3 again") << "Form3" << "Command9" << "Command17" << "Form3";
        QTest::newRow("Form3 check, return, then Form3 again") << "Form3" << "Command10" << "Command17" << "Form3";
        QTest::newRow("Form2 check, return, then Form2 again") << "Form2" << "Command10" << "Command13" << "Form2";
        QTest::newRow("Form3 redirect") << "Form3" << "Command9" << "redirect" << "";
        QTest::newRow("Form3 close box") << "Form3" << "Command9" << "close" << "";
        QTest::newRow("Form2 close box") << "Form2" << "Command10" << "close" << "";
    }
    void leavingMidPauseStopsTheRun()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, button);
        QFETCH(QString, leave);
        QFETCH(QString, then);
        MessageCatcher catcher;
        WorksheetDriver w{openFromMenu(sheet)};
        w.typeProblem(QStringLiteral("5"), sheet == QLatin1String("Form3") ? QStringLiteral("975") : QStringLiteral("47"));
        if (button == QLatin1String("Command10"))
            QVERIFY(w.workAll());
        QVERIFY(w.press(QStringLiteral("Command12"))); // the about window keeps the program running
        // Watches the old window, to show it was freed.
        const QPointer<VerticalDivisionForm> old(w.form);
        VerticalDivisionForm *fresh = nullptr;
        int pauses = 0;
        // A bare hook instead of film, because the window may be gone when the press returns.
        forms::testing::setPauseHook([&](int) {
            if (++pauses != 3)
                return;
            // Emptying the units box and pressing the first step leads to a message and loads
            // Form2, as checked at the end.
            if (leave == QLatin1String("redirect")) {
                erase(w.box(QStringLiteral("Text23")));
                QVERIFY(w.press(QStringLiteral("Command1")));
            } else if (leave == QLatin1String("close")) {
                w.form->close();
            } else {
                QVERIFY(w.press(leave));
            }
            // Pending deletions are flushed inside the pause, before the run resumes.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // A fresh copy of the sheet opened mid-pause must stay untouched by the old run.
            if (!then.isEmpty())
                fresh = openFromMenu(then);
        });
        formstest::click(w.button(button));
        forms::testing::setPauseHook(nullptr);
        // Exactly three pauses: the run stopped in the pause where the window was left.
        QCOMPARE(pauses, 3);
        QCoreApplication::processEvents();
        // Events are processed and deletions flushed once the handler is done, so the old window
        // can be freed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old); // freed once its handler was done
        QVERIFY(!forms::programEnded());
        if (fresh) {
            WorksheetDriver again{fresh};
            QVERIFY(onShow(again).isEmpty());
            // The three entry boxes of the fresh sheet are empty.
            QCOMPARE(again.row("Text3 Text2 Text1"), QStringLiteral("  "));
        }
        if (leave == QLatin1String("redirect")) {
            QCOMPARE(catcher.count(), 1);
            QVERIFY(loadedSheet(QStringLiteral("Form2")));
        }
    }

    // On the real clock: a pupil's runs wait idle through every pause, end
    // showing their last reveal, and then leave the window at rest.
    void realRunsWaitIdleAndLeaveTheWindowAtRest_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("dividend");
        QTest::addColumn<bool>("quick");       // solved by the quick solution, else by the steps
        QTest::addColumn<QString>("lastStep");  // the last reveal's boxes, then the part captions
        QTest::addColumn<QString>("solved");
        QTest::addColumn<QString>("checkValues");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("leastMs"); // the shortest the quick solution can take
        const QString parts = QStringLiteral("خارج القسمة الباقي المقسوم عليه المقسوم");
        QTest::newRow("Form3 975 / 5, quick solution, then check")
            << "Form3" << "5" << "975" << true << "Text30 Text31 Label1 Label2 Label3 Label4"
            << QStringLiteral("0 0 ") + parts << "Label7 Label8 Label9 Label10 Label11 Label12"
            << "195 5 975 975 0 975" << 6 * 2000 + 5 * 1000;
        QTest::newRow("Form2 47 / 6, steps, then check")
            << "Form2" << "6" << "47" << false << "Text11 Text12 Label1 Label2 Label3 Label4"
            << QStringLiteral("0 5 ") + parts << "Text17 Text18 Text19 Text20 Text21 Text22"
            << "7 6 42 42 5 47" << 0;
    }
    void realRunsWaitIdleAndLeaveTheWindowAtRest()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, divisor);
        QFETCH(QString, dividend);
        QFETCH(bool, quick);
        QFETCH(QString, lastStep);
        QFETCH(QString, solved);
        QFETCH(QString, checkValues);
        QFETCH(QString, checked);
        QFETCH(int, leastMs);
        // This case alone waits on the real clock. Manual time comes back when the case ends.
        const RealTime real;
        MessageCatcher catcher;
        WorksheetDriver w{openFromMenu(sheet)};
        w.typeProblem(divisor, dividend);
        // Lets the typing's own repaints settle before any run is measured.
        formstest::leftAlone(100);

        if (quick) {
            bool pressed = false;
            // Measures the wall time and activity of the press, which returns only when the run
            // ends.
            const formstest::Activity run = formstest::activityOf([&] { pressed = w.press(QStringLiteral("Command9")); });
            QVERIFY(pressed);
            QVERIFY2(run.wallMs >= leastMs, qPrintable(run.cost()));
        } else {
            QVERIFY(w.workAll());
        }
        QCOMPARE(w.row(lastStep), solved);
        QVERIFY(w.button(QStringLiteral("Command10"))->isVisible());
        const QString solvedRest = atRest();
        QVERIFY2(solvedRest.isEmpty(), qPrintable(QLatin1String("solved: ") + solvedRest));

        bool pressed = false;
        const formstest::Activity check = formstest::activityOf([&] { pressed = w.press(QStringLiteral("Command10")); });
        QVERIFY(pressed);
        // The check's pauses must really have elapsed on the clock.
        QVERIFY2(check.wallMs >= 3500, qPrintable(check.cost()));
        QCOMPARE(w.row(checkValues), checked);
        const QString checkedRest = atRest();
        QVERIFY2(checkedRest.isEmpty(), qPrintable(QLatin1String("checked: ") + checkedRest));
        QCOMPARE(catcher.count(), 0);
        QVERIFY(loadedSheet(sheet) == w.form);
    }

    void exitEndsTheProgramAtOnceMidPause()
    {
        MessageCatcher catcher;
        WorksheetDriver w{openFromMenu(QStringLiteral("Form3"))};
        w.typeProblem(QStringLiteral("5"), QStringLiteral("975"));
        // The about window is open, yet exit still ends the program.
        QVERIFY(w.press(QStringLiteral("Command12")));
        // Command11 pressed in pause 4 ends the program there. The run takes no further pause and
        // every form unloads.
        const Film f = film(w, QStringLiteral("Command9"), [&](int k) {
            if (k == 4)
                QVERIFY(w.press(QStringLiteral("Command11")));
        });
        QCOMPARE(f.lengths.size(), 4);
        QVERIFY(forms::programEnded());
        QVERIFY(forms::loadedForms().isEmpty());
        QCOMPARE(catcher.count(), 0);
    }
};

QTEST_MAIN(AnimationTest)
#include "animation_test.moc"
