/*
 * Keeps the registry of loaded windows, each under its type or under typeid(Form) with a name, and
 * a list of hidden windows made ahead of their loading. load() appends an entry before running
 * onLoad(); unload() removes it, hides the window, frees it unless a FormHold keeps it, and calls
 * the program-end hook once the registry is empty. An application-wide ClickWatch follows
 * left-button clicks: a window shown during a click drops the second click of that double click,
 * and a control can keep the pointer for the rest of the interval. Form turns its border,
 * placement, ellipse mask, full-screen fit and key preview into window flags, geometry and event
 * filters.
 */
#include "window.h"

#include "app.h"
#include "controls.h"
#include "frame.h"
#include "geometry.h"
#include "internal.h"
#include "label.h"
#include "palette.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWindow>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace forms {

namespace {
// A window loaded by type has no name; one loaded by name is under typeid(Form).
struct Entry {
    std::type_index type;
    QString name;
    // Not owned by the entry: unload() erases the entry first and frees the window later, or
    // leaves that to the last FormHold.
    Form *form;
};
std::vector<Entry> &registry()
{
    // A function-local static is built on first use, so the registry exists before the first load
    // whatever the order of static initialisation.
    static std::vector<Entry> r;
    return r;
}
} // namespace

namespace detail {
Form *loaded(std::type_index type)
{
    // Only entries without a name match, so a window loaded by name under typeid(Form) is never
    // returned by instance<Form>().
    for (const Entry &e : registry())
        if (e.type == type && e.name.isEmpty())
            return e.form;
    return nullptr;
}
// Appends without checking for a duplicate; load<T>() calls instance<T>() first, so each type is
// registered once.
void registerForm(std::type_index type, Form *form) { registry().push_back({type, QString(), form}); }

namespace {
// Windows made ahead of their loading, hidden.
std::vector<std::pair<std::type_index, Form *>> &preparedForms()
{
    static std::vector<std::pair<std::type_index, Form *>> p;
    return p;
}
} // namespace

bool isPrepared(std::type_index type)
{
    const auto &p = preparedForms();
    return std::any_of(p.begin(), p.end(), [type](const auto &e) { return e.first == type; });
}

void keepPrepared(std::type_index type, Form *form)
{
    // Polishing, pre-scaling pictures and fitting waiting labels happen here, before loading, so
    // that load<T>() only registers the window and runs onLoad().
    form->ensurePolished();
    for (Picture *picture : form->findChildren<Picture *>())
        picture->scaleAhead();
    Label::fitWaiting(form);
    preparedForms().emplace_back(type, form);
}

Form *takePrepared(std::type_index type)
{
    auto &p = preparedForms();
    // The entry is erased, so a prepared window is handed out at most once; load<T>() makes a new
    // T when this returns null.
    const auto it = std::find_if(p.begin(), p.end(), [type](const auto &e) { return e.first == type; });
    if (it == p.end())
        return nullptr;
    Form *form = it->second;
    p.erase(it);
    return form;
}

void dropPrepared()
{
    auto &p = preparedForms();
    // deleteLater() rather than delete, so a window still in the middle of handling an event is
    // freed from the event loop.
    for (const auto &e : p)
        e.second->deleteLater();
    p.clear();
}
} // namespace detail

Form *instance(const QString &name)
{
    // An empty name matches nothing, since entries loaded by type carry an empty name.
    for (const Entry &e : registry())
        if (!e.name.isEmpty() && e.name == name)
            return e.form;
    return nullptr;
}

// A second load("a", make) returns the first window without calling make. The entry is added
// before onLoad(), so instance("a") already finds the window inside onLoad().
Form *load(const QString &name, const std::function<Form *()> &make)
{
    if (Form *f = instance(name))
        return f;
    Form *f = make();
    registry().push_back({typeid(Form), name, f});
    f->onLoad();
    return f;
}

void unload(const QString &name)
{
    if (Form *f = instance(name))
        unload(f);
}

QList<Form *> loadedForms()
{
    QList<Form *> list;
    // Both typed and named windows, in registry order, which is load order.
    for (const Entry &e : registry())
        list.append(e.form);
    return list;
}

