/*
 * Knowledge referential page. A savoirs tree is on the left, a requirements pane and a
 * taxonomic-level panel are on the right, and a list of associated competences runs along the
 * bottom. Selecting a node empties the pane and the list, lists the competences for domaine_savoir
 * of the node, loads the requirements document when the node has a number, and recolours the level
 * panels. The level comes from niveau_taxonomique of the node's ROLE_ETAT and the checked field
 * button. premier_passage links showEvent and afficher_noeud: selections before the first show
 * list no competences, and the first show lists them from the selected node's first two
 * characters.
 */
#include "referentiel/referentiel_savoirs.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/constantes_fixes.h"
#include "principal/Ecran_principal.h"
#include "ui/arbre_fixe.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm4* Form4 = nullptr;

namespace {

constexpr int LARGEUR_ARBRE = 400;
constexpr int HAUTEUR_ZONE_HAUTE = 470;
// Fixed height, in pixels, of each level panel.
constexpr int HAUTEUR_PANNEAU_NIVEAU = 32;

// Pale green colours the levels above the node's level, and green colours those up to it.
const QColor VERT_PALE(192, 220, 192);
const QColor VERT(0, 128, 0);
const QColor MARINE(0, 0, 128);

// The fields in screen order (EIE before ED), with their buttons' names.
struct bouton_champ {
    const char* nom;
    const char* texte;
    champ_professionnel champ;
};
// This order sets both the on-screen order of the buttons and their index in boutons_champs_.
const bouton_champ BOUTONS_CHAMPS[6] = {
    {"avm", "AVM", champ_professionnel::AVM}, {"avp", "AVP", champ_professionnel::AVP},
    {"asi", "ASI", champ_professionnel::ASI}, {"tr", "TR", champ_professionnel::TR},
    {"eie", "EIE", champ_professionnel::EIE}, {"ed", "ED", champ_professionnel::ED},
};

// The level panels' hints, level 1 first.
const char* const CONSEILS_NIVEAUX[4] = {"Je sais de quoi je parle", "Je sais en parler", "Je sais faire",
                                         "Je sais choisir"};

// Only the Window role is set; the level panels fill their background, so the colour shows.
void colorer(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

}  // namespace

TForm4::TForm4()
    : NavigateurReferentiel(noms_pages::TForm4, QStringLiteral("Bac Pro Systèmes Electroniques Numériques - Savoirs"))
{
    if (!Form4)
        Form4 = this;
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("fond"));
    auto* disposition = colonne(central);
    QWidget* haut = construire_zone_haute(central);
    disposition->addWidget(haut);
    // The bar is aligned to the top, with the top zone as its first control.
    disposition->addWidget(creer_barre(central, TAlign::alTop, haut, QStringLiteral("SplitterPanel3")));
    disposition->addWidget(construire_zone_basse(central), 1);
    setCentralWidget(central);

    remplir_arbre_fixe(arbre_savoirs_, arbre_savoirs());
    brancher();
    // At construction no node is selected yet, so the level is computed for state -1 and the first
    // field.
    afficher_niveau_taxonomique();
    appliquer_couleurs();
}

TForm4::~TForm4()
{
    if (Form4 == this)
        Form4 = nullptr;
}

// A part of the page under its heading bar: its children go into `dans`.
QWidget* TForm4::creer_zone(QWidget* parent, const QString& nom, const QString& titre, QVBoxLayout*& dans)
{
    auto* zone = new QWidget(parent);
    zone->setObjectName(nom);
    dans = colonne(zone);
    dans->addWidget(creer_bandeau(titre, zone));
    return zone;
}

