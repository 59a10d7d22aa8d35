#include "multiline.h"

#include "palette.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <memory>
#include <utility>

namespace forms {

namespace {
// Whether a text written into the box reads back as it is: no line break but
// CR LF, and none of the other characters that the document takes for one.
bool readsBackAsWritten(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r') {
            if (i + 1 == text.size() || text[i + 1] != u'\n')
                return false;
            ++i;
        } else if (c == u'\n' || c == QChar::ParagraphSeparator || c == 0xFDD0 || c == 0xFDD1) {
            return false;
        }
    }
    return true;
}
} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget *parent, const QString &name) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setLayoutDirection(Qt::RightToLeft);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);
    connect(document(), &QTextDocument::contentsChange, this, &MultiLineTextBox::noteChange);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::edited);
}

void MultiLineTextBox::setText(const QString &text)
{
    if (text == text_)
        return;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    writing_ = true;
    setPlainText(shown);
    writing_ = false;
    text_ = text;
    readBackWhole_ = readsBackAsWritten(text);
    anchor_ = {};
    emit changed();
}

namespace {
// A paragraph longer than this is laid out in parts once text is appended.
constexpr int PartLength = 16384;
// The parts of an appended list hold lines up to about this many characters.
constexpr int ListPartLength = 2048;

// appendText() lays a long paragraph out in parts, split by paragraph breaks
// placed where a line wraps anyway. Such a break carries this property in its
// character format, so that it keeps it through undo and redo; it shows
// nothing and reads back as nothing.
constexpr int PartBreak = QTextFormat::UserProperty;

QTextCharFormat partBreakFormat()
{
    QTextCharFormat format;
    format.setProperty(PartBreak, true);
    return format;
}

// Whether the break before this block only parts a long paragraph.
bool partedFromAbove(const QTextBlock &block)
{
    return block.isValid() && block.position() > 0 && block.charFormat().boolProperty(PartBreak);
}

constexpr char16_t ArabicComma = 0x060C;

// What Qt's layout of a paragraph of one font sums for a list of numbers,
// " ، " between them, in its fixed-point units (1/64 pixel): the advances of
// the glyphs, with kerning between the digits of a number (each number is a
// bidi run of its own, shaped alone). A line breaks before the first comma or
// number that would reach past the line's width with the blanks before it;
// the blanks at the end of a line do not count. Glyphs that reach past their
// advance would count at a line's end: the list is used only for a font
// whose digits and comma do not.
struct ListWidths {
    qint64 digit[10] = {};
    qint64 kern[10][10] = {};
    qint64 blank = 0;
    qint64 comma = 0;
    bool usable = false;
    QList<qint64> lineWidths; // the widths the lines were checked at
};

// The starts of the lines of a list laid out from the start of a line at
// `width`, and the width of each line; none when the text is no list or a
// number is wider than a line (Qt then breaks inside it).
bool listLines(QStringView text, qint64 width, const ListWidths &w, QList<int> *starts, QList<qint64> *widths = nullptr)
{
    starts->clear();
    if (widths)
        widths->clear();
    qint64 line = 0, blanks = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const char16_t c = text[i].unicode();
        if (c == u' ') {
            blanks += w.blank;
            ++i;
            continue;
        }
        const qsizetype start = i;
        qint64 word = 0;
        if (c == ArabicComma) {
            word = w.comma;
            ++i;
        } else {
            int previous = -1;
            for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
                const int d = text[i].unicode() - u'0';
                word += w.digit[d] + (previous >= 0 ? w.kern[previous][d] : 0);
                previous = d;
            }
            if (i == start)
                return false;
        }
        if ((i < n && text[i] != u' ') || word > width || (starts->isEmpty() && blanks > 0))
            return false;
        if (starts->isEmpty() || line + blanks + word > width) {
            if (widths && !starts->isEmpty())
                widths->append(line);
            starts->append(int(start));
            line = word;
        } else {
            line += blanks + word;
        }
        blanks = 0;
    }
    if (widths && !starts->isEmpty())
        widths->append(line);
    return !starts->isEmpty();
}

std::unique_ptr<QTextLayout> layoutOf(const QString &text, const QFont &font, const QTextOption &option)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->setTextOption(option);
    return layout;
}

