/*
 * Builds Halvery's start card and its about box from one set of credits: a black, captionless
 * window with a light oval plate and centred labels. The start card shows the suite menu (Form7)
 * when its splash ends. After the card's first paint it queues the menu's preparation, so the menu
 * is already made, hidden, when the card ends. The about box adds a "موافق" button that hides it,
 * stays above other windows, and is hidden rather than unloaded when closed.
 */
#include "cards.h"

#include "suitemenu.h"

#include "drills/look.h"
#include "forms/app.h"
#include "forms/controls.h"
#include "forms/fonts.h"

#include <QEvent>

namespace halvery {

namespace {

// The credits of the start card and the about box.
void addCredits(forms::Form *card, int height)
{
    using drills::LabelDesign;
    card->setBorder(forms::Form::Border::ToolNoCaption, false);
    // The height is passed in because the two windows differ: 6870 for the card, and 7170 for the
    // about box, whose button reaches 6600 + 375 = 6975.
    card->setClientSizeTwips(6270, height);
    card->setBackColor(Qt::black);

    auto *plate = new forms::Shape(card, QStringLiteral("Shape1"), forms::Shape::Oval, QColor(),
                                   QColor(drills::bgr(0x00E0E0E0)));
    plate->setBorderWidth(0);
    forms::placeTwips(plate, 548, 1080, 5175, 3135);

    const unsigned yellow = 0x00C0FFFF;
    for (const LabelDesign &d : {
             LabelDesign{"Label2", "تمارين على عملية القسمة", 26.25, drills::bgr(0), 863, 2280, 0, 0},
             LabelDesign{"Label1", "برنامج Halvery", 27.75, drills::bgr(0xFFFFFF), 0, 240, 6270, 720},
             LabelDesign{"Label5", "للمرحلة الابتدائية", 27.75, drills::bgr(0xFFFFFF), 0, 4200, 6270, 720},
             LabelDesign{"Label7", "تمارين القسمة على 10 و 100 و 1000", 11.25, drills::bgr(yellow), 0, 5040, 6270, 400},
             LabelDesign{"Label6", "القسمة مع الباقي والقسمة بالخطوات", 11.25, drills::bgr(yellow), 0, 5280, 6270, 400},
             LabelDesign{"Label9", "بطاقات حقائق القسمة والضرب", 11.25, drills::bgr(yellow), 0, 5520, 6270, 400},
             LabelDesign{"Label10", "للتواصل: معلم الرياضيات في مدرستك", 11.25, drills::bgr(yellow), 0, 5760, 6270, 400},
             LabelDesign{"Label11", "جميع الحقوق محفوظة لفريق برامج الحساب", 11.25, drills::bgr(yellow), 0, 6000, 6270, 400},
             LabelDesign{"Label12", "الإصدار 1.0", 11.25, drills::bgr(yellow), 0, 6240, 6270, 400},
         })
        drills::addLabel(card, d);
}

} // namespace

// The splash's end action shows Form7, which the queued preparation in event() has normally
// already made.
Form1::Form1() : SplashForm([] { forms::show<Form7>(); })
{
    setObjectName(QStringLiteral("Form1"));
    addCredits(this, 6870);
    // Closing the card by hand ends the whole program.
    setCloseAction(CloseAction::EndProgram);
}

// Once the card is on screen, the suite menu is made, hidden, so that the
// card's end only shows it.
bool Form1::event(QEvent *event)
{
    // The base class handles the event first, so the card's own painting is done before the menu
    // is queued.
    const bool done = SplashForm::event(event);
    if (event->type() == QEvent::Paint && !menuQueued_) {
        // The flag is set before the call is queued, so later paints never queue a second
        // preparation.
        menuQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The queued call runs later, when the card may already be unloaded or the program
                // ended, so the menu is only prepared while both still stand.
                if (!isUnloaded() && !forms::programEnded())
                    forms::prepare<Form7>();
            },
            Qt::QueuedConnection);
    }
    return done;
}

Form12::Form12()
{
    setObjectName(QStringLiteral("Form12"));
    addCredits(this, 7170);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // Closing only hides the box, so bringUp can show the same instance again.
    setCloseAction(CloseAction::Hide);
    auto *ok = new forms::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("موافق"));
    forms::placeTwips(ok, 2280, 6600, 1455, 375);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
}

void Form12::bringUp()
{
    // raise and activateWindow bring an already shown box to the front, not just a newly shown
    // one.
    showForm();
    raise();
    activateWindow();
}

} // namespace halvery
