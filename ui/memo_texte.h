#pragma once
// Multi-line text boxes that hold the text of a Template file.

#include <QPlainTextEdit>
#include <QString>

// The text of a box exactly as it holds it, lines separated by "\n": unlike
// toPlainText(), a no-break space stays one (French texts put them before
// ":" or "?"), so a text read from a file and left alone compares equal to it.
QString texte_memo(const QPlainTextEdit* memo);

// A text box of one line whose limits bind typing only, as a memo's do: what
// the program loads into it is shown whole, however long and however many
// lines, while a change made by the user (key, paste, drop, input method) is
// undone when it would add a line break, make the text longer than `limite`
// characters (or than it already was, when a loaded text is longer), or add a
// character Windows-1252 cannot hold (a warning then names it).
class MemoUneLigne : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoUneLigne(int limite, QWidget* parent = nullptr);

    int limite() const { return limite_; }
    // Shows a text read from a file, whole; the limits start from it.
    void charger(const QString& texte);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void verifier();

    int limite_;
    QString admis_;  // the text as it was after the last admitted change
    bool en_retour_ = false;
};
