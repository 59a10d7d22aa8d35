// The start card, the suite menu with its program starts and about box, and
// the drill-mode menu.
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QStyleHints>

#include "forms/geometry.h"
#include "halverytest.h"

using namespace halvery;
using namespace halverytest;
using formstest::click;
using formstest::loadedNames;
using formstest::MessageCatcher;

namespace {
// Looks a push button up by its object name through the suite's control helper, for the many
// Command button checks below.
QPushButton *button(QWidget *w, const char *name) { return control<QPushButton>(w, QLatin1String(name)); }
} // namespace

// QtTest runs init before and cleanup after each test function and each data row, so every case
// starts from a new Pupil and drops it afterwards. Its started list collects the paths it was
// asked to start, and its atSuiteMenu and atModeMenu bring the program to those windows.
class MenuTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Pupil> pupil;

private slots:
    void init() { pupil = std::make_unique<Pupil>(); }
    void cleanup() { pupil.reset(); }

    void theCardGivesWayToTheMenuAfterThreeSeconds()
    {
        halvery::start();
        auto *card = forms::instance<Form1>();
        QVERIFY(card->isVisible());
        QVERIFY(card->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(card->size(), QSize(418, 458));
        QCOMPARE(caption(card, "Label2"), QStringLiteral("تمارين على عملية القسمة"));
        QTest::keyClick(card, Qt::Key_A); // keys do nothing on the card
        // At 2999 ms the card is still the only loaded form. The extra millisecond reaches exactly
        // 3000 and must swap the card for the suite menu.
        forms::testing::advance(2999);
        QCOMPARE(loadedNames(), QStringList{"Form1"});
        forms::testing::advance(1);
        auto *menu = forms::instance<Form7>();
        QVERIFY(menu && menu->isVisible());
        QVERIFY(!card->isVisible());
        QCOMPARE(menu->size(), QSize(800, 600));
        // Centres are compared with a Manhattan tolerance of 2 pixels, which absorbs the rounding
        // of QRect::center on either rectangle.
        const QPoint off = menu->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY(off.manhattanLength() <= 2); // centred on the screen
        QCOMPARE(menu->palette().color(QPalette::Window), QColor(Qt::black));
        forms::testing::advance(6000); // the card's timer ticked once
        QCOMPARE(loadedNames(), (QStringList{"Form1", "Form7"}));
        QVERIFY(!card->isVisible() && menu->isVisible());
    }

    // Once the card is painted, the suite menu is made, hidden and not yet
    // loaded, its captions fitted and its chalkboard read: the card's end
    // shows that very window, makes no other, fits no caption and reads no
    // picture. Ended before it was painted, the
    // card makes the menu at its end. Either way the menu comes up the same.
    void theMenuIsMadeWhileTheCardShows_data()
    {
        QTest::addColumn<bool>("cardPainted");
        QTest::newRow("card painted") << true;
        QTest::newRow("card ended before its paint") << false;
    }
    void theMenuIsMadeWhileTheCardShows()
    {
        QFETCH(bool, cardPainted);
        QStringList read;
        // Records every picture read through forms::resourcePicture. Installing the hook also
        // empties the icon cache, so icons read earlier in the process are read and counted again.
        forms::testing::setPictureHook([&](const QString &resource) { read << resource; });
        // Searches all top-level widgets by object name rather than asking forms::instance, so a
        // menu that exists but is not yet loaded counts too.
        const auto menus = [] {
            QList<QWidget *> found;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("Form7"))
                    found << w;
            return found;
        };
        halvery::start();
        // The application icon and the chalkboard. Comparing read again after the 3000 ms shows
        // the card's end and the menu's showing read nothing more.
        const QStringList atStart{":/icons/halvery.png", ":/pictures/chalkboard.png"};
        if (cardPainted) {
            formstest::settle();
            QCOMPARE(menus().size(), 1);
            QVERIFY(!menus().first()->isVisible());
            QCOMPARE(loadedNames(), QStringList{"Form1"});
            QCOMPARE(read, atStart);
            // With the format taken from the suffix and detection off, PNGs go through Qt's
            // built-in reader and no image plugin is loaded.
            QCOMPARE(formstest::loadedImagePlugins(), QStringList());
        } else {
            QCOMPARE(menus().size(), 0);
        }
        // Taken before the card's end, so the painted case can show that the end adds no top-level
        // window and shows one made earlier.
        const QList<QWidget *> before = QApplication::topLevelWidgets();
        // From here, only fits made while the card ends and the menu comes up are counted.
        forms::testing::resetFitCounts();
        forms::testing::advance(3000);
        auto *menu = forms::instance<Form7>();
        QVERIFY(menu && menu->isVisible());
        QVERIFY(!forms::instance<Form1>()->isVisible());
        QCOMPARE(menus(), QList<QWidget *>{menu});
        if (cardPainted) {
            QCOMPARE(QApplication::topLevelWidgets().size(), before.size());
            QVERIFY(before.contains(menu));
            // The menu made while the card showed had its captions fitted then, so coming up fits
            // none.
            QCOMPARE(forms::testing::fitCounts().fits, 0);
        }
        QCOMPARE(read, atStart);
        QCOMPARE(loadedNames(), (QStringList{"Form1", "Form7"}));
        QCOMPARE(menu->size(), QSize(800, 600));
        const QPoint off = menu->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY(off.manhattanLength() <= 2);
        QCOMPARE(menu->focusWidget(), button(menu, "Command1"));
        click(button(menu, "Command7")); // the tutor, from the program's folder
        QCOMPARE(pupil->started, QStringList{forms::withFinalSlash(forms::programFolder()) + "zorurav/Corvane"});
    }

    // The list's green frame starts at its design top, 1560 twips: its
    // caption sits on the green, not on the chalkboard above it.
    void theListFrameIsGreenFromItsTop()
    {
        auto *menu = pupil->atSuiteMenu();
        auto *frame = control<QGroupBox>(menu, "Frame1");
        // Goes through forms::twips, so the check does not depend on how many twips make a pixel.
        QCOMPARE(frame->geometry().top(), forms::twips(1560));
        const QImage seen = menu->grab().toImage();
        const QColor green(0x00, 0xC0, 0x00);
        // Above the border, which runs through the middle of the caption.
        const int aboveBorder = frame->fontMetrics().height() / 2 - 2;
        for (int y = frame->y(); y < frame->y() + aboveBorder; ++y)
            for (int x : {frame->x() + 2, frame->x() + 12, frame->x() + frame->width() / 4})
                QVERIFY2(seen.pixelColor(x, y) == green, qPrintable(QStringLiteral("not green at %1, %2").arg(x).arg(y)));
    }

    void theMenuShowsItsListWithTheFocusOnTheFirstButton()
    {
        auto *menu = pupil->atSuiteMenu();
        QCOMPARE(control<QGroupBox>(menu, "Frame1")->title(), QStringLiteral("اختر التمرين المناسب "));
        QCOMPARE(caption(menu, "Label1"), QStringLiteral("واجهة التمارين"));
        QCOMPARE(button(menu, "Command1")->text(), QStringLiteral("القسمة على 10-100-1000"));
        QCOMPARE(button(menu, "Command3")->text(), QStringLiteral("Tolbrin"));
        QCOMPARE(button(menu, "Command6")->text(), QStringLiteral("تمارين على Tolbrin"));
        QCOMPARE(button(menu, "Command7")->text(), QStringLiteral("تمارين على Tolbrin"));
        QCOMPARE(button(menu, "Command8")->text(), QStringLiteral("عن البرنامج"));
        QCOMPARE(caption(menu, "Label7"), QStringLiteral("خروج"));
        QCOMPARE(menu->focusWidget(), button(menu, "Command1"));
        QStringList chain;
        QWidget *w = button(menu, "Command1");
        // Walks the focus chain from Command1, skipping any widget that is no push button, and
        // collects eight buttons whose order must run Command1 to Command8.
        for (int i = 0; i < 8; ++i, w = w->nextInFocusChain()) {
            while (!qobject_cast<QPushButton *>(w))
                w = w->nextInFocusChain();
            chain << w->objectName();
        }
        QCOMPARE(chain, (QStringList{"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                                     "Command7", "Command8"}));
    }

    void theFirstButtonOpensTheModeMenu()
    {
        auto *menu = pupil->atSuiteMenu();
        click(button(menu, "Command1"));
        QVERIFY(!menu->isVisible());
        QVERIFY(forms::instance<Form5>()->isVisible());
    }

    void keysOnTheMenu_data()
    {
        // A key on a focused button does nothing. With no button focused the menu takes the key:
        // Esc ends the program and a letter opens the mode menu.
        QTest::addColumn<bool>("buttonFocused");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("modeMenu");
        QTest::newRow("Esc on a focused button") << true << int(Qt::Key_Escape) << false << false;
        QTest::newRow("letter on a focused button") << true << int(Qt::Key_A) << false << false;
        QTest::newRow("Esc with no button focused") << false << int(Qt::Key_Escape) << true << false;
        QTest::newRow("letter with no button focused") << false << int(Qt::Key_A) << false << true;
    }
    void keysOnTheMenu()
    {
        QFETCH(bool, buttonFocused);
        QFETCH(int, key);
        QFETCH(bool, ends);
        QFETCH(bool, modeMenu);
        auto *menu = pupil->atSuiteMenu();
        QWidget *target = button(menu, "Command3");
        if (buttonFocused)
            target->setFocus();
        else {
            // Clears whatever holds focus, the first button as shown, and sends the key to the
            // menu window instead.
            menu->focusWidget()->clearFocus();
            target = menu;
        }
        QTest::keyClick(target, Qt::Key(key), Qt::NoModifier);
        QCOMPARE(forms::programEnded(), ends);
        QCOMPARE(forms::instance<Form5>() != nullptr, modeMenu);
        // An end unloads the windows, so visibility is checked only when the program goes on; the
        // menu hides exactly when the mode menu came up.
        if (!ends)
            QCOMPARE(menu->isVisible(), !modeMenu);
    }

    void theExitLabelEndsTheProgram()
    {
        clickLabel(pupil->atSuiteMenu(), "Label7");
        QVERIFY(forms::programEnded());
    }

    void closingFromOutside_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("start card") << "Form1";
        QTest::newRow("suite menu") << "Form7";
        QTest::newRow("mode menu") << "Form5";
    }
    void closingFromOutside()
    {
        QFETCH(QString, window);
        if (window == "Form1")
            halvery::start();
        else if (window == "Form7")
            pupil->atSuiteMenu();
        else
            pupil->atModeMenu();
        forms::Form *shown = formstest::loadedForm(window);
        QVERIFY(shown);
        // close() sends a close event as from outside. The end is decided by a queued call once
        // control is back in the event loop, so events are processed before the check.
        shown->close();
        QCoreApplication::processEvents();
        QVERIFY(forms::programEnded());
    }

    void theAboutBoxStaysAboveUntilOk()
    {
        auto *menu = pupil->atSuiteMenu();
        click(button(menu, "Command8"));
        auto *about = forms::instance<Form12>();
        QVERIFY(about && about->isVisible());
        QVERIFY(about->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(about->size(), QSize(418, 478));
        QCOMPARE(button(about, "Command1")->text(), QStringLiteral("موافق"));
        QVERIFY(menu->isVisible()); // modeless: the menu stays and works
        // A second click shows the same box again; no second Form12 is loaded.
        click(button(menu, "Command8"));
        QCOMPARE(loadedNames().count("Form12"), 1);
        QVERIFY(about->isVisible());

        click(button(menu, "Command1")); // the menu hides, the box stays
        QVERIFY(!menu->isVisible());
        QVERIFY(about->isVisible());
        click(button(about, "Command1"));
        QVERIFY(!about->isVisible());
        QVERIFY(!forms::programEnded());
    }

    void closingTheAboutBoxHidesIt()
    {
        auto *menu = pupil->atSuiteMenu();
        click(button(menu, "Command8"));
        // Closing the box hides it but keeps it loaded: the same instance returns on the next
        // click, and the menu stays up.
        forms::instance<Form12>()->close();
        QCoreApplication::processEvents();
        QVERIFY(!forms::instance<Form12>()->isVisible());
        QVERIFY(menu->isVisible());
        QVERIFY(!forms::programEnded());
        click(button(menu, "Command8"));
        QVERIFY(forms::instance<Form12>()->isVisible());
    }

    void theListStartsTheTutorsBesideTheProgram_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("program");
        QTest::newRow("Command7") << "Command7" << "Corvane";
        QTest::newRow("Command6") << "Command6" << "Brandor";
    }
    void theListStartsTheTutorsBesideTheProgram()
    {
        QFETCH(QString, button);
        QFETCH(QString, program);
        MessageCatcher catcher;
        auto *menu = pupil->atSuiteMenu();
        auto *b = control<QPushButton>(menu, button);
        // Two clicks give two starts of the same path, with no message and the menu still showing.
        click(b);
        click(b);
        const QString path = forms::programFolder() + QStringLiteral("/zorurav/") + program;
        QCOMPARE(pupil->started, (QStringList{path, path}));
        QVERIFY(menu->isVisible());
        QCOMPARE(catcher.count(), 0);
    }

    // The started program's window may come up under the pointer before the
    // second click of a double click: that click still starts a second one,
    // and a later click goes to the new window.
    void aDoubleClickStartsTwoEvenUnderTheNewWindow()
    {
        auto *menu = pupil->atSuiteMenu();
        auto *b = control<QPushButton>(menu, "Command7");
        const QPoint at = b->mapToGlobal(b->rect().center());
        // The first click starts the program once; the second, within the double-click interval,
        // lands on a window standing at the same point.
        formstest::clickOnScreen(menu, at, 1000);
        QCOMPARE(pupil->started.size(), 1);
        QWidget newWindow;
        newWindow.setGeometry(QRect(at - QPoint(100, 100), QSize(200, 200)));
        newWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&newWindow));
        formstest::clickOnScreen(&newWindow, at, 150);
        QCOMPARE(pupil->started.size(), 2);
        QVERIFY(menu->isVisible());
        // Once the double-click interval has passed by 50 ms, a click on the new window is an
        // ordinary click there and starts nothing.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        formstest::clickOnScreen(&newWindow, at, 1000);
        QCOMPARE(pupil->started.size(), 2);
        // forms::startProgram holds the pointer for a second click after each start, and by now no
        // widget may still grab the mouse.
        QCOMPARE(QWidget::mouseGrabber(), nullptr);
    }

    void aProgramThatCannotStartIsReported_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("realStart"); // the real start of a file that is not there
        QTest::newRow("Corvane refused") << "Command7" << "Corvane" << false;
        QTest::newRow("Brandor missing") << "Command6" << "Brandor" << true;
    }
    void aProgramThatCannotStartIsReported()
    {
        QFETCH(QString, button);
        QFETCH(QString, program);
        QFETCH(bool, realStart);
        MessageCatcher catcher;
        // Makes starts through the pupil fail. With realStart the start hook is removed, so
        // forms::startProgram falls back on QProcess::startDetached for a file that is not there.
        pupil->startWorks = false;
        if (realStart)
            forms::testing::setStartProgramHook(nullptr);
        auto *menu = pupil->atSuiteMenu();
        click(control<QPushButton>(menu, button));
        QCOMPARE(catcher.count(), 1);
        auto *first = control<QPushButton>(menu, "Command1");
        const QString path = forms::programFolder() + QStringLiteral("/zorurav/") + program;
        // The message is a fixed caption, the program's name, a line break and the full path that
        // was tried.
        QCOMPARE(catcher.last().text, QStringLiteral("تعذر تشغيل البرنامج ") + program + "\n" + path);
        QCOMPARE(catcher.last().title, QStringLiteral("خطأ"));
        QCOMPARE(catcher.last().icon, QMessageBox::Critical);
        QCOMPARE(catcher.last().buttons.size(), 1);
        // Lets queued work run, so an end, had one been posted, would show before the check.
        QCoreApplication::processEvents();
        QVERIFY(!forms::programEnded());
        QVERIFY(menu->isVisible());
        click(first); // still usable
        QVERIFY(forms::instance<Form5>()->isVisible());
    }

    void theModeMenuLightsTheOvalUnderThePointer_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<QStringList>("lit");
        QTest::newRow("write") << "Label2" << QStringList{"Shape1", "Shape3"};
        QTest::newRow("choose") << "Label3" << QStringList{"Shape3"};
        QTest::newRow("judge") << "Label4" << QStringList{"Shape2", "Shape3"};
        QTest::newRow("title") << "Label1" << QStringList{"Shape1", "Shape3"};
        QTest::newRow("picture") << "Image1" << QStringList{};
    }
    void theModeMenuLightsTheOvalUnderThePointer()
    {
        QFETCH(QString, over);
        QFETCH(QStringList, lit);
        auto *menu = pupil->atModeMenu();
        // Lists the lit ovals. A border width other than 6 adds "border" and a fill neither lit
        // nor plain adds "other colour", so any stray state shows in the comparison.
        auto litShapes = [&] {
            QStringList names;
            for (const char *s : {"Shape1", "Shape2", "Shape3"}) {
                auto *shape = control<forms::Shape>(menu, s);
                if (shape->borderWidth() != 6)
                    names << "border";
                if (shape->fillColor() == drills::ovalLitColor())
                    names << s;
                else if (shape->fillColor() != drills::ovalPlainColor())
                    names << "other colour";
            }
            return names;
        };
        QCOMPARE(litShapes(), QStringList{"Shape3"}); // as first shown
        moveOver(control<QWidget>(menu, over));
        // Going by the rows, each label lights its own oval and leaves lit ones lit, including
        // Shape3 lit from the start; only the picture clears them all.
        QCOMPARE(litShapes(), lit);
        moveOver(control<QWidget>(menu, "Image1"));
        QCOMPARE(litShapes(), QStringList{});
        // Lit ovals stay lit while the menu is away.
        moveOver(control<QWidget>(menu, "Label4"));
        clickLabel(menu, "Label5");
        QVERIFY(forms::instance<Form7>()->isVisible());
        click(button(forms::instance<Form7>(), "Command1"));
        // After the picture cleared everything, Label4 lit Shape2 alone, and the trip to the suite
        // menu and back keeps just that.
        QCOMPARE(litShapes(), QStringList{"Shape2"});
    }

    void keysOnTheModeMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ends");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "" << true;
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << false;
        QTest::newRow("Enter") << int(Qt::Key_Return) << "" << false;
        QTest::newRow("Arabic letter") << int(Qt::Key_unknown) << QStringLiteral("ب") << false;
    }
    void keysOnTheModeMenu()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, ends);
        auto *menu = pupil->atModeMenu();
        // The key goes with the given text, so a key with no code of its own, such as the Arabic
        // letter, still carries its character.
        formstest::press(menu, Qt::Key(key), text);
        QCOMPARE(forms::programEnded(), ends);
        if (!ends) {
            QVERIFY(menu->isVisible()); // the key is ignored: the menu stays on screen
            // No key but Esc loads a window or ends the program.
            QCOMPARE(loadedNames(), (QStringList{"Form1", "Form7", "Form5"}));
        }
    }

    void theModeMenuExitAndBack()
    {
        auto *menu = pupil->atModeMenu();
        QCOMPARE(caption(menu, "Label1"), QStringLiteral("القسمة على 10 و 100 و 1000"));
        // Label5 returns to the suite menu, where Command1 shows the same mode menu instance
        // again.
        clickLabel(menu, "Label5");
        QVERIFY(!menu->isVisible());
        QVERIFY(forms::instance<Form7>()->isVisible());
        click(button(forms::instance<Form7>(), "Command1"));
        QVERIFY(menu->isVisible());
        clickLabel(menu, "Label7");
        QVERIFY(forms::programEnded());
    }
};

// QTEST_MAIN makes a main that runs every private slot; the moc include compiles the meta-object
// code of a Q_OBJECT class declared in this .cpp.
QTEST_MAIN(MenuTest)
#include "menu_test.moc"
