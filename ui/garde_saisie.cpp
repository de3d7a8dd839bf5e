#include "ui/garde_saisie.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

#include "core/cp1252.h"
#include "core/nombres.h"
#include "core/referentiel/template_fichiers.h"
#include "ui/dialogues.h"

namespace {

// Steps undo can go back over; the oldest go first.
constexpr qsizetype PAS_GARDES = 100;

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

// The same, the change ending where the cursor stands in `b` when the texts
// allow it: typing, a paste, a drop or an input method leave the cursor after
// what they brought in, which is then found where it came even next to a copy
// of itself ("b\n" pasted between the "a" and the "b" of "ab").
ecart ecart_au_curseur(const QString& a, const QString& b, qsizetype curseur)
{
    const qsizetype fin = b.size() - curseur;
    const qsizetype n = qMin(a.size(), b.size());
    if (curseur < 0 || fin < 0 || fin > n || QStringView(a).right(fin) != QStringView(b).right(fin))
        return ecart_entre(a, b);
    ecart e;
    e.fin = fin;
    while (e.debut < n - fin && a.at(e.debut) == b.at(e.debut))
        ++e.debut;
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

// What the field keeps of a change, and where the cursor goes: after what it
// keeps of the text that came in.
struct retenue {
    QString texte;
    qsizetype curseur = 0;
};

// Why a change was refused whole.
struct refus {
    QString caractere;      // the first character Windows-1252 cannot hold
    QString hors_chiffres;  // in a field of digits, what came in
};

retenue retenir(const QString& avant, const QString& apres, ecart e, limites_saisie limites, refus* r)
{
    const retenue rien{avant, avant.size() - e.fin};
    const QString debut = apres.left(e.debut);
    const QString fin = apres.right(e.fin);
    QString insere = apres.mid(e.debut, apres.size() - e.debut - e.fin);
    if (limites.une_ligne)
        insere = texte_sur_une_ligne(insere);
    if (limites.chiffres && !que_des_chiffres(insere)) {
        if (r)
            r->hors_chiffres = insere;
        return rien;
    }
    QString premier;
    if (!representable_cp1252(insere, &premier)) {
        if (r)
            r->caractere = premier;
        return rien;
    }
    if (dans_limites(avant, debut + insere + fin, limites))
        return {debut + insere + fin, e.debut + insere.size()};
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
    return bas < 0 ? rien : retenue{debut + insere.left(bas) + fin, e.debut + bas};
}

// -1 for a key that undoes, 1 for one that redoes, 0 otherwise: the
// platform's keys, and Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z on every platform.
int sens_annulation(const QKeyEvent* e)
{
    if (e->matches(QKeySequence::Undo))
        return -1;
    if (e->matches(QKeySequence::Redo))
        return 1;
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_Z && m == Qt::ControlModifier)
        return -1;
    if ((e->key() == Qt::Key_Y && m == Qt::ControlModifier)
        || (e->key() == Qt::Key_Z && m == (Qt::ControlModifier | Qt::ShiftModifier)))
        return 1;
    return 0;
}

}  // namespace

QString texte_retenu(const QString& avant, const QString& apres, limites_saisie limites, QString* refuse)
{
    if (apres == avant)
        return apres;
    refus r;
    const QString t = retenir(avant, apres, ecart_entre(avant, apres), limites, &r).texte;
    if (refuse)
        *refuse = r.caractere;
    return t;
}

