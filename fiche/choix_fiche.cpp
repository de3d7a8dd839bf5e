/*
 * Implements the sheet's modal pickers and activity-type windows. Each window stores itself in its
 * global pointer and registers with `enregistrer_page`. Its destructor clears that pointer only if
 * it still points to itself. The entry methods (`choisir`, `ajouter`, `supprimer`) hold their
 * target (a block, a line edit or the type list) in a member only for the duration of
 * `dialogues::executer`, then reset it to null. The button handlers check that member for null, so
 * they act only while the window is running. Tree pickers append through `ajouter_ligne_choisie`,
 * which refuses to grow a block that already shows `LIGNES_MAX_CHOIX` lines.
 */
#include "fiche/choix_fiche.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "core/variables.h"
#include "ui/arbre_fixe.h"
#include "ui/dialogues.h"
#include "ui/garde_saisie.h"
#include "ui/outils_listes.h"
#include "ui/lecteur_rtf.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"
#include "ui/place_ecran.h"

TForm8* Form8 = nullptr;
TForm9* Form9 = nullptr;
TForm10* Form10 = nullptr;
TForm11* Form11 = nullptr;
TForm12* Form12 = nullptr;
TForm38* Form38 = nullptr;

namespace {

const QString MESSAGE_LIGNES = QStringLiteral("Nombre de lignes maximal dépassé !...");
const QString DOCUMENT_CI = QStringLiteral("liste_CI.rtf");
constexpr int HAUT_PANNEAU_BOUTON = 30;
constexpr int LONGUEUR_TYPE = 255;  // a type is kept as a short string of 255

// The window, frame included, takes the given size; centred on the screen.
void prendre_taille_exterieure(QWidget* w, QSize taille, bool fixe)
{
    // Before the window first exists there is no handle, and the whole size is then taken as the
    // client size. Once it exists, the frame margins are taken off. For example, 485 × 371 with
    // margins 8, 8, 31, 8 gives a 469 × 332 client.
    QSize client = taille;
    if (const QWindow* f = w->windowHandle()) {
        const QMargins m = f->frameMargins();
        client -= QSize(m.left() + m.right(), m.top() + m.bottom());
    }
    if (fixe)
        w->setFixedSize(client);
    else
        w->resize(client);
}

// The bottom panel of a picker: 30 pixels high, "Ajouter" at (8, 4), 97 x 21.
QPushButton* panneau_ajouter(QWidget* fenetre, QVBoxLayout* disposition)
{
    auto* panneau = new QWidget(fenetre);
    panneau->setObjectName(QStringLiteral("Panel1"));
    panneau->setFixedHeight(HAUT_PANNEAU_BOUTON);
    auto* bouton = new QPushButton(QStringLiteral("Ajouter"), panneau);
    bouton->setObjectName(QStringLiteral("Button1"));
    bouton->setGeometry(8, 4, 97, 21);
    // Not the window's default button: Return in the tree or the list adds nothing.
    bouton->setAutoDefault(false);
    disposition->addWidget(panneau);
    return bouton;
}

QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte, QRect r)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    b->setGeometry(r);
    return b;
}

QLabel* libelle(QWidget* parent, const QString& texte, QPoint p)
{
    auto* l = new QLabel(texte, parent);
    // Plain text, so a label is never read as rich text. `adjustSize` then fits the label to its
    // text at the given position.
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(QStringLiteral("Label1"));
    l->move(p);
    l->adjustSize();
    return l;
}

}  // namespace

bool ajouter_ligne_choisie(LignesFiche* memo, const QString& texte, QWidget* parent)
{
    // The test is ">=": with 10 lines the 11th is added, with 11 the 12th is refused. A block that
    // already holds more lines by other means is refused too.
    if (memo->lignes().size() >= LIGNES_MAX_CHOIX) {
        dialogues::information(MESSAGE_LIGNES, parent);
        return false;
    }
    memo->ajouter_ligne(texte);
    return true;
}

QStringList centres_interet(const QStringList& paragraphes)
{
    QStringList items = paragraphes;
    // Only one trailing empty paragraph is dropped. {"A", "", "B", ""} gives {"A", "", "B"}, and
    // {"A", "", ""} gives {"A", ""}.
    if (!items.isEmpty() && items.last().isEmpty())
        items.removeLast();
    return items;
}

// ---------------------------------------------------------------- tree pickers

