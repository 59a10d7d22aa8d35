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

// Milliseconds from the start of `start` until a control of the window
// named `window` has painted, -1 when none does.
double timeUntilPainted(const QString &window, const std::function<void()> &start)
{
    return formstest::msUntilPainted([window](const QWidget *w) { return w->window()->objectName() == window; },
                                     start);
}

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
Q_NEVER_INLINE double openSheet(QWidget *menu)
{
    return timeUntilPainted(QStringLiteral("Form2"), [&] {
        formstest::click(menu->findChild<QPushButton *>(QStringLiteral("Command1")));
    });
}

Q_NEVER_INLINE double showFloor(QWidget *&floor, const QRect &place, const QColor &back,
                                const QString &title, const QIcon &icon, const QList<PlainLabel> &labels)
{
    return timeUntilPainted(QStringLiteral("Floor"), [&] {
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
    QApplication app(argc, argv);
    startProgramTests();
    forms::testing::useManualTime(false);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    int missed = 0;
    // Round 0 warms both up and is not printed.
    for (int i = 0; i <= runs; ++i) {
        auto *menu = forms::show<tolbrin::Form1>();
        formstest::settle();
        forms::testing::resetFitCounts();
        const double sheet = openSheet(menu);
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
        const double floorMs = showFloor(floor, place, back, title, icon, labels);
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
