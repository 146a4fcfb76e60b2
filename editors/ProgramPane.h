#pragma once
// A multi-line text pane of the programming window. Qt's text boxes hold LF
// line breaks; the program's texts (translation, rows, files, printing) use
// CR LF. The pane converts at its boundary: Text() reads with CR LF, and
// setTextValue() and insertAt() take CR LF texts. Positions are those of the
// widget (a line break counts one).

#include <QPlainTextEdit>
#include <functional>

class ProgramPane : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ProgramPane(QWidget* parent = nullptr);

    QString Text() const;
    void setTextValue(const QString& text);
    // The selected characters, CR LF restored.
    QString SelText() const;
    int SelStart() const;
    // Inserts text in front of position (a selection there is kept, not
    // replaced) and leaves the caret after it.
    void insertAt(int position, const QString& text);
    // Inserts a line at position as a line of its own: a line break goes in
    // front of it after text on the same line, and behind it before text on
    // the same line. The caret ends after it, at the text that followed.
    void insertLineAt(int position, const QString& line);
    // Removes the selected characters.
    void removeSelection();
    // Adds text at the end without rebuilding the pane's text.
    void append(const QString& text);
    // Replaces the text with a CR LF text a slice of whole rows at a time
    // (rowsPerSlice rows, fewer where they pass charactersPerSlice), calling
    // between() after every slice but the last: many rows keep the pane busy
    // for a long while, and the window answers meanwhile. between()
    // returning false leaves the rest out.
    void setTextInSlices(const QString& text, qsizetype rowsPerSlice, qsizetype charactersPerSlice,
        const std::function<bool()>& between);

    // Keeps the shaped glyphs of rows longer than longRowCharacters, where
    // the pane would shape such a row whole again at every repaint of any
    // part of it (the caret hidden at RUN, a button's change beside it): a
    // row of millions of characters then held the window a second each
    // time. Shorter rows are drawn as before.
    void keepLongRowsShaped();
    static constexpr int longRowCharacters = 4096;

    // setReadOnly, with the caret shown or hidden by repainting its own row
    // only: the pane's own repaint reaches a pixel into the rows above and
    // below, and a row of millions of characters there is drawn whole, a
    // quarter of a second at RUN. Focus coming and going does the same.
    void setReadOnlyRepaintingCaretRow(bool readOnly);

    static QString toWidget(const QString& text);
    static QString fromWidget(const QString& text);

protected:
    // Long unbroken rows in sight are drawn only in the part exposed
    // (LongRowPart); the rest as the pane draws it.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void repaintingCaretRowOnly(const std::function<void()>& change);
};