void unload(Form *form)
{
    auto &r = registry();
    // A window not in the registry returns here, so a second unload of the same window does
    // nothing.
    auto it = std::find_if(r.begin(), r.end(), [form](const Entry &e) { return e.form == form; });
    if (it == r.end())
        return;
    // Erased before the signal, so handlers of unloaded() no longer find the window through
    // instance().
    r.erase(it);
    form->unloaded_ = true;
    emit form->unloaded();
    form->hide();
    // With holds left, the destructor of the last FormHold frees the window, because unloaded_ is
    // now set.
    if (form->holds_ == 0)
        form->deleteLater();
    if (r.empty())
        detail::programEndedByUnload();
}

// window() lets any widget inside a Form take the hold; a widget whose top level is not a Form
// gives a hold that does nothing.
FormHold::FormHold(QWidget *window) : form_(window ? qobject_cast<Form *>(window->window()) : nullptr)
{
    if (form_)
        ++form_->holds_;
}

FormHold::~FormHold()
{
    // A hold released on a window still loaded only lowers the count.
    if (form_ && --form_->holds_ == 0 && form_->unloaded_)
        form_->deleteLater();
}

// Follows the clicks of the left button for every window: which press
// began the click being handled, and whether a click is being handled now.
class ClickWatch : public QObject {
public:
    static ClickWatch *instance()
    {
        // A QPointer, so a new watch is made if the one parented to qApp has been deleted; the
        // application filter sees the events of every object.
        static QPointer<ClickWatch> watch;
        if (!watch) {
            watch = new ClickWatch(qApp);
            qApp->installEventFilter(watch);
        }
        return watch;
    }

    // The press of the click whose press or release is being handled.
    std::optional<Form::Press> clickInHand() const { return inHand_ ? lastPress_ : std::nullopt; }

