// Quillet's cards driven from the keyboard as a pupil would, draws scripted.
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include "forms/app.h"
#include "forms/geometry.h"
#include "forms/random.h"
#include "forms/tests/driver.h"
#include "forms/tests/pixels.h"
#include "forms/tests/reset.h"
#include "drills/tests/draws.h"
#include "forms/timing.h"
#include "quillet.h"
#include "quillet_form.h"

using namespace formstest;
using forms::Label;
using quillet::Form1;

namespace {

// Blue is the colour of a card's face and Red the colour of its turned side, as expectCard is
// called throughout.
const QColor Blue(0x00, 0x00, 0xFF), Red(0xFF, 0x00, 0x00);

// What a key leaves on the screen.
enum Outcome { Face, Turned, Drawn, Ended };

// Finds a Label child by object name. Callers check the result where the name might not exist.
Label *label(QWidget *w, const char *name) { return control<Label>(w, QLatin1String(name)); }
// The text colour is the palette's WindowText role.
QColor colourOf(Label *l) { return l->palette().color(QPalette::WindowText); }

// A key as the keyboard gives it to the window in front.
void key(Qt::Key k, const QString &text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Held as a QPointer so that if the press closes the window, front becomes null instead of
    // dangling.
    QPointer<QWindow> front = QGuiApplication::focusWindow();
    // With no focused window there is nothing to send to, so the check fails and no key is sent.
    QVERIFY(front);
    // Press and release are sent as separate events, as a real keyboard sends them.
    QTest::sendKeyEvent(QTest::Press, front, k, text, mods);
    if (front) // Esc may have closed it
        QTest::sendKeyEvent(QTest::Release, front, k, text, mods);
}

} // namespace

// Starts the Quillet program with scripted draws, sends keys to its focused window and checks the
// card label's text, colour, font and place.
class QuilletTest : public QObject {
    Q_OBJECT

    Form1 *form = nullptr;
    // The label named Label1, which shows the card. It is set again by each open.
    Label *card = nullptr;

    // Starts the program, its first card drawn from `draws`.
    void open(std::vector<int> draws)
    {
        // The draws must be queued before start, so that the first card shown is taken from them.
        forms::testing::scriptDraws(std::move(draws));
        quillet::start();
        form = forms::instance<Form1>();
        QVERIFY(form);
        // Waits until the form holds focus, because key sends to whichever window is focused.
        QTRY_COMPARE(QGuiApplication::focusWindow(), form->windowHandle());
        card = label(form, "Label1");
    }
    void expectCard(const QString &text, const QColor &colour)
    {
        QCOMPARE(card->text(), text);
        QCOMPARE(colourOf(card), colour);
    }

private slots:
    // The program's own fonts and direction, as its executable starts.
    void initTestCase() { forms::initialize(*qobject_cast<QApplication *>(qApp), QStringLiteral("Quillet")); }
    // Each case starts on the manual clock, so pauses do not wait on real time.
    void init() { forms::testing::useManualTime(true); }
    // Unloads whatever the case left behind, so the next open finds a fresh Form1.
    void cleanup() { formstest::resetAll(); }

