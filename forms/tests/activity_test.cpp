// How the tests tell a window at rest from one that works: a paint, a timer
// tick or a posted event while it is left alone is caught by the control it
// belongs to; so is a processor kept busy throughout, but not a short burst.
// A blinking text cursor is let through by the box's name, and only that.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "driver.h"

namespace {

constexpr int RestMs = 500;

// Keeps `threads` threads spinning on the processor for `ms`, or until
// stopped when `ms` is 0.
class Spinner {
public:
    Spinner(int threads, int ms)
    {
        for (int i = 0; i < threads; ++i)
            threads_.emplace_back([this, ms] {
                const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
                while (!stop_ && (ms == 0 || std::chrono::steady_clock::now() < end)) {
                }
            });
    }
    ~Spinner()
    {
        stop_ = true;
        for (std::thread &t : threads_)
            t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

// A window with a label and a box, shown and drawn.
struct Window {
    QWidget form;
    QLabel *label = new QLabel(QStringLiteral("٧"), &form);
    QLineEdit *box = new QLineEdit(&form);
    Window()
    {
        form.setObjectName(QStringLiteral("Form1"));
        label->setObjectName(QStringLiteral("Label1"));
        box->setObjectName(QStringLiteral("Text1"));
        label->setGeometry(10, 10, 100, 30);
        box->setGeometry(10, 50, 100, 30);
        form.resize(200, 100);
        form.show();
    }
};

bool settled(Window &w)
{
    if (!QTest::qWaitForWindowExposed(&w.form))
        return false;
    for (int settling = 0; settling < 30; ++settling)
        if (formstest::leftAlone(100).paints.isEmpty())
            return true;
    return false;
}

} // namespace

class ActivityTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::setCursorFlashTime(0); }

    // What the window is made to do as the rest begins, and the fault and
    // the control it shows as (none for none).
    void workAtRestIsCaught_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("control");
        QTest::newRow("nothing runs") << "" << "" << "";
        QTest::newRow("a paint") << "update" << "painted at rest: " << "Label1 x1";
        QTest::newRow("a timer tick") << "timer" << "timers fired at rest: " << "Form1.Timer1 x1";
        QTest::newRow("a queued call") << "queued" << "posted events at rest: " << "Label1 MetaCall x1";
        QTest::newRow("a deferred delete") << "delete" << "posted events at rest: " << "Label1 DeferredDelete x1";
        QTest::newRow("an event of its own") << "custom" << "posted events at rest: " << "Form1 User x1";
    }
    void workAtRestIsCaught()
    {
        QFETCH(QString, work);
        QFETCH(QString, fault);
        QFETCH(QString, control);
        Window w;
        QVERIFY(settled(w));
        QTimer timer(&w.form);
        timer.setObjectName(QStringLiteral("Timer1"));
        timer.setSingleShot(true);
        if (work == QLatin1String("update"))
            w.label->update();
        else if (work == QLatin1String("timer"))
            timer.start(10);
        else if (work == QLatin1String("queued"))
            QMetaObject::invokeMethod(w.label, [] {}, Qt::QueuedConnection);
        else if (work == QLatin1String("delete"))
            w.label->deleteLater();
        else if (work == QLatin1String("custom"))
            QCoreApplication::postEvent(&w.form, new QEvent(QEvent::User));
        const formstest::Activity seen = formstest::leftAlone(RestMs);
        QVERIFY2(seen.wallMs >= RestMs, qPrintable(seen.cost()));
        const QStringList faults = formstest::restFaults(seen);
        const QString all = faults.join(QLatin1Char('\n'));
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(all));
        } else {
            const QStringList kind = faults.filter(fault);
            QVERIFY2(kind.size() == 1 && kind.first().contains(control), qPrintable(all));
        }
    }

    // A machine busy with other work, in bursts or on every core throughout,
    // never makes a window at rest fail.
    void processorTimeAtRestIsNoFault_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("spinMs");
        const int cores = std::max(2, QThread::idealThreadCount());
        QTest::newRow("nothing runs") << 0 << 0;
        QTest::newRow("one burst as the rest begins") << 1 << RestMs / 5;
        QTest::newRow("every core busy throughout") << cores << 0;
    }
    void processorTimeAtRestIsNoFault()
    {
        QFETCH(int, threads);
        QFETCH(int, spinMs);
        Window w;
        QVERIFY(settled(w));
        std::optional<Spinner> spinner;
        spinner.emplace(threads, spinMs);
        const formstest::Activity seen = formstest::leftAlone(RestMs);
        spinner.reset();
        const QStringList faults = formstest::restFaults(seen);
        QVERIFY2(faults.isEmpty(), qPrintable(seen.cost() + QLatin1Char('\n') + faults.join(QLatin1Char('\n'))));
    }

    // The cursor blinking in the focused box is allowed by the box's name:
    // its ticks and repaints go, a repaint of another control stays.
    void aBlinkingCursorIsAllowedByName_data()
    {
        QTest::addColumn<bool>("labelUpdated");
        QTest::addColumn<QString>("fault");
        QTest::newRow("the cursor alone") << false << "";
        QTest::newRow("and a label repainted") << true << "Label1 x1";
    }
    void aBlinkingCursorIsAllowedByName()
    {
        QFETCH(bool, labelUpdated);
        QFETCH(QString, fault);
        QApplication::setCursorFlashTime(100); // a blink every 50 ms
        Window w;
        w.form.activateWindow();
        w.box->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        QTRY_VERIFY(w.box->hasFocus());
        formstest::settle();
        if (labelUpdated)
            w.label->update();
        const formstest::Activity seen = formstest::leftAlone(RestMs);
        QVERIFY2(seen.paints.value(QStringLiteral("Text1")) > 0, qPrintable(formstest::listed(seen.paints)));
        QVERIFY2(seen.timers.value(QStringLiteral("Text1.QWidgetLineControl")) > 0,
                 qPrintable(formstest::listed(seen.timers)));
        const QStringList faults = formstest::restFaults(seen.apartFromCursorOf(w.box));
        const QString all = faults.join(QLatin1Char('\n'));
        if (fault.isEmpty())
            QVERIFY2(faults.isEmpty(), qPrintable(all));
        else
            QVERIFY2(faults.filter(QLatin1String("painted at rest: ")).join(QString()).contains(fault)
                         && !all.contains(QLatin1String("Text1")),
                     qPrintable(all));
        QVERIFY(!formstest::restFaults(seen).isEmpty());
    }
};

QTEST_MAIN(ActivityTest)
#include "activity_test.moc"
