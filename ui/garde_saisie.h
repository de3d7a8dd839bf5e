#pragma once
// Text fields kept to what their stored field holds, whatever brings the text
// in: keys, input methods (dead keys, compose sequences), paste, drop, undo.
// The text itself is checked each time it changes: a character Windows-1252
// cannot hold is refused with the program's message, and what goes beyond the
// field's limits is cut (or, for some fields, the whole change refused); the
// field keeps its previous text and cursor when nothing of the change can stay.
// What the program puts in a field (a file opened, a picked line) is taken whole.

#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <functional>

class QLineEdit;

// The limits of a field.
struct limites_saisie {
    int texte = 0;           // most characters in all (0: none)
    int ligne = 0;           // most characters in one line (0: none)
    bool une_ligne = false;  // a change may not add a line break
    bool entier = false;     // a change beyond a limit is refused whole instead of cut
};

// What a field keeps of a change from `avant` to `apres`. The characters the
// change brings in are refused when one of them has no Windows-1252 byte (then
// *refuse receives it, and `avant` is kept); otherwise they are cut to what the
// limits leave room for. A text already beyond a limit (put there by the
// program) may shrink but not grow.
QString texte_retenu(const QString& avant, const QString& apres, limites_saisie limites, QString* refuse = nullptr);

// The text of a memo exactly as it holds it, lines joined by "\n": unlike
// toPlainText(), a no-break space stays one (French texts put them before ":"
// or "?"), so a text read from a file and left alone compares equal to it.
QString texte_memo(const QPlainTextEdit* memo);

// Guards one field for its whole life (it is the field's child).
class GardeSaisie : public QObject {
    Q_OBJECT
public:
    GardeSaisie(QLineEdit* champ, limites_saisie limites);
    GardeSaisie(QPlainTextEdit* memo, limites_saisie limites);

    // Runs a change the program makes itself (a file opened, a picked line):
    // the text it leaves is taken whole. A line box needs none: setText() is
    // never checked, only what the user edits.
    void sans_controle(const std::function<void()>& changement);

    // The field's text as it is stored (texte_memo() for a memo).
    QString texte() const;
    const limites_saisie& limites() const { return limites_; }

signals:
    // The field's text changed and stays (a refused change is not announced).
    void modifie();

private:
    void controler();
    void remplacer(const QString& apres, const QString& retenu);
    void noter();

    QLineEdit* champ_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    limites_saisie limites_;
    QString admis_;          // the text as last kept
    bool libre_ = false;     // the program is changing the text
    bool remplace_ = false;  // the guard is putting the kept text back
};

// A multi-line text box whose text is stored (a Template file, a sheet's
// block), guarded for its whole life. With no limits it keeps to Windows-1252
// only.
class MemoTexte : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoTexte(QWidget* parent = nullptr);

    // Shows a text read from a file, whole; the limits start from it.
    void charger(const QString& texte);
    int limite() const { return garde_->limites().texte; }  // 0: none
    GardeSaisie* garde() const { return garde_; }

protected:
    MemoTexte(limites_saisie limites, QWidget* parent);

private:
    GardeSaisie* garde_;
};

// A text box of one line whose limits bind typing only: what the program loads
// into it is shown whole, however long and however many lines, while a change
// made by the user may not add a line break nor make the text longer than
// `limite` characters (or than it already was); such a change is refused whole.
class MemoUneLigne : public MemoTexte {
    Q_OBJECT

public:
    explicit MemoUneLigne(int limite, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
