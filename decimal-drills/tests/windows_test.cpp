// The start card and the mode menu.
#include <QApplication>
#include <QStyleHints>
#include <QTest>

#include <algorithm>

#include "drill_driver.h"
#include "forms/app.h"
#include "forms/label.h"
#include "forms/textfit.h"
#include "forms/timing.h"
#include "forms/tests/pixels.h"
#include "mirranemenu.h"
#include "mirrane.h"
#include "mirranesplash.h"

using namespace mirrane;
using namespace mirranetest;
using formstest::control;
using formstest::press;

namespace {
// Lists visible loaded forms in loadedForms order, so comparing with a one-name list also fails
// whenever a second window is visible.
QStringList shownWindows()
{
    QStringList names;
    for (forms::Form *f : forms::loadedForms())
        if (f->isVisible())
            names << f->objectName();
    return names;
}

// The draws of the first question of the drill a menu label opens: the
// right-or-wrong drill's also draw what it shows.
drillstest::Draws firstQuestion(const QString &menuLabel)
{
    // Label4 opens the right-or-wrong drill, whose first question also needs the draw of the text
    // it shows, so it gets a statement rather than a plain question.
    if (menuLabel == QLatin1String("Label4"))
        return drillstest::statement(1, 11, drillstest::Shown::Answer);
    return drillstest::question(1, 11);
}

// Manual time is advanced by exactly the card's 3000 ms, the point at which the card hands over to
// the menu.
Form5 *openMenu()
{
    mirrane::start();
    forms::testing::advance(3000);
    return forms::instance<Form5>();
}
} // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { startCase(); }
    void cleanup() { endCase(); }

    // The card's captions are measured once each, when the card is complete,
    // not at every setter while it is built.
    void theCardMeasuresEachCaptionOnce()
    {
        // The counts are cleared before start, so only the card's own fitting is counted.
        forms::testing::resetFitCounts();
        mirrane::start();
        formstest::settle();
        auto *card = forms::instance<Form1>();
        QVERIFY(card && card->isVisible());
        const formstest::FitsSeen seen = formstest::fitsIn(card);
        // These limits are per label: at most one fit, two ink drawings and eight measurements;
        // with 12 labels that allows 12, 24 and 96.
        QVERIFY2(seen.counts.fits <= seen.labels, seen.said.constData());
        QVERIFY2(seen.counts.inkDrawings <= 2 * seen.labels, seen.said.constData());
        QVERIFY2(seen.counts.measurements <= 8 * seen.labels, seen.said.constData());
        // Each caption is drawn once for its ink; an auto-sized one once more, in its box.
        const QList<forms::Label *> all = card->findChildren<forms::Label *>();
        const auto autoSized = std::count_if(all.cbegin(), all.cend(), [](const forms::Label *l) { return l->autoSize(); });
        // This bound is tighter than the earlier one: 12 labels with 3 of them auto-sized allow at
        // most 15 ink drawings.
        QVERIFY2(seen.counts.inkDrawings <= seen.labels + int(autoSized), seen.said.constData());
    }

    void theCardOpensTheMenuAfter3000ms()
    {
        mirrane::start();
        auto *card = forms::instance<Form1>();
        QCOMPARE(shownWindows(), QStringList{"Form1"});
        QCOMPARE(card->size(), QSize(418, 458));
        QVERIFY(card->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(formstest::blankIcon(card->windowIcon()));
        QCOMPARE(caption(card, "Label2"), QStringLiteral("Mirrane"));
        QCOMPARE(caption(card, "Label3"), QStringLiteral("للصف السادس الابتدائي"));
        QCOMPARE(caption(card, "Label4"), QStringLiteral("الفصل الدراسي الأول"));

        // Keys on the card do nothing.
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
            press(card, key);
        // At 2999 ms, one short of the interval, the card must still be alone on screen. The next
        // millisecond must then switch to the menu.
        forms::testing::advance(2999);
        // The key presses are handled here, before the checks read the result.
        QCoreApplication::processEvents();
        QVERIFY(!forms::programEnded());
        QCOMPARE(shownWindows(), QStringList{"Form1"});
        QVERIFY(!forms::instance<Form5>()); // the menu is not loaded before it is needed

        forms::testing::advance(1);
        QCOMPARE(shownWindows(), QStringList{"Form5"});
        QVERIFY(forms::instance<Form1>()); // hidden, still loaded
        // The card's timer is off once it fires, so the further 6000 ms must leave only the menu
        // shown.
        QVERIFY(!control<forms::Timer>(card, "Timer1")->enabled());
        forms::testing::advance(6000);
        QCOMPARE(shownWindows(), QStringList{"Form5"});
    }

    void theMenuOpensEachDrill_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("back");
        QTest::newRow("write") << "Label2" << "Form2" << "Label7";
        QTest::newRow("choose") << "Label3" << "Form4" << "Label7";
        QTest::newRow("right or wrong") << "Label4" << "Form3" << "Label11";
    }
    void theMenuOpensEachDrill()
    {
        QFETCH(QString, label);
        QFETCH(QString, drill);
        QFETCH(QString, back);
        Form5 *menu = openMenu();
        // The draws are scripted before the click, so the drill's first question comes from them.
        forms::testing::scriptDraws(firstQuestion(label));
        clickLabel(menu, qPrintable(label));
        QCOMPARE(shownWindows(), QStringList{drill});
        // The drill just opened is the last form loaded.
        forms::Form *w = forms::loadedForms().last();
        const QString question = caption(w, "Label2");
        QCOMPARE(caption(w, "Label6"), QStringLiteral("عدد الأسئلة :  1"));

        // Back to the menu and in again: the same question, loaded once.
        clickLabel(w, qPrintable(back));
        QCOMPARE(shownWindows(), QStringList{"Form5"});
        clickLabel(menu, qPrintable(label));
        QCOMPARE(shownWindows(), QStringList{drill});
        // Going back and in again reuses the same form. Its question and its count of 1 show that
        // no new question was drawn.
        QCOMPARE(forms::loadedForms().last(), w);
        QCOMPARE(caption(w, "Label2"), question);
        QCOMPARE(caption(w, "Label6"), QStringLiteral("عدد الأسئلة :  1"));
    }

    // The drill's "الواجهة" lies over the menu's "خروج": the second click of a
    // double click on it must not end the program.
    void aDoubleClickOnTheReturnLabelKeepsTheDrill_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("back");
        QTest::addColumn<bool>("quick"); // the second press within the double-click interval
        for (bool quick : {true, false}) {
            const char *when = quick ? "double click" : "two clicks";
            QTest::addRow("write, %s", when) << "Label2" << "Label7" << quick;
            QTest::addRow("choose, %s", when) << "Label3" << "Label7" << quick;
            QTest::addRow("right or wrong, %s", when) << "Label4" << "Label11" << quick;
        }
    }
    void aDoubleClickOnTheReturnLabelKeepsTheDrill()
    {
        QFETCH(QString, label);
        QFETCH(QString, back);
        QFETCH(bool, quick);
        Form5 *menu = openMenu();
        forms::testing::scriptDraws(firstQuestion(label));
        clickLabel(menu, qPrintable(label));
        forms::Form *w = forms::loadedForms().last();
        const QString question = caption(w, "Label2");
        forms::Label *backLabel = mirranetest::label(w, qPrintable(back));
        // A point of the return label that the menu's "خروج" also covers.
        forms::Label *exitLabel = mirranetest::label(menu, "Label7");
        // Both rectangles are taken in global coordinates, since the two labels belong to
        // different windows.
        const QRect backRect(backLabel->mapToGlobal(QPoint(0, 0)), backLabel->size());
        const QRect exitRect(exitLabel->mapToGlobal(QPoint(0, 0)), exitLabel->size());
        QVERIFY(backRect.intersects(exitRect));
        // The centre of the overlap lies on both the return label and "خروج".
        const QPoint where = backRect.intersected(exitRect).center();

        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        formstest::clickOnScreen(w, where, 2 * interval);
        QCOMPARE(shownWindows(), QStringList{"Form5"});
        // With the menu back, the same screen point must fall on the menu's Label7, so the second
        // click lands on "خروج".
        QWidget *under = menu->childAt(menu->mapFromGlobal(where));
        QVERIFY(under);
        QCOMPARE(under->objectName(), QStringLiteral("Label7"));
        // The second click's spacing decides the case: half the interval (250 ms for a 500 ms
        // interval) is within it, and interval + 1 (501 ms) is past it.
        formstest::clickOnScreen(menu, where, quick ? interval / 2 : interval + 1);
        if (quick) {
            // A second click within the interval is not taken as a click on "خروج": the program
            // runs on and the menu stays.
            QVERIFY(!forms::programEnded());
            QCOMPARE(shownWindows(), QStringList{"Form5"});
            clickLabel(menu, qPrintable(label));
            QCOMPARE(forms::loadedForms().last(), w); // the same drill, its counts kept
            QCOMPARE(caption(w, "Label2"), question);
            QCOMPARE(caption(w, "Label6"), QStringLiteral("عدد الأسئلة :  1"));
            clickLabel(w, qPrintable(back));
            // A click after the interval works as always.
            formstest::clickOnScreen(menu, where, interval);
        }
        // Both cases end with the program ended: at once for two separate clicks, or by the later
        // click in the quick case.
        QVERIFY(forms::programEnded());
    }

    void exitEndsTheProgramWithEveryWindow_data()
    {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("خروج") << false;
        QTest::newRow("Esc") << true;
    }
    void exitEndsTheProgramWithEveryWindow()
    {
        QFETCH(bool, byEsc);
        Form5 *menu = openMenu();
        // Each drill is opened once and left by its own return label, so every form is loaded
        // before the exit.
        for (const char *l : {"Label2", "Label3", "Label4"}) {
            clickLabel(menu, l);
            clickLabel(forms::loadedForms().last(), forms::loadedForms().last()->objectName() == "Form3" ? "Label11"
                                                                                                          : "Label7");
        }
        // The five forms are the card, the menu and the three drills.
        QCOMPARE(forms::loadedForms().size(), 5);
        QCOMPARE(caption(menu, "Label7"), QStringLiteral("خروج"));
        if (byEsc)
            press(menu, Qt::Key_Escape);
        else
            clickLabel(menu, "Label7");
        QVERIFY(forms::programEnded());
        // Ending the program unloads every form, including the hidden card and drills.
        QVERIFY(forms::loadedForms().isEmpty());
    }

    void otherKeysLeaveTheMenuAsItWas()
    {
        Form5 *menu = openMenu();
        // Escape is left out of these keys because it ends the program from the menu.
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Space, Qt::Key_1, Qt::Key_Tab})
            press(menu, key);
        QCoreApplication::processEvents();
        QVERIFY(!forms::programEnded());
        QCOMPARE(shownWindows(), QStringList{"Form5"});
    }

    void theMenuHasNoHover()
    {
        Form5 *menu = openMenu();
        auto *oval = control<forms::Shape>(menu, "Shape1");
        const QColor before = oval->fillColor();
        // The pointer passes over Label2, inside Shape1's oval, then off it; the oval's fill must
        // not change.
        QTest::mouseMove(label(menu, "Label2"));
        QTest::mouseMove(label(menu, "Label1"));
        QCOMPARE(oval->fillColor(), before);
        // The oval keeps its border width of 6.
        QCOMPARE(oval->borderWidth(), 6);
        QVERIFY(!menu->findChild<forms::Label *>("Label5")); // no back label
    }
};

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
