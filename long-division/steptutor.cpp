/*
 * Builds and runs one long-division worksheet window from a worksheet's table (sheet_). build()
 * makes the controls and files frames, labels, boxes and buttons by design number in frames_,
 * labels_, boxes_ and buttons_; every later lookup goes through these maps, so build must finish
 * before any handler runs. Typing into a box calls boxChanged, whose guards and chain links reveal
 * step buttons. A step button calls runStep, which divides, multiplies, subtracts or brings a
 * digit down and writes the result into output boxes. SolutionCheck fills the check frame,
 * NewProblem resets the sheet, and the other buttons change windows.
 */
#include "steptutor.h"

#include "navigation.h"

#include "forms/fonts.h"
#include "forms/geometry.h"
#include "forms/msgbox.h"
#include "forms/numbers.h"


#include <algorithm>

namespace corvane {

using forms::blankLedText;
using forms::lastChars;
using forms::numberFromText;
using forms::numberText;

namespace {

// Message texts and titles shared by the error and notice boxes of the steps and the check.
const QString MissingDigits = QStringLiteral("بعض الأرقام لم يتم إدخالها !!");
const QString NotComplete = QStringLiteral("أكمل حل المسألة أولاً");
const QString ErrorTitle = QStringLiteral("خطأ");
const QString NoticeTitle = QStringLiteral("تنبيه");

// A step button's caption and its top, in twips, inside its frame; the table is indexed by step
// number minus one.
struct StepRow {
    const char *caption;
    int top;
};
// The tops increase through the nineteenth row and start again at 360 with the twentieth.
const StepRow StepRows[] = {
    {"الأولى", 360},        {"الثانية", 720},        {"الثالثة", 1080},       {"الرابعة", 1560},
    {"الخامسة", 2040},      {"السادسة", 2400},       {"السابعة", 2760},       {"الثامنة", 3240},
    {"التاسعة", 3720},      {"العاشرة", 4080},       {"الحادية عشرة", 4440},  {"الثانية عشرة", 4920},
    {"الثالثة عشرة", 5400}, {"الرابعة عشرة", 5760},  {"الخامسة عشرة", 6120},  {"السادسة عشرة", 6600},
    {"السابعة عشرة", 7080}, {"الثامنة عشرة", 7440},  {"التاسعة عشرة", 7800},  {"العشرون", 360},
    {"الواحدة وعشرون", 840}, {"الثانية وعشرون", 1200}, {"الثالثة وعشرون", 1560},
};
// Derived from the table, so it is 23 here and follows any added row.
constexpr int StepRowCount = int(sizeof(StepRows) / sizeof(StepRows[0]));

// Object names such as name("Frame", 3) giving "Frame3"; the tab order and initial focus later
// find controls by these names.
QString name(const char *prefix, int number) { return QLatin1String(prefix) + QString::number(number); }

} // namespace

// Steps outside 1..StepRowCount get an empty caption, so stepCaption(0) and stepCaption(24) both
// return an empty string.
QString stepCaption(int step)
{
    return step >= 1 && step <= StepRowCount ? QString::fromUtf8(StepRows[step - 1].caption) : QString();
}

// The table drives both layout and behaviour; the window takes the worksheet's name, which the
// navigation and tests look it up by.
StepTutorForm::StepTutorForm(const Worksheet &worksheet) : sheet_(worksheet.table())
{
    build(worksheet.name);
}

void StepTutorForm::build(const QString &windowName)
{
    using namespace forms;
    setObjectName(windowName);
    setWindowTitle(sheet_.caption);
    setWindowIcon(forms::resourceIcon(QStringLiteral(":/icons/worksheet.png")));
    setBorder(Border::Sizable);
    setPlacement(Placement::Maximized);
    setClientSizeTwips(sheet_.clientWidth, sheet_.clientHeight);

    // Registering in frames_ lets frame(n) find the frame later, for the chain links, the check
    // and NewProblem.
    auto makeFrame = [this](const FrameDef &def, QWidget *parent) {
        auto *f = new Frame(parent, name("Frame", def.number), def.caption);
        placeTwips(f, def.x, def.y, def.w, def.h);
        frames_.insert(def.number, f);
        return f;
    };
    // Labels are always centred vertically; the horizontal alignment comes from the design, and
    // the window background colour is used only when windowBack is set.
    auto makeLabel = [this](const LabelDef &def, QWidget *parent) {
        auto *l = new Label(parent, name("Label", def.number), def.caption);
        placeTwips(l, def.x, def.y, def.w, def.h);
        l->setFont(designFont(def.font, def.pt));
        l->setAlignment(forms::designAlignment(def.align) | Qt::AlignVCenter);
        if (def.color.isValid())
            l->setForeColor(def.color);
        if (def.windowBack)
            l->setBackColor(windowBackgroundColor());
        labels_.insert(def.number, l);
        return l;
    };
    // With activeTitle set, the system's active-title colour replaces def.color; a non-negative
    // index makes the line part of a control array.
    auto makeLine = [](const LineDef &def, QWidget *parent) {
        auto *l = new LineControl(parent, def.name, def.x1, def.y1, def.x2, def.y2, def.width,
                                  def.activeTitle ? activeTitleBarColor() : def.color);
        if (def.index >= 0)
            setArrayIndex(l, def.index);
    };

    // Frames that only draw a box around controls lie beneath them.
    makeFrame(sheet_.sizeFrame, this);
    Frame *steps = makeFrame(sheet_.stepFrame, this);
    // A frame number of 0 means the sheet has no continued frame. The frame starts hidden and is
    // shown later by a chain link.
    Frame *continued = sheet_.continuedFrame.number ? makeFrame(sheet_.continuedFrame, this) : nullptr;
    if (continued)
        continued->hide();
    // The check frame stays hidden until SolutionCheck shows it; NewProblem hides it again.
    Frame *check = makeFrame(sheet_.check.frame, this);
    check->hide();
    if (sheet_.helpFrame.number) {
        Frame *help = makeFrame(sheet_.helpFrame, this);
        for (const LabelDef &def : sheet_.helpLabels) {
            Label *l = makeLabel(def, help);
            // Help labels have the design font that makeLabel set replaced by designFont's variant
            // with the extra arguments false and 500.
            l->setFont(designFont(def.font, def.pt, false, 500));
        }
        help->hide();
    }

    for (const LineDef &def : sheet_.lines)
        makeLine(def, this);
    // Check lines and labels are children of the check frame, so they hide and show with it.
    for (const LineDef &def : sheet_.check.lines)
        makeLine(def, check);
    for (const LabelDef &def : sheet_.check.labels)
        makeLabel(def, check);

    // Grid boxes use the sheet's point size; check boxes always use Arial 18.
    const QFont gridFont = designFont(QStringLiteral("Arial"), sheet_.boxPoints);
    const QFont checkFont = designFont(QStringLiteral("Arial"), 18);
    for (const BoxDef &def : sheet_.boxes) {
        const bool inCheck = def.kind == BoxKind::Check;
        // Check boxes sit in the check frame at 255×375 twips unless a width is given. Other boxes
        // use the sheet's box size, where a width of 0 means sheet_.boxWidth.
        auto *b = new TextBox(inCheck ? static_cast<QWidget *>(check) : this, name("Text", def.number));
        if (inCheck)
            placeTwips(b, def.x, def.y, def.width ? def.width : 255, 375);
        else
            placeTwips(b, def.x, def.y, def.width ? def.width : sheet_.boxWidth, sheet_.boxHeight);
        b->setFont(inCheck ? checkFont : gridFont);
        b->setMaxLength(def.maxLength);
        if (def.color.isValid())
            b->setTextColor(def.color);
        // Entry boxes accept digits only. Output boxes are display-only and start hidden, because
        // runStep shows them as it writes. Check boxes are read-only.
        switch (def.kind) {
        case BoxKind::Entry:
            b->setDigitsOnly(true);
            break;
        case BoxKind::Output:
            b->setDisplayOnly(true);
            b->hide();
            break;
        case BoxKind::Check:
            b->setReadOnly(true);
            break;
        }
        boxes_.insert(def.number, b);
        // Each box reports its own design number, which is how guards and chain links match it.
        connect(b, &TextBox::changed, this, [this, n = def.number] { boxChanged(n); });
    }

    // A step button goes in the continued frame or the step frame at the top its step row gives.
    // Step 2 goes on the window instead, with the frame's offset added: a frame at (600, 480) puts
    // it at (840, 1200).
    for (const StepButtonDef &def : sheet_.stepButtons) {
        QWidget *parent = def.continued ? static_cast<QWidget *>(continued) : steps;
        ButtonPos pos{240, StepRows[def.step - 1].top};
        if (def.step == 2) { // sits on the window, at its place in the frame's column
            parent = this;
            pos.x += sheet_.stepFrame.x;
            pos.y += sheet_.stepFrame.y;
        }
        auto *b = new CommandButton(parent, name("Command", def.button), stepCaption(def.step));
        placeTwips(b, pos.x, pos.y, pos.w, pos.h);
        // Every step button starts hidden and is revealed by a guard or a chain link in
        // boxChanged.
        b->hide();
        buttons_.insert(def.button, b);
    }
    // The handler receives the index into sheet_.steps, not the button number, and runStep reads
    // that step's definition.
    for (int i = 0; i < int(sheet_.steps.size()); ++i)
        connect(buttons_.value(sheet_.steps[i].button), &QPushButton::clicked, this, [this, i] { runStep(i); });

    auto makeButton = [this](int number, const QString &caption, const ButtonPos &pos) {
        auto *b = new CommandButton(this, name("Command", number), caption);
        placeTwips(b, pos.x, pos.y, pos.w, pos.h);
        buttons_.insert(number, b);
        return b;
    };
    connect(makeButton(sheet_.newProblemButton, QStringLiteral("مسألة جديدة"), sheet_.newProblemPos),
            &QPushButton::clicked, this, &StepTutorForm::NewProblem);
    connect(makeButton(sheet_.checkButton, QStringLiteral("التحقق من الحل"), sheet_.checkPos), &QPushButton::clicked,
            this, &StepTutorForm::SolutionCheck);
    connect(makeButton(sheet_.menuButton, QStringLiteral("القائمة الرئيسية"), sheet_.menuPos), &QPushButton::clicked,
            this, &StepTutorForm::ReturnToMainMenu);
    // The three size buttons are numbered 1 to 3, take their captions from the current divisor
    // length, and pass 0, 1 or 2 to SizeSwitch.
    for (int i = 0; i < 3; ++i)
        connect(makeButton(i + 1, sizeCaption(divisorLength(), i), sheet_.sizePos[i]), &QPushButton::clicked, this,
                [this, i] { SizeSwitch(i); });

    // These boxes can still be clicked but are skipped by Tab.
    for (int n : sheet_.clickFocusOnly)
        box(n)->setFocusPolicy(Qt::ClickFocus);
    // Tab order chains the named widgets in list order. A name with no widget is skipped, and the
    // chain carries on from the last widget found.
    QWidget *previous = nullptr;
    for (const QString &n : sheet_.tabOrder) {
        QWidget *w = findChild<QWidget *>(n);
        if (!w)
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    // Focus is set only when a widget with the named initial focus exists.
    if (QWidget *w = findChild<QWidget *>(sheet_.initialFocus))
        w->setFocus(Qt::OtherFocusReason);
}

double StepTutorForm::read(int number) const { return numberFromText(box(number)->text()); }

// The texts are joined before parsing, so boxes holding "4" and "7" read as 47; an empty box adds
// no digit.
double StepTutorForm::joined(const std::vector<int> &numbers) const
{
    QString text;
    for (int n : numbers)
        text += box(n)->text();
    return numberFromText(text);
}

double StepTutorForm::divisor() const { return joined(sheet_.divisorBoxes); }

void StepTutorForm::showError(const QString &text)
{
    forms::msgBox(this, text, forms::MsgOkOnly | forms::MsgCritical, ErrorTitle);
}

// Returns true after showing the error when the divisor rounds to 0, so a dividing step stops
// before dividing.
bool StepTutorForm::refuseZeroDivisor()
{
    if (forms::roundHalfEven(divisor()) != 0)
        return false;
    showError(MissingDigits);
    return true;
}

// A guard with startsChain reveals the first step's button once its box holds text. A guard's
// refused texts raise its message and clear the box.
void StepTutorForm::boxChanged(int number)
{
    forms::TextBox *b = box(number);
    for (const GuardDef &g : sheet_.guards) {
        if (g.box != number)
            continue;
        if (g.startsChain && !b->text().isEmpty())
            button(sheet_.steps.front().button)->show();
        if (g.refused.contains(b->text())) {
            showError(g.message);
            b->setText(QString());
        }
    }
    // A chain link fires only while its box is visible. Output boxes are hidden until a step
    // writes them, so only written results move the chain on.
    for (const ChainLink &link : sheet_.chain) {
        if (link.box != number || !b->visibleFlag())
            continue;
        button(link.button)->show();
        if (link.frame)
            frame(link.frame)->show();
    }
}

// Writes a value over a step's boxes, units first. Boxes beyond the value's
// length are emptied, so no digit of an earlier press stays behind.
void StepTutorForm::writeValue(const StepDef &step, double value)
{
    // led is the padded text used for digit boxes; plain is the bare number text. Its length
    // decides how many boxes are filled.
    const QString led = blankLedText(value);
    const QString plain = numberText(value);
    const int length = int(plain.size());
    // Boxes are shown before their text is set, so boxChanged sees them visible and their chain
    // links fire.
    for (size_t i = 1; i < step.out.size(); ++i)
        if (int(i) < length)
            box(step.out[i])->show();
    // Box 0 holds the units digit, or the whole number when the step is plain.
    box(step.out[0])->setText(step.plain ? plain : lastChars(led, 1));
    for (size_t i = 1; i < step.out.size(); ++i) {
        forms::TextBox *b = box(step.out[i]);
        if (int(i) < length) {
            // Box i takes the last i+1 characters of led, or led's first three when blankTens
            // applies to box 1. For 47, box 0 gets the last character of led and box 1 the last
            // two.
            b->setText(step.blankTens && i == 1 ? led.left(3) : lastChars(led, int(i) + 1));
        } else {
            // The tens box is hidden before it is emptied, so its change does not fire its chain
            // link.
            if (step.hideShortTens && i == 1)
                b->hide();
            b->setText(QString());
        }
    }
}

// Step 1's tests: every entry box holds a digit and the dividend does not lead with 0.
bool StepTutorForm::problemComplete()
{
    for (int n : sheet_.entryTest) {
        if (box(n)->text().isEmpty()) {
            showError(MissingDigits);
            return false;
        }
    }
    // A dividend starting with 0 is refused and its first box cleared.
    forms::TextBox *lead = box(sheet_.dividendBoxes.front());
    if (lead->text() == QLatin1String("0")) {
        showError(LeadingDividendZero);
        lead->setText(QString());
        return false;
    }
    return true;
}

void StepTutorForm::runStep(int index)
{
    const StepDef &s = sheet_.steps.at(size_t(index));
    // Only the first quotient step checks that the problem has been entered in full.
    if (s.kind == StepKind::FirstQuotient && !problemComplete())
        return;
    const bool divides =
        s.kind == StepKind::FirstQuotient || s.kind == StepKind::Quotient || s.kind == StepKind::RebuiltQuotient;
    if (divides && refuseZeroDivisor())
        return;
    // The first output box is shown before writing so its change drives the chain; BringDown
    // relies on this because it does not call writeValue.
    forms::TextBox *first = box(s.out.front());
    first->show();
    const double d = divisor();
    switch (s.kind) {
    case StepKind::FirstQuotient:
    case StepKind::Quotient:
        writeValue(s, double(forms::wholeDivide(joined(s.reads), d)));
        break;
    case StepKind::RebuiltQuotient: {
        // r is what remains of the read digits after quotient × divisor. For reads 47, quotient 9
        // and divisor 5, r = 2.
        const double r = joined(s.reads) - numberFromText(numberText(read(s.quotientBox) * d));
        // A remainder of more than one character becomes 10r plus the brought-down digit, so r =
        // 12 with down 3 gives 123. Otherwise the previous units box and the down box are joined
        // as text.
        const double pd = numberText(r).size() > 1 ? 10 * r + read(s.down) : joined({s.previousUnits, s.down});
        writeValue(s, double(forms::wholeDivide(pd, d)));
        break;
    }
    case StepKind::Product:
        writeValue(s, read(s.quotientBox) * d);
        break;
    case StepKind::Difference: {
        // Without a product box, the product is worked out again from quotient × divisor: reads
        // 17, quotient 3 and divisor 5 give 17 − 15 = 2.
        const double product = s.productBox ? read(s.productBox) : numberFromText(numberText(read(s.quotientBox) * d));
        writeValue(s, joined(s.reads) - product);
        break;
    }
    case StepKind::BringDown: {
        const QString source = box(s.reads.front())->text();
        // asTyped copies the source text unchanged; otherwise it goes through number parsing and
        // back.
        first->setText(s.asTyped ? source : numberText(numberFromText(source)));
        break;
    }
    }
}

void StepTutorForm::SolutionCheck()
{
    const CheckDef &c = sheet_.check;
    // The complete box becoming visible is the sign that the working is finished; until then only
    // a notice is shown.
    if (!box(c.completeBox)->visibleFlag()) {
        forms::msgBox(this, NotComplete, forms::MsgOkOnly | forms::MsgInformation, NoticeTitle);
        return;
    }
    frame(c.frame.number)->show();
    const double d = divisor();
    const double q = joined(c.quotientBoxes);
    const double r = joined(c.remainderBoxes);
    label(c.quotientLabel)->setCaption(numberText(q));
    label(c.divisorLabel)->setCaption(c.divisorAsTyped ? box(sheet_.divisorBoxes.front())->text() : numberText(d));
    label(c.remainderLabel)->setCaption(c.remainderAsTyped ? box(c.remainderBoxes.back())->text() : numberText(r));
    // Each digit box i takes the last i+1 characters of its number's text, as in writeValue.
    for (size_t i = 0; i < c.divisorDigits.size(); ++i)
        box(c.divisorDigits[i])->setText(lastChars(numberText(d), int(i) + 1));
    const QString qLed = blankLedText(q);
    for (size_t i = 0; i < c.quotientDigits.size(); ++i)
        box(c.quotientDigits[i])->setText(lastChars(qLed, int(i) + 1));
    const double p = d * q;
    const QString pLed = blankLedText(p);
    for (size_t i = 0; i < c.productDigits.size(); ++i)
        box(c.productDigits[i])->setText(lastChars(pLed, int(i) + 1));
    label(c.productLabel)->setCaption(numberText(p));
    label(c.sumRemainderLabel)->setCaption(numberText(r));
    // The dividend label shows divisor × quotient + remainder, so the learner can compare it with
    // the dividend they typed.
    label(c.dividendLabel)->setCaption(numberText(p + r));
    // Every check shows exactly the quotient boxes its quotient reaches.
    const int qLength = int(numberText(q).size());
    for (int n : c.hideable) {
        // n's position among the quotient digit boxes decides if it is shown. For q = 47,
        // positions 0 and 1 are shown; a box not in the list gets the list's size as its position.
        const auto at = std::find(c.quotientDigits.begin(), c.quotientDigits.end(), n) - c.quotientDigits.begin();
        box(n)->setVisible(at < qLength);
    }
}

void StepTutorForm::NewProblem()
{
    const CheckDef &c = sheet_.check;
    for (int n : {c.quotientLabel, c.divisorLabel, c.remainderLabel, c.productLabel, c.dividendLabel,
                  c.sumRemainderLabel})
        label(n)->setCaption(QString());
    // Boxes are emptied in ascending design number, not in table order.
    std::vector<int> numbers;
    for (const BoxDef &def : sheet_.boxes)
        numbers.push_back(def.number);
    std::sort(numbers.begin(), numbers.end());
    for (int n : numbers)
        box(n)->setText(QString());
    // Output boxes were visible while emptied; hiding them again restores the state build left.
    for (const BoxDef &def : sheet_.boxes)
        if (def.kind == BoxKind::Output)
            box(def.number)->hide();
    // Boxes that SolutionCheck hid for a short quotient are shown again.
    for (int n : c.hideable)
        box(n)->show();
    // Step buttons are hidden after the clearing above, so none stays shown by a change handler
    // that ran during it.
    for (const StepButtonDef &def : sheet_.stepButtons)
        button(def.button)->hide();
    frame(c.frame.number)->hide();
    if (sheet_.continuedFrame.number)
        frame(sheet_.continuedFrame.number)->hide();
}

void StepTutorForm::SizeSwitch(int which)
{
    // The target sheet is shown before the others are unloaded; the size-three button also unloads
    // the menu when the sheet's flag asks for it.
    const Worksheet &target = familyMember(divisorLength(), which);
    showSheet(target);
    for (const Worksheet *other : unloadedBySizeSwitch(divisorLength(), target))
        unloadSheet(*other);
    if (which == 2 && sheet_.sizeThreeUnloadsMenu)
        unloadMenu();
}

void StepTutorForm::ReturnToMainMenu()
{
    // The sheet is unloaded, so coming back from the menu gives an empty sheet, as the tests
    // expect.
    forms::unload(this);
    showMenu();
}

} // namespace corvane