// The natural width of a text laid out on one line, in 1/64 pixel.
qint64 naturalWidth(const QString &text, const QFont &font, const QTextOption &option)
{
    const auto layout = layoutOf(text, font, option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(1e6);
    layout->endLayout();
    return qRound64(line.naturalTextWidth() * 64);
}

// Measures the list's widths as Qt lays it out for a font, once, and checks
// them against Qt's layout of a sample list at `width` (and at narrower
// widths) the first time that width is asked for; null when they differ.
const ListWidths *listWidths(const QFont &font, const QTextOption &option, qint64 width)
{
    static QHash<QString, ListWidths> measured;
    const QString key = font.toString() + QLatin1Char('/') + font.families().join(QLatin1Char(','))
        + QLatin1Char('/') + QString::number(int(option.textDirection()));
    auto it = measured.find(key);
    if (it == measured.end()) {
        ListWidths w;
        // At the end of a paragraph Qt counts the trailing blanks, and a
        // glyph's reach past its advance when the line ends with it.
        const auto bare = [&](const QString &text) { return naturalWidth(text + QLatin1Char(' '), font, option); };
        w.blank = naturalWidth(QStringLiteral("1  "), font, option) - naturalWidth(QStringLiteral("1 "), font, option);
        const QString comma{QChar(ArabicComma)};
        w.comma = bare(comma) - w.blank;
        bool reachesPast = naturalWidth(comma, font, option) != w.comma || QFontMetricsF(font).rightBearing(u' ') < 0;
        for (int d = 0; d < 10; ++d) {
            w.digit[d] = bare(QString::number(d)) - w.blank;
            reachesPast = reachesPast || naturalWidth(QString::number(d), font, option) != w.digit[d];
        }
        for (int a = 0; a < 10; ++a)
            for (int b = 0; b < 10; ++b)
                w.kern[a][b] = bare(QString::number(a * 10 + b).rightJustified(2, u'0')) - w.blank - w.digit[a] - w.digit[b];
        w.usable = !reachesPast && w.blank > 0 && w.comma > 0;
        it = measured.insert(key, w);
    }
    ListWidths &w = *it;
    if (!w.usable)
        return nullptr;
    if (w.lineWidths.contains(width))
        return &w;
    // A list as a part holds it: from a number at the start of a line.
    static const QString sample = [] {
        QString s = QStringLiteral("1");
        for (qint64 n : {2, 3, 11, 111, 1011, 1101, 11111111, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20})
            s += QStringLiteral(" \u060C ") + QString::number(n);
        s += QStringLiteral("  \u060C  0 1");
        for (qint64 n = 21; n < 100; n += 7)
            s += QStringLiteral(" \u060C ") + QString::number(n);
        for (qint64 n : {999999999999989LL, 866421317361600LL, 963761198400LL, 562949953421312LL, 123456789012345LL,
                         1111111111111LL, 101010101LL, 2468013579LL, 31415926535LL, 100000000000000LL})
            s += QStringLiteral(" \u060C ") + QString::number(n);
        return s;
    }();
    for (const qint64 checked : {width, width * 3 / 4 + 13, width / 2 + 29, width / 3 + 7}) {
        QList<int> starts;
        QList<qint64> widths;
        if (!listLines(sample, checked, w, &starts, &widths))
            continue; // a number wider than the line: never laid out by the list
        const auto layout = layoutOf(sample, font, option);
        layout->beginLayout();
        qsizetype i = 0;
        bool same = true;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine(), ++i) {
            line.setLineWidth(qreal(checked) / 64);
            same = same && i < starts.size() && line.textStart() == starts[i]
                && qRound64(line.naturalTextWidth() * 64) == widths[i];
        }
        layout->endLayout();
        if (!same || i != starts.size()) {
            w.usable = false;
            return nullptr;
        }
    }
    w.lineWidths.append(width);
    return &w;
}
} // namespace

