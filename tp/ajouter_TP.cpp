/*
 * Edits one TP slot, suivi.TP_semestre[semestre_courant][TP_edite], through a grid of task rows
 * (competence, label, weight, remarks), a list of the TP's activities, a key-competence ratio and
 * an exam choice. Typed cells are written straight into the slot as keys are released or text
 * changes. lignes_ holds the row labels, numbering and mode that the shared row operations
 * (ajouter_activite, ajouter_tache, inserer_tache_au_dessus, supprimer_tache) work on. showEvent
 * reloads everything on a fresh opening, but not when reprendre_saisie brings the page back.
 * Valider checks with verifier_TP, drops unlabelled rows, stores the state with enregistrer_TP and
 * returns to the TP list page. Annuler hands over to annuler_TP and leaves the same way.
 */
#include "tp/ajouter_TP.h"
#include "ui/noms_pages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "core/codes_competences.h"
#include "ui/couleurs.h"
#include "core/cp1252.h"
#include "principal/Ecran_principal.h"
#include "core/echelles.h"
#include "core/nombres.h"
#include "ui/dialogues.h"
#include "ui/garde_saisie.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"
#include "core/variables.h"
#include "core/referentiel/template_fichiers.h"
#include "tp/choix_activite.h"
#include "tp/choix_competence.h"
#include "core/tp/competences_guidees.h"
#include "core/tp/operations_TP.h"
#include "tp/propriete_TP.h"
#include "core/tp/saisie_TP.h"
#include "core/tp/validation_TP.h"

// Set by the first editor built and cleared by that editor's destructor.
TForm18* Form18 = nullptr;
// Hooks for the copy and crossed-table pages; while they are empty, the matching buttons do
// nothing.
std::function<void()> ouvrir_copie_TP;
std::function<void()> ouvrir_tableau_croise_TP;

namespace {

// Highest number of activities one TP may list, enforced when an activity is chosen.
constexpr int NB_ACTIVITES_TP = 20;

// Indexes with the globals semestre_courant and TP_edite without any check; every call in this
// file is guarded by slot_valide.
enregistrement_TP& slot_edite()
{
    return suivi.TP_semestre[semestre_courant][TP_edite];
}

bool slot_valide()
{
    // Both indices are 1-based: semesters run from 1 to NB_SEMESTRES and TPs from 1 to NB_TP.
    return semestre_courant >= 1 && semestre_courant <= NB_SEMESTRES && TP_edite >= 1 && TP_edite <= NB_TP;
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    return b;
}

}  // namespace

// The order matters: the widgets are built, then laid out, then the grid rules are set, then the
// signals are connected, so every widget exists before it is referred to.
TForm18::TForm18(QWidget* parent) : QWidget(parent)
{
    setObjectName(noms_pages::TForm18);
    peindre_fond_page(this);

    champ_intitule = new QLineEdit(this);
    champ_intitule->setObjectName(QStringLiteral("Edit2"));
    // The title is capped at the stored title's capacity twice: by the field's own maximum length
    // and by the GardeSaisie attached to it.
    champ_intitule->setMaxLength(decltype(enregistrement_TP::titre)::capacite);  // the stored title's length
    // The guard is found again later through GardeSaisie::de(champ_intitule) to load the title.
    new GardeSaisie(champ_intitule, {.texte = decltype(enregistrement_TP::titre)::capacite});

    construire_tableau();
    construire_commandes();
    disposer();
    regler_tableau();
    brancher();

    // Only the first editor becomes Form18; later instances still register as pages.
    if (!Form18)
        Form18 = this;
    enregistrer_page(this);
}

void TForm18::construire_tableau()
{
    // Columns 0 to 3 are Compétence, Repère, Barème and Remarques. Row 0 is the fixed header, and
    // the two leading columns start fixed. Two rows means the header plus one empty task row.
    tableau = new GrilleTexte(this);
    tableau->setObjectName(QStringLiteral("tableau"));
    tableau->definir_nombre_colonnes(4);
    tableau->definir_nombre_lignes(2);
    tableau->definir_lignes_fixes(1);
    tableau->definir_colonnes_fixes(2);
    tableau->definir_hauteur_ligne_defaut(18);
    tableau->definir_largeur_colonne(0, 80);
    tableau->definir_largeur_colonne(1, 50);
    tableau->definir_largeur_colonne(2, 50);
    tableau->definir_largeur_colonne(3, 260);
    tableau->definir_cellule(0, 0, QStringLiteral("Compétence"));
    tableau->definir_cellule(1, 0, QStringLiteral("Repère"));
    tableau->definir_cellule(2, 0, QStringLiteral("Barème"));
    tableau->definir_cellule(3, 0, QStringLiteral("Remarques"));
    tableau->definir_edition(true);
    tableau->setMouseTracking(true);
    tableau->viewport()->setMouseTracking(true);
    // The width is fixed to the sum of the columns plus a vertical scrollbar and 4 pixels, so all
    // four columns fit side by side.
    tableau->setFixedWidth(tableau->taille_totale().width() + tableau->verticalScrollBar()->sizeHint().width() + 4);
}