QString message_chiffres_seuls()
{
    return QStringLiteral("Seuls les chiffres de 0 à 9 peuvent être saisis dans ce champ.");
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
    : QObject(champ), champ_(champ), limites_(limites), admis_(champ->text()), historique_{admis_}
{
    limites_.une_ligne = true;
    // Only the user's changes are edits; the program's own texts are taken whole.
    connect(champ, &QLineEdit::textEdited, this, [this] {
        if (!libre_ && !remplace_)
            controler();
    });
    connect(champ, &QLineEdit::textChanged, this, [this] { noter(); });
    champ->installEventFilter(this);
}

GardeSaisie::GardeSaisie(QPlainTextEdit* memo, limites_saisie limites)
    : QObject(memo), memo_(memo), limites_(limites), admis_(texte_memo(memo)), historique_{admis_}
{
    // The document's own undo would step through the texts the guard refused.
    memo->setUndoRedoEnabled(false);
    connect(memo, &QPlainTextEdit::textChanged, this, [this] {
        if (!libre_ && !remplace_)
            controler();
    });
    memo->installEventFilter(this);
    memo->viewport()->installEventFilter(this);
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

void GardeSaisie::charger(const QString& t)
{
    sans_controle([this, &t] {
        if (champ_)
            champ_->setText(t);
        else
            memo_->setPlainText(t);
    });
    oublier_historique();
}

GardeSaisie* GardeSaisie::de(const QWidget* champ)
{
    return champ ? champ->findChild<GardeSaisie*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void GardeSaisie::oublier_historique()
{
    admis_ = texte();
    historique_ = {admis_};
    etape_ = 0;
    dernier_ = {};
}

QString GardeSaisie::texte() const
{
    return champ_ ? champ_->text() : texte_memo(memo_);
}

QWidget* GardeSaisie::widget() const
{
    return champ_ ? static_cast<QWidget*>(champ_) : memo_;
}

qsizetype GardeSaisie::curseur() const
{
    return champ_ ? champ_->cursorPosition() : memo_->textCursor().position();
}

bool GardeSaisie::lecture_seule() const
{
    return champ_ ? champ_->isReadOnly() : memo_->isReadOnly();
}

// A change the user made: what the field keeps of it becomes its text, one
// step of its history, the guard's correction included.
void GardeSaisie::controler()
{
    const QString apres = texte();
    if (apres == admis_)
        return;
    refus refuse;
    const retenue r = retenir(admis_, apres, ecart_au_curseur(admis_, apres, curseur()), limites_, &refuse);
    // A key typed is refused as a key filter refuses it; anything else says why.
    const bool tape = !touche_.isEmpty() && refuse.hors_chiffres == touche_;
    touche_.clear();
    if (r.texte != apres)
        afficher(r.texte, r.curseur);
    if (r.texte != admis_) {
        // Typing, and deleting key by key, make one step as long as they go on
        // where they stand.
        const ecart e = ecart_au_curseur(admis_, r.texte, r.curseur);
        const qsizetype ote = admis_.size() - e.debut - e.fin;
        const qsizetype ajoute = r.texte.size() - e.debut - e.fin;
        pas_saisie pas;
        if (ajoute == 1 && r.texte.at(e.debut) != u'\n')
            pas = {pas_saisie::frappe, e.debut, e.debut + 1, ote > 0};
        else if (ote == 1 && ajoute == 0)
            pas = {pas_saisie::effacement, e.debut, e.debut};
        inscrire(r.texte, pas);
        emit modifie();
    }
    if (!refuse.caractere.isEmpty())
        dialogues::avertissement(message_caractere_refuse(refuse.caractere), widget());
    else if (!refuse.hors_chiffres.isEmpty() && !tape)
        dialogues::avertissement(message_chiffres_seuls(), widget());
}

// A text the guard did not see come in: the program's own, taken whole. A
// line box's setText() starts its undo history again, as the box does; a
// memo's program change is one step.
void GardeSaisie::noter()
{
    if (remplace_)
        return;
    const QString t = texte();
    if (t == admis_)
        return;
    if (champ_)
        oublier_historique();
    else
        inscrire(t, {});
    emit modifie();
}

void GardeSaisie::inscrire(const QString& texte, const pas_saisie& pas)
{
    const bool suite = pas.genre != pas_saisie::autre && pas.genre == dernier_.genre && !pas.remplace
                       && (pas.genre == pas_saisie::frappe ? pas.debut == dernier_.fin
                                                           : pas.debut == dernier_.debut || pas.debut + 1 == dernier_.debut);
    admis_ = texte;
    dernier_ = pas;
    if (suite && etape_ > 0) {
        historique_[etape_] = texte;
        return;
    }
    historique_.resize(etape_ + 1);
    historique_.append(texte);
    if (historique_.size() > PAS_GARDES + 1)
        historique_.removeFirst();
    etape_ = historique_.size() - 1;
}

// Puts a kept text in the field, the cursor where it says.
void GardeSaisie::afficher(const QString& t, qsizetype position)
{
    const QScopedValueRollback<bool> remplace(remplace_, true);
    if (champ_) {
        champ_->setText(t);
        champ_->setCursorPosition(int(position));
        return;
    }
    const QString actuel = texte();
    const ecart e = ecart_entre(actuel, t);
    QTextCursor c(memo_->document());
    c.setPosition(int(e.debut));
    c.setPosition(int(actuel.size() - e.fin), QTextCursor::KeepAnchor);
    c.insertText(t.mid(e.debut, t.size() - e.debut - e.fin));
    c.setPosition(int(position));
    memo_->setTextCursor(c);
}

void GardeSaisie::aller_a(qsizetype etape)
{
    const QString& t = historique_.at(etape);
    // The cursor after what comes back, or where what goes was.
    afficher(t, t.size() - ecart_entre(texte(), t).fin);
    etape_ = etape;
    admis_ = t;
    dernier_ = {};
    emit modifie();
}

void GardeSaisie::annuler()
{
    noter();
    if (etape_ > 0)
        aller_a(etape_ - 1);
}

void GardeSaisie::retablir()
{
    noter();
    if (etape_ + 1 < historique_.size())
        aller_a(etape_ + 1);
}

// The field's own menu, its undo and redo going through the guard's history.
void GardeSaisie::menu_contextuel(const QContextMenuEvent* e)
{
    QMenu* menu = champ_ ? champ_->createStandardContextMenu() : memo_->createStandardContextMenu();
    const bool modifiable = !lecture_seule();
    // A line box's menu names none of its actions: an editable box's opens
    // with its undo and its redo.
    const QList<QAction*> actions = menu->actions();
    if (champ_ && modifiable && actions.size() >= 2 && actions[0]->objectName().isEmpty()) {
        actions[0]->setObjectName(QStringLiteral("edit-undo"));
        actions[1]->setObjectName(QStringLiteral("edit-redo"));
    }
    if (QAction* a = menu->findChild<QAction*>(QStringLiteral("edit-undo"))) {
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        a->setEnabled(modifiable && etape_ > 0);
        connect(a, &QAction::triggered, this, [this] { annuler(); });
    }
    if (QAction* a = menu->findChild<QAction*>(QStringLiteral("edit-redo"))) {
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        a->setEnabled(modifiable && etape_ + 1 < historique_.size());
        connect(a, &QAction::triggered, this, [this] { retablir(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

// Notes whether what comes next is a key typed: the text a key press brings,
// which nothing else (a paste, a drop, an input method, a click) may pass for.
void GardeSaisie::noter_evenement(const QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<const QKeyEvent*>(e);
        const bool commande = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        touche_ = commande ? QString() : k->text();
    } else if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease
               || e->type() == QEvent::Drop || e->type() == QEvent::InputMethod) {
        touche_.clear();
    }
}

bool GardeSaisie::eventFilter(QObject* objet, QEvent* e)
{
    noter_evenement(e);
    switch (e->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const int sens = sens_annulation(static_cast<QKeyEvent*>(e));
        if (sens == 0 || lecture_seule())
            break;
        // The field takes the key before any shortcut of its window.
        if (e->type() == QEvent::KeyPress) {
            if (sens < 0)
                annuler();
            else
                retablir();
        }
        e->accept();
        return true;
    }
    case QEvent::ContextMenu:
        if (widget()->contextMenuPolicy() != Qt::DefaultContextMenu)
            break;
        menu_contextuel(static_cast<QContextMenuEvent*>(e));
        return true;
    default:
        break;
    }
    return QObject::eventFilter(objet, e);
}

// ---------------------------------------------------------------- MemoTexte

MemoTexte::MemoTexte(QWidget* parent) : MemoTexte(limites_saisie{}, parent) {}

MemoTexte::MemoTexte(limites_saisie limites, QWidget* parent)
    : QPlainTextEdit(parent), garde_(new GardeSaisie(this, limites))
{
}

void MemoTexte::charger(const QString& texte)
{
    garde_->charger(texte);
}

MemoUneLigne::MemoUneLigne(int limite, QWidget* parent)
    : MemoTexte(limites_saisie{.texte = limite, .une_ligne = true}, parent)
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
