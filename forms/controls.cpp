/*
 * Widgets for forms placed in twips: text boxes that pass typed, pasted, dropped, middle-clicked
 * and input-method text through one digit mapping and an optional per-character filter; buttons
 * that click on Enter; frames that draw their own captioned border; lines, pictures and shapes.
 * Every path for text into a TextBox ends in filtered or filterKeyPress, so a filter sees each
 * character whichever way it came. Pictures are read by resource with the format taken from the
 * file suffix, and icons are cached by resource. A test hook reports every read, and installing it
 * empties the icon cache.
 */
#include "controls.h"

#include "geometry.h"
#include "numbers.h"
#include "palette.h"
#include "window.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QValidator>
#include <qdrawutil.h>

#include <algorithm>

namespace forms {

void placeTwips(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(twipsRect(left, top, width, height));
}

namespace {

// Maps Arabic-Indic and extended Arabic-Indic digits to 0-9 and refuses any
// text that is not all digits.
class DigitValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the input in place, so the box holds western digits. The first character outside
    // 0-9 makes the whole text Invalid, and an empty text is Acceptable because the loop never
    // runs.
    State validate(QString &input, int &) const override
    {
        for (QChar &c : input) {
            c = westernDigit(c);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
        }
        return Acceptable;
    }
};

} // namespace

TextBox::TextBox(QWidget *parent, const QString &name) : QLineEdit(parent)
{
    setObjectName(name);
    setFrame(true);
    setAlignment(Qt::AlignCenter);
    setLayoutDirection(Qt::RightToLeft);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    // MaxLength 0, no limit: the line edit's own default.
    connect(this, &QLineEdit::textChanged, this, &TextBox::changed);
}

void TextBox::setMaxLength(int length)
{
    // 0 or a negative length becomes 32767, the line edit's default, so 0 keeps meaning no limit.
    QLineEdit::setMaxLength(length > 0 ? length : 32767);
}

void TextBox::setDigitsOnly(bool on)
{
    // Turning it on keeps any validator already set, and the new one is owned by the box; turning
    // it off removes whatever validator there is.
    if (on && !validator())
        setValidator(new DigitValidator(this));
    else if (!on)
        setValidator(nullptr);
}

void TextBox::setDisplayOnly(bool on)
{
    // A display-only box takes no focus, clicks, drops or context menu; clicks pass through to
    // whatever lies beneath.
    setReadOnly(on);
    setFocusPolicy(on ? Qt::NoFocus : Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents, on);
    setAcceptDrops(!on);
    setContextMenuPolicy(on ? Qt::NoContextMenu : Qt::DefaultContextMenu);
}

