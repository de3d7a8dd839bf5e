#include "ui/garde_saisie.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>

#include "core/cp1252.h"
#include "ui/dialogues.h"

namespace {

// The part two texts do not share: the same start, then what differs, then
// the same end.
struct ecart {
    qsizetype debut = 0;
    qsizetype fin = 0;  // length of the common end
};

ecart ecart_entre(const QString& a, const QString& b)
{
    ecart e;
    const qsizetype n = qMin(a.size(), b.size());
    while (e.debut < n && a.at(e.debut) == b.at(e.debut))
        ++e.debut;
    while (e.fin < n - e.debut && a.at(a.size() - 1 - e.fin) == b.at(b.size() - 1 - e.fin))
        ++e.fin;
    return e;
}

qsizetype ligne_la_plus_longue(const QString& t)
{
    qsizetype plus_longue = 0;
    for (const QStringView ligne : QStringView(t).split(u'\n'))
        plus_longue = qMax(plus_longue, ligne.size());
    return plus_longue;
}

// A text the field can take after `avant`: within each limit, or no longer
// than `avant` already was.
bool dans_limites(const QString& avant, const QString& t, limites_saisie limites)
{
    if (limites.texte > 0 && t.size() > qMax(qsizetype(limites.texte), avant.size()))
        return false;
    return limites.ligne <= 0 || ligne_la_plus_longue(t) <= qMax(qsizetype(limites.ligne), ligne_la_plus_longue(avant));
}

// A memo's lines joined by "\n", every other character as it is.
QString texte_du_memo(const QPlainTextEdit* memo)
{
    QString texte;
    const QTextDocument* document = memo->document();
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        if (b != document->begin())
            texte += u'\n';
        texte += b.text();
    }
    // A line break inside a paragraph (Shift+Return) ends a line too.
    texte.replace(QChar::LineSeparator, u'\n');
    return texte;
}

}  // namespace

QString texte_retenu(const QString& avant, const QString& apres, limites_saisie limites, QString* refuse)
{
    if (apres == avant)
        return apres;
    const ecart e = ecart_entre(avant, apres);
    const QString debut = apres.left(e.debut);
    const QString fin = apres.right(e.fin);
    const QString insere = apres.mid(e.debut, apres.size() - e.debut - e.fin);
    QString premier;
    if (!representable_cp1252(insere, &premier)) {
        if (refuse)
            *refuse = premier;
        return avant;
    }
    if (dans_limites(avant, apres, limites))
        return apres;
    // The longest start of the inserted text that still fits.
    qsizetype bas = -1;  // -1: not even the change without its insertion
    qsizetype haut = insere.size() - 1;
    while (bas < haut) {
        const qsizetype milieu = (bas + haut + 1) / 2;
        if (dans_limites(avant, debut + insere.left(milieu) + fin, limites))
            bas = milieu;
        else
            haut = milieu - 1;
    }
    return bas < 0 ? avant : debut + insere.left(bas) + fin;
}

// ---------------------------------------------------------------- GardeSaisie

GardeSaisie::GardeSaisie(QLineEdit* champ, limites_saisie limites)
    : QObject(champ), champ_(champ), limites_(limites), admis_(champ->text())
{
    // Only the user's changes are edits; the program's own texts are taken whole.
    connect(champ, &QLineEdit::textEdited, this, [this] { controler(); });
    connect(champ, &QLineEdit::textChanged, this, [this] { noter(); });
}

GardeSaisie::GardeSaisie(QPlainTextEdit* memo, limites_saisie limites)
    : QObject(memo), memo_(memo), limites_(limites), admis_(texte_du_memo(memo))
{
    connect(memo, &QPlainTextEdit::textChanged, this, [this] {
        controler();
        noter();
    });
}

void GardeSaisie::sans_controle(const std::function<void()>& changement)
{
    const QScopedValueRollback<bool> libre(libre_, true);
    changement();
}

QString GardeSaisie::texte() const
{
    return champ_ ? champ_->text() : texte_du_memo(memo_);
}

void GardeSaisie::controler()
{
    if (libre_ || remplace_)
        return;
    const QString apres = texte();
    if (apres == admis_)
        return;
    QString refuse;
    const QString retenu = texte_retenu(admis_, apres, limites_, &refuse);
    if (retenu != apres)
        remplacer(apres, retenu);
    if (!refuse.isEmpty())
        dialogues::avertissement(message_caractere_refuse(refuse), champ_ ? static_cast<QWidget*>(champ_) : memo_);
}

// Puts back in the field what it keeps of the change, the cursor after it.
void GardeSaisie::remplacer(const QString& apres, const QString& retenu)
{
    const QScopedValueRollback<bool> remplace(remplace_, true);
    const ecart e = ecart_entre(apres, retenu);
    const QString garde = retenu.mid(e.debut, retenu.size() - e.debut - e.fin);
    if (champ_) {
        champ_->setText(retenu);
        champ_->setCursorPosition(int(e.debut + garde.size()));
        return;
    }
    QTextCursor curseur(memo_->document());
    curseur.setPosition(int(e.debut));
    curseur.setPosition(int(apres.size() - e.fin), QTextCursor::KeepAnchor);
    curseur.insertText(garde);
    memo_->setTextCursor(curseur);
}

void GardeSaisie::noter()
{
    const QString t = texte();
    if (t == admis_)
        return;
    admis_ = t;
    emit modifie();
}