int MultiLineTextBox::appendList(const QString &shown)
{
    QTextDocument *doc = document();
    QAbstractTextDocumentLayout *docLayout = doc->documentLayout();
    const QTextBlock last = doc->lastBlock();
    if (!last.layout() || last.layout()->lineCount() == 0)
        docLayout->blockBoundingRect(last);
    const QTextLayout *lastLayout = last.layout();
    if (!lastLayout || lastLayout->lineCount() == 0)
        return -1;
    const qint64 width = qRound64(lastLayout->lineAt(0).width() * 64);
    const ListWidths *w = listWidths(doc->defaultFont(), doc->defaultTextOption(), width);
    qsizetype first = 0;
    while (first < shown.size() && shown[first] == u' ')
        ++first;
    QList<int> starts;
    if (!w || !listLines(QStringView(shown).mid(first), width, *w, &starts))
        return -1;
    // The head, wider than two lines, goes in first, for Qt to lay out where
    // the list joins the text before it; the lines after it are the list's.
    qint64 headWidth = 0;
    qsizetype head = 0;
    while (head < shown.size() && headWidth <= 2 * width) {
        const char16_t c = shown[head++].unicode();
        headWidth += c == u' ' ? w->blank : c == ArabicComma ? w->comma : w->digit[c - u'0'];
    }
    while (head < shown.size() && shown[head] != u' ')
        ++head;
    if (head == shown.size())
        return -1;

    const int lastLineStart = last.position() + lastLayout->lineAt(lastLayout->lineCount() - 1).textStart();
    writing_ = true;
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    if (lastLineStart > last.position()) {
        cursor.setPosition(lastLineStart);
        cursor.insertBlock(cursor.blockFormat(), partBreakFormat());
    }
    cursor.movePosition(QTextCursor::End);
    const int joinedAt = cursor.position();
    cursor.insertText(shown.left(head), QTextCharFormat());
    cursor.endEditBlock();

    const QTextBlock joined = doc->lastBlock();
    docLayout->blockBoundingRect(joined);
    const QTextLayout *joinedLayout = joined.layout();
    const int from = joined.position() + joinedLayout->lineAt(joinedLayout->lineCount() - 1).textStart();
    const QString tail = joined.text().mid(from - joined.position()) + shown.mid(head);
    const int held = joined.position() + joined.length() - 1 - from; // of the tail, in the document
    cursor.joinPreviousEditBlock();
    cursor.movePosition(QTextCursor::End);
    if (from >= joinedAt && from > joined.position() && doc->characterAt(from - 1) == u' '
        && listLines(tail, width, *w, &starts) && (starts.size() == 1 || starts[1] > held)) {
        cursor.setPosition(from);
        cursor.insertBlock(cursor.blockFormat(), partBreakFormat());
        cursor.movePosition(QTextCursor::End);
        int written = held, part = 0;
        for (qsizetype i = 1; i < starts.size(); ++i) {
            const int lineEnd = i + 1 < starts.size() ? starts[i + 1] : int(tail.size());
            if (i + 1 < starts.size() && lineEnd - part <= ListPartLength)
                continue;
            cursor.insertText(tail.mid(written, starts[i] - written), QTextCharFormat());
            cursor.insertBlock(cursor.blockFormat(), partBreakFormat());
            written = part = starts[i];
        }
        cursor.insertText(tail.mid(written), QTextCharFormat());
    } else {
        cursor.insertText(shown.mid(head), QTextCharFormat());
    }
    cursor.endEditBlock();
    writing_ = false;
    return joinedAt;
}

void MultiLineTextBox::appendText(const QString &more)
{
    if (more.isEmpty())
        return;
    QString shown = more;
    // A CR already at the end and this LF make one line break together.
    if (text_.endsWith(QLatin1Char('\r')) && shown.startsWith(QLatin1Char('\n')))
        shown.remove(0, 1);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));

    int joinedAt = appendList(shown);
    if (joinedAt < 0) {
        // Qt lays out a paragraph as a whole at every change. A long last
        // paragraph is cut where its last line starts: the lines above stay as
        // they are and the appended text lays out with that line alone.
        int cutAt = -1;
        const QTextBlock last = document()->lastBlock();
        if (last.length() > PartLength) {
            if (!last.layout() || last.layout()->lineCount() == 0)
                document()->documentLayout()->blockBoundingRect(last);
            const QTextLayout *layout = last.layout();
            if (layout && layout->lineCount() > 1)
                cutAt = last.position() + layout->lineAt(layout->lineCount() - 1).textStart();
        }

        writing_ = true;
        QTextCursor cursor(document());
        // One edit block: one undo step, never merged with typing.
        cursor.beginEditBlock();
        if (cutAt > 0) {
            cursor.setPosition(cutAt);
            cursor.insertBlock(cursor.blockFormat(), partBreakFormat());
        }
        joinedAt = document()->characterCount() - 1;
        cursor.setPosition(joinedAt);
        cursor.insertText(shown, QTextCharFormat());
        cursor.endEditBlock();
        writing_ = false;
    }
    // The text before the appended one reads back as before.
    anchor_ = readBackWhole_ ? Anchor{joinedAt, int(text_.size())} : Anchor{};
    // The caret goes back to the start, where writing the whole text left it.
    setTextCursor(QTextCursor(document()));
    text_ += more;
    readBackWhole_ = readBackWhole_ && readsBackAsWritten(text_.right(more.size() + 1));
    emit changed();
}

QString MultiLineTextBox::readBack(int from, int to) const
{
    QTextCursor range(document());
    range.setPosition(from);
    range.setPosition(to, QTextCursor::KeepAnchor);
    const QString raw = range.selectedText();
    QString text;
    text.reserve(raw.size() + raw.size() / 16);
    QTextBlock block = document()->findBlock(from);
    qsizetype start = 0;
    for (qsizetype at; (at = raw.indexOf(QChar::ParagraphSeparator, start)) >= 0; start = at + 1) {
        text += QStringView(raw).mid(start, at - start);
        block = block.next();
        if (!partedFromAbove(block))
            text += QLatin1String("\r\n");
    }
    text += QStringView(raw).mid(start);
    return text;
}

