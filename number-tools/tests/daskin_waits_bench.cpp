// Run by scripts/bench.sh: what the pupil waits for in Daskin, beside its
// floor, both taken in turn in this process on the real clock.
//   daskin_waits_bench RUNS
// "Until painted": the action, then the event queue until the box's viewport
// has painted (its first paint after the action covers the whole change).
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "daskin.h"
#include "daskin_form.h"
#include "divisors.h"
#include "forms/app.h"
#include "forms/multiline.h"
#include "forms/tests/benchclock.h"
#include "forms/tests/driver.h"

namespace {

// Milliseconds from the start of `act` until `viewport` has painted after it.
double untilPainted(QWidget *viewport, const std::function<void()> &act)
{
    QCoreApplication::processEvents();
    const double ms = formstest::msUntilPainted([viewport](const QWidget *w) { return w == viewport; }, act);
    if (ms < 0) {
        std::fprintf(stderr, "no paint after the queue's rounds\n");
        std::exit(1);
    }
    return ms;
}

// The lines a text wraps to in a box of that font, options and line width.
QString cutIntoLines(const QString &text, const QFont &font, const QTextOption &option, qreal width)
{
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    forms::initialize(app, QStringLiteral("Daskin"));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    daskin::start();
    QWidget *form = forms::instance<daskin::Form1>();
    auto *number = formstest::control<QWidget>(form, QStringLiteral("Text1"));
    auto *search = formstest::control<QPushButton>(form, QStringLiteral("Command1"));
    auto *found = formstest::control<forms::MultiLineTextBox>(form, QStringLiteral("Text2"));
    if (!QTest::qWaitForWindowExposed(form))
        return 1;

    // The floor: a plain QPlainTextEdit of the box's size, font and text
    // options that takes the same text already cut into its lines, as
    // paragraphs with appendPlainText.
    QPlainTextEdit plain;
    plain.setFont(found->font());
    plain.setLayoutDirection(found->layoutDirection());
    plain.setFrameStyle(found->frameStyle());
    plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plain.document()->setDefaultTextOption(found->document()->defaultTextOption());
    plain.resize(found->size());
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain))
        return 1;

    found->setText(QStringLiteral("1"));
    found->viewport()->repaint();
    const qreal width = found->document()->firstBlock().layout()->lineAt(0).width();
    found->setText(QString());

    const char *numbers[] = {"999999999999989", "866421317361600", "963761198400", "999999999999999",
                             "562949953421312"};
    for (const char *n : numbers) {
        const auto value = daskin::numberToSearch(QString::fromLatin1(n));
        const QString lines = cutIntoLines(daskin::divisorRun(*value), found->font(),
                                           found->document()->defaultTextOption(), width);
        found->setText(QString());
        plain.clear();
        formstest::erase(number);
        formstest::type(number, QString::fromLatin1(n));
        const QByteArray what = QByteArray("Daskin: a click on \"ابحث\" until the list is painted, ") + n;
        for (int r = 0; r < runs; ++r) {
            const double ms = untilPainted(found->viewport(), [&] { formstest::click(search); });
            const double floorMs = untilPainted(plain.viewport(), [&] { plain.appendPlainText(lines); });
            formstest::printWait(what.constData(), ms, "a plain QPlainTextEdit taking its lines as paragraphs",
                                 floorMs, 5, 5);
        }
    }

    // A key typed at the end of the list after twelve searches; the floor
    // holds the same lines as paragraphs, its caret at their end.
    const auto value = daskin::numberToSearch(QStringLiteral("866421317361600"));
    const QString lines = cutIntoLines(daskin::divisorRun(*value), found->font(),
                                       found->document()->defaultTextOption(), width);
    found->setText(QString());
    plain.clear();
    formstest::erase(number);
    formstest::type(number, QStringLiteral("866421317361600"));
    for (int i = 0; i < 12; ++i) {
        formstest::click(search);
        plain.appendPlainText(lines);
    }
    found->setFocus();
    QTest::keyClick(found, Qt::Key_End, Qt::ControlModifier);
    plain.moveCursor(QTextCursor::End);
    found->viewport()->repaint();
    plain.viewport()->repaint();
    for (int r = 0; r < runs; ++r) {
        const double ms = untilPainted(found->viewport(), [&] { formstest::type(found, QStringLiteral("ب")); });
        const double floorMs = untilPainted(plain.viewport(), [&] { formstest::type(&plain, QStringLiteral("ب")); });
        formstest::printWait("Daskin: a key typed at the end of the list after 12 searches, until painted", ms,
                             "a plain QPlainTextEdit holding the same lines as paragraphs", floorMs, 5);
    }
    return 0;
}
