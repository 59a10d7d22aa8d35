// Run by scripts/bench.sh, not under CTest: how late each pause of Form2's
// quick solution and of its check ends on the real clock. A pause of n
// seconds ends when the clock's seconds count has gone up by n, so its due
// instant is a whole second; what is measured is when the pupil sees the
// step that follows it.
//   tolbrin_intervals_bench [runs]
#include <QApplication>
#include <QDateTime>

#include <chrono>
#include <cmath>

#include "forms/app.h"
#include "forms/tests/benchclock.h"
#include "forms/timing.h"
#include "pupil.h"

using namespace tolbrintest;
using formstest::printInterval;
using formstest::waitUntil;

namespace {

// Every control of the window: shown or not, and its text.
QString snapshot(QWidget *form)
{
    QString all;
    for (QWidget *w : form->findChildren<QWidget *>())
        all += w->objectName() + (w->isVisibleTo(form) ? QLatin1Char('+') : QLatin1Char('-'))
            + w->property("text").toString() + QLatin1Char('\n');
    return all;
}

// The real clock in milliseconds since the epoch, to the microsecond.
struct Clock {
    double epoch = double(std::chrono::duration_cast<std::chrono::microseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count())
        / 1000.0;
    QElapsedTimer since;
    Clock() { since.start(); }
    double now() const { return epoch + formstest::msSince(since); }
};

// Presses a button whose run pauses as `pauses` (seconds each) and prints how
// late each following step was seen. False when a step was not seen.
bool timeRun(const WorksheetDriver &w, const QString &button, const std::vector<int> &pauses, const char *what)
{
    // The press falls well inside a second, so that the pause starts in it too.
    waitUntil([] { const int ms = int(QDateTime::currentMSecsSinceEpoch() % 1000); return ms >= 100 && ms < 700; },
              2000);
    Clock clock;
    QString last;
    std::vector<double> seen;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    QObject::connect(&look, &QTimer::timeout, [&] {
        const QString now = snapshot(w.form);
        if (last.isNull())
            last = now; // what the run shows at once, before its first pause
        else if (now != last) {
            seen.push_back(clock.now());
            last = now;
        }
    });
    look.start(1);
    const double pressed = clock.now();
    w.press(button);
    if (snapshot(w.form) != last) // the last step, seen as the press returns
        seen.push_back(clock.now());
    look.stop();
    if (seen.size() != pauses.size()) {
        std::fprintf(stderr, "%s: %zu steps seen for %zu pauses\n", what, seen.size(), pauses.size());
        return false;
    }
    double due = std::floor(pressed / 1000) * 1000;
    double from = pressed;
    for (size_t k = 0; k < pauses.size(); ++k) {
        due += pauses[k] * 1000.0;
        const QByteArray name = QByteArray(what) + (k == 0 ? ", first pause (" : ", pause (")
            + QByteArray::number(pauses[k]) + " s)";
        printInterval(name.constData(), due - from, seen[k] - from, seen[k] - due);
        from = due;
    }
    return true;
}

std::vector<int> pausesOf(const std::vector<tolbrin::RunRow> &rows)
{
    std::vector<int> pauses;
    for (const tolbrin::RunRow &row : rows)
        if (row.pause > 0)
            pauses.push_back(row.pause);
    return pauses;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    startProgramTests();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    int missed = 0;
    for (int i = 0; i < runs; ++i) {
        forms::testing::useManualTime(false);
        WorksheetDriver w{openFromMenu(QStringLiteral("Form2"))};
        w.typeProblem(QStringLiteral("6"), QStringLiteral("47"));
        const tolbrin::Sheet &sheet = w.form->sheetDef();
        if (!timeRun(w, QStringLiteral("Command9"), pausesOf(sheet.quickSolution.rows), "Tolbrin quick solution"))
            ++missed;
        if (!timeRun(w, QStringLiteral("Command10"), pausesOf(sheet.checkRows), "Tolbrin check"))
            ++missed;
        endCase();
    }
    return missed == 0 ? 0 : 1;
}