// The tree on the left; on the right, behind a bar, the requirements pane
// and, behind another bar, the taxonomic level.
QWidget* TForm4::construire_zone_haute(QWidget* central)
{
    auto* zone = new QWidget(central);
    zone->setObjectName(QStringLiteral("Panel1"));
    zone->setFixedHeight(HAUTEUR_ZONE_HAUTE);
    auto* ligne = new QHBoxLayout(zone);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->setSpacing(0);

    QVBoxLayout* dans_gauche = nullptr;
    QWidget* gauche = creer_zone(zone, QStringLiteral("Panel2"), QStringLiteral("  Savoirs"), dans_gauche);
    gauche->setFixedWidth(LARGEUR_ARBRE);
    // false keeps the tree's default background instead of white.
    arbre_savoirs_ = creer_arbre(gauche, false);
    // The selection stays visible while another control has the focus.
    QPalette p = arbre_savoirs_->palette();
    // Copies the active highlight colours into the inactive group, so a selected node looks the
    // same with or without the focus.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    arbre_savoirs_->setPalette(p);
    dans_gauche->addWidget(arbre_savoirs_, 1);

    auto* droite = new QWidget(zone);
    droite->setObjectName(QStringLiteral("Panel3"));
    definir_alignement(droite, TAlign::alClient);
    auto* dans_droite = colonne(droite);
    QVBoxLayout* dans_exigences = nullptr;
    QWidget* exigences = creer_zone(droite, QStringLiteral("Panel4"),
                                    QStringLiteral("  Limite de connaissances ( Exigences)"), dans_exigences);
    volet_exigences_ = creer_volet(QStringLiteral("RichEdit1"), 9, exigences);
    dans_exigences->addWidget(volet_exigences_, 1);
    // The requirements part is 200 pixels shorter than the top zone, so 270 pixels.
    exigences->setFixedHeight(HAUTEUR_ZONE_HAUTE - 200);
    dans_droite->addWidget(exigences);
    dans_droite->addWidget(creer_barre(droite, TAlign::alTop, exigences, QStringLiteral("SplitterPanel2")));
    dans_droite->addWidget(construire_niveaux(droite), 1);

    ligne->addWidget(gauche);
    ligne->addWidget(creer_barre(zone, TAlign::alLeft, gauche, QStringLiteral("SplitterPanel1")));
    ligne->addWidget(droite, 1);
    return zone;
}

// The heading bar, the six field buttons and the four level panels, 4 on top.
QWidget* TForm4::construire_niveaux(QWidget* parent)
{
    QVBoxLayout* dans_zone = nullptr;
    QWidget* zone = creer_zone(parent, QStringLiteral("Panel5"), QStringLiteral("  Niveau taxonomique"), dans_zone);
    definir_alignement(zone, TAlign::alClient);

    auto* rangee = new QWidget(zone);
    rangee->setObjectName(QStringLiteral("Panel6"));
    auto* dans_rangee = new QHBoxLayout(rangee);
    dans_rangee->setContentsMargins(8, 4, 8, 4);
    // The group makes the six buttons mutually exclusive.
    auto* groupe = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(BOUTONS_CHAMPS[i].texte), rangee);
        b->setObjectName(QString::fromLatin1(BOUTONS_CHAMPS[i].nom));
        groupe->addButton(b);
        dans_rangee->addWidget(b);
        boutons_champs_[i] = b;
    }
    // The first field, AVM, starts checked.
    boutons_champs_[0]->setChecked(true);
    dans_zone->addWidget(rangee);

    QFont gras = font();
    gras.setBold(true);
    // Panels are created from level 4 down, so level 4 is on top, and each is stored at index
    // level - 1, so panneaux_niveaux_[0] is level 1.
    for (int niveau = 4; niveau >= 1; --niveau) {
        auto* panneau = new QLabel(QString::number(niveau), zone);
        panneau->setObjectName(QStringLiteral("niveau%1").arg(niveau));
        panneau->setToolTip(QString::fromUtf8(CONSEILS_NIVEAUX[niveau - 1]));
        panneau->setAlignment(Qt::AlignCenter);
        panneau->setAutoFillBackground(true);
        panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panneau->setFixedHeight(HAUTEUR_PANNEAU_NIVEAU);
        panneau->setFont(gras);
        QPalette p = panneau->palette();
        p.setColor(QPalette::WindowText, MARINE);
        panneau->setPalette(p);
        dans_zone->addWidget(panneau);
        panneaux_niveaux_[niveau - 1] = panneau;
    }
    // The stretch keeps the panels packed under the buttons rather than spread out.
    dans_zone->addStretch(1);
    return zone;
}

