/*
 * Builds a division worksheet from a Sheet description and runs its steps. build creates the
 * lines, labels, text boxes and buttons from the sheet's definitions, stores each in controls_
 * under its name and wires each button by its role; step buttons call runStep with their index.
 * Steps and the played solutions all go through compute, which evaluates a list of Writes into a
 * scratch map keyed by control name, so later writes can read earlier results before anything is
 * shown. reveal shows controls and writes values only when every write succeeded. problem_ counts
 * new problems, so a play that is paused stops when NewProblem runs in the meantime.
 */
#include "verticaldivision.h"

#include "tolbrincredits.h"
#include "tolbrinmenu.h"

#include "forms/app.h"
#include "forms/fonts.h"
#include "forms/geometry.h"
#include "forms/msgbox.h"
#include "forms/numbers.h"
#include "forms/pause.h"


namespace tolbrin {

using forms::numberFromText;
using forms::numberText;

namespace {

// Pixels kept free between a check caption and the values of its row.
constexpr int CaptionGap = 6;

// The message box text that TwoDigitRedirect shows before switching worksheets.
const QString RedirectMessage = QStringLiteral("استخدم البرنامج الخاص بقسمة رقمين أفضل");

// DigitKeyFilter: only the digits 0 to 9 go in; every other key that carries
// a character (Backspace and Enter too) is dropped.
QChar digitKeyFilter(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c : QChar(); }

// A whole number as the boxes hold it: an optional "-", then digits.
std::optional<long long> wholeNumber(const QString &t)
{
    // One leading '-' is allowed; a size equal to start rejects both "" and a lone "-", and the
    // limit of 12 digits keeps the value itself well inside long long.
    const int start = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (t.size() == start || t.size() - start > 12)
        return std::nullopt;
    long long v = 0;
    for (int i = start; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // Digits accumulate left to right: "975" gives 9, then 97, then 975.
        v = 10 * v + (c.unicode() - u'0');
    }
    return start ? -v : v;
}

} // namespace

VerticalDivisionForm::VerticalDivisionForm(const Sheet &sheet) : sheet_(sheet)
{
    // Everything is built in the constructor, so the window holds all its controls before it is
    // first shown.
    build();
}

void VerticalDivisionForm::build()
{
    using namespace forms;
    // The object name comes from the sheet, and the tests find the worksheet by that name.
    setObjectName(sheet_.name);
    setWindowTitle(creditLine());
    setWindowIcon(forms::resourceIcon(QStringLiteral(":/icons/pens.png")));
    setBorder(Border::Sizable);
    setBackColor(sheet_.background);
    setClientSizeTwips(sheet_.clientWidth, sheet_.clientHeight);
    // Full-screen placement is what the menu test checks as a frame geometry equal to the primary
    // screen's geometry, while the window stays neither maximized nor full screen.
    setPlacement(Placement::FullScreen);

    for (const LineDef &def : sheet_.lines) {
        auto *l = new LineControl(this, def.name, def.x1, def.y1, def.x2, def.y2, def.width, def.color);
        l->setVisible(!def.hidden);
        controls_.insert(def.name, l);
    }
    for (const LabelDef &def : sheet_.labels) {
        auto *l = new Label(this, def.name, def.caption);
        placeTwips(l, def.left, def.top, def.width, def.height);
        l->setFont(designFont(def.font, def.points, true));
        l->setForeColor(def.color);
        l->setAlignment(forms::designAlignment(def.align) | Qt::AlignVCenter);
        // The label's left margin skips the twips span from its left edge to clearOf, plus
        // CaptionGap pixels, so that its caption starts clear of that point; when clearOf is not
        // to the right of left, no margin is set.
        if (def.clearOf > def.left)
            l->setContentsMargins(forms::twipsSpan(def.left, def.clearOf) + CaptionGap, 0, 0, 0);
        l->setVisible(!def.hidden);
        controls_.insert(def.name, l);
    }

    // One digit font is shared by every box that is placed.
    const QFont digitFont = designFont(QStringLiteral("Arial"), 21.75, true);
    QWidget *previousEntry = nullptr;
    for (const BoxDef &def : sheet_.boxes) {
        auto *b = new TextBox(this, def.name);
        controls_.insert(def.name, b);
        // Work boxes are stored hidden and are never placed; they exist so that text() and
        // setText() can reach them by name.
        if (def.kind == BoxKind::Work) {
            b->hide();
            continue;
        }
        placeTwips(b, def.left, def.top, def.width, def.height);
        b->setFont(digitFont);
        switch (def.kind) {
        case BoxKind::Entry:
            // Entry boxes take one character, filtered to digits. The first entry box gets focus,
            // and each later one is chained after the previous one in the tab order, following the
            // sheet's order.
            b->setMaxLength(1);
            b->setKeyFilter(digitKeyFilter);
            if (previousEntry)
                setTabOrder(previousEntry, b);
            else
                b->setFocus(Qt::OtherFocusReason);
            previousEntry = b;
            break;
        case BoxKind::Output:
            b->setDisplayOnly(true);
            // An output box that does not start empty begins with its own name as its text.
            if (!def.startsEmpty)
                b->setText(def.name);
            b->hide();
            break;
        case BoxKind::Value:
            b->setDisplayOnly(true);
            b->setTextColor(QColor(0xFF, 0x00, 0x00));
            b->hide();
            break;
        case BoxKind::Work:
            break;
        }
    }

    for (const ButtonDef &def : sheet_.buttons) {
        auto *b = new CommandButton(this, def.name, def.caption);
        placeTwips(b, def.left, def.top, def.width, def.height);
        b->setBackColor(def.color);
        b->setVisible(def.visible);
        controls_.insert(def.name, b);
        switch (def.role) {
        case ButtonRole::Step:
            break;
        case ButtonRole::NewProblem:
            connect(b, &QPushButton::clicked, this, &VerticalDivisionForm::NewProblem);
            break;
        case ButtonRole::QuickSolution:
            connect(b, &QPushButton::clicked, this, &VerticalDivisionForm::QuickSolution);
            break;
        case ButtonRole::SolutionCheck:
            connect(b, &QPushButton::clicked, this, &VerticalDivisionForm::SolutionCheck);
            break;
        case ButtonRole::About:
            connect(b, &QPushButton::clicked, this, [] { forms::show<Form4>(); });
            break;
        case ButtonRole::Exit:
            connect(b, &QPushButton::clicked, this, [] { endProgram(); });
            break;
        case ButtonRole::Return:
            connect(b, &QPushButton::clicked, this, &VerticalDivisionForm::ReturnToMainMenu);
            break;
        }
    }
    // Step buttons are connected only after all buttons exist, because each is looked up by name
    // through button(); i is captured by value, so each button keeps its own step.
    for (int i = 0; i < int(sheet_.steps.size()); ++i)
        connect(button(sheet_.steps[i].button), &QPushButton::clicked, this, [this, i] { runStep(i); });

    // The divisor box is watched on every change, so the divisor buttons follow what is typed.
    connect(box(sheet_.divisorBox), &TextBox::changed, this, &VerticalDivisionForm::DivisorWatch);
}

// Returns pauseWholeSeconds's result; play treats false as meaning the window is gone.
bool VerticalDivisionForm::Delay(int seconds) { return forms::pauseWholeSeconds(this, seconds); }

// A divisor 1 to 9 offers the first step and the quick solution; 0 or an
// empty box withdraws them.
void VerticalDivisionForm::DivisorWatch()
{
    // A negative value matches neither test and leaves the buttons as they are.
    const double d = numberFromText(box(sheet_.divisorBox)->text());
    if (d > 0)
        setShown(sheet_.divisorButtons, true);
    if (d == 0)
        setShown(sheet_.divisorButtons, false);
}

QString VerticalDivisionForm::text(const QString &name, const QHash<QString, QString> &scratch) const
{
    // Values computed earlier in the same compute run take precedence over what the controls show;
    // a name with no control, or one naming another kind of widget, reads as an empty string.
    if (auto it = scratch.constFind(name); it != scratch.constEnd())
        return *it;
    QWidget *w = controls_.value(name);
    if (auto *b = qobject_cast<forms::TextBox *>(w))
        return b->text();
    if (auto *l = qobject_cast<forms::Label *>(w))
        return l->text();
    return QString();
}

std::optional<long long> VerticalDivisionForm::strict(const QString &name,
                                                      const QHash<QString, QString> &scratch) const
{
    return wholeNumber(text(name, scratch));
}

bool VerticalDivisionForm::compute(const std::vector<Write> &writes, QHash<QString, QString> &scratch,
                                   std::vector<std::pair<QString, QString>> *out) const
{
    // Lenient reads go through numberFromText, while strict reads need whole-number text; Copy,
    // LenientProd and LenientSum never fail.
    auto lenient = [&](const QString &name) { return numberFromText(text(name, scratch)); };
    for (const Write &w : writes) {
        QString value;
        if (w.op == Op::Copy) {
            value = text(w.a, scratch);
        } else if (w.op == Op::LenientProd) {
            value = numberText(lenient(w.a) * lenient(w.b));
        } else if (w.op == Op::LenientSum) {
            value = numberText(lenient(w.a) + lenient(w.b));
        } else if (w.op == Op::PlaceValue) {
            // With c given, the result is 100a + 10b + c, where c is read leniently; without c it
            // is 10a + b, where b is read leniently. For example, a=9, b=7, c=5 gives 975.
            const bool three = !w.c.isEmpty();
            const auto a = strict(w.a, scratch);
            const auto b = three ? strict(w.b, scratch) : std::optional<long long>(0);
            if (!a || !b)
                return false;
            value = three ? numberText(double(100 * *a + 10 * *b) + lenient(w.c))
                          : numberText(double(10 * *a) + lenient(w.b));
        } else {
            // An empty b or c counts as 0. Any operand that is not a whole number makes the whole
            // run return false, and so does a zero divisor for Quot or JoinQuot.
            const auto a = strict(w.a, scratch);
            const auto b = w.b.isEmpty() ? std::optional<long long>(0) : strict(w.b, scratch);
            const auto c = w.c.isEmpty() ? std::optional<long long>(0) : strict(w.c, scratch);
            if (!a || !b || !c)
                return false;
            long long v = 0;
            switch (w.op) {
            case Op::Quot:
                if (*b == 0)
                    return false;
                v = *a / *b;
                break;
            case Op::JoinQuot:
                if (*c == 0)
                    return false;
                // Integer division truncates: a=9, b=7, c=5 gives 97 / 5 = 19.
                v = (10 * *a + *b) / *c;
                break;
            case Op::Prod: v = *a * *b; break;
            case Op::Diff: v = *a - *b; break;
            case Op::Join: v = 10 * *a + *b; break;
            case Op::Tens: v = *a / 10; break;
            case Op::Units: v = *a - 10 * *b; break;
            default: return false;
            }
            value = QString::number(v);
        }
        // Each result goes into scratch, so later writes in the list can see it; out receives the
        // target and value pairs in order.
        scratch.insert(w.target, value);
        if (out)
            out->emplace_back(w.target, value);
    }
    return true;
}

void VerticalDivisionForm::setText(const QString &name, const QString &value)
{
    // Only text boxes and labels take a value; any other name is ignored.
    QWidget *w = controls_.value(name);
    if (auto *b = qobject_cast<forms::TextBox *>(w))
        b->setText(value);
    else if (auto *l = qobject_cast<forms::Label *>(w))
        l->setCaption(value);
}

void VerticalDivisionForm::setShown(const QStringList &names, bool on)
{
    // Names with no stored control are skipped.
    for (const QString &n : names)
        if (QWidget *w = controls_.value(n))
            w->setVisible(on);
}

// Each step shows its boxes, writes them and offers the next button; a step
// that cannot be worked from what the boxes hold does nothing.
void VerticalDivisionForm::runStep(int index)
{
    const Step &step = sheet_.steps[index];
    // Only steps marked with redirectTest check for a missing hundreds digit, and then they run
    // nothing but the redirect.
    if (step.redirectTest && needsRedirect()) {
        TwoDigitRedirect();
        return;
    }
    if (reveal(step.shows, step.writes))
        setShown(step.thenShows, true);
}

bool VerticalDivisionForm::reveal(const QStringList &shows, const std::vector<Write> &writes)
{
    // A fresh scratch map per reveal means each reveal reads the controls as they now stand, plus
    // its own writes. Nothing is shown or written unless every write succeeds.
    QHash<QString, QString> scratch;
    std::vector<std::pair<QString, QString>> values;
    if (!compute(writes, scratch, &values))
        return false;
    // Controls are shown first, and their texts are set afterwards.
    setShown(shows, true);
    for (const auto &[name, value] : values)
        setText(name, value);
    return true;
}

bool VerticalDivisionForm::needsRedirect() const
{
    const QString units = box(sheet_.unitsBox)->text();
    const QString leading = box(sheet_.leadingBox)->text();
    // A redirect is needed when the units box is empty, or when the leading box is empty or reads
    // as zero.
    return units.isEmpty() || leading.isEmpty() || numberFromText(leading) == 0;
}

// A problem without a hundreds digit goes to the two-digit worksheet, empty.
void VerticalDivisionForm::TwoDigitRedirect()
{
    forms::msgBox(this, RedirectMessage, forms::MsgOkOnly);
    // The modal box can outlive the window or the program; in either case nothing more is done.
    if (isUnloaded() || forms::programEnded())
        return;
    forms::unload(this);
    forms::show<Form2>();
}

void VerticalDivisionForm::play(const std::vector<RunRow> &rows, const QStringList &first, const QStringList &atEnd)
{
    // Nothing is shown unless every row can be worked from the boxes as they are.
    QHash<QString, QString> dry;
    // A dry run shares one scratch map across the rows, so later rows read earlier rows' results,
    // and no control is touched.
    for (const RunRow &row : rows)
        if (!compute(row.writes, dry, nullptr))
            return;
    // Snapshot of the problem count; NewProblem increments it, which stops the rows below between
    // pauses.
    const int problem = problem_;
    setShown(first, true);
    for (const RunRow &row : rows) {
        if (row.pause > 0 && !Delay(row.pause))
            return; // the window is gone: touch nothing
        // reveal starts a fresh scratch map, but by now the controls already hold the values of
        // the earlier rows.
        if (problem != problem_ || !reveal(row.shows, row.writes))
            return;
    }
    setShown(atEnd, true);
}

void VerticalDivisionForm::QuickSolution()
{
    // The quick solution shows nothing first, and shows its end controls only after every row has
    // been revealed.
    play(sheet_.quickSolution.rows, {}, sheet_.quickSolution.showsAtEnd);
}

// The check shows its first controls before the rows are played, and shows nothing at the end.
void VerticalDivisionForm::SolutionCheck() { play(sheet_.checkRows, sheet_.checkShows, {}); }

void VerticalDivisionForm::NewProblem()
{
    // The counter is increased before clearing, so any play in progress stops at its next row.
    ++problem_;
    for (const Clearing &c : sheet_.newProblem) {
        for (const QString &n : c.names) {
            switch (c.kind) {
            case Clearing::Hide:
                if (QWidget *w = controls_.value(n))
                    w->hide();
                break;
            case Clearing::Empty:
                setText(n, QString());
                break;
            }
        }
    }
}

void VerticalDivisionForm::ReturnToMainMenu()
{
    // The worksheet is unloaded before the menu is shown, so a new menu is built at its stored
    // position.
    forms::unload(this);
    forms::show<Form1>();
}

} // namespace tolbrin