int MultiLineTextBox::breakWeight(int from, int to) const
{
    int weight = 0;
    // Blocks of one character format mostly follow each other.
    int format = -1;
    bool parted = false;
    for (QTextBlock block = document()->findBlock(from).next(); block.isValid() && block.position() - 1 < to;
         block = block.next()) {
        if (block.charFormatIndex() != format) {
            format = block.charFormatIndex();
            parted = partedFromAbove(block);
        }
        weight += parted ? -1 : 1;
    }
    return weight;
}

// A part emptied by the pupil's edit would show as an empty line and lend its
// break to what is typed into it: the break that parted it goes, within the
// same undo step. Only the blocks from `from` to `to` and the one after can
// have become so.
void MultiLineTextBox::mendEmptyParts(int from, int to)
{
    const QTextBlock stop = document()->findBlock(to).next().next();
    for (QTextBlock block = document()->findBlock(from); block.isValid() && block != stop;) {
        const QTextBlock next = block.next();
        if (partedFromAbove(block) && (block.length() == 1 || block.previous().length() == 1)) {
            QTextCursor cursor(document());
            cursor.joinPreviousEditBlock();
            cursor.setPosition(block.position() - 1);
            if (anchor_.position > cursor.position())
                anchor_ = {};
            cursor.deleteChar();
            cursor.endEditBlock();
        }
        block = next;
    }
}

void MultiLineTextBox::noteChange(int position, int removed, int added)
{
    if (anchor_.position > position)
        anchor_ = {};
    if (writing_)
        return;
    change_ = {change_.notes + 1, position, removed, added};
}

// The pupil's edit: each line break reads back as CR LF.
void MultiLineTextBox::edited()
{
    const Change change = std::exchange(change_, Change{});
    if (writing_)
        return;
    const int end = document()->characterCount() - 1;
    const int from = std::clamp(change.position, 0, end);
    const int to = std::clamp(change.position + change.added, from, end);
    if (anchor_.position > from)
        anchor_ = {};
    // Only the changed stretch is read back when the rest reads as text_ has it.
    if (readBackWhole_ && change.notes == 1) {
        const int before = anchor_.offset + from - anchor_.position + breakWeight(anchor_.position, from);
        const int after = change.removed == 0 ? int(text_.size()) - before : end - to + breakWeight(to, end);
        const QString now = readBack(from, to);
        // Kept at the start of the block, it serves every edit within it.
        const int blockStart = document()->findBlock(from).position();
        anchor_ = {blockStart, before - (from - blockStart)};
        writing_ = true;
        mendEmptyParts(from, to);
        writing_ = false;
        if (before + after <= text_.size()) {
            const qsizetype was = text_.size() - before - after;
            if (QStringView(text_).mid(before, was) == now)
                return;
            text_.replace(before, was, now);
            emit changed();
            return;
        }
    } else {
        writing_ = true;
        mendEmptyParts(0, end);
        writing_ = false;
    }
    const QString now = readBack(0, document()->characterCount() - 1);
    readBackWhole_ = true;
    anchor_ = {};
    if (now == text_)
        return;
    text_ = now;
    emit changed();
}

void MultiLineTextBox::setLocked(bool on)
{
    setReadOnly(on);
    if (on)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
}

void MultiLineTextBox::setTextColor(const QColor &color) { setRoleColor(this, QPalette::Text, color); }

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return !isReadOnly() && source && source->hasText() && !source->text().isEmpty();
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    if (!canInsertFromMimeData(source))
        return;
    insertPlainText(source->text());
    ensureCursorVisible();
}

QMimeData *MultiLineTextBox::createMimeDataFromSelection() const
{
    auto *data = new QMimeData;
    const QTextCursor selection = textCursor();
    if (!selection.hasSelection())
        return data;
    // All of it reads back as the box's text, as it was written.
    if (selection.selectionStart() == 0 && selection.selectionEnd() == document()->characterCount() - 1)
        data->setText(text_);
    else
        data->setText(readBack(selection.selectionStart(), selection.selectionEnd()));
    return data;
}

// Backspace and Delete take the character the pupil sees beside the caret,
// not a break that only parts a long paragraph.
void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    QTextCursor caret = textCursor();
    if (!isReadOnly() && !caret.hasSelection()) {
        if (event->key() == Qt::Key_Backspace && caret.positionInBlock() == 0 && partedFromAbove(caret.block())) {
            caret.movePosition(QTextCursor::PreviousCharacter);
            setTextCursor(caret);
        } else if (event->matches(QKeySequence::Delete) && caret.atBlockEnd() && partedFromAbove(caret.block().next())) {
            caret.movePosition(QTextCursor::NextCharacter);
            setTextCursor(caret);
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace forms