QWidget* TForm4::construire_zone_basse(QWidget* central)
{
    QVBoxLayout* dans_zone = nullptr;
    QWidget* zone =
        creer_zone(central, QStringLiteral("Panel7"), QStringLiteral(" Compétences associées au savoir"), dans_zone);
    definir_alignement(zone, TAlign::alClient);
    liste_competences_ = new QListWidget(zone);
    liste_competences_->setObjectName(QStringLiteral("ListBox1"));
    // The list is coloured by entry 10 of couleurs_affichage.
    associer_couleur(liste_competences_, 10);
    dans_zone->addWidget(liste_competences_, 1);
    return zone;
}

void TForm4::brancher()
{
    // The selected node, not the current one: the tree makes its first node
    // current, unselected, when it first takes the focus.
    connect(arbre_savoirs_, &QTreeWidget::itemSelectionChanged, this, [this] { afficher_noeud(noeud_selectionne()); });
    for (QRadioButton* b : boutons_champs_)
        connect(b, &QRadioButton::clicked, this, [this] {
            afficher_niveau_taxonomique();
            arbre_savoirs_->setFocus();
        });
}

void TForm4::lister_competences(const QString& d)
{
    // The result is kept in competences_savoir, and the list is filled from it. Items are
    // appended, so callers empty the list first.
    competences_savoir = associer_competences_savoir(d);
    liste_competences_->addItems(lignes_competences_savoir(competences_savoir));
}

void TForm4::afficher_noeud(QTreeWidgetItem* noeud)
{
    volet_exigences_->clear();
    liste_competences_->clear();
    if (noeud) {
        // Before the first show, selection changes list no competences.
        if (!premier_passage) {
            const QTreeWidgetItem* parent = noeud->parent();
            // A top-level node passes an empty parent text, and a node with children passes true
            // as the third argument.
            lister_competences(
                domaine_savoir(noeud->text(0), parent ? parent->text(0) : QString(), noeud->childCount() > 0));
        }
        // A document that cannot be read leaves the pane empty after its
        // message; the level still follows the new node.
        if (const int k = noeud->data(0, ROLE_NUMERO).toInt(); k != 0)
            charger_document(volet_exigences_, chemin_exigences(k));
    }
    // The level is recomputed even with no node, using state -1.
    afficher_niveau_taxonomique();
}

QTreeWidgetItem* TForm4::noeud_selectionne() const
{
    const QList<QTreeWidgetItem*> choisis = arbre_savoirs_->selectedItems();
    // The tree allows a single selection, so this is the only selected node, or nullptr.
    return choisis.isEmpty() ? nullptr : choisis.first();
}

champ_professionnel TForm4::champ_coche() const
{
    for (int i = 0; i < 6; ++i)
        if (boutons_champs_[i]->isChecked())
            return BOUTONS_CHAMPS[i].champ;
    // Falls back to AVM when no button is checked.
    return champ_professionnel::AVM;
}

void TForm4::afficher_niveau_taxonomique()
{
    const QTreeWidgetItem* noeud = noeud_selectionne();
    // With no selection the state is -1.
    const int etat = noeud ? noeud->data(0, ROLE_ETAT).toInt() : -1;
    const int niveau = niveau_taxonomique(etat, champ_coche());
    for (int i = 0; i < 4; ++i)
        colorer(panneaux_niveaux_[i], i + 1 <= niveau ? VERT : VERT_PALE);
}

void TForm4::showEvent(QShowEvent* e)
{
    NavigateurReferentiel::showEvent(e);
    // The first show lists the competences of the selected node's own two
    // characters; later shows leave the list as the selection left it.
    if (premier_passage) {
        liste_competences_->clear();
        if (const QTreeWidgetItem* noeud = noeud_selectionne())
            lister_competences(noeud->text(0).left(2));
        premier_passage = false;
    }
    // The level panels are refreshed at every show.
    afficher_niveau_taxonomique();
}

void afficher_referentiel_savoirs()
{
    // Does nothing until a page has been built.
    if (Form4)
        afficher_seul(Form4);
}
