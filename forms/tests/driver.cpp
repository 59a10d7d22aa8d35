/*
 * Drives widgets the way a pupil would, through keys, input-method commits, clicks, context menus,
 * clipboard pastes and drops, and answers message boxes without a person. Message boxes are caught
 * by an application-wide event filter when they are shown; they are recorded, then answered on a
 * zero-delay timer from a queue of chosen buttons. Activity is measured by installing a second
 * application-wide filter for the length of a run: it counts paints, timer ticks and posted events
 * by control, alongside processor and wall time. Further checks report digits drawn in glyphs
 * other than the font's own Western ones, image plugins mapped into the process, and label fitting
 * counts.
 */
#include "driver.h"

#include "forms/activity.h"
#include "forms/app.h"
#include "forms/label.h"
#include "forms/multiline.h"
#include "forms/window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTextEdit>
#include <QTextLayout>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMetaEnum>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <ctime>

namespace formstest {

// The application-wide filter lets the catcher see every message box for as long as it lives.
MessageCatcher::MessageCatcher() { qApp->installEventFilter(this); }

MessageCatcher::~MessageCatcher() { qApp->removeEventFilter(this); }

// The answer and the digit check wait for the next turn of the event loop, so the box is fully
// shown first. The QPointer guard skips a box that has been destroyed by then. The captured index
// is checked against the list before its entry is written.
bool MessageCatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            SeenMessage m;
            m.text = box->text();
            m.title = box->windowTitle();
            m.icon = box->icon();
            for (QAbstractButton *b : box->buttons())
                m.buttons << b->text();
            seen_.append(m);
            QPointer<QMessageBox> guard(box);
            const qsizetype index = seen_.size() - 1;
            QTimer::singleShot(0, this, [this, guard, index] {
                if (!guard)
                    return;
                if (index < seen_.size())
                    seen_[index].foreignDigits = foreignDigits(guard);
                answer(guard);
            });
        }
    }
    // The base filter returns false, so the Show still reaches the box.
    return QObject::eventFilter(watched, event);
}

// One queued answer is consumed per box, even when the box has no such button; in that case
// button() gives null and the choice falls to the default button, then the first button, and
// rejection only when the box has no buttons.
void MessageCatcher::answer(QMessageBox *box)
{
    QAbstractButton *target = nullptr;
    if (!answers_.empty()) {
        target = box->button(answers_.front());
        answers_.pop_front();
    }
    if (!target)
        target = box->defaultButton();
    if (!target && !box->buttons().isEmpty())
        target = box->buttons().first();
    if (target)
        target->click();
    else
        box->reject();
}

namespace {
// Thrown past the rest of a test function once its failure is recorded.
struct MissingControl {};
} // namespace

// Outside a test function the failure is fatal. Inside one, the failure is recorded first, and
// then the throw unwinds past the rest of the test function.
void missingControl(const QWidget *window, const QString &name, const char *type)
{
    const QString message = QStringLiteral("no %1 \"%2\" in window %3")
                                .arg(QLatin1String(type), name,
                                     window ? QStringLiteral("\"%1\"").arg(window->objectName())
                                            : QStringLiteral("(none)"));
    if (!QTest::currentTestFunction())
        qFatal("%s", qPrintable(message));
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    throw MissingControl{};
}

void type(QWidget *box, const QString &text)
{
    box->setFocus(Qt::OtherFocusReason);
    for (QChar c : text) {
        // ASCII characters get their key code. Other characters go as Key_unknown carrying the
        // character as text, which an edit inserts.
        const Qt::Key key = c.unicode() < 128 ? QTest::asciiToKey(char(c.unicode())) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, box, key, QString(c), Qt::NoModifier);
    }
}

// Any Unicode digit maps to the key of its value, so '٤' is sent as Key_4 with '٤' as its text;
// other non-ASCII letters use the code of their upper case as the key.
void typeOnArabicKeyboard(QWidget *box, const QString &text)
{
    box->setFocus(Qt::OtherFocusReason);
    for (QChar c : text) {
        Qt::Key key = Qt::Key_unknown;
        if (c.isDigit())
            key = Qt::Key(Qt::Key_0 + c.digitValue());
        else if (c.unicode() < 128)
            key = QTest::asciiToKey(char(c.unicode()));
        else
            key = Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, box, key, QString(c), Qt::NoModifier);
    }
}