void TextBox::setLocked(bool on)
{
    // Unlike display-only, a locked box still takes focus, so it can be tabbed to and selected
    // while its text stays fixed.
    setReadOnly(on);
    setFocusPolicy(Qt::StrongFocus);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    if (!mapsInput()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Both paste shortcuts go through insertFiltered, so pasted text meets the same mapping and
    // filter as typed text.
    if (event->matches(QKeySequence::Paste)
        || (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier)) {
        insertFiltered(QGuiApplication::clipboard()->text());
        return;
    }
    // The number row of an Arabic keyboard types the digit as the box takes it,
    // so that the line edit's own typing (its cursor, its undo) goes on as for
    // any key.
    if (const QString text = withWesternDigits(event->text()); text != event->text()) {
        // The rebuilt event keeps the key code, modifiers and native data and changes only the
        // text.
        QKeyEvent western(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(), text, event->isAutoRepeat(),
                          quint16(event->count()));
        filterKeyPress(&western);
        // The outcome is copied back, so the parent sees whether the box took the key.
        event->setAccepted(western.isAccepted());
        return;
    }
    filterKeyPress(event);
}

void TextBox::filterKeyPress(QKeyEvent *event)
{
    if (!keyFilter_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Backspace and Enter become the form's codes, and a single printable character without Ctrl
    // or Meta becomes itself. Every other key (arrows, shortcuts) leaves key null and reaches the
    // line edit untouched.
    QChar key;
    bool control = true;
    if (event->key() == Qt::Key_Backspace)
        key = QChar(Form::KeyBackspace);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = QChar(Form::KeyEnter);
    else if (const QString text = event->text();
             text.size() == 1 && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        key = text.at(0);
        control = false;
    }
    if (!key.isNull()) {
        // A null reply from the filter swallows the key.
        const QChar replacement = keyFilter_(key);
        if (replacement.isNull())
            return;
        if (replacement != key) {
            // If the filter turns a typed "x" into the backspace code, the event becomes
            // Key_Backspace and deletes a character. A control key replaced by a printable
            // character gets Key_unknown, so only its text is inserted. A printable key replaced
            // by another keeps its own code.
            const int code = replacement == QChar(Form::KeyBackspace) ? Qt::Key_Backspace
                : replacement == QChar(Form::KeyEnter)                   ? Qt::Key_Return
                : control                                                ? Qt::Key_unknown
                                                                         : event->key();
            QKeyEvent changed(event->type(), code, event->modifiers(), QString(replacement));
            QLineEdit::keyPressEvent(&changed);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

QString TextBox::withWesternDigits(const QString &text) const
{
    // Text mode passes text unchanged; the other modes map digits, with the Decimal choice passed
    // on to westernDigits.
    return numberEntry_ == NumberEntry::Text ? text : westernDigits(text, numberEntry_ == NumberEntry::Decimal);
}

std::optional<QString> TextBox::filtered(const QString &text) const
{
    // Without a filter, only the digit mapping applies.
    if (!keyFilter_)
        return withWesternDigits(text);
    QString out;
    for (QChar c : withWesternDigits(text)) {
        const QChar r = keyFilter_(c);
        // All or nothing: if the filter refuses one character of "12a", the whole text is refused
        // and nothing is inserted.
        if (r.isNull())
            return std::nullopt;
        out += r;
    }
    return out;
}

void TextBox::insertFiltered(const QString &text)
{
    // A read-only box ignores pastes from every route.
    if (isReadOnly())
        return;
    if (const auto t = filtered(text))
        insert(*t);
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    if (!mapsInput()) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    QMenu *menu = createStandardContextMenu();
    // The menu's paste goes the same way in; its action carries the line edit's own caption.
    const QString pasteCaption = QLineEdit::tr("&Paste");
    // The paste action is found by the line edit's translated caption; its own slot is cut off, so
    // only the filtered insert runs.
    for (QAction *action : menu->actions()) {
        if (!action->text().startsWith(pasteCaption))
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this] { insertFiltered(QGuiApplication::clipboard()->text()); });
    }
    // popup does not block, and the menu deletes itself once closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::dropEvent(QDropEvent *event)
{
    if (mapsInput() && event->mimeData()->hasText()) {
        const QString text = event->mimeData()->text();
        const auto t = filtered(text);
        // Refused text, or a drop on a read-only box, is turned away.
        if (!t || isReadOnly()) {
            event->ignore();
            return;
        }
        // Only text the mapping changed is inserted here, at the drop point; unchanged text is
        // left to the line edit's own drop handling below.
        if (*t != text) {
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            insert(*t);
            event->acceptProposedAction();
            return;
        }
    }
    QLineEdit::dropEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where the window system has one.
    if (mapsInput() && event->button() == Qt::MiddleButton) {
        // The release is taken even where there is no selection, so the middle button never
        // reaches the line edit.
        if (QGuiApplication::clipboard()->supportsSelection()) {
            deselect();
            insertFiltered(QGuiApplication::clipboard()->text(QClipboard::Selection));
        }
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent *event)
{
    // The line edit takes what an input method commits even when it is
    // read-only; a locked box keeps its text.
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    if (mapsInput() && !event->commitString().isEmpty()) {
        const auto t = filtered(event->commitString());
        // The preedit string is kept and only the commit is replaced; a refused commit becomes
        // empty, so nothing is committed.
        QInputMethodEvent changed(event->preeditString(), event->attributes());
        changed.setCommitString(t.value_or(QString()), event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&changed);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

// A box nobody types into shows its text centred over its whole width, as
// narrow digit boxes need; an editable box keeps the line edit's own look.
void TextBox::paintEvent(QPaintEvent *event)
{
    if (!isReadOnly()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    const QPalette &pal = palette();
    // Draws its own one-pixel frame, in the highlight colour when focused and grey otherwise.
    p.fillRect(rect(), pal.color(QPalette::Base));
    p.setPen(hasFocus() ? pal.color(QPalette::Highlight) : QColor(0x80, 0x80, 0x80));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(pal.color(QPalette::Text));
    p.setFont(font());
    // The box's alignment, centred vertically; TextDontClip lets text wider than a narrow box run
    // past its edges instead of being cut.
    p.drawText(rect(), int(alignment()) | Qt::AlignVCenter | Qt::TextDontClip, text());
}

void TextBox::setTextColor(const QColor &color) { setRoleColor(this, QPalette::Text, color); }

CommandButton::CommandButton(QWidget *parent, const QString &name, const QString &caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    // Off, so focus never makes a button the default; Enter is handled in keyPressEvent instead.
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    // Only a plain Enter or Return clicks; with any modifier the key goes to the push button as
    // usual.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::setBackColor(const QColor &color)
{
    // The selector carries the object name, so the sheet styles this button alone. A pressed
    // button shows an inset border, because the sheet replaces the native look.
    setStyleSheet(QStringLiteral("QPushButton#%1 { background-color: %2; border: 1px solid #808080; }"
                                 "QPushButton#%1:pressed { border: 2px inset #808080; }")
                      .arg(objectName(), color.name()));
}

Frame::Frame(QWidget *parent, const QString &name, const QString &caption) : QGroupBox(caption, parent)
{
    setObjectName(name);
    setLayoutDirection(Qt::RightToLeft); // the caption starts at the right
}

void Frame::setBackColor(const QColor &color)
{
    // Stays invalid until set, and an invalid colour paints no background.
    back_ = color;
    update();
}

namespace {
// Where a frame's caption is drawn: its origin (on the baseline) and the
// box of its ink, a little margin around.
struct FrameTitle {
    QPointF origin;
    QRect box;
};

FrameTitle frameTitle(const QWidget *frame, const QString &title)
{
    // No caption gives an empty box, so the border starts at the frame's top and no text is drawn.
    if (title.isEmpty())
        return {};
    const QFontMetrics fm(frame->font());
    const QRect ink = fm.tightBoundingRect(title);
    const int advance = fm.horizontalAdvance(title);
    // The box spans both the ink's overhang and the advance, whichever reaches further on each
    // side.
    const int left = std::min(ink.left(), 0), right = std::max(ink.right() + 1, advance);
    const int indent = 8, margin = 2;
    // From the right edge, ink from the top, as much inside the frame as fits.
    int x = frame->layoutDirection() == Qt::RightToLeft ? frame->width() - indent - right : indent - left;
    x = std::max(x, margin - left);
    x = std::min(x, frame->width() - margin - right);
    const int baseline = margin - ink.top();
    return {QPointF(x, baseline), QRect(x + left - margin, 0, right - left + 2 * margin, ink.height() + 2 * margin)};
}
} // namespace

QRect Frame::captionRect() const
{
    return frameTitle(this, title()).box;
}

// The background fills the whole frame, its caption line included. The box
// is an etched line whose top runs through the middle of the caption's ink,
// broken behind the caption, which is drawn whole in the frame's own font.
// The line is drawn here rather than by the style, which would put it below
// a group box's title, a line of the font lower.
void Frame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (back_.isValid())
        p.fillRect(rect(), back_);
    const FrameTitle t = frameTitle(this, title());
    // The border's top edge runs through the vertical centre of the caption box.
    const int top = t.box.isEmpty() ? 0 : t.box.center().y();
    // Clipping out the caption box breaks the border behind the caption.
    p.setClipRegion(QRegion(rect()) - t.box);
    qDrawShadeRect(&p, rect().adjusted(0, top, 0, 0), palette(), true, 1, 0);
    if (t.box.isEmpty())
        return;
    // Clipping is lifted so the caption is drawn whole, even where its ink leaves the box.
    p.setClipping(false);
    p.setFont(font());
    // A disabled frame draws its caption in the disabled text colour.
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(t.origin, title());
}

LineControl::LineControl(QWidget *parent, const QString &name, int x1, int y1, int x2, int y2, int widthPx,
                         const QColor &color)
    : QWidget(parent), width_(std::max(1, widthPx)), color_(color.isValid() ? color : windowTextColor())
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QPointF a(x1 / double(TwipsPerPixel), y1 / double(TwipsPerPixel));
    const QPointF b(x2 / double(TwipsPerPixel), y2 / double(TwipsPerPixel));
    const int pad = width_;
    // The widget covers the line's bounding rectangle grown by the pen width on every side, so a
    // thick or sloping line is not clipped; the end points are then kept relative to that box.
    const QRect box = QRectF(a, b).normalized().toAlignedRect().adjusted(-pad, -pad, pad, pad);
    setGeometry(box);
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
}

void setArrayIndex(QWidget *control, int index) { control->setProperty("index", index); }

int arrayIndex(const QWidget *control)
{
    // -1 marks a control that was never given an index.
    const QVariant index = control->property("index");
    return index.isValid() ? index.toInt() : -1;
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPen pen(color_, width_);
    // Flat caps end the stroke exactly at the two end points, without the padding needed by square
    // caps.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(from_, to_);
}

namespace {
std::function<void(const QString &)> &pictureHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

// Icons by resource, read once; dropped with the application.
QHash<QString, QIcon> &icons()
{
    // Created once and never deleted; the post routine empties it when the application object is
    // destroyed, so the icons' pixmaps go before the GUI does.
    static QHash<QString, QIcon> *read = [] {
        auto *h = new QHash<QString, QIcon>;
        qAddPostRoutine([] { icons().clear(); });
        return h;
    }();
    return *read;
}
} // namespace

namespace testing {
void setPictureHook(std::function<void(const QString &)> hook)
{
    // Installing a hook empties the cache, so every later icon is read again and reported to it;
    // removing the hook leaves the cache as it is.
    if (hook)
        icons().clear();
    pictureHook() = std::move(hook);
}
} // namespace testing

QPixmap resourcePicture(const QString &resource)
{
    if (pictureHook())
        pictureHook()(resource);
    // The format comes from the suffix and detection is off, so a file whose content does not
    // match its suffix gives a null pixmap.
    QImageReader reader(resource, QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

QIcon resourceIcon(const QString &resource)
{
    auto it = icons().constFind(resource);
    // The first request reads and stores the icon; later requests return the stored one without
    // reading.
    if (it == icons().constEnd())
        it = icons().insert(resource, QIcon(resourcePicture(resource)));
    return *it;
}

Picture::Picture(QWidget *parent, const QString &name, const QString &resource) : QLabel(parent)
{
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!resource.isEmpty())
        setPixmap(resourcePicture(resource));
    // Tracking sends moves even with no button held, so mouseMoved fires as the pointer merely
    // passes over.
    setMouseTracking(true);
}

void Picture::setStretch(bool on)
{
    stretch_ = on;
    // The scaled copy is dropped and rebuilt at the next paint.
    scaled_ = QPixmap();
    update();
}

QRect Picture::pictureBox() const
{
    return contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
}

void Picture::scaleAhead()
{
    const QRect box = pictureBox();
    const qreal ratio = devicePixelRatio();
    const QSize size = box.size() * ratio;
    // Scales only when stretching a picture into a non-empty box whose device size has changed. A
    // 100x50 box at ratio 2 gives a 200x100 copy marked ratio 2, so it is drawn at 100x50 logical
    // pixels.
    if (!stretch_ || pixmap().isNull() || size.isEmpty() || (!scaled_.isNull() && scaled_.size() == size))
        return;
    // As QLabel scales its contents, smoothly and to the pixel.
    scaled_ = QPixmap::fromImage(pixmap().toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled_.setDevicePixelRatio(ratio);
}

void Picture::paintEvent(QPaintEvent *event)
{
    if (!stretch_ || pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    scaleAhead();
    QPainter p(this);
    drawFrame(&p);
    const QRect box = pictureBox();
    QPixmap shown = scaled_;
    // A disabled picture shows the style's greyed version of the scaled copy.
    if (!isEnabled()) {
        QStyleOption option;
        option.initFrom(this);
        shown = style()->generatedIconPixmap(QIcon::Disabled, shown, &option);
    }
    // visualAlignment mirrors left and right in a right-to-left layout.
    style()->drawItemPixmap(&p, box, int(QStyle::visualAlignment(layoutDirection(), alignment())), shown);
}

void Picture::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
    // Accepted after the base handler, so the move does not travel on to the parent.
    event->accept();
}

Shape::Shape(QWidget *parent, const QString &name, Kind kind, const QColor &border, const QColor &fill)
    : QWidget(parent), kind_(kind), border_(border), fill_(fill)
{
    setObjectName(name);
    // Shapes let clicks through to whatever lies beneath them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColor(const QColor &fill)
{
    fill_ = fill;
    update();
}

void Shape::setBorderColor(const QColor &border)
{
    border_ = border;
    update();
}

void Shape::setBorderWidth(int pixels)
{
    // Negative widths become 0, which draws no border at all.
    borderWidth_ = std::max(0, pixels);
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool border = borderWidth_ > 0 && border_.isValid();
    if (border)
        p.setPen(QPen(border_, borderWidth_));
    else
        p.setPen(Qt::NoPen);
    p.setBrush(fill_.isValid() ? QBrush(fill_) : Qt::NoBrush);
    QRectF r = QRectF(rect());
    // A circle takes the square of the smaller side, centred: an 80x40 shape draws a 40x40 circle
    // starting at x = 20.
    if (kind_ == Circle) {
        const qreal d = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    }
    // The rectangle shrinks by half the pen width, so a 6-pixel border is inset 3 pixels and its
    // stroke stays inside the widget.
    const qreal inset = border ? borderWidth_ / 2.0 : 0.0;
    r = r.adjusted(inset, inset, -inset, -inset);
    if (kind_ == Rectangle)
        p.drawRect(r);
    else
        p.drawEllipse(r);
}

QColor activeTitleBarColor() { return QColor(0x00, 0x54, 0xE3); }
QColor inactiveTitleBarColor() { return QColor(0x7A, 0x96, 0xDF); }
QColor windowTextColor() { return QColor(Qt::black); }
QColor windowBackgroundColor() { return QColor(Qt::white); }

} // namespace forms