    // The control that took the click in hand keeps the pointer for the rest
    // of the double-click interval, so that the second click of a double
    // click reaches it even where another program's new window now lies.
    void holdPointer()
    {
        // Grabs only while a click is being handled and its pressed widget still exists.
        if (!inHand_ || pressed_.isNull())
            return;
        // For example, with a 400 ms interval and 150 ms since the press, the pointer is kept for
        // 250 ms; once the interval is spent, nothing is grabbed.
        const qint64 left = QGuiApplication::styleHints()->mouseDoubleClickInterval() - sincePress_.elapsed();
        if (left <= 0)
            return;
        // Any earlier hold is released before the new grab.
        letGo();
        holder_ = pressed_;
        holder_->grabMouse();
        holdEnd_.start(int(left));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseMove && holder_ && lastPress_) {
            // Moved away: the next press is not the second click of a double click.
            const QPointF moved = static_cast<QMouseEvent *>(event)->globalPosition() - lastPress_->where;
            if (qMax(qAbs(moved.x()), qAbs(moved.y())) > QGuiApplication::styleHints()->mouseDoubleClickDistance())
                letGo();
            return false;
        }
        // Only left-button presses, double clicks and releases go further.
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonRelease)
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        Form *form = w ? qobject_cast<Form *>(w->window()) : nullptr;
        if (t == QEvent::MouseButtonRelease) {
            // The release that follows a dropped second press is swallowed too, so no control sees
            // a release without its press.
            if (form && form->dropRelease_) {
                form->dropRelease_ = false;
                event->accept();
                return true;
            }
        } else if (form && form->shownByClick_) {
            const QStyleHints *hints = QGuiApplication::styleHints();
            // For example, a window shown by a press at 1000 ms at (100, 100), given a 400 ms
            // interval and a distance of 5: a press at 1300 ms at (103, 102) is 300 ms and 3
            // pixels away, so it is dropped. Any press or double click outside those bounds clears
            // shownByClick_.
            const qint64 since = qint64(me->timestamp()) - qint64(form->shownByClick_->time);
            const QPointF moved = me->globalPosition() - form->shownByClick_->where;
            if (since >= 0 && since < hints->mouseDoubleClickInterval()
                && qMax(qAbs(moved.x()), qAbs(moved.y())) <= hints->mouseDoubleClickDistance()) {
                // The second click of the double click that showed the window.
                form->dropRelease_ = true;
                event->accept();
                return true;
            }
            form->shownByClick_.reset();
        }
        // Dropped presses have already returned, so lastPress_ and pressed_ record only presses
        // that reach their widget.
        if (t == QEvent::MouseButtonPress) {
            lastPress_ = Form::Press{me->timestamp(), me->globalPosition()};
            pressed_ = w;
            sincePress_.start();
        } else if (t == QEvent::MouseButtonRelease && holder_) {
            // Queued, so the release reaches the grabbing widget before the grab is lifted.
            QMetaObject::invokeMethod(this, &ClickWatch::letGo, Qt::QueuedConnection);
        }
        if (!inHand_) {
            // The click is handled when control is back in the event loop.
            inHand_ = true;
            // Everything run synchronously from this event, such as a show() called by a click
            // handler, sees clickInHand(); the flag falls only when the event loop runs the queued
            // call.
            QMetaObject::invokeMethod(this, [this] { inHand_ = false; }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // Private: instance() is the only maker.
    explicit ClickWatch(QObject *parent) : QObject(parent)
    {
        holdEnd_.setSingleShot(true);
        connect(&holdEnd_, &QTimer::timeout, this, &ClickWatch::letGo);
    }
    void letGo()
    {
        holdEnd_.stop();
        // The grab is lifted only if the holder still has it, so a grab another widget has taken
        // since is left alone.
        if (holder_ && QWidget::mouseGrabber() == holder_)
            holder_->releaseMouse();
        holder_ = nullptr;
    }
    std::optional<Form::Press> lastPress_;
    bool inHand_ = false;
    QPointer<QWidget> pressed_, holder_;
    QElapsedTimer sincePress_;
    QTimer holdEnd_;
};

namespace detail {
void holdPointerForSecondClick() { ClickWatch::instance()->holdPointer(); }
} // namespace detail

namespace {
// Keeps a window without a minimize button from staying minimized.
class NeverMinimized : public QObject {
public:
    // Parented to the window, so it is deleted with it.
    NeverMinimized(QWidget *window, bool titleBar, bool inTaskbar)
        : QObject(window), window_(window), titleBar_(titleBar), inTaskbar_(inTaskbar)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_)
            return false;
        // Only a show made by the program, not one the window system reports, asks the window
        // manager for a fixed dialog.
        if (event->type() == QEvent::Show && !event->spontaneous() && titleBar_)
            askForFixedDialog(window_->windowHandle(), inTaskbar_);
        else if (event->type() == QEvent::WindowStateChange && (window_->windowState() & Qt::WindowMinimized))
            QMetaObject::invokeMethod(this, &NeverMinimized::restore, Qt::QueuedConnection);
        return false;
    }

private:
    void restore()
    {
        // Checked again: the window may have been hidden or restored before the queued call ran.
        if (!window_->isVisible() || !(window_->windowState() & Qt::WindowMinimized))
            return;
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
        // The manager has unmapped it: Qt maps only a window it minimized itself.
        mapAgain(window_->windowHandle());
        window_->raise();
        window_->activateWindow();
    }
    QWidget *window_;
    bool titleBar_, inTaskbar_;
};
} // namespace

void withoutMinimizeOrMaximize(QWidget *window, bool titleBar, bool inTaskbar)
{
    // An earlier watcher is deleted, so repeated setBorder() calls leave one filter on the window.
    for (QObject *child : window->children())
        if (dynamic_cast<NeverMinimized *>(child))
            delete child;
    new NeverMinimized(window, titleBar, inTaskbar);
}

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window)
{
    // Makes the application-wide click filter before any window can be shown.
    ClickWatch::instance();
    setMouseTracking(true);
    setLayoutDirection(Qt::RightToLeft);
    // Closing does not delete the window; closeEvent() chooses what happens.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Form::setBorder(Border border, bool inTaskbar)
{
    Qt::WindowFlags f;
    switch (border) {
    case Border::Sizable:
        f = Qt::Window;
        break;
    case Border::FixedDialog:
        f = (inTaskbar ? Qt::Window : Qt::Tool) | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
        break;
    case Border::ToolNoCaption:
        f = Qt::Tool | Qt::FramelessWindowHint;
        break;
    }
    // Qt hides a visible widget when its window flags change.
    setWindowFlags(f);
    // Only a sizable window shown in the taskbar keeps its minimize and maximize buttons.
    if (border != Border::Sizable || !inTaskbar)
        withoutMinimizeOrMaximize(this, border == Border::FixedDialog, inTaskbar);
    fixedSize_ = border == Border::FixedDialog;
    if (fixedSize_)
        setFixedSize(size());
}

void Form::setClientSizeTwips(int width, int height)
{
    if (fixedSize_)
        setFixedSize(twips(width), twips(height));
    else
        resize(twips(width), twips(height));
}

void Form::setKeyPreview(bool on)
{
    if (on == keyPreview_)
        return;
    keyPreview_ = on;
    // An application-wide filter, so key presses meant for any control of the window pass through
    // eventFilter() first.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void Form::setStoredPositionTwips(int left, int top)
{
    placement_ = Placement::Stored;
    storedPosition_ = QPoint(twips(left), twips(top));
}

void Form::setEllipseRegion(int left, int top, int right, int bottom)
{
    // The corners are taken one pixel in, so right and bottom are excluded: (0, 0, 100, 50) gives
    // a 100 by 50 ellipse.
    const QRegion ellipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), QRegion::Ellipse);
    setMask(ellipse);
    // A Wayland compositor takes the mask for the pointer only: the window is
    // see-through, and only the ellipse is painted.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && !testAttribute(Qt::WA_WState_Created)) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAutoFillBackground(false);
        roundFill_ = ellipse;
    }
}

