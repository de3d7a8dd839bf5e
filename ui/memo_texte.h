#pragma once
// Multi-line text boxes that hold the text of a Template file.

#include <QPlainTextEdit>
#include <QString>

// The text of a box exactly as it holds it, lines separated by "\n": unlike
// toPlainText(), a no-break space stays one (French texts put them before
// ":" or "?"), so a text read from a file and left alone compares equal to it.
QString texte_memo(const QPlainTextEdit* memo);

// A text box whose rules bind what the user changes (keys, paste, drop, input
// method), not what the program loads: a change that adds a character
// Windows-1252 cannot hold is undone and a warning names the character. A text
// loaded with such characters (a UTF-8 file) is shown whole and may be edited.
class MemoTexte : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoTexte(QWidget* parent = nullptr);

    // Shows a text read from a file, whole; the rules start from it.
    void charger(const QString& texte);
    int limite() const { return limite_; }  // 0: none

protected:
    // At most `limite` characters (0: any number) and, with une_ligne, no line
    // break added, for what is typed: a loaded text longer than the limit or on
    // several lines can only be shortened.
    MemoTexte(int limite, bool une_ligne, QWidget* parent);

private:
    void verifier();

    int limite_ = 0;
    bool une_ligne_ = false;
    QString admis_;  // the text as it was after the last admitted change
    bool en_retour_ = false;
};

// A text box of one line whose limits bind typing only, as a memo's do: what
// the program loads into it is shown whole, however long and however many
// lines, while a change made by the user may not add a line break nor make the
// text longer than `limite` characters (or than it already was).
class MemoUneLigne : public MemoTexte {
    Q_OBJECT

public:
    explicit MemoUneLigne(int limite, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