// The lists, buttons and choices around the grid.
void TForm18::construire_commandes()
{
    liste_reperes = new QListWidget(this);
    liste_reperes->setObjectName(QStringLiteral("ListBox1"));
    // Kept hidden: it mirrors the label list (item r-1 for grid row r) and its selection is what
    // ligne_selectionnee reads.
    liste_reperes->hide();
    liste_competence_ligne = new QListWidget(this);
    liste_competence_ligne->setObjectName(QStringLiteral("ListBox2"));
    // Shows at most the one competence of the clicked task row.
    liste_competence_ligne->setMaximumHeight(44);
    liste_activites = new QListWidget(this);
    liste_activites->setObjectName(QStringLiteral("ListBox4"));
    liste_activites->setSortingEnabled(true);

    ajouter_question = bouton(this, QStringLiteral("ajouter_question"), QStringLiteral("Ajouter activité"));
    ajouter_item = bouton(this, QStringLiteral("ajouter_item"), QStringLiteral("Ajouter tâche"));
    bouton_inserer_tache = bouton(this, QStringLiteral("Button4"), QStringLiteral("Insérer tâche au dessus"));
    bouton_supprimer_tache = bouton(this, QStringLiteral("Button5"), QStringLiteral("Supprimer tâche"));
    bouton_supprimer_competence = bouton(this, QStringLiteral("Button2"), QStringLiteral("Supprimer"));
    bouton_supprimer_activite = bouton(this, QStringLiteral("Button10"), QStringLiteral("Supprimer"));
    bouton_tableau_croise = bouton(this, QStringLiteral("Button7"), QStringLiteral("Tableau croisé compétences/activités"));
    bouton_voir_ratio = bouton(this, QStringLiteral("Button6"), QStringLiteral("Voir"));
    bouton_copier_TP = bouton(this, QStringLiteral("Button13"), QStringLiteral("Copier un TP"));
    bouton_valider = bouton(this, QStringLiteral("Button1"), QStringLiteral("Valider"));
    bouton_annuler = bouton(this, QStringLiteral("Button3"), QStringLiteral("Annuler"));
    bouton_choisir_activite = new QToolButton(this);
    bouton_choisir_activite->setObjectName(QStringLiteral("SpeedButton3"));
    bouton_choisir_activite->setText(QStringLiteral("..."));
    bouton_choisir_activite->setToolTip(QStringLiteral("Associer l'activité"));

    automatic = new QRadioButton(QStringLiteral("Automatique"), this);
    automatic->setObjectName(QStringLiteral("automatic"));
    manu = new QRadioButton(QStringLiteral("Manuel"), this);
    manu->setObjectName(QStringLiteral("manu"));
    automatic->setChecked(true);

    choix_numerotation = new QComboBox(this);
    choix_numerotation->setObjectName(QStringLiteral("ComboBox1"));
    choix_numerotation->addItems({QStringLiteral("A, B, C, etc..."), QStringLiteral("1, 2, 3, etc...")});
    choix_sous_numerotation = new QComboBox(this);
    choix_sous_numerotation->setObjectName(QStringLiteral("ComboBox2"));
    choix_sous_numerotation->addItems({QStringLiteral("a, b, c, etc..."), QStringLiteral("1, 2, 3, etc...")});
    // Index 1 numbers the tasks with digits.
    choix_sous_numerotation->setCurrentIndex(1);
    choix_ratio = new QComboBox(this);
    choix_ratio->setObjectName(QStringLiteral("ComboBox4"));
    // Ratio choices are 0, 10, … 90; index 2 selects 20 until showEvent picks the real value.
    for (int r = 0; r <= 90; r += 10)
        choix_ratio->addItem(QString::number(r));
    choix_ratio->setCurrentIndex(2);
    choix_ratio->setToolTip(QStringLiteral("Rapport minimal du nombre de points de la compétence la moins "
                                         "prépondérante au nombre de points de la compétence la plus prépondérante"));
    TP_epreuve = new QCheckBox(QStringLiteral("TP pour épreuve"), this);
    TP_epreuve->setObjectName(QStringLiteral("TP_epreuve"));
    epreuve = new QComboBox(this);
    epreuve->setObjectName(QStringLiteral("epreuve"));
    // Hidden until "TP pour épreuve" is checked.
    epreuve->hide();
}