ChoixArbre::ChoixArbre(const QString& titre, QSize taille, bool fond_blanc, const QList<noeud_fixe>& noeuds)
    : taille_(taille)
{
    setWindowTitle(titre);
    // A first size only. The first `showEvent` resizes again so that the outer frame, not the
    // client area, matches `taille`.
    resize(taille);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);

    arbre = new QTreeWidget(this);
    arbre->setObjectName(QStringLiteral("TreeView1"));
    arbre->setHeaderHidden(true);
    arbre->setIndentation(19);
    // Long texts scroll sideways rather than being cut.
    largeur_au_contenu(arbre);
    QFont police;
    // Falls back through the listed families, then to any sans-serif face.
    police.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Sans Serif")});
    police.setStyleHint(QFont::SansSerif);
    police.setPixelSize(13);
    arbre->setFont(police);
    if (fond_blanc) {
        QPalette p = arbre->palette();
        p.setColor(QPalette::Base, Qt::white);
        arbre->setPalette(p);
    }
    // Tooltip events reach the tree's viewport, not the tree itself, so the filter goes there.
    arbre->viewport()->installEventFilter(this);  // no tooltips
    remplir_arbre_fixe(arbre, noeuds);
    disposition->addWidget(arbre, 1);

    bouton_ajouter = panneau_ajouter(this, disposition);
    connect(bouton_ajouter, &QPushButton::clicked, this, [this] { ajouter(); });
}

int ChoixArbre::choisir(LignesFiche* cible)
{
    // The target exists only for this modal run. `ajouter` does nothing once it is reset to null.
    cible_ = cible;
    const int r = dialogues::executer(this);
    cible_ = nullptr;
    return r;
}

void ChoixArbre::ajouter()
{
    QTreeWidgetItem* noeud = arbre->currentItem();
    // The current item must also be selected: a current item whose selection was cleared adds
    // nothing. The add's result is ignored and the window stays open.
    if (!cible_ || !noeud || !noeud->isSelected())
        return;
    ajouter_ligne_choisie(cible_, noeud->text(0), this);
}

void ChoixArbre::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first showing resizes, so a size the user gives the reused window later is kept
    // when it reopens.
    if (premiere_fois_) {
        premiere_fois_ = false;
        prendre_taille_exterieure(this, taille_, false);
    }
}

bool ChoixArbre::eventFilter(QObject* objet, QEvent* e)
{
    // Returning true swallows the tooltip; every other event goes on as usual.
    if (e->type() == QEvent::ToolTip && objet == arbre->viewport())
        return true;
    return QDialog::eventFilter(objet, e);
}

// The pickers differ only in title, size, background and tree. `TForm9` keeps the tree's default
// background.
TForm8::TForm8() : ChoixArbre(QStringLiteral("Choisir une activité"), {485, 371}, true, arbre_activites())
{
    setObjectName(noms_pages::TForm8);
    Form8 = this;
    enregistrer_page(this);
}

TForm8::~TForm8()
{
    if (Form8 == this)
        Form8 = nullptr;
}

TForm9::TForm9() : ChoixArbre(QStringLiteral("Savoirs"), {446, 328}, false, arbre_savoirs())
{
    setObjectName(noms_pages::TForm9);
    Form9 = this;
    enregistrer_page(this);
}

TForm9::~TForm9()
{
    if (Form9 == this)
        Form9 = nullptr;
}

TForm10::TForm10() : ChoixArbre(QStringLiteral("Compétences"), {567, 338}, true, arbre_competences())
{
    setObjectName(noms_pages::TForm10);
    Form10 = this;
    enregistrer_page(this);
}

TForm10::~TForm10()
{
    if (Form10 == this)
        Form10 = nullptr;
}

// ---------------------------------------------------------------- TForm38

TForm38::TForm38()
{
    setObjectName(noms_pages::TForm38);
    Form38 = this;
    setWindowTitle(QStringLiteral("Choisir centre d'intérêt"));
    setFixedSize(485, 371);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    liste = new QListWidget(this);
    liste->setObjectName(QStringLiteral("ListBox1"));
    disposition->addWidget(liste, 1);
    bouton_ajouter = panneau_ajouter(this, disposition);
    connect(bouton_ajouter, &QPushButton::clicked, this, [this] { ajouter(); });
    enregistrer_page(this);
}

TForm38::~TForm38()
{
    if (Form38 == this)
        Form38 = nullptr;
}

int TForm38::choisir(QLineEdit* cible)
{
    // The list is reloaded on every call, so changes to the document appear without restarting.
    charger_liste();
    cible_ = cible;
    const int r = dialogues::executer(this);
    cible_ = nullptr;
    return r;
}