// Inserts text as an input method would, with a commit string and no key events.
void commitText(QWidget *box, const QString &text)
{
    box->setFocus(Qt::OtherFocusReason);
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

// Ctrl+A selects everything and Delete removes it; the target must support select-all for this to
// empty the box.
void erase(QWidget *box)
{
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
}

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Delivers a press and a release at a global screen point through the window handle, so the click
// lands on whatever lies there. Adding `after` to the shared timestamp sets how far this click is
// spaced from the last one. QVERIFY returns from this function on failure.
void clickOnScreen(QWidget *window, QPoint global, int after)
{
    QWindow *w = window->window()->windowHandle();
    QVERIFY(w);
    QTest::lastMouseTimestamp += after;
    const QPointF local = w->mapFromGlobal(QPointF(global));
    qt_handleMouseEvent(w, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                        QTest::lastMouseTimestamp);
    qt_handleMouseEvent(w, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier,
                        QTest::lastMouseTimestamp);
    QCoreApplication::processEvents();
}

// With text, the key event carries exactly that text; without it, keyClick derives its own.
void press(QWidget *w, Qt::Key key, const QString &text)
{
    if (text.isEmpty())
        QTest::keyClick(w, key);
    else
        QTest::sendKeyEvent(QTest::Click, w, key, text, Qt::NoModifier);
}

namespace {

// Some three thousand characters: numbers, Latin and Arabic letters, blanks, a CR LF after each line.
QString longText()
{
    QString text;
    // Lines are added until the size reaches 3000, so the result ends on a whole line slightly
    // past that size.
    for (int line = 1; text.size() < 3000; ++line)
        text += QStringLiteral("%1 أو وزع العدد ٤٧ على 6 abc %2\r\n").arg(line).arg(line * 7);
    return text;
}

} // namespace

void enter(QWidget *box, const QString &text, Entry how)
{
    switch (how) {
    case Entry::Typed: typeOnArabicKeyboard(box, text); return;
    case Entry::InputMethod: commitText(box, text); return;
    // Every other way goes through the clipboard: the text is placed on it and then pasted, and
    // any way not named in the mapping becomes a drop.
    default: break;
    }
    box->setFocus();
    QGuiApplication::clipboard()->setText(text);
    clipboardEdit(box, how == Entry::CtrlV        ? ClipEdit::CtrlV
                       : how == Entry::ShiftInsert ? ClipEdit::ShiftInsert
                       : how == Entry::MenuPaste   ? ClipEdit::MenuPaste
                                                   : ClipEdit::Drop);
}

QString setClipboard(Clip what)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    QString text;
    switch (what) {
    case Clip::Cleared:
        clipboard->clear();
        return text;
    // Unlike Cleared, this leaves a data object on the clipboard that has no formats at all; both
    // return an empty string.
    case Clip::NoFormats:
        clipboard->setMimeData(new QMimeData);
        return text;
    case Clip::Digit: text = QStringLiteral("7"); break;
    case Clip::Letters: text = QStringLiteral("abc"); break;
    case Clip::Arabic: text = QStringLiteral("كم العدد"); break;
    case Clip::Long: text = longText(); break;
    }
    clipboard->setText(text);
    return text;
}

namespace {

// Processor time of the whole process, all its threads included, in milliseconds.
double processorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// Unnamed event types are written as "event " followed by their number.
QString eventName(QEvent::Type type)
{
    const char *key = QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QStringLiteral("event %1").arg(int(type));
}

class ActivityWatch : public QObject {
public:
    ActivityWatch(Activity &seen, const QObject *own) : seen_(seen), own_(own) { qApp->installEventFilter(this); }
    ~ActivityWatch() override { qApp->removeEventFilter(this); }

protected:
    // Paints are always counted. Timer ticks are counted unless they belong to the run's own timer
    // or to Qt housekeeping. Posted work is keyed by control and event name, as in "Label1
    // MetaCall". Returning false lets every event through.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type type = e->type();
        if (type == QEvent::Paint)
            ++seen_.paints[forms::controlName(o)];
        else if (type == QEvent::Timer && o != own_ && !forms::qtHousekeeping(o))
            ++seen_.timers[forms::controlName(o)];
        else if (forms::postedWork(type) && !forms::qtHousekeeping(o))
            ++seen_.posted[forms::controlName(o) + QLatin1Char(' ') + eventName(type)];
        return false;
    }

private:
    Activity &seen_;
    const QObject *own_;
};