void TForm18::disposer()
{
    // Layout: title on top, the grid on the left, the rest on the right.
    auto* principal = new QVBoxLayout(this);
    auto* ligne_titre = new QHBoxLayout();
    ligne_titre->addWidget(new QLabel(QStringLiteral("Intitulé :"), this));
    ligne_titre->addWidget(champ_intitule, 1);
    principal->addLayout(ligne_titre);

    auto* corps = new QHBoxLayout();
    auto* gauche = new QVBoxLayout();
    gauche->addWidget(tableau, 1);
    auto* rangees = new QGridLayout();
    rangees->addWidget(ajouter_question, 0, 0);
    rangees->addWidget(ajouter_item, 0, 1);
    rangees->addWidget(bouton_inserer_tache, 1, 0);
    rangees->addWidget(bouton_supprimer_tache, 1, 1);
    gauche->addLayout(rangees);
    corps->addLayout(gauche);

    auto* droite = new QVBoxLayout();
    auto* boite_reperes = new QGroupBox(QStringLiteral(" Repères "), this);
    auto* g_reperes = new QGridLayout(boite_reperes);
    g_reperes->addWidget(automatic, 0, 0);
    g_reperes->addWidget(manu, 0, 1);
    g_reperes->addWidget(new QLabel(QStringLiteral("Numérotation :"), boite_reperes), 1, 0);
    g_reperes->addWidget(choix_numerotation, 1, 1);
    g_reperes->addWidget(new QLabel(QStringLiteral("Sous numérotation :"), boite_reperes), 2, 0);
    g_reperes->addWidget(choix_sous_numerotation, 2, 1);
    droite->addWidget(boite_reperes);

    auto* boite_competences = new QGroupBox(QStringLiteral(" Compétences associées aux tâches du TP "), this);
    auto* v_competences = new QVBoxLayout(boite_competences);
    v_competences->addWidget(liste_competence_ligne);
    v_competences->addWidget(bouton_supprimer_competence, 0, Qt::AlignRight);
    droite->addWidget(boite_competences);

    auto* boite_activites = new QGroupBox(QStringLiteral(" Activités du TP "), this);
    auto* v_activites = new QVBoxLayout(boite_activites);
    auto* ligne_activites = new QHBoxLayout();
    ligne_activites->addWidget(liste_activites, 1);
    ligne_activites->addWidget(bouton_choisir_activite, 0, Qt::AlignTop);
    v_activites->addLayout(ligne_activites);
    v_activites->addWidget(bouton_supprimer_activite, 0, Qt::AlignRight);
    v_activites->addWidget(bouton_tableau_croise);
    droite->addWidget(boite_activites, 1);

    auto* boite_ratio = new QGroupBox(QStringLiteral(" Compétences clés "), this);
    auto* g_ratio = new QGridLayout(boite_ratio);
    g_ratio->addWidget(new QLabel(QStringLiteral("Ratio (%) :"), boite_ratio), 0, 0);
    g_ratio->addWidget(choix_ratio, 0, 1);
    g_ratio->addWidget(bouton_voir_ratio, 0, 2);
    droite->addWidget(boite_ratio);

    auto* ligne_epreuve = new QHBoxLayout();
    ligne_epreuve->addWidget(TP_epreuve);
    ligne_epreuve->addWidget(epreuve, 1);
    droite->addLayout(ligne_epreuve);
    droite->addWidget(bouton_copier_TP);
    auto* ligne_fin = new QHBoxLayout();
    ligne_fin->addWidget(bouton_valider);
    ligne_fin->addWidget(bouton_annuler);
    droite->addLayout(ligne_fin);
    corps->addLayout(droite);
    principal->addLayout(corps, 1);
    resize(1000, 640);
}

