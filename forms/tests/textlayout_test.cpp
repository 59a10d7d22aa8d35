/*
 * Tests the multi-line text box and a few neighbouring form features: CR LF handling, typing,
 * appending, locked boxes, pasting, window placement and digit shapes in the design fonts. Most
 * cases show a Sheet form and work on its multi-line box. Lists appended to that box end up in
 * several blocks. The checks therefore build a second box beside it with the same parent, geometry
 * and font, write the joined text into it whole, and compare line starts and viewport pictures.
 * The line-start helpers subtract each block's number from its position so that offsets count the
 * box's own text. Cleanup resets the shared forms state after every case.
 */
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>

#include <algorithm>
#include <vector>

#include "forms/app.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/geometry.h"
#include "forms/multiline.h"
#include "forms/window.h"
#include "forms/tests/driver.h"
#include "forms/tests/numberlists.h"
#include "forms/tests/pixels.h"
#include "forms/tests/reset.h"

using namespace forms;
using formstest::captionWhole;
using formstest::listOf;
using formstest::productsOf;

namespace {

// Sheet: A form of 12000 by 9000 twips holding a label, a one-line box and a multi-line box in
// fixed twip places. The tab order from the one-line box to the multi-line box is what the Tab
// checks below rely on.
class Sheet : public Form {
public:
    Sheet()
    {
        setObjectName(QStringLiteral("Sheet"));
        setClientSizeTwips(12000, 9000);
        label = new Label(this, QStringLiteral("Label1"));
        box = new TextBox(this, QStringLiteral("Text1"));
        placeTwips(box, 6000, 7800, 1500, 495);
        lines = new MultiLineTextBox(this, QStringLiteral("Text2"));
        placeTwips(lines, 120, 5400, 4500, 1935);
        // writtenWholeBeside copies this font, so both boxes being compared wrap with the same
        // metrics.
        lines->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
        setTabOrder(box, lines);
    }
    Label *label;
    TextBox *box;
    MultiLineTextBox *lines;
};

// The columns and rows of a widget's picture that differ from its top-left pixel.
QRect ink(QWidget *w)
{
    const QImage img = w->grab().toImage();
    // The background is sampled at the middle of the bottom, three pixels up. The loop then skips
    // a 2-pixel border, so the frame is not counted as ink.
    const QRgb back = img.pixel(img.width() / 2, img.height() - 3);
    QRect r;
    for (int y = 2; y < img.height() - 2; ++y)
        for (int x = 2; x < img.width() - 2; ++x)
            if (img.pixel(x, y) != back)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Counts wrapped visual lines over every block, not blocks, so one long paragraph that wraps gives
// more than one.
int lineCount(QPlainTextEdit *edit)
{
    int n = 0;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
        n += b.layout()->lineCount();
    return n;
}

// A box of the same window, place and font, with the text written whole.
MultiLineTextBox *writtenWholeBeside(MultiLineTextBox *box, const QString &text)
{
    // Same parent, geometry and font as the box, so any difference in wrapping comes only from how
    // the text is split into blocks.
    auto *whole = new MultiLineTextBox(box->parentWidget(), QStringLiteral("whole"));
    whole->setGeometry(box->geometry());
    whole->setFont(box->font());
    whole->setText(text);
    whole->show();
    return whole;
}

// The divisors of 866421317361600: 26880 numbers, 294837 characters.
QString longList()
{
    // The divisor count is (6+1)(4+1)(2+1)·2^8 = 7·5·3·256 = 26880 numbers, each written with a
    // leading " ، ".
    return listOf(
        productsOf({{2, 6}, {3, 4}, {5, 2}, {7, 1}, {11, 1}, {13, 1}, {17, 1}, {19, 1}, {23, 1}, {29, 1}, {31, 1}}));
}

// Where the lines of a box that holds one paragraph start, counted in its
// text, every block laid out.
QList<int> lineStarts(QPlainTextEdit *edit)
{
    QList<int> starts;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        // Asking for the bounding rect forces the block to be laid out, so lineCount reflects real
        // wrapping rather than zero for a block not yet laid out.
        edit->document()->documentLayout()->blockBoundingRect(b);
        for (int i = 0; i < b.layout()->lineCount(); ++i)
            starts << b.position() - b.blockNumber() + b.layout()->lineAt(i).textStart();
    }
    return starts;
}

// The characters of the blocks of a box that are laid out, and of its longest block.
std::pair<int, int> laidOutAndLongest(QPlainTextEdit *edit)
{
    int laidOut = 0, longest = 0;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
        // length() includes the block's separator. Only blocks with at least one line count as
        // laid out, while the longest is taken over every block.
        if (b.layout() && b.layout()->lineCount() > 0)
            laidOut += b.length();
        longest = std::max(longest, b.length());
    }
    return {laidOut, longest};
}

} // namespace

