#pragma once
// Text fields kept to what their stored field holds, whatever brings the text
// in: keys, input methods (dead keys, compose sequences), paste, drop.
// The text itself is checked each time it changes: a character Windows-1252
// cannot hold is refused with the program's message, and what goes beyond the
// field's limits is cut to what fits; the field keeps its previous text and
// cursor when nothing of the change can stay. A one-line field takes a line
// break, a tab or another control character that comes in as a space.
// What the program puts in a field (a file opened, a picked line) is taken whole.
//
// Undo and redo (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z, the context menu) go through
// the texts the field kept, never through one it refused: the guard keeps the
// field's undo history itself, a change and what the guard kept of it being
// one step. Each record's text is loaded with charger(), which starts that
// history again: undo never carries one record's text into the next.

#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <functional>

class QContextMenuEvent;
class QLineEdit;

// The limits of a field.
struct limites_saisie {
    int texte = 0;           // most characters in all (0: none)
    int ligne = 0;           // most characters in one line (0: none)
    bool une_ligne = false;  // one line: a line break, a tab or another control
                             // character that comes in becomes a space, the line
                             // breaks that end what comes in are dropped
    bool chiffres = false;   // only the digits 0 to 9 come in: another character is
                             // refused, with a message unless it was a key typed
};

// What a field of digits says of a text it refuses.
QString message_chiffres_seuls();

// What a field keeps of a change from `avant` to `apres`. The characters the
// change brings in are refused when one of them has no Windows-1252 byte (then
// *refuse receives it, and `avant` is kept); otherwise they are cut to what the
// limits leave room for. A text already beyond a limit (put there by the
// program) may shrink but not grow. In one line, the line breaks the change
// brings in (CR LF, LF or CR) and its other control characters (a tab) are
// spaces, the line breaks it ends with dropped.
QString texte_retenu(const QString& avant, const QString& apres, limites_saisie limites, QString* refuse = nullptr);

// The text of a memo exactly as it holds it, lines joined by "\n": unlike
// toPlainText(), a no-break space stays one (French texts put them before ":"
// or "?"), so a text read from a file and left alone compares equal to it.
QString texte_memo(const QPlainTextEdit* memo);

// Guards one field for its whole life (it is the field's child). A line box
// always holds one line.
class GardeSaisie : public QObject {
    Q_OBJECT
public:
    GardeSaisie(QLineEdit* champ, limites_saisie limites);
    GardeSaisie(QPlainTextEdit* memo, limites_saisie limites);

    // Shows a record's text (a file opened, the next student, an emptied
    // form), whole: the field's undo starts again from it, even when the
    // field already showed that very text.
    void charger(const QString& texte);
    // Runs a change the program makes itself (a picked line): the text it
    // leaves is taken whole, one step undo can go back over. A line box needs
    // none: setText() is never checked, only what the user edits, and like
    // the box's own it starts the undo history again (but says nothing when
    // the text stays the same: a record's text goes through charger()).
    void sans_controle(const std::function<void()>& changement);
    // Undo starts again from the text the field holds.
    void oublier_historique();

    // The guard of a field; nullptr when it has none.
    static GardeSaisie* de(const QWidget* champ);

    // The field's text as it is stored (texte_memo() for a memo).
    QString texte() const;
    const limites_saisie& limites() const { return limites_; }

signals:
    // The field's text changed and stays (a refused change is not announced).
    void modifie();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    // What the last step of the history was, for typing to make one step.
    struct pas_saisie {
        enum genre_pas { autre, frappe, effacement } genre = autre;
        qsizetype debut = 0;
        qsizetype fin = 0;
        bool remplace = false;  // typed over a selection: the start of a step
    };

    void controler();
    void noter();
    void afficher(const QString& texte, qsizetype curseur);
    void inscrire(const QString& texte, const pas_saisie& pas);
    void aller_a(qsizetype etape);
    void annuler();
    void retablir();
    void menu_contextuel(const QContextMenuEvent* e);
    void noter_evenement(const QEvent* e);
    qsizetype curseur() const;
    bool lecture_seule() const;
    QWidget* widget() const;

    QLineEdit* champ_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    limites_saisie limites_;
    QString admis_;           // the text as last kept
    QStringList historique_;  // the texts kept, oldest first; admis_ is at etape_
    qsizetype etape_ = 0;
    pas_saisie dernier_;      // the step that led to admis_
    bool libre_ = false;      // the program is changing the text
    bool remplace_ = false;   // the guard is putting a kept text in
    QString touche_;          // the text of the key being typed, if that is what changes the field
};

// A multi-line text box whose text is stored (a Template file, a sheet's
// block), guarded for its whole life. With no limits it keeps to Windows-1252
// only.
class MemoTexte : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MemoTexte(QWidget* parent = nullptr);

    // Shows a text read from a file, whole; the limits and undo start from it.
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
// made by the user adds no line (a line break or a tab pasted or dropped is a
// space, the line breaks that end the text dropped) and may not make the text
// longer than `limite` characters (or than it already was): what goes beyond
// is cut, as in a line box.
class MemoUneLigne : public MemoTexte {
    Q_OBJECT

public:
    explicit MemoUneLigne(int limite, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