    void theWindowAsThePupilSeesIt()
    {
        // The scripted draws make the first card "7 × 8".
        open(drillstest::card(7, 8));
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QVERIFY(form->windowState() & Qt::WindowMaximized);
        // Maximizing may be applied after show, so the width is polled until it reaches 90% of the
        // primary screen.
        QTRY_VERIFY(form->width() >= QGuiApplication::primaryScreen()->geometry().width() * 9 / 10);
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(form->windowFlags() & Qt::Tool); // no taskbar button
        QVERIFY(formstest::blankIcon(form->windowIcon()));
        QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(form->layoutDirection(), Qt::RightToLeft);

        expectCard(QStringLiteral("7 × 8"), Blue);
        // 180 points is the design size while the card fits the window.
        QCOMPARE(card->font().pointSizeF(), 180.0);
        // forms::twips converts design units to pixels. The card's top is fixed at 2160 of them.
        QCOMPARE(card->y(), forms::twips(2160));
        // From its design Left, moved in only where it would leave the window.
        QCOMPARE(card->x(), std::min(forms::twips(720), form->width() - card->width()));

        // Each line whole inside the design area, none over another.
        struct Expect {
            const char *name;
            QString text;
            QColor colour;
            int left, top;
        };
        // A left of -1 skips the x check for Label4, whose x is checked on its own further down.
        // An empty text skips the text check; Label4's text is checked only for containing the
        // program's name.
        const Expect labels[] = {
            {"Label2", QStringLiteral("اضغط Enter لتبديل السؤال و اضغط المسافة لتعرف الجواب الصحيح  و اضغط Ese للخروج"),
             Red, 2295, 7680},
            {"Label3", QStringLiteral("خروج"), QColor(0xFF, 0xC0, 0x80), 1080, 7680},
            {"Label4", QString(), QColor(0xFF, 0xFF, 0xFF), -1, 8160},
        };
        // The design area is 11880 by 8595 twips, and every label must lie inside it.
        const QRect design(0, 0, forms::twips(11880), forms::twips(8595));
        for (const Expect &e : labels) {
            Label *l = label(form, e.name);
            QVERIFY2(l, e.name);
            if (!e.text.isEmpty())
                QCOMPARE(l->text(), e.text);
            QCOMPARE(colourOf(l), e.colour);
            // The message gives the label's y, the window's size and the label's height, to show
            // why a top was missed.
            QVERIFY2(l->y() == forms::twips(e.top), qPrintable(QStringLiteral("%1 at %2 in %3x%4, %5 high").arg(QLatin1String(e.name)).arg(l->y()).arg(form->width()).arg(form->height()).arg(l->height())));
            if (e.left >= 0)
                QCOMPARE(l->x(), forms::twips(e.left));
            QVERIFY(l->font().bold());
            QVERIFY2(captionWhole(l), e.name);
            QVERIFY2(design.contains(l->geometry()), e.name);
        }
        QCOMPARE(label(form, "Label3")->font().pointSizeF(), 12.0);
        QCOMPARE(label(form, "Label4")->font().pointSizeF(), 12.0);
        QCOMPARE(label(form, "Label2")->font().pointSizeF(), 12.0);
        // The window is right to left, so the exit label lies wholly left of the instructions.
        QVERIFY(label(form, "Label3")->geometry().right() < label(form, "Label2")->x());
        QCOMPARE(label(form, "Label4")->x(), forms::twips(3533));
        for (const char *name : {"Label2", "Label3", "Label4"})
            QVERIFY2(formstest::captionFault(label(form, name), true).isEmpty(),
                     qPrintable(formstest::captionFault(label(form, name), true)));
        QVERIFY(label(form, "Label4")->text().contains(QStringLiteral("Quillet")));
    }

