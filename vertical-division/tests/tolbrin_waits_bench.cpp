// Run by scripts/bench.sh, not under CTest: from the click on the round
// menu's button until the worksheet is painted, beside its floor, measured in
// turn in the same process on the real clock.
//
// The floor is a plain window with one QLabel for each control of the
// worksheet (lines, labels, boxes and buttons alike), each with the control's
// caption or text, font, alignment, wrapping, place, visibility and palette;
// the window is a new top-level window as the worksheet is: the same title,
// the worksheet's icon (already read, as a program reads it once), the same
// place and size and background, shown, raised and activated, until painted.
//
// Both are measured alike: one untimed round of each goes first, so that
// neither pays for the process's first window of its kind; then each
// worksheet is opened as in a program just started (no caption measured
// yet: the remembered fits are forgotten before every sample), and each floor
// is a new window. The worksheet's figure includes what the click does besides
// (the menu's unloading); the floor's includes making its labels and window.
//   tolbrin_waits_bench [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include "forms/app.h"
#include "forms/label.h"
#include "forms/tests/benchclock.h"
#include "forms/textfit.h"
#include "forms/timing.h"
#include "forms/window.h"
#include "pupil.h"
#include "tolbrinmenu.h"

using namespace tolbrintest;

namespace {

// Notes a paint of a window named `target`, one of its controls included.
class PaintWatch : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && receiver->isWidgetType()
            && static_cast<QWidget *>(receiver)->window()->objectName() == target_)
            painted_ = true;
        return QApplication::notify(receiver, event);
    }

    // Runs `start`, then the events it leaves, until what was delivered
    // painted the window: the time in ms until then, -1 when it is not painted.
    double timeUntilPainted(const QString &window, const std::function<void()> &start)
    {
        target_ = window;
        painted_ = false;
        QElapsedTimer clock;
        clock.start();
        start();
        while (!painted_ && clock.elapsed() < formstest::HangMs)
            QCoreApplication::processEvents();
        const double took = formstest::msSince(clock);
        target_.clear();
        return painted_ ? took : -1;
    }

private:
    QString target_;
    bool painted_ = false;
};

struct PlainLabel {
    QString caption;
    QFont font;
    QRect geometry;
    Qt::Alignment alignment;
    bool wrap;
    bool shown;
    QPalette palette;
};

// One plain label for each control of the window: its caption or text, font, place and palette.
QList<PlainLabel> labelsOf(QWidget *window)
{
    QList<PlainLabel> labels;
    for (QWidget *w : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const auto *l = qobject_cast<QLabel *>(w);
        labels << PlainLabel{w->property("text").toString(),
                             w->font(),
                             w->geometry(),
                             l ? l->alignment() : Qt::AlignCenter,
                             l && l->wordWrap(),
                             !w->isHidden(),
                             w->palette()};
    }
    return labels;
}

// Apart, so that a profiler can take either alone
// (valgrind --tool=callgrind --toggle-collect='*openSheet*').
Q_NEVER_INLINE double openSheet(PaintWatch &app, QWidget *menu)
{
    return app.timeUntilPainted(QStringLiteral("Form2"), [&] {
        formstest::click(menu->findChild<QPushButton *>(QStringLiteral("Command1")));
    });
}

Q_NEVER_INLINE double showFloor(PaintWatch &app, QWidget *&floor, const QRect &place, const QColor &back,
                                const QString &title, const QIcon &icon, const QList<PlainLabel> &labels)
{
    return app.timeUntilPainted(QStringLiteral("Floor"), [&] {
        floor = new QWidget;
        floor->setObjectName(QStringLiteral("Floor"));
        floor->setWindowTitle(title);
        floor->setWindowIcon(icon);
        floor->setAttribute(Qt::WA_DeleteOnClose);
        floor->setLayoutDirection(Qt::RightToLeft);
        floor->setAutoFillBackground(true);
        QPalette p = floor->palette();
        p.setColor(QPalette::Window, back);
        floor->setPalette(p);
        floor->setGeometry(place);
        for (const PlainLabel &d : labels) {
            auto *l = new QLabel(d.caption, floor);
            l->setFont(d.font);
            l->setAlignment(d.alignment);
            l->setWordWrap(d.wrap);
            l->setPalette(d.palette);
            l->setGeometry(d.geometry);
            l->setVisible(d.shown);
        }
        floor->show();
        floor->raise();
        floor->activateWindow();
    });
}

} // namespace

int main(int argc, char **argv)
{
    PaintWatch app(argc, argv);
    startProgramTests();
    forms::testing::useManualTime(false);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    int missed = 0;
    // Round 0 warms both up and is not printed.
    for (int i = 0; i <= runs; ++i) {
        auto *menu = forms::show<tolbrin::Form1>();
        formstest::settle();
        forms::testing::resetFitCounts();
        const double sheet = openSheet(app, menu);
        formstest::settle();
        auto *form = loadedSheet(QStringLiteral("Form2"));
        if (!form || sheet < 0) {
            ++missed;
            endCase();
            continue;
        }
        const QRect place = form->geometry();
        const QColor back = form->palette().color(QPalette::Window);
        const QString title = form->windowTitle();
        const QIcon icon = form->windowIcon();
        const QList<PlainLabel> labels = labelsOf(form);
        endCase();

        QWidget *floor = nullptr;
        const double floorMs = showFloor(app, floor, place, back, title, icon, labels);
        formstest::settle();
        delete floor;
        formstest::settle();
        if (floorMs < 0) {
            ++missed;
            continue;
        }
        if (i > 0)
            formstest::printWait("Tolbrin: round menu's button until the worksheet is painted", sheet,
                                 "a plain label for each control, shown", floorMs, 1.3);
    }
    return missed == 0 ? 0 : 1;
}
