// The start card and the next-question delay on the wall clock: neither ends
// before its interval. That each ends on time is checked on test time, in
// windows_test and drills_test.
#include <QElapsedTimer>
#include <QTest>

#include "drill_driver.h"
#include "forms/app.h"
#include "forms/timing.h"
#include "mirrane.h"
#include "mirranemenu.h"

using namespace mirrane;
using namespace mirranetest;
using drillstest::Draws;
using drillstest::inOrder;
using drillstest::question;

namespace {
QString took(qint64 ms, int interval) { return QStringLiteral("%1 ms for an interval of %2 ms").arg(ms).arg(interval); }
} // namespace

class DelaysTest : public QObject {
    Q_OBJECT
private slots:
    void init() { forms::testing::useManualTime(false); }
    void cleanup() { endCase(); }

    void theCardShowsTheMenuAfter3000ms()
    {
        QElapsedTimer clock; // started first: it can only read long
        clock.start();
        mirrane::start();
        auto menuShown = [] {
            auto *menu = formstest::loadedForm<Form5>(QStringLiteral("Form5"));
            return menu && menu->isVisible();
        };
        QVERIFY(QTest::qWaitFor(menuShown, formstest::HangMs));
        QVERIFY2(clock.elapsed() >= 3000, qPrintable(took(clock.elapsed(), 3000)));
    }

    // Each question's answer is typed and Enter pressed; the next question
    // shows once the 2500 ms have passed.
    void theNextQuestionComesAfter2500ms_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("wrong answers") << QStringList{"1", "2", "3", "4"};
        QTest::newRow("right answers") << QStringList{"0.7", "3.5", "9900", "0.7"};
        QTest::newRow("right and wrong") << QStringList{"0.7", "0", "9900", "5"};
    }
    void theNextQuestionComesAfter2500ms()
    {
        QFETCH(QStringList, answers);
        const QStringList questions{"0.07×10=", "0.035×100=", "9.9×1000=", "0.07×10=", "0.035×100="};
        auto *w = openDrill<Form2>(
            inOrder({question(2, 7), question(3, 35), question(5, 99), question(2, 7), question(3, 35)}));
        for (int i = 0; i < answers.size(); ++i) {
            QCOMPARE(caption(w, "Label2"), questions[i]);
            QElapsedTimer clock; // started first: it can only read long
            clock.start();
            answerTyped(w, answers[i]);
            QVERIFY(label(w, "Label3")->isVisible());
            const QString next = questions[i + 1];
            QVERIFY(QTest::qWaitFor([&] { return caption(w, "Label2") == next; }, formstest::HangMs));
            QVERIFY2(clock.elapsed() >= 2500, qPrintable(took(clock.elapsed(), 2500)));
            QVERIFY(!label(w, "Label3")->isVisible());
        }
    }
};

QTEST_MAIN(DelaysTest)
#include "delays_test.moc"