// The activity of a run; the timer `own` that ends it is not counted.
Activity measured(const std::function<void()> &run, const QObject *own)
{
    // The watch lives in an inner block, so its filter is removed before the result is returned;
    // the processor time is read before the wall clock starts.
    Activity seen;
    {
        const ActivityWatch watch(seen, own);
        QElapsedTimer wall;
        const double cpu = processorMs();
        wall.start();
        run();
        seen.cpuMs = processorMs() - cpu;
        seen.wallMs = wall.elapsed();
    }
    return seen;
}

} // namespace

QString Activity::cost() const
{
    // Processor time rounded to whole milliseconds, wall time, and the processor share as a
    // percentage to one decimal place.
    return QStringLiteral("%1 ms of processor time in %2 ms (%3%)")
        .arg(qRound(cpuMs))
        .arg(wallMs)
        .arg(100.0 * cpuShare(), 0, 'f', 1);
}

// Nothing is excluded here, since there is no ending timer to leave out.
Activity activityOf(const std::function<void()> &run) { return measured(run, nullptr); }

// Runs a nested event loop for `ms` on a precise single-shot timer. The timer is started inside
// the measured run so the wall time covers the whole rest, and its one tick is left out of the
// count.
Activity leftAlone(int ms)
{
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    return measured(
        [&] {
            end.start(ms);
            loop.exec();
        },
        &end);
}

// Removes what a blinking cursor accounts for. A scroll area is painted through its viewport, so
// the viewport's paints are taken. Each ancestor loses as many paints as the box had and is
// dropped at zero or below: with Text1 at 10 and Form1 at 12, Form1 keeps 2.
Activity Activity::apartFromCursorOf(const QWidget *box) const
{
    Activity rest = *this;
    if (!box)
        return rest;
    const QWidget *surface = box;
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(box))
        surface = area->viewport();
    const int repaints = rest.paints.take(forms::controlName(surface));
    // What lies behind the box is drawn again with it.
    for (const QWidget *behind = surface->parentWidget(); behind; behind = behind->parentWidget()) {
        const QString name = forms::controlName(behind);
        if (!rest.paints.contains(name))
            continue;
        const int left = rest.paints.value(name) - repaints;
        if (left > 0)
            rest.paints[name] = left;
        else
            rest.paints.remove(name);
    }
    // The cursor blinks on the timer of the box's line or text control.
    for (const QObject *child : box->children()) {
        const QLatin1String type(child->metaObject()->className());
        if (type == QLatin1String("QWidgetLineControl") || type == QLatin1String("QWidgetTextControl"))
            rest.timers.remove(forms::controlName(child));
    }
    // The window's posted UpdateRequest events are reduced by the same repaint count.
    const QString request = forms::controlName(box->window()) + QLatin1Char(' ') + eventName(QEvent::UpdateRequest);
    if (rest.posted.contains(request)) {
        const int left = rest.posted.value(request) - repaints;
        if (left > 0)
            rest.posted[request] = left;
        else
            rest.posted.remove(request);
    }
    return rest;
}

// One line per kind of activity seen; tests match on these prefixes.
QStringList restFaults(const Activity &seen)
{
    QStringList faults;
    if (!seen.paints.isEmpty())
        faults << QStringLiteral("painted at rest: ") + listed(seen.paints);
    if (!seen.timers.isEmpty())
        faults << QStringLiteral("timers fired at rest: ") + listed(seen.timers);
    if (!seen.posted.isEmpty())
        faults << QStringLiteral("posted events at rest: ") + listed(seen.posted);
    return faults;
}

void settle()
{
    // Five rounds, each processing pending events and then sending every posted event of any type
    // to any object.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, 0);
    }
}

