#include "ui/garde_saisie.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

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
    if (limites.une_ligne && t.count(u'\n') > avant.count(u'\n'))
        return false;
    return limites.ligne <= 0 || ligne_la_plus_longue(t) <= qMax(qsizetype(limites.ligne), ligne_la_plus_longue(avant));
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
    if (limites.entier)
        return avant;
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

QString texte_memo(const QPlainTextEdit* memo)
{
    QString t = memo->document()->toRawText();
    // Paragraphs end lines, and so does a line break inside one (Shift+Return).
    for (QChar& c : t)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return t;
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
    : QObject(memo), memo_(memo), limites_(limites), admis_(texte_memo(memo))
{
    connect(memo, &QPlainTextEdit::textChanged, this, [this] {
        controler();
        noter();
    });
}

void GardeSaisie::sans_controle(const std::function<void()>& changement)
{
    {
        const QScopedValueRollback<bool> libre(libre_, true);
        changement();
    }
    // Taken even when the page blocked the field's signals while it loaded it.
    noter();
}

QString GardeSaisie::texte() const
{
    return champ_ ? champ_->text() : texte_memo(memo_);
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

// ---------------------------------------------------------------- MemoTexte

MemoTexte::MemoTexte(QWidget* parent) : MemoTexte(limites_saisie{}, parent) {}

MemoTexte::MemoTexte(limites_saisie limites, QWidget* parent)
    : QPlainTextEdit(parent), garde_(new GardeSaisie(this, limites))
{
}

void MemoTexte::charger(const QString& texte)
{
    garde_->sans_controle([this, &texte] { setPlainText(texte); });
}

MemoUneLigne::MemoUneLigne(int limite, QWidget* parent)
    : MemoTexte(limites_saisie{.texte = limite, .une_ligne = true, .entier = true}, parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize MemoUneLigne::sizeHint() const
{
    // The first line and the margin above it: a second line loaded from a file
    // starts just below the box, reached with the arrow keys.
    const int hauteur = fontMetrics().height() + int(document()->documentMargin()) + 2 * frameWidth();
    return {QPlainTextEdit::sizeHint().width(), hauteur};
}

QSize MemoUneLigne::minimumSizeHint() const { return {40, sizeHint().height()}; }

void MemoUneLigne::keyPressEvent(QKeyEvent* e)
{
    // Return adds no line: it goes to the window, as in a one-line field.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}