    // Every card, from the first to the widest, stays whole on one line in its design font.
    void theCardIsAlwaysWhole_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        // 0 × 0 is the narrowest card and 12 × 12 the widest.
        QTest::newRow("0 × 0") << 0 << 0;
        QTest::newRow("12 × 12") << 12 << 12;
        QTest::newRow("11 × 12") << 11 << 12;
    }
    void theCardIsAlwaysWhole()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        // First cards never reach 12, so the card under test is queued as the next draw and Enter
        // brings it in.
        open(drillstest::card(1, 1));
        forms::testing::scriptDraws(drillstest::card(a, b));
        key(Qt::Key_Return, QStringLiteral("\r"));
        // The first pass checks the face. The Space at its end turns the card, and the second pass
        // checks the product.
        for (int face = 0; face < 2; ++face) {
            // Smaller only when wider than the window, and never below 80%.
            QCOMPARE(card->font().pointSizeF() == 180.0,
                     QFontMetrics(card->designFont()).horizontalAdvance(card->text()) < card->parentWidget()->width());
            QVERIFY2(formstest::captionFault(card, true).isEmpty(), qPrintable(formstest::captionFault(card, true)));
            // As large as the window's width lets it be, measured on the drawn pixels.
            const double fits = std::min(1.0, double(card->parentWidget()->width())
                                                  / QFontMetrics(card->designFont()).horizontalAdvance(card->text()));
            // The scale is measured on the painted pixels rather than taken from the font
            // settings.
            const double drawn = formstest::measureCaption(card).scale;
            QVERIFY2(drawn >= fits - 0.03, qPrintable(QStringLiteral("%1 drawn at %2, fits at %3").arg(card->text()).arg(drawn).arg(fits)));
            QVERIFY(captionWhole(card));
            QVERIFY(QFontMetrics(card->font()).horizontalAdvance(card->text()) <= card->width());
            QVERIFY(card->parentWidget()->rect().contains(card->geometry()));
            QCOMPARE(card->x(), std::min(forms::twips(720), card->parentWidget()->width() - card->width()));
            // On the second pass this Space is a second key on a turned card, which leaves it as
            // it is.
            key(Qt::Key_Space, QStringLiteral(" "));
        }
    }

    void cardsTurnToTheirProduct_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("product");
        QTest::newRow("0 × 9 turns to 0") << 0 << 9 << QStringLiteral("0 × 9") << "0";
        // A zero second number is kept as drawn, not drawn again.
        QTest::newRow("a zero second number stays") << 5 << 0 << QStringLiteral("5 × 0") << "0";
        QTest::newRow("7 × 8") << 7 << 8 << QStringLiteral("7 × 8") << "56";
        QTest::newRow("largest first card") << 11 << 11 << QStringLiteral("11 × 11") << "121";
    }
    void cardsTurnToTheirProduct()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, face);
        QFETCH(QString, product);
        open(drillstest::card(a, b));
        // The one scripted draw was used by the first card, so no further draw happened.
        QCOMPARE(forms::testing::scriptedDrawsLeft(), 0); // nothing redrawn
        expectCard(face, Blue);
        // foreignDigits reports no text in the window, both before and after the turn.
        QVERIFY(formstest::foreignDigits(card->window()).isEmpty());
        key(Qt::Key_Space, QStringLiteral(" "));
        expectCard(product, Red);
        const QStringList foreign = formstest::foreignDigits(card->window());
        QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QLatin1Char('\n'))));
        key(Qt::Key_A, QStringLiteral("a")); // a second key changes nothing
        expectCard(product, Red);
    }

    // Every key that types a character turns the card, Tab and a letter with
    // Ctrl included (as the keyboard sends them: Ctrl+C carries the control
    // character 3); Enter draws the next card and Esc ends; other keys do nothing.
    void keys_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("outcome");
        // The modifiers are held as ints too, and cast back to Qt::KeyboardModifiers when sent.
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        QTest::newRow("space bar") << int(Qt::Key_Space) << " " << none << int(Turned);
        QTest::newRow("letter") << int(Qt::Key_Q) << "q" << none << int(Turned);
        QTest::newRow("capital letter") << int(Qt::Key_Q) << "Q" << shift << int(Turned);
        // Key_unknown with Arabic text still turns the card, so the text counts, not the key code.
        QTest::newRow("Arabic letter") << int(Qt::Key_unknown) << QStringLiteral("ض") << none << int(Turned);
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << none << int(Turned);
        QTest::newRow("sign") << int(Qt::Key_Minus) << "-" << none << int(Turned);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << none << int(Turned);
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t" << none << int(Turned);
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << "\t" << shift << int(Turned);
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << "\x03" << ctrl << int(Turned);
        QTest::newRow("Ctrl+A") << int(Qt::Key_A) << "\x01" << ctrl << int(Turned);
        QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << "\x1a" << (ctrl | shift) << int(Turned);
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << none << int(Drawn);
        QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << int(Drawn);
        // Ctrl+M carries "\r" and draws like Enter.
        QTest::newRow("Ctrl+M, the code of Enter") << int(Qt::Key_M) << "\r" << ctrl << int(Drawn);
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "\x1b" << none << int(Ended);
        QTest::newRow("Shift") << int(Qt::Key_Shift) << "" << shift << int(Face);
        QTest::newRow("Ctrl") << int(Qt::Key_Control) << "" << ctrl << int(Face);
        QTest::newRow("Alt") << int(Qt::Key_Alt) << "" << int(Qt::AltModifier) << int(Face);
        QTest::newRow("AltGr") << int(Qt::Key_AltGr) << "" << none << int(Face);
        QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << "" << none << int(Face);
        QTest::newRow("right arrow") << int(Qt::Key_Right) << "" << none << int(Face);
        QTest::newRow("left arrow") << int(Qt::Key_Left) << "" << none << int(Face);
        QTest::newRow("up arrow") << int(Qt::Key_Up) << "" << none << int(Face);
        QTest::newRow("down arrow") << int(Qt::Key_Down) << "" << none << int(Face);
        QTest::newRow("Shift+right arrow") << int(Qt::Key_Right) << "" << shift << int(Face);
        QTest::newRow("Home") << int(Qt::Key_Home) << "" << none << int(Face);
        QTest::newRow("End") << int(Qt::Key_End) << "" << none << int(Face);
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << "" << none << int(Face);
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << "" << none << int(Face);
        QTest::newRow("Insert") << int(Qt::Key_Insert) << "" << none << int(Face);
        // Delete carries the text "\x7f" yet leaves the face on show.
        QTest::newRow("Delete") << int(Qt::Key_Delete) << "\x7f" << none << int(Face);
        QTest::newRow("F1") << int(Qt::Key_F1) << "" << none << int(Face);
        QTest::newRow("F5") << int(Qt::Key_F5) << "" << none << int(Face);
        QTest::newRow("F12") << int(Qt::Key_F12) << "" << none << int(Face);
    }
    void keys()
    {
        QFETCH(int, k);
        QFETCH(QString, text);
        QFETCH(int, modifiers);
        QFETCH(int, outcome);
        // The face is "6 × 7", whose product 42 is what a turn shows.
        open(drillstest::card(6, 7));
        forms::testing::scriptDraws(drillstest::card(3, 4)); // the card Enter draws
        // Saved to show afterwards that no key, Tab included, moved the focus.
        QWidget *focus = QApplication::focusWidget();
        key(Qt::Key(k), text, Qt::KeyboardModifiers(modifiers));
        switch (Outcome(outcome)) {
        case Face:
            expectCard(QStringLiteral("6 × 7"), Blue);
            break;
        case Turned:
            expectCard(QStringLiteral("42"), Red);
            break;
        case Drawn:
            expectCard(QStringLiteral("3 × 4"), Blue);
            break;
        // Ending is polled for until it happens. form is cleared because its window is gone, so
        // cleanup does not use it.
        case Ended:
            QTRY_VERIFY(forms::programEnded());
            form = nullptr;
            return;
        }
        QVERIFY(!forms::programEnded());
        QCOMPARE(QApplication::focusWidget(), focus); // Tab moved no focus
        // A second press of the same key must leave the turned card as it is.
        if (outcome == Turned) { // turned, it stays turned until Enter
            key(Qt::Key(k), text, Qt::KeyboardModifiers(modifiers));
            expectCard(QStringLiteral("42"), Red);
        }
    }

    // Unscripted, with the clock standing still: first cards stay below 12,
    // later cards reach 12 and never pass it.
    void theRangesOfTheDraws()
    {
        int firstLargest = 0;
        // 150 separate starts. Each first card keeps both numbers in 0..11, and 11 must turn up at
        // least once.
        for (int i = 0; i < 150; ++i) {
            open({});
            const auto &c = form->card();
            QVERIFY(c.x() >= 0 && c.x() <= 11 && c.y() >= 0 && c.y() <= 11);
            firstLargest = std::max({firstLargest, c.x(), c.y()});
            // Each start needs the previous form unloaded, so that instance<Form1> finds the new
            // one.
            formstest::unloadAll();
        }
        QCOMPARE(firstLargest, 11);
        open({});
        bool twelve = false, zero = false;
        // 1000 draws by Enter in one run. Each stays in 0..12, and both 12 and a zero second
        // number must appear.
        for (int i = 0; i < 1000; ++i) {
            key(Qt::Key_Return, QStringLiteral("\r"));
            const auto &c = form->card();
            QVERIFY(c.x() >= 0 && c.x() <= 12 && c.y() >= 0 && c.y() <= 12);
            // The card text is built from the card's two numbers in "a × b" form.
            QCOMPARE(card->text(), QStringLiteral("%1 × %2").arg(c.x()).arg(c.y()));
            twelve = twelve || c.x() == 12 || c.y() == 12;
            zero = zero || c.y() == 0;
        }
        QVERIFY(twelve && zero);
    }

    // Esc or "خروج" ends the program from either face.
    void leaving_data()
    {
        QTest::addColumn<bool>("turnFirst");
        QTest::addColumn<bool>("byLabel");
        QTest::newRow("Esc on the face") << false << false;
        QTest::newRow("Esc on the turned card") << true << false;
        QTest::newRow("خروج on the face") << false << true;
        QTest::newRow("خروج on the turned card") << true << true;
    }
    void leaving()
    {
        QFETCH(bool, turnFirst);
        QFETCH(bool, byLabel);
        open(drillstest::card(2, 9));
        if (turnFirst)
            key(Qt::Key_Space, QStringLiteral(" "));
        if (byLabel) {
            // Label3 is the exit label; a click at its centre stands in for the pupil's click.
            Label *exit = label(form, "Label3");
            QTest::mouseClick(exit, Qt::LeftButton, Qt::NoModifier, exit->rect().center());
        } else {
            key(Qt::Key_Escape, QStringLiteral("\x1b"));
        }
        QTRY_VERIFY(forms::programEnded());
        // No form may stay loaded after the program ends.
        QVERIFY(forms::loadedForms().isEmpty());
        form = nullptr;
    }
};

QTEST_MAIN(QuilletTest)
#include "quillet_test.moc"