void TForm18::regler_tableau()
{
    // The grid: what may be typed, what is written at once, how it is drawn.
    for (int c = COLONNE_REPERE; c <= COLONNE_REMARQUES; ++c) {
        tableau->definir_longueur_max(c, longueur_colonne_TP(c));
        tableau->definir_filtre_colonne(c, [this](const Frappe& f) { return filtrer_touche(f); });
    }
    // A paste into "Remarques" is trimmed; the grid cuts it to what the cell still holds.
    tableau->definir_nettoyage_collage(COLONNE_REMARQUES, &nettoyer_collage_remarque);
    // Releasing a key writes the current row into the slot through touche_relachee.
    connect(tableau, &GrilleTexte::touche_relachee, this, [this](int touche, Qt::KeyboardModifiers) {
        touche_relachee(touche);
    });
    // What comes in with no key released (a middle-click paste, an input
    // method) is written at once too.
    connect(tableau, &GrilleTexte::texte_edite, this, [this](int, int r, const QString&) { ecrire_ligne(r); });
    // Selecting a cell mirrors its row into the hidden label list, or clears that selection when
    // the row has no label entry, and it enables insert and delete.
    connect(tableau, &GrilleTexte::cellule_selectionnee, this, [this](int, int r) {
        if (r >= 1 && r <= liste_reperes->count())
            liste_reperes->setCurrentRow(r - 1);
        else
            liste_reperes->setCurrentRow(-1);
        bouton_inserer_tache->setEnabled(true);
        bouton_supprimer_tache->setEnabled(true);
    });
    connect(tableau, &GrilleTexte::souris_enfoncee, this,
            [this](int x, int y, Qt::MouseButton b, Qt::KeyboardModifiers) { souris_enfoncee(x, y, b); });
    // The pointing hand shows only over competence cells below the header, where a left click
    // opens the competence chooser.
    connect(tableau, &GrilleTexte::souris_deplacee, this, [this](int x, int y) {
        const QPoint cell = tableau->cellule_sous(x, y);
        const bool main = cell.x() == COLONNE_COMPETENCE && cell.y() >= 1;
        tableau->viewport()->setCursor(main ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
    // Fixed cells are bold; the fixed label column gets its own background and other fixed cells
    // the button face colour. Remarks are drawn in their own text colour unless the cell is
    // selected. Remarks are left-aligned; all other cells and the header are centred.
    tableau->definir_dessin_cellule([this](const EtatCellule& e, StyleCellule& s) {
        s.police.setPointSize(8);
        s.police.setBold(e.fixe);
        if (e.fixe && e.colonne == COLONNE_REPERE)
            s.fond = couleur_bgr(0xAEFFFF);
        else if (e.fixe)
            s.fond = GrilleTexte::couleur_face_bouton();
        if (e.selectionnee && !e.fixe) {
            s.fond = GrilleTexte::couleur_selection();
            s.couleur_texte = Qt::black;
        } else {
            s.couleur_texte = e.colonne == COLONNE_REMARQUES ? couleur_bgr(0xFF0000) : QColor(Qt::black);
        }
        if (e.ligne == 0)
            s.alignement = Qt::AlignCenter;
        else if (e.colonne == COLONNE_REMARQUES)
            s.alignement = Qt::AlignLeft | Qt::AlignVCenter;
        else
            s.alignement = Qt::AlignCenter;
    });
}

void TForm18::brancher()
{
    connect(ajouter_question, &QPushButton::clicked, this, &TForm18::ajouter_activite_TP);
    connect(ajouter_item, &QPushButton::clicked, this, &TForm18::ajouter_tache_TP);
    connect(bouton_inserer_tache, &QPushButton::clicked, this, &TForm18::inserer_tache);
    connect(bouton_supprimer_tache, &QPushButton::clicked, this, &TForm18::supprimer_tache_TP);
    connect(bouton_supprimer_competence, &QPushButton::clicked, this, &TForm18::supprimer_competence);
    // An item is removed only if it is current and also selected; takeItem detaches it and delete
    // frees it.
    connect(bouton_supprimer_activite, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = liste_activites->currentItem(); item && item->isSelected())
            delete liste_activites->takeItem(liste_activites->row(item));
    });
    connect(bouton_choisir_activite, &QToolButton::clicked, this, &TForm18::choisir_activite);
    connect(bouton_tableau_croise, &QPushButton::clicked, this, [this] {
        // The crossed table needs the activity list template file; without it, only a message is
        // shown.
        if (!fichier_template_existe(FICHIER_LISTE_ACTIVITES)) {
            dialogues::information(QStringLiteral("Le template n'est pas complet"), this);
            return;
        }
        if (ouvrir_tableau_croise_TP)
            ouvrir_tableau_croise_TP();
    });
    connect(bouton_voir_ratio, &QPushButton::clicked, this, [this] {
        // "Voir" recomputes the key competences at the current ratio and shows them; nothing is
        // written to the slot.
        if (!slot_valide())
            return;
        cles_ = calculer_competences_cles(ratio_TP_);
        afficher_proprietes_TP(cles_, this);
    });
    connect(bouton_copier_TP, &QPushButton::clicked, this, [] {
        if (ouvrir_copie_TP)
            ouvrir_copie_TP();
    });
    connect(bouton_valider, &QPushButton::clicked, this, &TForm18::valider);
    connect(bouton_annuler, &QPushButton::clicked, this, &TForm18::annuler);
    connect(automatic, &QRadioButton::clicked, this, [this] { fixer_mode(true); });
    connect(manu, &QRadioButton::clicked, this, [this] { fixer_mode(false); });
    // A numbering change is copied into lignes_ at once, and every row operation copies it again
    // before running.
    connect(choix_numerotation, &QComboBox::currentIndexChanged, this, [this] { lignes_.numerotation = numerotation(); });
    connect(choix_sous_numerotation, &QComboBox::currentIndexChanged, this, [this] { lignes_.numerotation = numerotation(); });
    // activated fires only on a user choice, so the setCurrentIndex calls in showEvent and in
    // changer_ratio's rollback do not re-enter changer_ratio.
    connect(choix_ratio, &QComboBox::activated, this, &TForm18::changer_ratio);
    // Checking the box selects the first exam when there is one. Unchecking it only hides the
    // list, and the selection stays.
    connect(TP_epreuve, &QCheckBox::clicked, this, [this](bool coche) {
        epreuve->setVisible(coche);
        if (coche)
            epreuve->setCurrentIndex(epreuve->count() > 0 ? 0 : -1);
    });
}

TForm18::~TForm18()
{
    // Only clears the global if it still points at this editor.
    if (Form18 == this)
        Form18 = nullptr;
}

numerotation_TP TForm18::numerotation() const
{
    numerotation_TP n;
    // The test uses != 1, so an empty combo (index -1) still means letters for activities. The
    // task test uses == 0, so -1 means digits there.
    n.activites_en_lettres = choix_numerotation->currentIndex() != 1;
    n.taches_en_lettres = choix_sous_numerotation->currentIndex() == 0;
    return n;
}

void TForm18::lire_template()
{
    // A template file that cannot be read gives an empty list rather than an error.
    activites_ = lire_liste_activites().value_or(QStringList());
    tableau_croise_ = lire_tableau_croise().value_or(QStringList());
    epreuve->clear();
    // The exam list is refilled on each opening, which is why the slot's exam is looked up again
    // below.
    epreuve->addItems(lire_liste_epreuves().value_or(QStringList()));
}

void TForm18::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;  // restored by the window system: the editing goes on as it was
    // Cleared so that a window-manager close again counts as "Annuler" until quitter runs.
    en_sortie_ = false;
    // std::exchange reads and clears the flag in one step, so only the first show after
    // reprendre_saisie skips the reload.
    if (std::exchange(reprise_, false))
        return;  // back from a page it opened: the editing goes on as it was
    lire_template();

    // 1. An empty grid of one row, labels fixed.
    tableau->fermer_editeur();
    // Back to the header and one empty task row, with the two leading columns fixed as in
    // automatic mode.
    tableau->definir_nombre_lignes(2);
    tableau->definir_colonnes_fixes(2);
    tableau->vider_ligne(1);
    setWindowTitle(QStringLiteral("Ajouter, modifier un TP - Semestre ") + QString::number(semestre_courant) +
                   nom_fichier_affiche);

    // 2. Exam flag.
    const bool valide = slot_valide();
    const bool pour_epreuve = valide && slot_edite().pour_epreuve == 1;
    TP_epreuve->setChecked(pour_epreuve);
    epreuve->setVisible(pour_epreuve);
    // findText gives -1 when the stored exam is no longer in the template list, which leaves no
    // exam selected.
    epreuve->setCurrentIndex(pour_epreuve ? epreuve->findText(slot_edite().epreuve.texte()) : -1);

    // 3. and 4. Lists, title, labels and activities from the slot.
    ajouter_item->setEnabled(false);
    bouton_inserer_tache->setEnabled(false);
    bouton_supprimer_tache->setEnabled(false);
    liste_competence_ligne->clear();
    liste_activites->clear();
    // The title is cleared through its guard first, so an invalid slot opens with an empty title.
    GardeSaisie::de(champ_intitule)->charger(QString());
    lignes_ = lignes_TP();
    lignes_.numerotation = numerotation();
    if (valide) {
        enregistrement_TP& tp = slot_edite();
        // The slot record itself is compacted in place before lignes_ reads it.
        compacter_taches(tp);
        GardeSaisie::de(champ_intitule)->charger(tp.titre.texte());
        lignes_.charger(tp);
        lignes_.compteur_taches = 0;
        // Empty activity entries in the slot are skipped.
        for (const chaine<255>& a : tp.activites)
            if (!a.vide())
                liste_activites->addItem(a.texte());
    }
    mettre_a_jour_ListBox1();

    // 5. Both modes offered; the points table starts empty.
    automatic->setEnabled(true);
    manu->setEnabled(true);
    cles_ = competences_cles();

    // 6. Ratio.
    const int index = index_ratio_TP(valide ? slot_edite().ratio.texte() : QString(), suivi.parametres.ratio_defaut,
                                     nouveau_TP, TP_copie, choix_ratio->currentIndex());
    choix_ratio->setCurrentIndex(index);
    lire_entier(choix_ratio->currentText(), &ratio_TP_);

    // 7. Automatic labels.
    automatic->setChecked(true);
    // Each fresh opening returns to automatic labels and two fixed columns, whatever mode was used
    // last time.
    fixer_mode(true);
    champ_intitule->setEnabled(true);
    // Remembered so that a refused ratio change in changer_ratio can return to it.
    index_ratio_affiche_ = choix_ratio->currentIndex();
    remplir_tableau_TP();
}