void Form::paintEvent(QPaintEvent *event)
{
    if (roundFill_.isEmpty()) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter p(this);
    // Only the ellipse is filled; the rest of the see-through window stays unpainted.
    p.setClipRegion(roundFill_);
    p.fillRect(rect(), palette().color(QPalette::Window));
}

void Form::placeFullScreen()
{
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    if (!QGuiApplication::primaryScreen()) {
        show();
        return;
    }
    // create() makes the native window, so windowHandle() exists for the filter and the fit.
    create();
    if (!fullScreen_) {
        fullScreen_ = true;
        // The window manager tells the frame's size when it takes the window
        // over, after this first fit: the window fits itself again when the
        // manager writes its frame (nativeEvent) or the native window moves,
        // resizes or is exposed (eventFilter).
        windowHandle()->installEventFilter(this);
    }
    fitFullScreen();
    show();
    raise();
    activateWindow();
}

void Form::fitFullScreen()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    if (!s || !windowHandle())
        return;
    // The margins are remembered, so a refit happens only when the frame has changed since this
    // fit.
    fittedMargins_ = frameMargins();
    // For example, a 1920 by 1080 screen and a frame of 1, 30, 1, 1 give a client area at (1, 30),
    // 1918 by 1049.
    setGeometry(s->geometry().marginsRemoved(fittedMargins_));
}

QMargins Form::frameMargins() const
{
    // Qt keeps the margins it read last until the window is configured
    // again, which may be before the manager has written its frame.
    if (const std::optional<QMargins> m = managerFrame(windowHandle()))
        return *m;
    return windowHandle()->frameMargins();
}

void Form::queueRefit()
{
    // Many events in a row lead to a single queued refit.
    if (refitQueued_)
        return;
    // Fitted once the window system has finished this event.
    refitQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refitQueued_ = false;
            // The fit's own move and resize queue another refit, which stops here because the
            // margins match fittedMargins_.
            if (!unloaded_ && isVisible() && windowState() == Qt::WindowNoState && frameMargins() != fittedMargins_)
                fitFullScreen();
        },
        Qt::QueuedConnection);
}

bool Form::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (fullScreen_ && windowHandle() && isManagerFrameChange(windowHandle(), eventType, message))
        queueRefit();
    return QWidget::nativeEvent(eventType, message, result);
}

void Form::showForm()
{
    if (!shownOnce_) {
        shownOnce_ = true;
        // Without an icon of its own or of the program, the title bar shows a
        // blank one rather than the window system's default.
        if (windowIcon().isNull()) {
            QPixmap blank(16, 16);
            blank.fill(Qt::transparent);
            setWindowIcon(QIcon(blank));
        }
        // Placement applies on the first show only; later shows just show, raise and activate.
        switch (placement_) {
        case Placement::Maximized:
            // Maximized and full-screen windows show themselves, so they return before the common
            // show.
            showMaximized();
            return;
        case Placement::FullScreen:
            placeFullScreen();
            return;
        case Placement::Stored:
            setGeometry(QRect(storedPosition_, size()));
            break;
        case Placement::CentreScreen:
            if (QScreen *s = QGuiApplication::primaryScreen()) {
                const QRect avail = s->availableGeometry();
                // For example, available geometry of 1920 by 1040 at the origin has its centre at
                // (959, 519), so an 800 by 600 window moves to (559, 219).
                move(avail.center() - QPoint(width() / 2, height() / 2));
            }
            break;
        case Placement::WindowSystem:
            break;
        }
    }
    show();
    raise();
    activateWindow();
}