void TForm38::charger_liste()
{
    liste->clear();
    QStringList paragraphes;
    if (!lire_paragraphes_rtf(dossier_programme + DOCUMENT_CI, paragraphes))
        return;
    liste->addItems(centres_interet(paragraphes));
    // The first item starts selected, so "Ajouter" works at once.
    if (liste->count() > 0)
        liste->setCurrentRow(0);
}

void TForm38::ajouter()
{
    // With nothing selected (an empty list) the box keeps its text.
    const QListWidgetItem* item = liste->currentItem();
    if (cible_ && item && item->isSelected())
        cible_->setText(item->text());
    // Closes in every case, whether or not a text was copied.
    accept();
}

void TForm38::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Unlike the tree pickers, every showing re-applies the outer size and re-centres.
    prendre_taille_exterieure(this, {485, 371}, true);
    centrer_sur_ecran(this);
}

// ---------------------------------------------------------------- TForm11

TForm11::TForm11()
{
    setObjectName(noms_pages::TForm11);
    Form11 = this;
    setWindowTitle(QStringLiteral("Ajouter une activité"));
    setFixedSize(336, 87);
    libelle(this, QStringLiteral("Ajouter une activité :"), {8, 8});
    saisie = new QLineEdit(this);
    saisie->setObjectName(QStringLiteral("Edit1"));
    saisie->setGeometry(8, 24, 313, 21);
    // Input is limited to `LONGUEUR_TYPE` characters, the length a type is kept in.
    saisie->setMaxLength(LONGUEUR_TYPE);
    new GardeSaisie(saisie, {.texte = LONGUEUR_TYPE});
    bouton_ok = bouton(this, "Button1", QStringLiteral("OK"), {160, 56, 75, 25});
    bouton_annuler = bouton(this, "Button2", QStringLiteral("Annuler"), {246, 56, 75, 25});
    // Default button: Return in the box validates.
    bouton_ok->setDefault(true);
    connect(bouton_ok, &QPushButton::clicked, this, [this] { valider(); });
    connect(bouton_annuler, &QPushButton::clicked, this, &QDialog::reject);
    centrer_sur_ecran(this);
    enregistrer_page(this);
}

TForm11::~TForm11()
{
    if (Form11 == this)
        Form11 = nullptr;
}

int TForm11::ajouter(liste_types_activites& types)
{
    types_ = &types;
    const int r = dialogues::executer(this);
    types_ = nullptr;
    return r;
}

void TForm11::valider()
{
    const QString texte = saisie->text();
    // The question comes last, so it is never asked for empty text. An empty text or a declined
    // question inserts nothing, but the window still closes with accept.
    if (!texte.isEmpty() && types_ && dialogues::question(question_ajout_type(texte), this))
        inserer_type(*types_, texte);
    accept();
}

// ---------------------------------------------------------------- TForm12

TForm12::TForm12()
{
    setObjectName(noms_pages::TForm12);
    Form12 = this;
    setWindowTitle(QStringLiteral("Supprimer activité"));
    setFixedSize(220, 219);
    libelle(this, QStringLiteral("Supprimer une activité :"), {16, 8});
    liste = new QListWidget(this);
    liste->setObjectName(QStringLiteral("ListBox1"));
    liste->setGeometry(16, 24, 185, 153);
    bouton_ok = bouton(this, "Button1", QStringLiteral("OK"), {16, 186, 89, 25});
    bouton_annuler = bouton(this, "Button2", QStringLiteral("Annuler"), {112, 186, 89, 25});
    bouton_ok->setDefault(true);
    connect(bouton_ok, &QPushButton::clicked, this, [this] { valider(); });
    connect(bouton_annuler, &QPushButton::clicked, this, &QDialog::reject);
    enregistrer_page(this);
}

TForm12::~TForm12()
{
    if (Form12 == this)
        Form12 = nullptr;
}

int TForm12::supprimer(liste_types_activites& types)
{
    types_ = &types;
    liste->clear();
    // The list is rebuilt on each call from `types_a_supprimer`, and the chosen row in it is what
    // `supprimer_type` receives.
    liste->addItems(types_a_supprimer(types));
    const int r = dialogues::executer(this);
    types_ = nullptr;
    return r;
}

void TForm12::valider()
{
    const QListWidgetItem* item = liste->currentItem();
    // Same rule as adding: nothing is removed unless an item is both current and selected and the
    // user confirms. The window then closes either way.
    if (types_ && item && item->isSelected()
        && dialogues::question(question_suppression_type(item->text()), this))
        supprimer_type(*types_, liste->row(item));
    accept();
}