// QMap iterates in key order, so the listing is stable, as in "Label1 x1, Text1 x3".
QString listed(const QMap<QString, int> &counts)
{
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
    return parts.join(QStringLiteral(", "));
}

namespace {

// The caption of an action of a one-line box's standard menu, by the name a
// multi-line box gives the same action; the one-line box's menu names none
// of its actions before Qt 6.5.
QString lineEditCaption(const QString &action)
{
    // Captions are taken through QLineEdit::tr so they match the menu's own language.
    static const std::pair<const char *, const char *> captions[] = {
        {"edit-undo", "&Undo"},   {"edit-redo", "&Redo"},    {"edit-cut", "Cu&t"},      {"edit-copy", "&Copy"},
        {"edit-paste", "&Paste"}, {"edit-delete", "Delete"}, {"select-all", "Select All"}};
    for (const auto &[name, caption] : captions)
        if (action == QLatin1String(name))
            return QLineEdit::tr(caption);
    return QString();
}

} // namespace

void contextMenuAction(QWidget *surface, const QPoint &at, const QString &action)
{
    // The event is sent directly, and the box's standard menu is expected to become the active
    // popup.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
    QCoreApplication::sendEvent(surface, &event);
    const QString caption = qobject_cast<QLineEdit *>(surface) ? lineEditCaption(action) : QString();
    // Only the first matching action is triggered. startsWith allows a menu text that carries more
    // after the caption.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        for (QAction *a : menu->actions())
            if (a->objectName() == action
                || (a->objectName().isEmpty() && !caption.isEmpty() && a->text().startsWith(caption))) {
                a->trigger();
                break;
            }
    // The menu goes at once, not at some later turn of the event loop.
    while (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        delete popup;
    }
}

void clipboardEdit(QWidget *box, ClipEdit how)
{
    // Keys go to the box itself, while mouse clicks and drops go to a multi-line box's viewport.
    auto *lines = qobject_cast<forms::MultiLineTextBox *>(box);
    QWidget *surface = lines ? lines->viewport() : box; // where the mouse and drops land
    const QPoint at = surface->rect().center();
    switch (how) {
    case ClipEdit::CtrlV:
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        break;
    case ClipEdit::ShiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case ClipEdit::CtrlX:
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        break;
    case ClipEdit::CtrlC:
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        break;
    case ClipEdit::MenuPaste:
        contextMenuAction(surface, at, QStringLiteral("edit-paste"));
        break;
    case ClipEdit::MiddleClick:
        QTest::mouseClick(surface, Qt::MiddleButton, Qt::NoModifier, at);
        // Where the platform has no selection clipboard, a middle click pastes nothing, so the
        // clipboard data is handed straight to the multi-line box.
        if (lines && !QGuiApplication::clipboard()->supportsSelection())
            if (const QMimeData *data = QGuiApplication::clipboard()->mimeData())
                lines->insertFromMimeData(data);
        break;
    // Every clipboard format is copied into a local data object that lives through both events.
    // Only a drag-enter and a drop are sent; an empty clipboard drops data with no formats.
    case ClipEdit::Drop: {
        QMimeData data;
        if (const QMimeData *held = QGuiApplication::clipboard()->mimeData())
            for (const QString &format : held->formats())
                data.setData(format, held->data(format));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &drop);
        break;
    }
    }
}

void addPasteRows()
{
    QTest::addColumn<ClipEdit>("how");
    QTest::addColumn<Clip>("clip");
    const std::pair<const char *, ClipEdit> ways[] = {{"Ctrl+V", ClipEdit::CtrlV},
                                                      {"Shift+Insert", ClipEdit::ShiftInsert},
                                                      {"menu", ClipEdit::MenuPaste},
                                                      {"middle button", ClipEdit::MiddleClick},
                                                      {"drop", ClipEdit::Drop}};
    const std::pair<const char *, Clip> clips[] = {{"cleared", Clip::Cleared},
                                                   {"no formats", Clip::NoFormats},
                                                   {"digit", Clip::Digit},
                                                   {"Arabic", Clip::Arabic},
                                                   {"long text", Clip::Long}};
    // Five ways by five clipboard contents give 25 rows, named like "Ctrl+V, cleared"; Letters is
    // not among them.
    for (const auto &[way, how] : ways)
        for (const auto &[held, clip] : clips)
            QTest::addRow("%s, %s", way, held) << how << clip;
}

