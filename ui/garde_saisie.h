#pragma once
// Text fields kept to what their stored field holds, whatever brings the text
// in: keys, input methods (dead keys, compose sequences), paste, drop, undo.
// The text itself is checked each time it changes: a character Windows-1252
// cannot hold is refused with the program's message, and what goes beyond the
// field's length is cut; the field keeps its previous text and cursor when
// nothing of the change can stay.

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QPlainTextEdit;

// The limits of a field: most characters in all (0: none) and in one line (0: none).
struct limites_saisie {
    int texte = 0;
    int ligne = 0;
};

// What a field keeps of a change from `avant` to `apres`. The characters the
// change brings in are refused when one of them has no Windows-1252 byte (then
// *refuse receives it, and `avant` is kept); otherwise they are cut to what the
// limits leave room for. A text already beyond a limit (put there by the
// program) may shrink but not grow.
QString texte_retenu(const QString& avant, const QString& apres, limites_saisie limites, QString* refuse = nullptr);

// Guards one field for its whole life (it is the field's child).
class GardeSaisie : public QObject {
    Q_OBJECT
public:
    GardeSaisie(QLineEdit* champ, limites_saisie limites);
    GardeSaisie(QPlainTextEdit* memo, limites_saisie limites);

    // Runs a change the program makes itself (a file opened, a picked line):
    // the text it leaves is taken whole.
    void sans_controle(const std::function<void()>& changement);

    // The field's text as it is stored: a memo's lines joined by "\n", every
    // other character as typed (a no-break space stays one, which a memo's
    // toPlainText() turns into a plain space).
    QString texte() const;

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