void Form::setBackColor(const QColor &color)
{
    setBackgroundColor(this, color);
    if (!roundFill_.isEmpty())
        setAutoFillBackground(false);
}

void Form::closeEvent(QCloseEvent *event)
{
    // Ignored, so Qt does not hide the window itself; the close action decides.
    event->ignore();
    switch (closeAction_) {
    case CloseAction::Unload:
        unload(this);
        break;
    case CloseAction::Hide:
        hide();
        break;
    case CloseAction::EndProgram:
        endProgram();
        break;
    }
}

int keyCode(const QKeyEvent *event, bool controlKeyCodes)
{
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Meta counts as Alt; with either held, Tab and Ctrl+letter are not turned into control codes.
    const bool ctrl = mods & Qt::ControlModifier, alt = mods & (Qt::AltModifier | Qt::MetaModifier);
    if (controlKeyCodes && !alt) {
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !ctrl)
            return Form::KeyTab;
        if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z)
            return key - Qt::Key_A + 1;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Form::KeyEnter;
    case Qt::Key_Escape:
        return Form::KeyEscape;
    case Qt::Key_Backspace:
        return Form::KeyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0;
    default:
        break;
    }
    const QString text = event->text();
    // Non-printable text, such as the control character Ctrl with a letter may carry, gives 0.
    if (text.isEmpty() || !text.at(0).isPrint())
        return 0;
    return text.at(0).unicode();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    QWidget *focus = focusWidget();
    const int key = keyCode(event, controlKeyCodes_);
    // The handler runs only when no control of the window has the focus, and never for a key code
    // of 0.
    if (keyHandler_ && key != 0 && (!focus || focus == this)) {
        keyHandler_(key);
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::showEvent(QShowEvent *event)
{
    // Only a show made by the program records the click in hand; a show the window system reports
    // leaves the record as it was.
    if (!event->spontaneous()) {
        shownByClick_ = ClickWatch::instance()->clickInHand();
        dropRelease_ = false;
    }
    QWidget::showEvent(event);
}

void Form::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved();
    QWidget::mouseMoveEvent(event);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // The native window's moves, resizes and exposes queue a refit only while the window is in the
    // normal state.
    if (fullScreen_ && watched == windowHandle()) {
        const QEvent::Type t = event->type();
        if ((t == QEvent::Expose || t == QEvent::Move || t == QEvent::Resize) && windowState() == Qt::WindowNoState)
            queueRefit();
        return false;
    }
    if (keyPreview_ && event->type() == QEvent::KeyPress) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this && previewHandler_) {
            // A passed key is delivered from here, so that it is offered once
            // even when a control ignores it and it travels on to the window.
            if (event == delivering_)
                return false;
            const int key = keyCode(static_cast<QKeyEvent *>(event), controlKeyCodes_);
            if (key == 0 || !previewHandler_(key)) {
                // A QPointer, so the key is not sent to a control the handler has deleted.
                QPointer<QWidget> target(w);
                // The previous value is restored, so nested deliveries keep their own event.
                const QEvent *outer = delivering_;
                delivering_ = event;
                if (target)
                    QCoreApplication::sendEvent(target, event);
                delivering_ = outer;
            }
            event->accept(); // it went its way: the key travels no further
            return true;
        }
        if (w && w->window() == this) {
            auto *ke = static_cast<QKeyEvent *>(event);
            const int key = ke->key();
            const bool navigation = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return
                || key == Qt::Key_Enter;
            const QString text = ke->text();
            // Without a preview handler, Tab and Enter pass on to the control, and other keys with
            // text go to previewKeyPress() and are swallowed.
            if (!navigation && !text.isEmpty()) {
                emit previewKeyPress(text.at(0));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace forms