void TForm18::closeEvent(QCloseEvent* e)
{
    // Closed by the window manager: the same as "Annuler".
    if (!en_sortie_ && isVisible())
        annuler();
    e->accept();
}

void TForm18::mettre_a_jour_ListBox1()
{
    // The list is rebuilt from lignes_.reperes, and the current row is kept only while it still
    // exists.
    const int courant = liste_reperes->currentRow();
    liste_reperes->clear();
    liste_reperes->addItems(lignes_.reperes);
    if (courant >= 0 && courant < liste_reperes->count())
        liste_reperes->setCurrentRow(courant);
}

void TForm18::remplir_tableau_TP()
{
    tableau->fermer_editeur();
    const int n = int(lignes_.reperes.size());
    // The row count is the label count plus the header, with at least one task row: 0 labels give
    // 2 rows and 3 labels give 4 rows.
    tableau->definir_nombre_lignes(qMax(n, 1) + 1);
    tableau->vider_ligne(1);
    // Rows past NB_LIGNES_TP get no cells. A competence of -1 shows as empty; any other number
    // shows as prefixe_competence followed by the number.
    for (int i = 1; i <= qMin(n, NB_LIGNES_TP); ++i) {
        // An invalid slot yields a task with competence -1 and empty texts, so the rows stay blank
        // apart from their labels.
        const tache_TP& t = slot_valide() ? slot_edite().taches[i] : tache_TP{-1, {}, {}, {}, {}};
        tableau->definir_cellule(COLONNE_COMPETENCE, i,
                                 t.competence == -1 ? QString() : prefixe_competence + QString::number(t.competence));
        tableau->definir_cellule(COLONNE_REPERE, i, lignes_.reperes.at(i - 1));
        tableau->definir_cellule(COLONNE_BAREME, i, t.bareme.texte());
        tableau->definir_cellule(COLONNE_REMARQUES, i, t.remarques.texte());
    }
    mettre_a_jour_ListBox1();
    tableau->viewport()->update();
}

void TForm18::fixer_mode(bool automatique)
{
    lignes_.automatique = automatique;
    tableau->fermer_editeur();
    // In automatic mode the label column is fixed and "Ajouter activité" is enabled; in manual
    // mode only the competence column is fixed, so labels are typed.
    tableau->definir_colonnes_fixes(automatique ? 2 : 1);
    ajouter_question->setEnabled(automatique);
    tableau->viewport()->update();
}

