#pragma once
// For the bench executables: waiting on the real clock and printing what was
// measured, one sample a line, for scripts/bench.sh to collect.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

namespace formstest {

// Milliseconds since `clock` started, to the microsecond.
inline double msSince(const QElapsedTimer &clock) { return double(clock.nsecsElapsed()) / 1e6; }

// Runs the event loop until `done` holds, looking every millisecond; false
// when it still does not after `limitMs`.
inline bool waitUntil(const std::function<bool()> &done, int limitMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > limitMs)
            loop.quit();
    });
    look.start(1);
    loop.exec();
    return done();
}

// The instant, on `clock`, the first window was shown after it was made; -1 before.
class FirstShown : public QObject {
public:
    explicit FirstShown(const QElapsedTimer &clock) : clock_(clock) { qApp->installEventFilter(this); }
    ~FirstShown() override { qApp->removeEventFilter(this); }
    double at = -1;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (at < 0 && e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            at = msSince(clock_);
        return false;
    }

private:
    const QElapsedTimer &clock_;
};

// "interval<TAB>what<TAB>design ms<TAB>measured ms<TAB>late ms".
inline void printInterval(const char *what, double designMs, double measuredMs, double lateMs)
{
    std::printf("interval\t%s\t%.0f\t%.1f\t%.1f\n", what, designMs, measuredMs, lateMs);
    std::fflush(stdout);
}

// Milliseconds on the real clock from the start of `act` until a paint
// reaches a widget `watched` picks, the event queue run round after round
// meanwhile; -1 when `rounds` rounds of the queue bring no such paint.
inline double msUntilPainted(const std::function<bool(const QWidget *)> &watched, const std::function<void()> &act,
                             int rounds = 1000)
{
    class Watch : public QObject {
    public:
        explicit Watch(const std::function<bool(const QWidget *)> &picks) : picks_(picks)
        {
            qApp->installEventFilter(this);
        }
        ~Watch() override { qApp->removeEventFilter(this); }
        bool painted = false;

    protected:
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (!painted && e->type() == QEvent::Paint && o->isWidgetType() && picks_(static_cast<QWidget *>(o)))
                painted = true;
            return false;
        }

    private:
        const std::function<bool(const QWidget *)> &picks_;
    };
    const Watch watch(watched);
    QElapsedTimer clock;
    clock.start();
    act();
    for (int round = 0; !watch.painted && round < rounds; ++round)
        QCoreApplication::processEvents();
    return watch.painted ? msSince(clock) : -1;
}

// One sample of what a pupil waits for beside its floor, taken in turn in the
// same process: "wait<TAB>what<TAB>ms<TAB>floor<TAB>floor ms<TAB>goal ratio<TAB>goal ms"
// (goal ms: good enough however small the floor; 0 for none).
inline void printWait(const char *what, double ms, const char *floor, double floorMs, double goalRatio,
                      double goalMs = 0)
{
    std::printf("wait\t%s\t%.3f\t%s\t%.3f\t%g\t%g\n", what, ms, floor, floorMs, goalRatio, goalMs);
    std::fflush(stdout);
}

// Starts a program and prints how long its start card of `designMs` stays,
// from the card's first showing until `menuShown` holds; false when the card
// or the menu did not come.
inline bool timeStartCard(const char *what, int designMs, const std::function<void()> &start,
                          const std::function<bool()> &menuShown)
{
    QElapsedTimer clock;
    clock.start();
    const FirstShown card(clock);
    start();
    const bool shown = waitUntil(menuShown, 10000);
    const double took = msSince(clock) - card.at;
    if (!shown || card.at < 0)
        return false;
    printInterval(what, designMs, took, took - designMs);
    return true;
}

} // namespace formstest
