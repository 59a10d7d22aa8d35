// Run by scripts/bench.sh, not under CTest: Halvery's credits card and the
// step drill's draw and feedback delays on the real clock, each measured
// `runs` times.
//   halvery_intervals_bench [runs]
#include <QApplication>

#include "forms/tests/benchclock.h"
#include "openfromlist.h"
#include "stepdrill.h"

using namespace halverytest;
using formstest::msSince;
using formstest::printInterval;
using formstest::waitUntil;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    forms::initialize(app, QStringLiteral("Halvery"));
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    int missed = 0;

    for (int i = 0; i < runs; ++i) {
        Pupil pupil;
        forms::testing::useManualTime(false);
        if (!formstest::timeStartCard("Halvery credits card to suite menu", 3000, halvery::start, [] {
                auto *menu = forms::instance<halvery::Form7>();
                return menu && menu->isVisible();
            }))
            ++missed;
    }

    {
        Pupil pupil;
        auto *w = openFromList<halvery::Form8>(pupil, "Command3");
        forms::testing::useManualTime(false);
        auto *enter1 = control<QPushButton>(w, QStringLiteral("enter1"));
        auto *box1 = control<forms::TextBox>(w, QStringLiteral("Txtnatj1"));
        auto *feedback = label(w, "Label3");
        for (int i = 0; i < runs; ++i) {
            // "مسألة جديدة": the problem is drawn 100 ms later.
            const int dividend = i % 2 ? 47 : 89;
            forms::testing::scriptDraws(remainderProblem(dividend, i % 2 ? 6 : 9));
            QElapsedTimer clock;
            clock.start();
            formstest::click(control<QPushButton>(w, QStringLiteral("Comq")));
            const bool drawn = waitUntil([&] { return w->problem().dividend == dividend; }, 10000);
            double took = msSince(clock);
            if (drawn)
                printInterval("Halvery step drill new problem to its draw", 100, took, took - 100);
            else
                ++missed;
            // A wrong first step: the feedback shows for 3000 ms.
            formstest::type(box1, QStringLiteral("1"));
            formstest::click(enter1);
            clock.start();
            const bool hidden = waitUntil([&] { return feedback->isHidden(); }, 10000);
            took = msSince(clock);
            if (hidden)
                printInterval("Halvery step drill feedback shown", 3000, took, took - 3000);
            else
                ++missed;
            // The three steps worked right, so that "مسألة جديدة" takes a click
            // again; the feedback counts from the first of them.
            const halvery::RemainderProblem p = w->problem();
            const long long values[] = {p.quotient, p.quotient * p.divisor, p.remainder};
            for (int step = 1; step <= 3; ++step) {
                formstest::type(control<forms::TextBox>(w, QStringLiteral("Txtnatj%1").arg(step)),
                                QString::number(values[step - 1]));
                formstest::click(control<QPushButton>(w, QStringLiteral("enter%1").arg(step)));
                if (step == 1)
                    clock.start();
            }
            if (waitUntil([&] { return feedback->isHidden(); }, 10000)) {
                took = msSince(clock);
                printInterval("Halvery step drill feedback shown", 3000, took, took - 3000);
            } else {
                ++missed;
            }
        }
    }
    return missed == 0 ? 0 : 1;
}