void TForm18::desactiver_modes()
{
    // Once labels exist, the mode cannot change until showEvent enables both buttons again on the
    // next opening.
    automatic->setEnabled(false);
    manu->setEnabled(false);
}

int TForm18::ligne_selectionnee() const
{
    const QListWidgetItem* item = liste_reperes->currentItem();
    // Returns the 1-based task row, or 0 when the label list has a current item that is not
    // selected, or no item at all.
    return item && item->isSelected() ? liste_reperes->currentRow() + 1 : 0;
}

// ---------------------------------------------------------------- typing

QChar TForm18::filtrer_touche(const Frappe& f)
{
    // Typing in the first row's label cell locks the mode choice. Return is always let through so
    // that the grid can handle it.
    if (f.colonne == COLONNE_REPERE && f.ligne == 1)
        desactiver_modes();
    if (f.touche == u'\r')
        return f.touche;
    const int r = f.ligne;
    const bool repere_vide = tableau->cellule(COLONNE_REPERE, r).isEmpty();
    const bool activite = ligne_activite_avec_taches(lignes_.reperes, r);
    // A null QChar refuses the key. The decision depends on the column, the text the cell would
    // hold, whether the row's label is empty, whether the row is an activity with tasks and
    // whether labels are manual.
    return saisie_cellule_acceptee(f.colonne, f.texte_apres, repere_vide, activite, !lignes_.automatique) ? f.touche
                                                                                                          : QChar();
}

void TForm18::touche_relachee(int touche)
{
    const int r = tableau->ligne_courante();
    if (r < 1 || r > NB_LIGNES_TP || !slot_valide())
        return;
    const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
    // Manual labels only: Enter in the grid's last row writes that row, adds an empty row below
    // and moves to it, as long as the rows stay within NB_LIGNES_TP.
    if (entree && !lignes_.automatique && r == tableau->nombre_lignes() - 1) {
        // Manual labels: Enter in the last row opens a new row below it.
        if (tableau->nombre_lignes() - 1 >= NB_LIGNES_TP) {
            dialogues::information(message_trop_de_lignes(), this);
        } else {
            ecrire_ligne(r);
            tableau->definir_nombre_lignes(tableau->nombre_lignes() + 1);
            tableau->vider_ligne(r + 1);
            tableau->definir_ligne_courante(r + 1);
        }
    }
    // After a new row is added, this writes the new, still empty row; the trailing empty label is
    // trimmed, so lignes_ does not change.
    ecrire_ligne(tableau->ligne_courante());
}

void TForm18::ecrire_ligne(int r)
{
    // r must be a task row present in the grid and within the slot's NB_LIGNES_TP tasks.
    if (r < 1 || r > NB_LIGNES_TP || r >= tableau->nombre_lignes() || !slot_valide())
        return;
    tache_TP& t = slot_edite().taches[r];
    const QString repere = tableau->cellule(COLONNE_REPERE, r);
    const QString bareme = tableau->cellule(COLONNE_BAREME, r);
    const QString remarques = tableau->cellule(COLONNE_REMARQUES, r);
    // suivi_modifie is set only when a text really changed. The competence is never written here;
    // associer_competence and supprimer_competence set it.
    if (t.repere.texte() != repere || t.bareme.texte() != bareme || t.remarques.texte() != remarques) {
        t.repere = repere;
        t.bareme = bareme;
        t.remarques = remarques;
        suivi_modifie = true;
    }
    // The label list follows column 1, row for row (rows without a label at the
    // end are not rows yet).
    QStringList reperes;
    // The labels are read from every grid row and trailing empty ones are dropped, while empty
    // ones in the middle stay: "A", "", "1", "" becomes "A", "", "1".
    const int lignes = qMin(tableau->nombre_lignes() - 1, NB_LIGNES_TP);
    for (int i = 1; i <= lignes; ++i)
        reperes << tableau->cellule(COLONNE_REPERE, i);
    while (!reperes.isEmpty() && reperes.last().isEmpty())
        reperes.removeLast();
    // Counting and the list refresh run only when the labels differ from lignes_.
    if (reperes != lignes_.reperes) {
        lignes_.reperes = reperes;
        recompter(lignes_);
        mettre_a_jour_ListBox1();
    }
}

// ---------------------------------------------------------------- rows

void TForm18::ajouter_activite_TP()
{
    // An activity cannot be added before the TP has a title.
    if (champ_intitule->text().isEmpty()) {
        dialogues::information(QStringLiteral("Impossible d'ajouter une question, pas d'intitulé pour la question !"),
                               this);
        return;
    }
    // In manual mode no row is added here; the mode is only locked if labels exist, and the grid
    // is refilled.
    if (lignes_.automatique) {
        lignes_.numerotation = numerotation();
        QString erreur;
        if (!ajouter_activite(lignes_, &erreur)) {
            dialogues::information(erreur, this);
            return;
        }
        ajouter_item->setEnabled(true);
        liste_reperes->setCurrentRow(-1);
        bouton_inserer_tache->setEnabled(false);
        bouton_supprimer_tache->setEnabled(false);
    }
    if (!lignes_.reperes.isEmpty())
        desactiver_modes();
    remplir_tableau_TP();
}

