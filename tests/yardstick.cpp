// A bare Qt window holding one Arabic label, right to left: scripts/bench.sh
// times each program's start against this one's. Where SUITE_ACTIVITY_LOG
// names a file, its first paint writes "Paint Label1" there, as a program's
// activity log does.
#include <QApplication>
#include <QLabel>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {
int logFile = -1;

class Label : public QLabel {
public:
    using QLabel::QLabel;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Paint && logFile >= 0) {
            const char line[] = "Paint Label1\n";
            const ssize_t written = ::write(logFile, line, sizeof line - 1);
            (void)written;
            ::close(logFile);
            logFile = -1;
        }
        return QLabel::event(e);
    }
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (const char *path = std::getenv("SUITE_ACTIVITY_LOG"); path && *path)
        logFile = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    Label label(QStringLiteral("مرحبا"));
    label.setObjectName(QStringLiteral("Label1"));
    label.show();
    return app.exec();
}
