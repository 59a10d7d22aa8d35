/*
 * Names controls for the tests and the log, and, when an environment variable names a file, hooks
 * Qt's event notification so chosen events are appended to that file. startActivityLog opens the
 * file once and registers noteEvent. From then on, each delivered event first passes logged, which
 * keeps certain event types and drops timers of Qt's font and pixmap caches. noteEvent then writes
 * one line, the event's type and the receiver's control name, under a mutex.
 */
#include "activity.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaEnum>
#include <QObject>

#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <string_view>
#include <typeinfo>
#include <unistd.h>

namespace forms {

QString controlName(const QObject *o)
{
    QString name = o->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(o->metaObject()->className());
    const QObject *owner = o->parent();
    while (owner && owner->objectName().isEmpty())
        owner = owner->parent();
    // When no ancestor has a name, any object with a parent is prefixed with that parent's class
    // name instead: an unnamed QTimer under unnamed widgets in a QDialog becomes "QDialog.QTimer".
    if (owner && (!o->isWidgetType() || name.startsWith(QLatin1String("qt_"))))
        name = owner->objectName() + QLatin1Char('.') + name;
    else if (!owner && o->parent())
        name = QString::fromLatin1(o->parent()->metaObject()->className()) + QLatin1Char('.') + name;
    return name;
}

bool qtHousekeeping(const QObject *o)
{
    // typeid of the dynamic type yields the compiler's own type name, mangled on some platforms,
    // so the cache classes are found by substring rather than by equality.
    const std::string_view type = typeid(*o).name();
    return type.find("QFontCache") != type.npos || type.find("QPMCache") != type.npos;
}

namespace {

// -1 means no log: set once by startActivityLog and never closed, so the hook writes for the rest
// of the process.
int logFile = -1;
std::mutex logLock;

bool logged(const QObject *receiver, const QEvent *e)
{
    switch (e->type()) {
    case QEvent::Timer:
        return !qtHousekeeping(receiver);
    case QEvent::Paint:
    case QEvent::MetaCall:
    case QEvent::UpdateRequest:
    case QEvent::UpdateLater:
    case QEvent::DeferredDelete:
    case QEvent::LayoutRequest:
    case QEvent::PolishRequest:
    case QEvent::Quit:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        // Any custom event type in Qt's user range counts as a posted event of the program's own.
        return e->type() >= QEvent::User && e->type() <= QEvent::MaxUser;
    }
}

// Called by Qt before each event is delivered; never handles the event.
bool noteEvent(void **data)
{
    const auto *receiver = static_cast<const QObject *>(data[0]);
    const auto *e = static_cast<const QEvent *>(data[1]);
    if (!receiver || !e || !logged(receiver, e))
        return false;
    // valueToKey gives null for a type the enum does not name, and then the number is written
    // instead.
    const char *type = QMetaEnum::fromType<QEvent::Type>().valueToKey(e->type());
    const QByteArray line = (type ? QByteArray(type) : QByteArray::number(int(e->type()))) + ' '
        + controlName(receiver).toUtf8() + '\n';
    const std::lock_guard<std::mutex> hold(logLock);
    // One write a line: lines stay whole however the file is read meanwhile.
    const ssize_t written = ::write(logFile, line.constData(), size_t(line.size()));
    (void)written;
    return false;
}

} // namespace

void startActivityLog()
{
    const char *path = std::getenv("SUITE_ACTIVITY_LOG");
    // An unset or empty variable, or a second call after a file was opened, leaves everything as
    // it is.
    if (!path || !*path || logFile >= 0)
        return;
    logFile = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    // Removed once the file is open, so programs started later do not inherit it.
    qunsetenv("SUITE_ACTIVITY_LOG");
    if (logFile >= 0)
        QInternal::registerCallback(QInternal::EventNotifyCallback, noteEvent);
}

} // namespace forms