void TForm18::ajouter_tache_TP()
{
    lignes_.numerotation = numerotation();
    QString erreur;
    if (!ajouter_tache(lignes_, &erreur)) {
        dialogues::information(erreur, this);
        return;
    }
    liste_reperes->setCurrentRow(-1);
    bouton_inserer_tache->setEnabled(false);
    bouton_supprimer_tache->setEnabled(false);
    remplir_tableau_TP();
    // The new task's row, the grid's last row, becomes current.
    tableau->definir_ligne_courante(tableau->nombre_lignes() - 1);
}

// Common path for row commands. It needs labels, a selected label row and a valid slot, and it
// passes the 1-based row s. A failure shows its message only when there is one; success marks the
// tracking as modified and refills the grid.
void TForm18::commande_ligne(bool (*commande)(lignes_TP&, enregistrement_TP&, int, QString*))
{
    const int s = ligne_selectionnee();
    if (lignes_.reperes.isEmpty() || s == 0 || !slot_valide())
        return;
    lignes_.numerotation = numerotation();
    QString erreur;
    if (!commande(lignes_, slot_edite(), s, &erreur)) {
        if (!erreur.isEmpty())
            dialogues::information(erreur, this);
        return;
    }
    suivi_modifie = true;
    remplir_tableau_TP();
}

void TForm18::inserer_tache()
{
    commande_ligne(&inserer_tache_au_dessus);
    // The competence display is cleared whether or not the insert succeeded, since the selected
    // row no longer shows the same task.
    liste_competence_ligne->clear();
}

void TForm18::supprimer_tache_TP()
{
    commande_ligne(&supprimer_tache);
}

// ---------------------------------------------------------------- competences

void TForm18::souris_enfoncee(int x, int y, Qt::MouseButton bouton)
{
    const QPoint cell = tableau->cellule_sous(x, y);
    // Clicks outside any cell and clicks with other buttons are ignored.
    if (cell.y() < 0 || bouton != Qt::LeftButton)
        return;
    const int r = cell.y();
    // The top visible row and the clicked row are recorded for choisir_competence and
    // associer_competence, which run after the chooser dialog.
    ligne_haut_tableau_ = tableau->ligne_haut();
    ligne_tache_choisie_ = r;
    if (r >= 1) {
        if (r <= liste_reperes->count())
            liste_reperes->setCurrentRow(r - 1);
        bouton_inserer_tache->setEnabled(true);
        bouton_supprimer_tache->setEnabled(true);
    }
    // The competence display is cleared for every click, including on the header, and then
    // refilled from the clicked task.
    liste_competence_ligne->clear();
    if (r >= 1 && r <= NB_LIGNES_TP && slot_valide()) {
        const int numero = slot_edite().taches[r].competence;
        // -1 means no competence. index_competence gives the 1-based line in memo_competences, and
        // anything outside 1…size shows nothing.
        const int ligne = numero == -1 ? 0 : index_competence(numero);
        if (ligne >= 1 && ligne <= memo_competences.size())
            liste_competence_ligne->addItem(memo_competences.at(ligne - 1));
    }
    if (cell.x() == COLONNE_COMPETENCE && r >= 1)
        choisir_competence(r);
}

void TForm18::choisir_competence(int r)
{
    // Only labelled rows that are not activities with tasks get a competence. The size test comes
    // first so that at(r - 1) stays in range.
    if (r > lignes_.reperes.size() || r > NB_LIGNES_TP || lignes_.reperes.at(r - 1).isEmpty() ||
        ligne_activite_avec_taches(lignes_.reperes, r) || !slot_valide())
        return;
    QString choisie;
    // When the TP lists activities, the guided chooser Form49 is offered, built from those
    // activities, the full activity list and the crossed table; otherwise Form19 offers the plain
    // list.
    if (liste_activites->count() > 0) {
        QStringList activites_TP;
        for (int i = 0; i < liste_activites->count(); ++i)
            activites_TP << liste_activites->item(i)->text();
        if (!Form49)
            new TForm49();
        Form49->preparer(liste_competences_guidee(activites_TP, memo_competences, activites_, tableau_croise_,
                                                  nombre_competences));
        if (dialogues::executer(Form49) == QDialog::Accepted)
            choisie = Form49->ligne_choisie();
    } else {
        if (!Form19)
            new TForm19();
        Form19->preparer();
        if (dialogues::executer(Form19) == QDialog::Accepted)
            choisie = Form19->ligne_choisie();
    }
    if (!choisie.isEmpty())
        associer_competence(choisie);
    // The grid is refilled and scrolled back to the top row recorded at the click, even when
    // nothing was chosen.
    remplir_tableau_TP();
    tableau->definir_ligne_haut(ligne_haut_tableau_);
}

void TForm18::associer_competence(const QString& ligne)
{
    const int r = ligne_tache_choisie_;
    if (r < 1 || r > NB_LIGNES_TP || !slot_valide())
        return;
    // Choosing the competence already shown changes nothing and does not mark the tracking as
    // modified.
    if (liste_competence_ligne->count() == 1 && liste_competence_ligne->item(0)->text() == ligne)
        return;
    int numero = 0;
    // A chosen line that yields no competence number is ignored.
    if (!numero_competence_choisie(ligne, &numero))
        return;
    liste_competence_ligne->clear();
    liste_competence_ligne->addItem(ligne);
    slot_edite().taches[r].competence = numero;
    suivi_modifie = true;
}

