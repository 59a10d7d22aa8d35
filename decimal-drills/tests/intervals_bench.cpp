// Run by scripts/bench.sh, not under CTest: Mirrane's start card and its
// next-question delay on the real clock, each measured `runs` times.
//   mirrane_intervals_bench [runs]
#include <QApplication>

#include "drill_driver.h"
#include "forms/sound.h"
#include "forms/tests/benchclock.h"
#include "mirrane.h"
#include "mirranemenu.h"

using namespace mirranetest;
using drillstest::inOrder;
using drillstest::question;
using formstest::msSince;
using formstest::printInterval;
using formstest::waitUntil;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    forms::initialize(app, QStringLiteral("Mirrane"));
    // runs is the first argument, at least 1, so "0" or a non-number gives 1; with no argument it
    // is 5.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    int missed = 0;

    for (int i = 0; i < runs; ++i) {
        // Each run sets real time again before the card starts, so the card's 3000 ms run on the
        // wall clock.
        forms::testing::useManualTime(false);
        if (!formstest::timeStartCard("Mirrane start card to menu", 3000, mirrane::start, [] {
                auto *menu = formstest::loadedForm<mirrane::Form5>(QStringLiteral("Form5"));
                return menu && menu->isVisible();
            }))
            ++missed;
        endCase();
    }

    for (int i = 0; i < runs; ++i) {
        forms::testing::useManualTime(false);
        forms::testing::setSoundHook([](const QString &) {}); // silent
        auto *w = openDrill<mirrane::Form2>(inOrder({question(2, 7), question(3, 35)}));
        answerTyped(w, QStringLiteral("1"));
        // The clock starts only after the wrong answer "1" is typed, so it measures from the
        // answer to the second question's caption.
        QElapsedTimer clock;
        clock.start();
        // A run waits at most 10000 ms; one that never shows the second question prints nothing
        // and counts as missed.
        const bool next = waitUntil([&] { return caption(w, "Label2") == QStringLiteral("0.035×100="); }, 10000);
        const double took = msSince(clock);
        if (next)
            printInterval("Mirrane answer to next question", 2500, took, took - 2500);
        else
            ++missed;
        endCase();
    }
    // The exit status is 1 if any run of either kind missed.
    return missed == 0 ? 0 : 1;
}
