// Run by scripts/bench.sh, not under CTest: how long the pupil waits from
// the credits card's end until the suite menu is painted, beside a plain
// window with the menu's captions made, shown and painted, each measured
// `runs` times in turn on the real clock.
//   halvery_waits_bench [runs]
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "forms/tests/benchclock.h"
#include "halverytest.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace halverytest;

namespace {

// Picks the paint of the window of that name.
std::function<bool(const QWidget *)> windowNamed(const QString &name)
{
    return [name](const QWidget *w) { return w->isWindow() && w->objectName() == name; };
}

// A caption of the menu: on what kind of control, and where it stands.
struct Caption {
    enum Kind { Label, Button, Frame } kind;
    QString text;
    QRect place;
    QFont font;
};

std::vector<Caption> captionsOf(QWidget *menu)
{
    std::vector<Caption> list;
    for (QWidget *w : menu->findChildren<QWidget *>()) {
        if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty())
            list.push_back({Caption::Label, l->text(), w->geometry(), w->font()});
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            list.push_back({Caption::Button, b->text(), w->geometry(), w->font()});
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            list.push_back({Caption::Frame, g->title(), w->geometry(), w->font()});
    }
    return list;
}

// A plain Qt window of the menu's size with its captions on plain labels,
// buttons and frames where the menu has them: made, shown and painted.
double plainWindow(const std::vector<Caption> &captions, QSize size)
{
    std::unique_ptr<QWidget> window;
    return formstest::msUntilPainted(windowNamed(QStringLiteral("plain")), [&] {
        window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("plain"));
        window->setLayoutDirection(Qt::RightToLeft);
        window->resize(size);
        for (const Caption &c : captions) {
            QWidget *w = nullptr;
            switch (c.kind) {
            case Caption::Label:
                w = new QLabel(c.text, window.get());
                break;
            case Caption::Button:
                w = new QPushButton(c.text, window.get());
                break;
            case Caption::Frame:
                w = new QGroupBox(c.text, window.get());
                break;
            }
            w->setFont(c.font);
            w->setGeometry(c.place);
            w->lower(); // a frame behind what lies on it, as in the menu
        }
        window->show();
    });
}

// The credits card shown and painted, its menu made meanwhile as it is at
// start; then the card's end until the menu is painted.
double cardToMenu()
{
    Pupil pupil;
    halvery::start();
    formstest::settle();
    return formstest::msUntilPainted(windowNamed(QStringLiteral("Form7")), [] { forms::testing::advance(3000); });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    forms::initialize(app, QStringLiteral("Halvery"));
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    std::vector<Caption> captions;
    QSize size;
    {
        Pupil pupil;
        halvery::Form7 *menu = pupil.atSuiteMenu();
        captions = captionsOf(menu);
        size = menu->size();
    }
    plainWindow(captions, size); // fonts and glyphs cached for both

    int missed = 0;
    for (int i = 0; i < runs; ++i) {
        const double floorMs = plainWindow(captions, size);
        const double ms = cardToMenu();
        if (floorMs < 0 || ms < 0) {
            ++missed;
            continue;
        }
        formstest::printWait("Halvery: the credits card's end until the suite menu is painted", ms,
                             "a plain window with the menu's captions", floorMs, 1.5);
    }
    std::fprintf(stderr, "the menu's captions: %zu\n", captions.size());
    return missed == 0 ? 0 : 1;
}
