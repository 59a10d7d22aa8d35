#pragma once
#include <QPlainTextEdit>

namespace forms {

// A multi-line text box: it wraps at its width, shows no scroll bars, reads
// right to left and is right-aligned. Its text reads back exactly as written;
// a CR LF pair (or a lone CR or LF) shows as one line break, and a line break
// the pupil types reads back as CR LF. Every change of its text raises
// changed() at once, inside the code that wrote it.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    MultiLineTextBox(QWidget *parent, const QString &name);

    QString text() const { return text_; }
    void setText(const QString &text);
    // Adds text at the end, behind whatever the box holds (the pupil's edits
    // included), as one undo step, without writing the rest again.
    void appendText(const QString &more);

    // A locked box keeps its text as it is but still takes the focus.
    void setLocked(bool on);
    bool locked() const { return isReadOnly(); }

    void setTextColor(const QColor &color);

    // The design's Visible property (not whether the window is on screen).
    bool visibleFlag() const { return !isHidden(); }

    // Every paste (keys, context menu, middle button, drop) comes here: only
    // plain text goes in, and nothing when the data is missing or holds no
    // text. Qt's own insert takes the first format of the data even when the
    // data has none.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    // What a copy, cut, drag or the selection clipboard takes out: the selected
    // text as it reads back, as plain text only.
    QMimeData *createMimeDataFromSelection() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

signals:
    void changed();

private:
    // Appends a list of numbers, " ، " between them, in parts cut where its
    // lines wrap, and returns the position where it joins the text before it;
    // -1, having changed nothing, for any other text.
    int appendList(const QString &shown);
    void noteChange(int position, int removed, int added);
    void edited();
    void mendEmptyParts(int from, int to);
    // The text between two positions of the document as it reads back.
    QString readBack(int from, int to) const;
    // How many characters more the line breaks between two positions read
    // back as than they take in the document.
    int breakWeight(int from, int to) const;
    QString text_;
    // Whether text_ is the document read back, as after the pupil's edit.
    bool readBackWhole_ = true;
    // The pupil's change of the document not yet in text_.
    struct Change {
        int notes = 0;
        int position = 0;
        int removed = 0;
        int added = 0;
    } change_;
    // A document position and where it falls in text_, when readBackWhole_:
    // the text before it reads back as text_ begins.
    struct Anchor {
        int position = 0;
        int offset = 0;
    } anchor_;
    bool writing_ = false;
};

} // namespace forms