// Shows the window active, so that its controls take the focus.
Sheet *showActive()
{
    auto *f = show<Sheet>();
    f->activateWindow();
    // A failed activation only warns, so the case goes on and fails later at the focus checks if
    // the focus matters.
    if (!QTest::qWaitForWindowActive(f))
        qWarning("window not active");
    return f;
}

class TextLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { formstest::resetAll(); }

    void aCrLfPairIsOneLineBreakAndReadsBackAsWritten_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("lines");
        QTest::newRow("one line") << "اضرب الناتج" << 1;
        QTest::newRow("CR LF") << "اطرح  47\r\n- 42" << 2;
        QTest::newRow("two pairs, an empty line between") << "اضرب الناتج \r\n\r\nأو اضرب  7 × 6" << 3;
        QTest::newRow("trailing pair") << "12\r\n" << 2;
        QTest::newRow("lone LF") << "1\n2" << 2;
        QTest::newRow("lone CR") << "1\r2" << 2;
        QTest::newRow("empty") << "" << 1;
    }
    void aCrLfPairIsOneLineBreakAndReadsBackAsWritten()
    {
        QFETCH(QString, written);
        QFETCH(int, lines);
        auto *f = show<Sheet>();
        int changes = 0;
        connect(f->lines, &MultiLineTextBox::changed, [&] { ++changes; });
        // Writing "x" first makes the written text a real change even for the empty row; the
        // counter is then zeroed so exactly one change is expected.
        f->lines->setText(QStringLiteral("x"));
        changes = 0;
        f->lines->setText(written);
        QCOMPARE(changes, 1);
        // text() gives back the CR LF pairs as written, while toPlainText holds none, and each
        // break makes one block.
        QCOMPARE(f->lines->text(), written);
        QCOMPARE(f->lines->document()->blockCount(), lines);
        QVERIFY(!f->lines->toPlainText().contains(QLatin1Char('\r')));
    }

    void thePupilTypesLinesAndEditsWrittenText()
    {
        auto *f = showActive();
        MultiLineTextBox *box = f->lines;
        box->setText(QStringLiteral(" ، 1 ، 2"));
        QStringList seen;
        connect(box, &MultiLineTextBox::changed, [&] { seen << box->text(); });
        box->setFocus();
        box->moveCursor(QTextCursor::End);
        // The two typed characters, Return and "3" make four changes; Return reads back as CR LF.
        formstest::type(box, QStringLiteral(" ب"));
        QTest::keyClick(box, Qt::Key_Return);
        formstest::type(box, QStringLiteral("3"));
        QCOMPARE(box->text(), QStringLiteral(" ، 1 ، 2 ب\r\n3"));
        QCOMPARE(seen.size(), 4);
        // The first Backspace removes "3" and the second removes the whole CR LF break, leaving
        // the text as it was before Return.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral(" ، 1 ، 2 ب"));
        // Code appends behind the pupil's text.
        box->setText(box->text() + QStringLiteral(" ، 4"));
        QCOMPARE(box->text(), QStringLiteral(" ، 1 ، 2 ب ، 4"));
        QCOMPARE(box->toPlainText(), box->text());
        // Tab moves on rather than going into the text.
        f->box->setFocus();
        // Tab from the one-line box lands in the multi-line box through the Sheet's tab order; a
        // second Tab must leave without changing the text.
        QTest::keyClick(f->box, Qt::Key_Tab);
        QVERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(!box->hasFocus());
        QCOMPARE(box->text(), QStringLiteral(" ، 1 ، 2 ب ، 4"));
    }

    // Appending shows and reads back as writing the joined text would.
    void appendingReadsAsWritingTheWhole_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("more");
        QTest::newRow("plain run") << " ، 1" << " ، 2 ، 4";
        QTest::newRow("into an empty box") << "" << " ، 1";
        QTest::newRow("CR LF inside") << "a" << "b\r\nc";
        QTest::newRow("lone LF and CR") << "a" << "b\nc\rd";
        // A CR at the end of one append and an LF at the start of the next must join into one
        // break, as when written whole.
        QTest::newRow("CR then LF: one break") << "a\r" << "\nb";
        QTest::newRow("ends with a break") << "a" << "b\r\n";
    }
    void appendingReadsAsWritingTheWhole()
    {
        QFETCH(QString, before);
        QFETCH(QString, more);
        auto *f = show<Sheet>();
        MultiLineTextBox *box = f->lines;
        box->setText(before);
        QStringList seen;
        connect(box, &MultiLineTextBox::changed, [&] { seen << box->text(); });
        box->appendText(more);
        // A single change is raised, and text() already holds the joined text when the handler
        // runs.
        QCOMPARE(seen, QStringList{before + more}); // raised once, with the new text in place
        MultiLineTextBox whole(f, QStringLiteral("whole"));
        whole.setText(before + more);
        QCOMPARE(box->toPlainText(), whole.toPlainText());
        QCOMPARE(box->document()->blockCount(), whole.document()->blockCount());
        box->appendText(QString());
        QCOMPARE(seen.size(), 1); // nothing appended, nothing raised
    }

    // A long text appended run by run is laid out in parts, yet it looks and
    // reads back as one paragraph, and the pupil edits it as one.
    void aLongAppendedTextLooksAndReadsAsOneParagraph()
    {
        auto *f = showActive();
        MultiLineTextBox *box = f->lines;
        QString all;
        // Six runs of 1500 numbers each; run r holds the multiples of r+1, so the runs differ from
        // one another.
        for (int r = 0; r < 6; ++r) {
            QString run;
            for (int i = 1; i <= 1500; ++i)
                run += QStringLiteral(" ، ") + QString::number(i * (r + 1));
            box->appendText(run);
            all += run;
        }
        QCOMPARE(box->text(), all);
        // The text has no break, yet the box holds several blocks.
        QVERIFY(box->document()->blockCount() > 1); // the parts

        MultiLineTextBox *whole = writtenWholeBeside(box, all);
        QCOMPARE(whole->document()->blockCount(), 1);
        // Moves the caret in both boxes and focuses each before grabbing, so both viewports paint
        // in the same focused state before the pixels are compared.
        auto sameView = [&](QTextCursor::MoveOperation where) {
            box->moveCursor(where);
            whole->moveCursor(where);
            box->setFocus();
            QImage a = box->viewport()->grab().toImage();
            whole->setFocus();
            QImage b = whole->viewport()->grab().toImage();
            return a == b;
        };
        QVERIFY(sameView(QTextCursor::Start));
        QVERIFY(sameView(QTextCursor::End));
        // Every part begins a line that the paragraph wraps to anyway.
        for (QTextBlock part = box->document()->begin().next(); part.isValid(); part = part.next()) {
            const QTextCursor at(part);
            QTextCursor same(whole->document());
            // The part's position minus its block number gives the same offset in the single-block
            // box. The line there must start exactly at that offset, so the part boundary falls on
            // a wrap.
            same.setPosition(at.position() - part.blockNumber());
            QVERIFY(same.block().layout()->lineForTextPosition(same.positionInBlock()).textStart()
                    == same.positionInBlock());
        }

        // Typing at the start of a part and Enter inside one read back in place.
        const QTextBlock second = box->document()->begin().next();
        // The second block starts after the first block's text plus one separator, so its position
        // minus one is its offset in text().
        const int offset = second.position() - 1;
        QTextCursor caret(second);
        box->setTextCursor(caret);
        box->setFocus();
        formstest::type(box, QStringLiteral("ب"));
        QCOMPARE(box->text(), all.left(offset) + QStringLiteral("ب") + all.mid(offset));
        // Ten positions past the block start is past the typed "ب" and nine original characters,
        // which is why the break is expected after all.mid(offset, 9).
        caret.setPosition(second.position() + 10);
        box->setTextCursor(caret);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), all.left(offset) + QStringLiteral("ب") + all.mid(offset, 9) + QStringLiteral("\r\n")
                     + all.mid(offset + 9));
        // Writing the text again leaves no part behind.
        box->setText(QStringLiteral("1\r\n2"));
        QCOMPARE(box->text(), QStringLiteral("1\r\n2"));
        box->moveCursor(QTextCursor::End);
        formstest::type(box, QStringLiteral("3"));
        QCOMPARE(box->text(), QStringLiteral("1\r\n23"));
    }

    // Lists of numbers appended one after another, behind the pupil's own
    // text or not, wrap where the same text written whole as one paragraph
    // wraps, at any width of the box (where a number is wider than a line
    // too); they copy, undo and redo as the text they are.
    void appendedListsWrapAsTheWholeText_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("steps"); // a list is appended, other text typed at the end
        // medium has 5·3·2·2·2·2 = 80 divisors, powers has the 50 powers 2^0 to 2^49, and largest
        // has 4·32 = 128 divisors with large values.
        const QString medium = listOf(productsOf({{2, 4}, {3, 2}, {5, 1}, {7, 1}, {11, 1}, {13, 1}}));
        const QString powers = listOf(productsOf({{2, 49}}));
        const QString largest = listOf(productsOf({{3, 3}, {31, 1}, {37, 1}, {41, 1}, {271, 1}, {2906161, 1}}));
        const QList<std::pair<const char *, QStringList>> sequences = {
            {"two long lists", {longList(), longList()}},
            {"lists of several lengths", {medium, powers, largest, longList(), medium}},
            {"behind the pupil's Arabic text", {QStringLiteral("قواسم العدد "), longList(), QStringLiteral("ب"), medium}},
        };
        // At 70 px some numbers are wider than a line and must break inside themselves; each width
        // runs every sequence.
        for (int width : {497, 150, 70})
            for (const auto &[name, steps] : sequences)
                QTest::addRow("%d px, %s", width, name) << width << steps;
    }
    void appendedListsWrapAsTheWholeText()
    {
        QFETCH(int, width);
        QFETCH(QStringList, steps);
        auto *f = showActive();
        MultiLineTextBox *box = f->lines;
        box->resize(width, box->height());
        box->setFocus();
        QString all, beforeLast;
        for (const QString &step : steps) {
            // Steps that begin with the list separator are appended by code. Any other step is
            // typed at the end after Ctrl+End. beforeLast keeps the text before the latest append
            // for the undo check.
            if (step.startsWith(QStringLiteral(" ، "))) {
                beforeLast = all;
                box->appendText(step);
            } else {
                QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
                formstest::type(box, step);
            }
            all += step;
            QCOMPARE(box->text(), all);
        }
        // Lets deferred layout run before the line starts are read.
        QCoreApplication::processEvents();

        MultiLineTextBox *whole = writtenWholeBeside(box, all);
        QCOMPARE(whole->document()->blockCount(), 1);
        const QList<int> wraps = lineStarts(whole);
        // More than three lines makes sure the comparison covers real wrapping.
        QVERIFY(wraps.size() > 3);
        QCOMPARE(lineStarts(box), wraps);
        // Neither shows its caret, which blinks.
        f->box->setFocus();
        for (QTextCursor::MoveOperation where : {QTextCursor::Start, QTextCursor::End}) {
            box->moveCursor(where);
            whole->moveCursor(where);
            QVERIFY2(box->viewport()->grab().toImage() == whole->viewport()->grab().toImage(),
                     where == QTextCursor::Start ? "at the start" : "at the end");
        }

        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // The clipboard is cleared first, so the copy must put the joined text there itself.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text() == all);
        // Every sequence ends with an appended list, so one undo must remove that whole append,
        // and the redo below must restore it with the same wraps.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(box->text() == beforeLast);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(box->text() == all);
        QCOMPARE(lineStarts(box), wraps);
    }

    // Appending a long list lays out no more than the lines shown and the
    // line it joins, nor does a key typed behind it: the box holds it in
    // short parts.
    void anAppendedListIsLaidOutInShortParts()
    {
        auto *f = showActive();
        MultiLineTextBox *box = f->lines;
        box->resize(497, box->height());
        QCoreApplication::processEvents();
        // About 294837 characters per list, appended three times.
        const QString list = longList();
        int changes = 0;
        connect(box, &MultiLineTextBox::changed, [&] { ++changes; });
        for (int i = 1; i <= 3; ++i) {
            box->appendText(list);
            QCOMPARE(changes, i);
            QCoreApplication::processEvents();
            const auto [laidOut, longest] = laidOutAndLongest(box);
            // Against roughly 300000 characters per append, under 20000 laid out and no block over
            // 5000 show that the list is held in short parts.
            QVERIFY2(laidOut < 20000, qPrintable(QString::number(laidOut)));
            QVERIFY2(longest < 5000, qPrintable(QString::number(longest)));
        }
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        formstest::type(box, QStringLiteral("ب"));
        QCoreApplication::processEvents();
        // Typing at the end may lay out a little more, but it must stay under 30000 characters.
        QVERIFY2(laidOutAndLongest(box).first < 30000, qPrintable(QString::number(laidOutAndLongest(box).first)));
        QCOMPARE(box->text(), list + list + list + QStringLiteral("ب"));
    }

    void aLongTextWrapsWithoutScrollBars()
    {
        auto *f = show<Sheet>();
        MultiLineTextBox *box = f->lines;
        QString run;
        for (int i = 1; i <= 300; ++i)
            run += QStringLiteral(" ، ") + QString::number(i);
        box->setText(run);
        QVERIFY(lineCount(box) > 3);
        QVERIFY(!box->verticalScrollBar()->isVisible());
        QVERIFY(!box->horizontalScrollBar()->isVisible());
        // With no blank in the text there is no word boundary, so the 400 digits must still be
        // broken into several lines.
        QString digits(400, QLatin1Char('9')); // no blank: broken anywhere
        box->setText(digits);
        QVERIFY(lineCount(box) > 1);
        QCOMPARE(box->text(), digits);
    }

    void aShortLineSitsAtTheRightEdge()
    {
        auto *f = show<Sheet>();
        MultiLineTextBox *box = f->lines;
        box->setText(QStringLiteral("12"));
        const QRect drawn = ink(box->viewport());
        QVERIFY(!drawn.isEmpty());
        // The ink must start in the right quarter of the viewport, since the box lays out right to
        // left.
        QVERIFY2(drawn.left() > box->viewport()->width() * 3 / 4, qPrintable(QString::number(drawn.left())));
        QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(box->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
    }

    // A locked box refuses typing, pasting and deleting but still takes the focus.
    void lockedBoxesTakeTheFocusButNoEdit_data()
    {
        QTest::addColumn<bool>("multiLine");
        QTest::newRow("one-line box") << false;
        QTest::newRow("multi-line box") << true;
    }
    void lockedBoxesTakeTheFocusButNoEdit()
    {
        QFETCH(bool, multiLine);
        auto *f = showActive();
        // A common QWidget handle serves the focus and key checks; the lambda reads the text from
        // whichever box this row uses.
        QWidget *box = multiLine ? static_cast<QWidget *>(f->lines) : f->box;
        auto text = [&] { return multiLine ? f->lines->text() : f->box->text(); };
        if (multiLine) {
            f->lines->setText(QStringLiteral("42"));
            f->lines->setLocked(true);
            QVERIFY(f->lines->locked());
        } else {
            f->box->setText(QStringLiteral("42"));
            f->box->setLocked(true);
            QVERIFY(f->box->locked());
        }
        f->label->setFocus();
        // Focus starts on the label, so the click itself must bring focus. The multi-line box is
        // clicked on its viewport, where QPlainTextEdit receives the mouse.
        QTest::mouseClick(multiLine ? f->lines->viewport() : box, Qt::LeftButton);
        QVERIFY(box->hasFocus());
        formstest::type(box, QStringLiteral("7a "));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::clipboard()->setText(QStringLiteral("99"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text(), QStringLiteral("42"));
        // Locking must not disable the box, or it could not take the focus.
        QVERIFY(box->isEnabled());
        // Code still writes it, and unlocked it takes typing again.
        if (multiLine) {
            f->lines->setText(QStringLiteral("43"));
            f->lines->setLocked(false);
            f->lines->moveCursor(QTextCursor::End);
        } else {
            f->box->setText(QStringLiteral("43"));
            f->box->setLocked(false);
            f->box->end(false);
        }
        formstest::type(box, QStringLiteral("5"));
        QCOMPARE(text(), QStringLiteral("435"));
    }

    // Every way of pasting: a clipboard without text puts nothing in, text goes
    // in as plain text with its line breaks read back as CR LF, one change
    // each; a locked box takes nothing.
    void pastingIntoAMultiLineBox_data() { formstest::addPasteRows(); }
    void pastingIntoAMultiLineBox()
    {
        QFETCH(formstest::ClipEdit, how);
        QFETCH(formstest::Clip, clip);
        auto *f = showActive();
        MultiLineTextBox *box = f->lines;
        const QString before = QStringLiteral("12\r\n34");
        box->setText(before);
        box->setFocus();
        box->moveCursor(QTextCursor::End);
        int changes = 0;
        connect(box, &MultiLineTextBox::changed, [&] { ++changes; });
        // Returns the text the paste is expected to put in; it is empty for a clipboard without
        // text.
        const QString pasted = formstest::setClipboard(clip);
        formstest::clipboardEdit(box, how);
        QVERIFY(instance<Sheet>());
        if (pasted.isEmpty()) {
            QCOMPARE(box->text(), before);
            QCOMPARE(changes, 0);
        } else {
            QVERIFY(box->text().contains(pasted));
            QCOMPARE(box->text().size(), before.size() + pasted.size());
            // "12\r\n34" makes two blocks, and every CR LF in the pasted text adds one more.
            QCOMPARE(box->document()->blockCount(), 2 + int(pasted.count(QStringLiteral("\r\n"))));
            QCOMPARE(changes, 1);
        }

        const QString held = box->text();
        box->setLocked(true);
        changes = 0;
        // While locked, both a digit clipboard and the row's own clipboard are tried, and neither
        // may change the text or raise a change.
        formstest::setClipboard(formstest::Clip::Digit);
        formstest::clipboardEdit(box, how);
        formstest::setClipboard(clip);
        formstest::clipboardEdit(box, how);
        QCOMPARE(box->text(), held);
        QCOMPARE(changes, 0);
    }

    void placementCanBeLeftToTheWindowSystem()
    {
        Sheet own;
        // With placement left to the window system, showForm must not move the form from where it
        // was before showing.
        own.setPlacement(Form::Placement::WindowSystem);
        const QPoint before = own.pos();
        own.showForm();
        QCOMPARE(own.pos(), before);
        QVERIFY(own.isVisible());

        Sheet centred;
        centred.showForm();
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        // The default placement centres on the available screen area; one pixel of slack allows
        // for halving an odd size.
        QVERIFY(std::abs(centred.geometry().center().x() - avail.center().x()) <= 1);
    }

    // Every design font draws a Western digit and point as such, also after Arabic words.
    void designFontsDrawWesternDigits_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        const QStringList texts = {QStringLiteral("أخطأت الاجابة الصحيحة هي 9.8"), QStringLiteral("الإصدار 1.0"),
                                   QStringLiteral("القسمة على 10 و 100 و 1000"),
                                   QStringLiteral("القسمة على عدد مكون من 3 أرقام"),
                                   QStringLiteral("عدد الأسئلة :  1234567890"), QStringLiteral("0.98×10=")};
        // Six families times six texts give 36 rows, and each row checks both normal and bold.
        for (const char *family : {"Arabic Transparent", "MS Sans Serif", "Arial", "Akhbar MT", "Monotype Koufi",
                                   "SC_OUHOD"})
            for (const QString &text : texts)
                QTest::addRow("%s: %s", family, qPrintable(text)) << QString::fromLatin1(family) << text;
    }
    void designFontsDrawWesternDigits()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        for (bool bold : {false, true}) {
            QString families;
            // families is filled with the fonts actually used, so a failure names them.
            QVERIFY2(formstest::digitsDrawnWestern(designFont(family, 18, bold), text, Qt::RightToLeft, &families),
                     qPrintable(families));
        }
    }
    // The check itself sees a font that puts Arabic-Indic shapes after Arabic words.
    // The font is added by its file, since the programs see only their stand-in fonts' folders.
    void aFontWithArabicIndicDigitsIsCaught()
    {
        const QString file = QStringLiteral("/usr/share/fonts/truetype/kacst-one/KacstOne.ttf");
        // Loaded from its file and checked to resolve to itself, so the check runs against this
        // font and not a substitute.
        const int id = QFontDatabase::addApplicationFont(file);
        QVERIFY2(id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("KacstOne")),
                 qPrintable(file + QStringLiteral(" is missing: install the Debian package fonts-kacst-one "
                                                  "(scripts/setup.sh --tests does)")));
        QFont kacst(QStringLiteral("KacstOne"), 18);
        QCOMPARE(QFontInfo(kacst).family(), QStringLiteral("KacstOne"));
        QVERIFY(formstest::digitsDrawnWestern(kacst, QStringLiteral("9.8"), Qt::RightToLeft));
        // The digits alone come out Western, but after Arabic words this font gives other shapes,
        // which the check must catch.
        QVERIFY(!formstest::digitsDrawnWestern(kacst, QStringLiteral("هي 9.8"), Qt::RightToLeft));
    }
};

QTEST_MAIN(TextLayoutTest)
#include "textlayout_test.moc"