void randomClipboardEdit(QWidget *window, std::mt19937 &random)
{
    setClipboard(Clip(random() % ClipKinds));
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    const auto how = ClipEdit(random() % ClipEdits);
    // For cut and copy, half the time everything is selected first, so both the empty and the full
    // selection are exercised.
    if ((how == ClipEdit::CtrlX || how == ClipEdit::CtrlC) && random() % 2)
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier); // something to cut or copy
    clipboardEdit(target, how);
}

QStringList loadedNames()
{
    QStringList names;
    // Object names in the order loadedForms() gives.
    for (forms::Form *f : forms::loadedForms())
        names << f->objectName();
    return names;
}

} // namespace formstest

namespace formstest {

bool digitsDrawnWestern(const QFont &font, const QString &text, Qt::LayoutDirection direction, QString *families)
{
    int western = 0;
    // Counts the ASCII digits and the points in the text; these are the glyphs expected.
    for (const QChar c : text)
        western += (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.');
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    // Every line is created; without lines the layout yields no glyph runs.
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    // Each glyph run is drawn in one font: count its glyphs that are that
    // font's own glyphs for a Western digit or the point.
    int drawn = 0;
    QStringList used;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        used << raw.familyName();
        const QList<quint32> own = raw.glyphIndexesForString(QStringLiteral("0123456789."));
        for (const quint32 g : run.glyphIndexes())
            drawn += own.contains(g);
    }
    if (families)
        *families = used.join(QLatin1Char(','));
    // Only the totals are compared: "٤٧ 6" expects one glyph, and passes when the run holding 6
    // draws its font's own glyph for it.
    return drawn == western;
}

QStringList foreignDigits(QWidget *window)
{
    QStringList faults;
    auto check = [&](const QWidget *w, const QString &text) {
        QString families;
        if (!text.isEmpty() && !digitsDrawnWestern(w->font(), text, w->layoutDirection(), &families))
            faults << QStringLiteral("%1: %2 (%3)").arg(w->objectName(), text, families);
    };
    // The window itself is checked along with all its descendants; hidden widgets are skipped.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        if (!w->isVisible())
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            check(l, l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            check(b, b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            check(g, g->title());
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            check(e, e->text());
        else if (auto *e = qobject_cast<QTextEdit *>(w))
            check(e, e->toPlainText());
        else if (auto *e = qobject_cast<QPlainTextEdit *>(w))
            check(e, e->toPlainText());
        // A message box's own text lies in its child labels, so only its title is checked here.
        if (w->isWindow() && qobject_cast<QMessageBox *>(w))
            check(w, w->windowTitle());
    }
    return faults;
}

QStringList loadedImagePlugins()
{
    // Returns an empty list when the process map cannot be read.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at < 0)
            continue;
        // The name is whatever follows "/imageformats/", whose 14 characters are skipped. A
        // library appears once per mapping in the map, so names are kept only once.
        const QString name = QString::fromLocal8Bit(line.mid(at + 14));
        if (!plugins.contains(name))
            plugins << name;
    }
    return plugins;
}

FitsSeen fitsIn(const QWidget *window)
{
    FitsSeen seen;
    // Every forms::Label beneath the window is counted, shown or hidden, together with the fitting
    // counters, and the summary line is stored as UTF-8.
    const QList<forms::Label *> labels = window->findChildren<forms::Label *>();
    seen.labels = int(labels.size());
    seen.shown = int(std::count_if(labels.cbegin(), labels.cend(), [](const QWidget *l) { return l->isVisible(); }));
    seen.counts = forms::testing::fitCounts();
    seen.said = QStringLiteral("%1 labels, %2 shown: %3 fits, %4 measurements, %5 ink drawings")
                    .arg(seen.labels)
                    .arg(seen.shown)
                    .arg(seen.counts.fits)
                    .arg(seen.counts.measurements)
                    .arg(seen.counts.inkDrawings)
                    .toUtf8();
    return seen;
}

} // namespace formstest
