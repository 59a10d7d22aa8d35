// How a label places and draws its caption: the rules as a table of cases.
#include <QMap>
#include <QTest>

#include "forms/app.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/geometry.h"
#include "forms/window.h"
#include "forms/tests/driver.h"
#include "forms/tests/pixels.h"
#include "forms/tests/reset.h"

using namespace forms;

namespace {

// The placement a table row expects, checked case by case in aCaptionIsPlacedAndDrawnByTheRules.
// DesignBox keeps the design rectangle exactly. FromLeftTop keeps only its top-left corner.
// MovedIn pulls the box back inside its room along one axis. Grown widens past the design box.
// Smaller means the label reports that it shrank its font. Rows store it as an int because the
// outcome column is declared int.
enum Outcome { DesignBox, FromLeftTop, MovedIn, Grown, Smaller };

// A form with a 12000 by 9000 twip client area, opened by every test with show<Sheet>(). The rows'
// design boxes are laid out against that size: the rows at Left 10000 and Top 8800 rely on it to
// reach the right and bottom edges.
class Sheet : public Form {
public:
    Sheet()
    {
        setObjectName(QStringLiteral("Sheet"));
        setClientSizeTwips(12000, 9000);
    }
};

// Captions shared by both tables. Sentence holds many blanks, so a fixed box can wrap it. Sum has
// none, so at a large size it can only grow. Feedback is the caption used for the
// grow-clear-of-neighbours cases.
const QString Instruction = QStringLiteral("اكتب ناتج ما يلي :");
const QString Sum = QStringLiteral("0.035×1000=");
const QString Feedback = QStringLiteral("أخطأت الاجابة الصحيحة هي  0.035");
const QString Sentence = QStringLiteral("اختر صح او خطأ لتحصل على عبارة صحيحة مما يلي :");

// Plain controls standing in the window at those places (twips).
QList<QWidget *> addNeighbours(QWidget *window, const QList<QRect> &places)
{
    // Each place is in twips and turned into pixels by placeTwips. The widgets are returned so the
    // caller can test their pixel geometry against the label's.
    QList<QWidget *> others;
    for (const QRect &n : places) {
        auto *w = new QWidget(window);
        placeTwips(w, n.x(), n.y(), n.width(), n.height());
        w->show();
        others << w;
    }
    return others;
}

// A label in bold Arabic Transparent placed at its design box (twips; no
// size when it is auto-sized).
Label *addLabel(QWidget *window, const char *name, double points, Qt::Alignment alignment, const QRect &design)
{
    // The design rectangle is passed on as is, so an auto-sized row hands placeTwips a zero width
    // and height; that label's size comes later from setAutoSize and setCaption.
    auto *l = new Label(window, QLatin1String(name));
    l->setFont(designFont(QStringLiteral("Arabic Transparent"), points, true));
    l->setAlignment(alignment);
    placeTwips(l, design.x(), design.y(), design.width(), design.height());
    return l;
}

// The window shown and drawn, then left alone for a while: what was painted meanwhile.
QMap<QString, int> paintedAtRest(QWidget *window, int ms = 300)
{
    // A made-up entry makes a window that never appears fail the caller's isEmpty check with a
    // readable reason, instead of passing with no paints seen.
    if (!QTest::qWaitForWindowExposed(window))
        return {{QStringLiteral("not exposed"), 1}};
    // Settling first keeps the paints from showing and placing out of the count; only what is
    // painted during the ms of rest is returned, keyed by object name.
    formstest::settle();
    return formstest::leftAlone(ms).paints;
}

} // namespace

class LabelsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row and test starts from reset state, so windows and labels of one case never stand as
    // neighbours in the next.
    void cleanup() { formstest::resetAll(); }

    void aCaptionIsPlacedAndDrawnByTheRules_data()
    {
        // An empty room means the whole window bounds the label; any other room is passed to
        // setRoom. With wrap false, word wrap is turned off before the caption is set.
        QTest::addColumn<bool>("autoSized");
        QTest::addColumn<double>("points");
        QTest::addColumn<QRect>("design"); // twips; no size when auto-sized
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<QRect>>("neighbours"); // twips
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("oneLine");
        QTest::addColumn<QRect>("room"); // twips; none is the window
        QTest::addColumn<bool>("wrap"); // a fixed box's word wrap
        QTest::addColumn<int>("alignment");
        const QList<QRect> none;
        const int centred = int(Qt::AlignHCenter | Qt::AlignTop);
        // At 36 points from Left 1200 the caption fits, so the top-left corner stays exactly where
        // the design put it.
        QTest::newRow("auto-sized from its Left and Top")
            << true << 36.0 << QRect(1200, 1500, 0, 0) << Instruction << none << int(FromLeftTop) << true << QRect() << true << centred;
        // From Left 10000 the caption would pass the 12000-twip right edge, so the label is moved
        // left only. The next row does the same against the bottom edge from Top 8800.
        QTest::newRow("auto-sized, moved in at the right edge")
            << true << 36.0 << QRect(10000, 1500, 0, 0) << Instruction << none << int(MovedIn) << true << QRect() << true << centred;
        QTest::newRow("auto-sized, moved in at the bottom")
            << true << 36.0 << QRect(1200, 8800, 0, 0) << Instruction << none << int(MovedIn) << true << QRect() << true << centred;
        // Moving in must not shrink the font: every row that is not Smaller is checked with
        // !shrunk() and a drawn scale above 0.95.
        QTest::newRow("auto-sized long line, never smaller")
            << true << 26.25 << QRect(6000, 1500, 0, 0) << Sentence << none << int(MovedIn) << true << QRect() << true << centred;
        // The room ends at 300 + 11500 = 11800 twips, so its right edge rather than the window's
        // is the limit the label must meet.
        QTest::newRow("auto-sized, moved in at the edge of its room")
            << true << 26.25 << QRect(5280, 1440, 0, 0) << Sentence << none << int(MovedIn) << true
            << QRect(300, 720, 11500, 7500) << true << centred;
        // The 1500 by 700 twip box holds its single word, so the geometry must equal the design
        // box to the pixel.
        QTest::newRow("fixed box that holds its caption")
            << false << 18.0 << QRect(705, 8100, 1500, 700) << QStringLiteral("خروج") << none << int(DesignBox) << true << QRect() << true << centred;
        // Sentence at 18 points in a 3000 by 2000 box keeps the box but not one line; the check at
        // the end of the test asks for more than 1.5 drawn lines.
        QTest::newRow("fixed box wraps at blanks")
            << false << 18.0 << QRect(3000, 3000, 3000, 2000) << Sentence << none << int(DesignBox) << false << QRect() << true << centred;
        // Sum at 72 points is wider than 4215 twips. The box centre, 3893 + 4215/2 = 6000.5, is
        // the middle of the sheet, so the grown box must keep its centre within one pixel.
        QTest::newRow("grows around its centre")
            << false << 72.0 << QRect(3893, 2160, 4215, 1695) << Sum << none << int(Grown) << true << QRect() << true << centred;
        // From Left 0 the box cannot grow to both sides. Its centre lies within the grown width of
        // the left edge, so the centre check is skipped and only containment and width are tested.
        QTest::newRow("grows, kept inside the window")
            << false << 72.0 << QRect(0, 2160, 4215, 1695) << Sum << none << int(Grown) << true << QRect() << true << centred;
        // One neighbour sits on the same row from x 10560; the other ends above at 4470 + 1245 =
        // 5715. The grown box must cover neither, and oneLine false lets Feedback take more than
        // one line.
        QTest::newRow("grows clear of its neighbours")
            << false << 48.0 << QRect(4598, 6600, 2805, 1125) << Feedback
            << QList<QRect>{{10560, 6600, 1440, 1125}, {4253, 4470, 3495, 1245}} << int(Grown) << false << QRect() << true << centred;
        // The four neighbours leave 10 twips on each side. The upper one ends at 2990, the lower
        // starts at 3910 against the box's 3900, the left ends at 2990, and the right starts at
        // 7410 against 7400. With no room to grow, the font must shrink, yet captionFault still
        // holds it to at least 80%.
        QTest::newRow("hemmed in: smaller, never below 80%")
            << false << 36.0 << QRect(3000, 3000, 4400, 900) << Instruction
            << QList<QRect>{{3000, 2000, 4400, 990}, {3000, 3910, 4400, 900}, {2000, 3000, 990, 900},
                            {7410, 3000, 990, 900}}
            << int(Smaller) << true << QRect() << true << centred;
        // Without word wrap a fixed box keeps its caption on one line.
        const int right = int(Qt::AlignRight | Qt::AlignTop);
        // With word wrap off, Sentence cannot take lines, so the box grows to hold it on one,
        // right-aligned.
        QTest::newRow("no wrap: grows to one line")
            << false << 18.0 << QRect(3000, 3000, 3000, 2000) << Sentence << none << int(Grown) << true << QRect()
            << false << right;
        // The neighbours end at 2880 and start at 8820, leaving 120 twips on either side of the
        // 3000 to 8700 box. That is too little to hold Sentence on one line, so its font must
        // shrink.
        QTest::newRow("no wrap, hemmed in: smaller on one line")
            << false << 18.0 << QRect(3000, 3000, 5700, 450) << Sentence
            << QList<QRect>{{1500, 3000, 1380, 450}, {8820, 3000, 1500, 450}} << int(Smaller) << true << QRect()
            << false << right;
    }
    void aCaptionIsPlacedAndDrawnByTheRules()
    {
        QFETCH(bool, autoSized);
        QFETCH(double, points);
        QFETCH(QRect, design);
        QFETCH(QString, caption);
        QFETCH(QList<QRect>, neighbours);
        QFETCH(int, outcome);
        QFETCH(bool, oneLine);
        QFETCH(QRect, room);
        QFETCH(bool, wrap);
        QFETCH(int, alignment);
        auto *window = show<Sheet>();
        const QList<QWidget *> others = addNeighbours(window, neighbours);
        auto *l = addLabel(window, "Label1", points, Qt::Alignment(alignment), design);
        if (!wrap)
            l->setWordWrap(false);
        if (autoSized)
            l->setAutoSize(true);
        // Outside and inside edges are compared in pixels, so a room given in twips is converted
        // once here and reused for every check.
        const QRect edges = room.isEmpty() ? window->rect() : twipsRect(room.x(), room.y(), room.width(), room.height());
        if (!room.isEmpty())
            l->setRoom(edges);
        l->setCaption(caption);
        l->show();
        const QRect box = twipsRect(design.x(), design.y(), design.width(), design.height());
        const QRect g = l->geometry();

        switch (Outcome(outcome)) {
        case FromLeftTop:
            QCOMPARE(g.topLeft(), box.topLeft());
            break;
        case MovedIn:
            // The box touches the right or bottom of its room, it never moves right or down, and
            // one coordinate stays put. From Left 10000, for example, only x changes and y stays
            // at 1500 twips.
            QVERIFY(g.right() == edges.right() || g.bottom() == edges.bottom());
            QVERIFY(g.x() <= box.x() && g.y() <= box.y());
            QVERIFY(g.x() == box.x() || g.y() == box.y()); // only as far as it must
            break;
        case DesignBox:
            QCOMPARE(g, box);
            break;
        case Grown:
            // A box pushed back inside the window may no longer contain its design box, so being
            // wider also counts. The centre is compared only when the design centre lies at least
            // the grown width away from both sides of the window.
            QVERIFY(g.contains(box) || g.width() > box.width());
            if (window->rect().adjusted(g.width(), 0, -g.width(), 0).contains(box.center()))
                QVERIFY(std::abs(g.center().x() - box.center().x()) <= 1);
            break;
        case Smaller:
            QVERIFY(l->shrunk());
            break;
        }
        // For every outcome but Smaller, the font is kept; a failure message prints the point size
        // and the pixel geometry.
        if (outcome != Smaller)
            QVERIFY2(!l->shrunk(), qPrintable(QStringLiteral("%1 pt in %2,%3 %4x%5").arg(l->font().pointSizeF()).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
        // expandedTo takes the larger size in each dimension. The size therefore equals the
        // expanded one only when the geometry is at least as large as what QFontMetrics measures
        // for the caption in both width and height.
        if (autoSized)
            QCOMPARE(g.size(), QSize(QFontMetrics(l->font()).size(0, caption)).expandedTo(g.size()));
        // The box must lie within its room and cover no neighbour, whatever the outcome.
        QVERIFY(edges.contains(g));
        for (QWidget *o : others)
            QVERIFY2(!o->geometry().intersects(g), "covers a neighbour");
        // As drawn: at 80% of the design size or more, on its lines, whole.
        const QString fault = formstest::captionFault(l, oneLine);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // The drawn scale is measured separately from the fault check. Rows that may not shrink
        // must draw within 5% of full size, and a wrapped DesignBox row must show more than 1.5
        // lines.
        const formstest::DrawnCaption drawn = formstest::measureCaption(l);
        if (outcome != Smaller)
            QVERIFY2(drawn.scale > 0.95, qPrintable(QString::number(drawn.scale)));
        if (outcome == DesignBox && !oneLine)
            QVERIFY2(drawn.lines > 1.5, qPrintable(QString::number(drawn.lines)));
    }

    // Once drawn, a label is not drawn again until something it shows changes:
    // no caption, box or neighbour makes it measure or paint while it rests.
    void aLabelAtRestIsNotPaintedAgain_data()
    {
        QTest::addColumn<bool>("autoSized");
        QTest::addColumn<double>("points");
        QTest::addColumn<QRect>("design"); // twips
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<QRect>>("neighbours"); // twips
        const QList<QRect> none;
        // Each row repeats a layout from the placement table, all centred with wrap left on, so
        // every placement path is also checked at rest.
        QTest::newRow("auto-sized") << true << 36.0 << QRect(1200, 1500, 0, 0) << Instruction << none;
        QTest::newRow("fixed box that holds its caption") << false << 18.0 << QRect(705, 8100, 1500, 700)
                                                          << QStringLiteral("خروج") << none;
        QTest::newRow("fixed box, wrapped") << false << 18.0 << QRect(3000, 3000, 3000, 2000) << Sentence << none;
        QTest::newRow("fixed box, grown") << false << 72.0 << QRect(3893, 2160, 4215, 1695) << Sum << none;
        QTest::newRow("fixed box, grown clear of its neighbours")
            << false << 48.0 << QRect(4598, 6600, 2805, 1125) << Feedback
            << QList<QRect>{{10560, 6600, 1440, 1125}, {4253, 4470, 3495, 1245}};
        QTest::newRow("fixed box, hemmed in")
            << false << 36.0 << QRect(3000, 3000, 4400, 900) << Instruction
            << QList<QRect>{{3000, 2000, 4400, 990}, {3000, 3910, 4400, 900}, {2000, 3000, 990, 900},
                            {7410, 3000, 990, 900}};
    }
    void aLabelAtRestIsNotPaintedAgain()
    {
        QFETCH(bool, autoSized);
        QFETCH(double, points);
        QFETCH(QRect, design);
        QFETCH(QString, caption);
        QFETCH(QList<QRect>, neighbours);
        auto *window = show<Sheet>();
        addNeighbours(window, neighbours);
        auto *l = addLabel(window, "Label1", points, Qt::AlignHCenter | Qt::AlignTop, design);
        if (autoSized)
            l->setAutoSize(true);
        l->setCaption(caption);
        l->show();
        // The first rest comes right after showing; any paint of the label, window or neighbours
        // then fails the test, listed by name.
        QMap<QString, int> painted = paintedAtRest(window);
        QVERIFY2(painted.isEmpty(), qPrintable(formstest::listed(painted)));

        // The same caption again changes nothing on screen; a new one is drawn once, then rests.
        const auto paintsFor = [l](const QString &c) {
            return formstest::activityOf([&] {
                       l->setCaption(c);
                       formstest::settle();
                   })
                .paints.value(l->objectName());
        };
        // An unchanged caption costs no paint, while a new one such as "7" is painted at least
        // once and must then rest again.
        QCOMPARE(paintsFor(caption), 0);
        QVERIFY(paintsFor(QStringLiteral("7")) >= 1);
        painted = paintedAtRest(window);
        QVERIFY2(painted.isEmpty(), qPrintable(formstest::listed(painted)));
    }

    // A control the program moves next to a grown box hems it in at once,
    // and once it goes the box grows again; neither keeps anything busy.
    void aNeighbourMovedBesideAGrownBoxHemsItIn()
    {
        auto *window = show<Sheet>();
        // The same layout as the "grows around its centre" row, so the label starts out grown past
        // its 4215-twip design width.
        auto *l = addLabel(window, "Label2", 72, Qt::AlignHCenter | Qt::AlignTop, QRect(3893, 2160, 4215, 1695));
        l->setCaption(Sum);
        l->show();
        const QRect box = twipsRect(3893, 2160, 4215, 1695);
        const QRect grown = l->geometry();
        QVERIFY(grown.width() > box.width());
        // The neighbour is made away from the label, then renamed and moved with setGeometry, so
        // the label meets it by a move rather than at creation.
        QWidget *other = addNeighbours(window, {QRect(600, 600, 900, 900)}).first();
        other->setObjectName(QStringLiteral("Command1"));
        // Beside the design box, where the grown box reached.
        other->setGeometry(QRect(QPoint(box.right() + 2, box.top()), QSize(grown.right() - box.right(), box.height())));
        // This is checked without settling, so the label must give way at once when the neighbour
        // moves.
        QVERIFY2(!l->geometry().intersects(other->geometry()), "covers the control moved beside it");
        QVERIFY(formstest::captionWhole(l));
        QMap<QString, int> painted = paintedAtRest(window);
        QVERIFY2(painted.isEmpty(), qPrintable(formstest::listed(painted)));
        // Moving the neighbour to (600, 6000) twips clears the way, and the box returns to the
        // grown geometry. Deleting the neighbour afterwards must leave that geometry unchanged.
        other->move(twips(600), twips(6000));
        QCOMPARE(l->geometry(), grown);
        delete other;
        QCOMPARE(l->geometry(), grown);
        painted = paintedAtRest(window);
        QVERIFY2(painted.isEmpty(), qPrintable(formstest::listed(painted)));
    }

    // Two boxes that would both grow into the room between them settle: they
    // do not move each other back and forth.
    void twoBoxesGrowingTowardsEachOtherSettle()
    {
        auto *window = show<Sheet>();
        // a spans 1500 to 5715 twips and b spans 6300 to 10515, leaving a 585-twip gap that both
        // would grow into. Neither may overlap the other, and neither may move while they rest.
        auto *a = addLabel(window, "Label1", 72, Qt::AlignHCenter | Qt::AlignTop, QRect(1500, 3000, 4215, 1695));
        auto *b = addLabel(window, "Label2", 72, Qt::AlignHCenter | Qt::AlignTop, QRect(6300, 3000, 4215, 1695));
        a->setCaption(Sum);
        b->setCaption(Sum);
        a->show();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect ga = a->geometry(), gb = b->geometry();
        QVERIFY2(!ga.intersects(gb), "the two boxes overlap");
        const QMap<QString, int> painted = paintedAtRest(window);
        QVERIFY2(painted.isEmpty(), qPrintable(formstest::listed(painted)));
        QCOMPARE(a->geometry(), ga);
        QCOMPARE(b->geometry(), gb);
    }

    // A caption or alignment written through QLabel itself is measured anew
    // before it is drawn, as one written with setCaption.
    void aCaptionWrittenPastSetCaptionIsPlacedAnew()
    {
        auto *window = show<Sheet>();
        auto *l = addLabel(window, "Label2", 72, Qt::AlignHCenter | Qt::AlignTop, QRect(3893, 2160, 4215, 1695));
        // The box is first sized for the short caption "7", and its geometry is taken only once
        // the window is exposed.
        l->setCaption(QStringLiteral("7"));
        l->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect box = l->geometry();
        // QLabel::setText is not virtual, so the cast reaches QLabel's own setText even if Label
        // declares one; the label must still notice the new text and grow.
        static_cast<QLabel *>(l)->setText(Sum);
        formstest::settle();
        QVERIFY(l->width() > box.width());
        QVERIFY(formstest::captionFault(l, true).isEmpty());
        const QMap<QString, int> painted = paintedAtRest(window);
        QVERIFY2(painted.isEmpty(), qPrintable(formstest::listed(painted)));
    }

    // A caption written later is placed anew, and a short one goes back to the design box.
    void aLaterCaptionIsPlacedAnew()
    {
        auto *window = show<Sheet>();
        auto *l = addLabel(window, "Label2", 72, Qt::AlignHCenter | Qt::AlignTop, QRect(3893, 2160, 4215, 1695));
        // The box is read before any caption is set. "7" fits and keeps it, Sum grows past it, and
        // a later short caption must return it to the design box.
        l->show();
        const QRect box = l->geometry();
        l->setCaption(QStringLiteral("7"));
        QCOMPARE(l->geometry(), box);
        l->setCaption(Sum);
        QVERIFY(l->width() > box.width());
        QVERIFY(formstest::captionFault(l, true).isEmpty());
        l->setCaption(QStringLiteral("0.5×10="));
        l->setCaption(QStringLiteral("8"));
        QCOMPARE(l->geometry(), box);
        // Placed anew by the program, it starts from there.
        placeTwips(l, 600, 600, 4215, 1695);
        QCOMPARE(l->geometry(), twipsRect(600, 600, 4215, 1695));
    }

    // An auto-sized label in a window that grows goes back to its design Left.
    void anAutoSizedLabelFollowsItsWindow()
    {
        auto *window = show<Sheet>();
        // From Left 10000 the auto-sized caption is moved in until its right edge is the window's
        // last pixel column.
        auto *l = addLabel(window, "Label1", 36, Qt::AlignLeft | Qt::AlignVCenter, QRect(10000, 1500, 0, 0));
        l->setAutoSize(true);
        l->setCaption(Instruction);
        l->show();
        QCOMPARE(l->geometry().right(), window->width() - 1);
        // Once the window is 1000 pixels wider, the caption fits again, so the label goes back to
        // its design Left rather than staying where it was pushed.
        window->resize(window->width() + 1000, window->height());
        QCOMPARE(l->x(), twips(10000));
    }

    // Letters drawn from a fallback font with a taller line keep to the line
    // of the caption's own font: their ink starts where that line puts it.
    void anAutoSizedCaptionKeepsToItsFontsLine_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("right") << QStringLiteral("صح");
        QTest::newRow("wrong") << QStringLiteral("خطأ");
        QTest::newRow("instruction") << Instruction;
    }

    void anAutoSizedCaptionKeepsToItsFontsLine()
    {
        QFETCH(QString, caption);
        auto *window = show<Sheet>();
        auto *l = addLabel(window, "Label7", 72, Qt::AlignHCenter | Qt::AlignTop, QRect(3000, 3000, 0, 0));
        l->setAutoSize(true);
        l->setCaption(caption);
        l->show();
        // A transparent ARGB image with no render flags receives only the label's own painting, so
        // any opaque pixel is the caption's ink.
        QImage drawn(l->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        l->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags()); // the caption alone
        // Rows are scanned from the top, and the first row holding a pixel with alpha of 128 or
        // more is kept. top stays -1 if nothing was drawn, which fails the check.
        int top = -1;
        for (int y = 0; y < drawn.height() && top < 0; ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qAlpha(drawn.pixel(x, y)) >= 128) {
                    top = y;
                    break;
                }
        const QFontMetrics fm(l->font());
        // The ascent plus the tight box's top, which is negative above the baseline, is the row
        // where the font's own line puts the ink. With ascent 80 and top -60 that is 20. The value
        // is clamped at 0, and 4 pixels of slack are allowed.
        const int expected = std::max(0, fm.ascent() + fm.tightBoundingRect(caption).top());
        QVERIFY2(top >= 0 && top <= expected + 4,
                 qPrintable(QStringLiteral("ink from %1, its own line puts it at %2").arg(top).arg(expected)));
        QVERIFY(formstest::captionWhole(l));
    }

    // A caption greyed while its label is disabled is drawn, and measured, at its size.
    void aGreyedCaptionKeepsItsSize_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("black") << QColor(Qt::black) << true;
        QTest::newRow("black, greyed") << QColor(Qt::black) << false;
        // A light foreground colour is tried alongside black, each enabled and greyed, so greying
        // must not change the measured size.
        QTest::newRow("light orange") << QColor(0xFF, 0xC0, 0x80) << true;
        QTest::newRow("light orange, greyed") << QColor(0xFF, 0xC0, 0x80) << false;
    }

    void aGreyedCaptionKeepsItsSize()
    {
        QFETCH(QColor, color);
        QFETCH(bool, enabled);
        auto *window = show<Sheet>();
        auto *l = addLabel(window, "Label7", 72, Qt::AlignHCenter | Qt::AlignTop, QRect(3000, 3000, 0, 0));
        l->setForeColor(color);
        l->setAutoSize(true);
        l->setCaption(QStringLiteral("صح"));
        l->show();
        // The label is disabled only after it is shown and placed, so greying acts on a caption
        // already sized.
        l->setEnabled(enabled);
        const QString fault = formstest::captionFault(l, true);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const formstest::DrawnCaption drawn = formstest::measureCaption(l);
        // The drawn scale must stay within 5% of full size either way.
        QVERIFY2(drawn.scale > 0.95 && drawn.scale < 1.05, qPrintable(QString::number(drawn.scale)));
    }
};

QTEST_MAIN(LabelsTest)
#include "labels_test.moc"