void TForm18::supprimer_competence()
{
    const int s = ligne_selectionnee();
    if (s == 0 || s > NB_LIGNES_TP || !slot_valide())
        return;
    tache_TP& t = slot_edite().taches[s];
    // Removing the competence also clears the task's stored label; the grid still takes its labels
    // from lignes_.
    t.competence = -1;
    t.repere.vider();
    liste_competence_ligne->clear();
    suivi_modifie = true;
    remplir_tableau_TP();
}

// ---------------------------------------------------------------- activities, ratio

void TForm18::choisir_activite()
{
    // As with adding an activity, nothing can be chosen before the TP has a title.
    if (champ_intitule->text().isEmpty())
        return;
    if (!Form30)
        new TForm30();
    Form30->preparer([this](const QString& ligne) {
        // Duplicates are ignored silently.
        if (!liste_activites->findItems(ligne, Qt::MatchExactly).isEmpty())
            return;
        if (liste_activites->count() >= NB_ACTIVITES_TP) {
            // Messages are parented to Form30 so that they appear over the chooser, which stays
            // open.
            dialogues::information(
                QStringLiteral("Un TP ne peut pas mobiliser plus de %1 activités !").arg(NB_ACTIVITES_TP), Form30);
            return;
        }
        QString refuse;
        if (!representable_cp1252(ligne, &refuse)) {
            dialogues::avertissement(message_caractere_refuse(refuse), Form30);
            return;
        }
        // At most 255 characters are kept, the capacity of each stored activity.
        liste_activites->addItem(ligne.left(255));
    });
    dialogues::executer(Form30);
}

void TForm18::changer_ratio(int index)
{
    const QString titre = titre_TP_stocke(champ_intitule->text());
    // Changing the ratio of a TP that has already been evaluated asks for confirmation; a refusal
    // puts back the index shown before.
    if (!titre.isEmpty() && TP_deja_evalue(titre)) {
        if (!dialogues::avertissement_question(message_deja_evalue(), this)) {
            choix_ratio->setCurrentIndex(index_ratio_affiche_);
            return;
        }
    }
    lire_entier(choix_ratio->itemText(index), &ratio_TP_);
}

// ---------------------------------------------------------------- Valider, Annuler

void TForm18::valider()
{
    if (!slot_valide())
        return;
    // The cell editor is closed before anything is checked or read.
    tableau->fermer_editeur();
    // TP_echange holds the previous title, which is used for the duplicate check and the rename
    // below.
    const QString ancien = TP_echange.titre.texte();
    const QString message = verifier_TP(suivi, semestre_courant, TP_edite, champ_intitule->text(), modification_TP, ancien,
                                        TP_epreuve->isChecked(), epreuve->currentText());
    if (!message.isEmpty()) {
        dialogues::information(message, this);
        return;
    }
    const QString titre = titre_TP_stocke(champ_intitule->text());
    enregistrement_TP& tp = slot_edite();

    // Rows left without a label (manual labels) go, with their tasks; the
    // labels are what the weights and the stored rows go by.
    retirer_lignes_sans_repere(lignes_, tp);
    for (int i = 1; i <= qMin<qsizetype>(lignes_.reperes.size(), NB_LIGNES_TP); ++i)
        tp.taches[i].repere = lignes_.reperes.at(i - 1);

    // A renamed TP carries its new title through the semester's other records.
    if (modification_TP && titre != ancien)
        propager_titre_TP(suivi, semestre_courant, ancien, titre);

    cles_ = calculer_competences_cles(ratio_TP_);
    // The properties window is shown only when the TP has rows.
    if (!lignes_.reperes.isEmpty())
        afficher_proprietes_TP(cles_, this);
    modification_TP = false;

    etat_editeur_TP etat;
    etat.ratio = choix_ratio->currentText();
    etat.titre = titre;
    etat.pour_epreuve = TP_epreuve->isChecked();
    etat.epreuve = epreuve->currentText();
    etat.reperes = lignes_.reperes;
    // Remarks are taken from the slot's tasks 1 to n, one for each label.
    for (int i = 1; i <= lignes_.reperes.size() && i <= NB_LIGNES_TP; ++i)
        etat.remarques << tp.taches[i].remarques.texte();
    for (int i = 0; i < liste_activites->count(); ++i)
        etat.activites << liste_activites->item(i)->text();
    enregistrer_TP(etat, cles_);
    suivi_modifie = true;
    quitter();
}

void TForm18::annuler()
{
    tableau->fermer_editeur();
    if (slot_valide())
        annuler_TP(semestre_courant, TP_edite, nouveau_TP, modification_TP);
    nouveau_TP = false;
    quitter();
}

void TForm18::reprendre_saisie()
{
    // The flag stays set while the page is shown so that showEvent skips the reload. It is cleared
    // afterwards in case no show event came because the page was already visible.
    reprise_ = true;
    afficher_seul(this);
    reprise_ = false;
}

void TForm18::quitter()
{
    // Set before the page change so that the hide or close it causes is not taken as "Annuler".
    en_sortie_ = true;
    QWidget* liste = page_nommee(noms_pages::TForm17);
    // The TP list page is preferred, then the main window. When neither exists, the editor only
    // hides itself.
    afficher_seul(liste ? liste : static_cast<QWidget*>(Form1));
    if (!liste && !Form1)
        hide();
}
