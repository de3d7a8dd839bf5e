/*
 * Builds the TP list page. It holds a class and semester choice, a grid with one row per TP of
 * semestre_courant and one weight column per competence, a hover pane for the competence under the
 * mouse, and buttons to add, insert, delete, edit, export and import TPs or open the coverage
 * views. Actions work on the shared suivi record and set suivi_modifie. Editing goes through the
 * TP editor page, which reads TP_edite, nouveau_TP, modification_TP and TP_copie. remplir_liste_TP
 * rebuilds the grid on each show and each semester change. The screen width comes through a
 * replaceable function.
 */
#include "tp/liste_TP.h"
#include "ui/noms_pages.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

#include "principal/Ecran_principal.h"
#include "core/codes_competences.h"
#include "ui/couleurs.h"
#include "principal/commandes_fichier.h"
#include "ui/dialogues.h"
#include "ui/grille_texte.h"
#include "ui/place_ecran.h"
#include "ui/pages.h"
#include "core/variables.h"
#include "core/referentiel/template_fichiers.h"
#include "core/tp/affichage_liste_TP.h"
#include "core/tp/operations_TP.h"

TForm17* Form17 = nullptr;

namespace {

// Returns 0 when there is no primary screen. Any positive page width exceeds 0, so the resolution
// warning in the constructor then shows.
int largeur_ecran_reelle()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->size().width() : 0;
}

// This is the width source that largeur_ecran calls. definir_largeur_ecran can replace it, and a
// null argument restores the real screen.
LargeurEcran fonction_largeur_ecran = &largeur_ecran_reelle;

constexpr int HAUTEUR_ENTETE = 50;
constexpr int HAUTEUR_LIGNE = 22;
constexpr int HAUTEUR_GRILLE = 384;
constexpr int LARGEUR_BOUTONS = 840;

// Semesters run from 1 to NB_SEMESTRES; several actions return early outside that range.
bool semestre_valide() { return semestre_courant >= 1 && semestre_courant <= NB_SEMESTRES; }

}  // namespace

void definir_largeur_ecran(LargeurEcran fonction)
{
    fonction_largeur_ecran = fonction ? fonction : &largeur_ecran_reelle;
}

int largeur_ecran()
{
    return fonction_largeur_ecran();
}


TForm17::TForm17()
{
    Form17 = this;
    setObjectName(noms_pages::TForm17);
    setWindowTitle(QStringLiteral("Liste des TP"));

    // The grid's geometry follows the competence count read at start-up.
    nombre_competences_page_ = std::clamp(nombre_competences, 0, NB_COMPETENCES_MAX);
    // The clamped count is kept for the whole life of the page, so a later change of
    // nombre_competences does not resize the grid.
    largeur_colonne_TP_ = largeur_colonne_competence(nombre_competences_page_);
    largeur_fenetre_TP_ = largeur_page_TP(nombre_competences_page_);
    // Wider than the screen, the page keeps to it (never narrower than the
    // list's smallest page) and its grid scrolls sideways.
    largeur_page_ = std::min(largeur_fenetre_TP_, std::max(place_sur_ecran(this).width(), largeur_page_TP(0)));

    // For example, a page needing 1600 pixels, on a screen place of 1400 with a smallest page of
    // 900, gets largeur_page_ = min(1600, max(1400, 900)) = 1400.
    QWidget* fond = construire_fond();
    construire_choix(fond);
    construire_grille(fond);
    construire_survol(fond);
    const int haut_boutons = construire_commandes(fond);
    brancher();
    // The background reaches the bottom of the command box (its top plus its 92-pixel height),
    // plus an 8-pixel margin.
    fond->setFixedSize(largeur_page_, haut_boutons + 92 + 8);
    enregistrer_page(this);

    // The warning compares the screen with the full width the page would need, not with the width
    // it was given.
    if (largeur_ecran() < largeur_fenetre_TP_)
        dialogues::information(message_resolution_insuffisante(), this);
}

// The side panels are centred, 50 pixels narrower than the page.
int TForm17::largeur_volet() const
{
    return largeur_page_ - 50;
}

int TForm17::gauche_volet() const
{
    // For example, a 1000-wide page gives 950-wide panels starting at round(50/2.0) = 25.
    return int(std::lround((largeur_page_ - largeur_volet()) / 2.0));
}

QWidget* TForm17::construire_fond()
{
    auto* fond = new QWidget(this);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setMouseTracking(true);
    // The filter lets mouse moves over the background, outside the grid, clear the hover pane.
    // Mouse tracking makes those moves arrive without a button held.
    fond->installEventFilter(this);
    setCentralWidget(fond);
    peindre_fond_page(this);
    peindre_fond_page(fond);
    return fond;
}

void TForm17::construire_choix(QWidget* fond)
{
    // Class year and semester.
    boite_choix = new QGroupBox(fond);
    boite_choix->setObjectName(QStringLiteral("GroupBox1"));
    boite_choix->setGeometry(gauche_volet(), 6, largeur_volet(), 44);
    niveau = new QComboBox(boite_choix);
    niveau->setObjectName(QStringLiteral("niveau"));
    niveau->addItems({QStringLiteral("Seconde"), QStringLiteral("Première"), QStringLiteral("Terminale")});
    niveau->setGeometry(16, 10, 150, 26);
    semest = new QComboBox(boite_choix);
    semest->setObjectName(QStringLiteral("semest"));
    semest->addItems({QStringLiteral("1er semestre"), QStringLiteral("2ème semestre")});
    semest->setGeometry(180, 10, 150, 26);
    // Both combos call changer_semestre_TP, which ignores changes made while choisir_combos sets
    // them.
    connect(niveau, &QComboBox::currentIndexChanged, this, [this] { changer_semestre_TP(); });
    connect(semest, &QComboBox::currentIndexChanged, this, [this] { changer_semestre_TP(); });
}

void TForm17::construire_grille(QWidget* fond)
{
    const int n = nombre_competences_page_;
    const int w = largeur_colonne_TP_;
    // The grid is kept 50 pixels narrower than the page; when that cuts into its natural width,
    // the horizontal bar below is allowed.
    const int largeur_grille = std::min(largeur_grille_TP(n, w), largeur_page_ - 50);
    // The list.
    grille_TP = new GrilleTexte(fond);
    grille_TP->setObjectName(QStringLiteral("StringGrid1"));
    grille_TP->definir_colonnes_fixes(0);
    grille_TP->definir_lignes_fixes(1);
    // Column 0 holds the number, column 1 the title, and columns 2..n+1 the weights of competences
    // 1..n. Two rows leave one data row under the fixed header.
    grille_TP->definir_nombre_colonnes(n + 2);
    grille_TP->definir_nombre_lignes(2);
    grille_TP->definir_selection_par_ligne(true);
    // The grid is as wide as its columns and its vertical bar; its rows scroll,
    // and its columns too when the page keeps to a narrower screen.
    grille_TP->setHorizontalScrollBarPolicy(largeur_grille < largeur_grille_TP(n, w) ? Qt::ScrollBarAsNeeded
                                                                                       : Qt::ScrollBarAlwaysOff);
    grille_TP->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grille_TP->definir_hauteur_ligne_defaut(HAUTEUR_LIGNE);
    grille_TP->definir_hauteur_ligne(0, HAUTEUR_ENTETE);
    grille_TP->definir_largeur_colonne(0, 30);
    grille_TP->definir_largeur_colonne(1, 150);
    for (int k = 1; k <= n; ++k)
        grille_TP->definir_largeur_colonne(k + 1, w);
    grille_TP->definir_cellule(0, 0, QStringLiteral("N°"));
    grille_TP->definir_cellule(1, 0, QStringLiteral("Intitulé"));
    grille_TP->setGeometry(int(std::lround((largeur_page_ - largeur_grille) / 2.0)), 56, largeur_grille,
                             HAUTEUR_GRILLE);
    grille_TP->definir_dessin_cellule([this](const EtatCellule& e, StyleCellule& s) {
        const bool colonne_competence = e.colonne >= 2;
        if (e.ligne == 0) {
            s.alignement = Qt::AlignCenter;
            if (colonne_competence) {
                s.fond = couleur_bgr(couleur_groupe(e.colonne, 1));
                // Column c shows competence c-1, read from memo_competences at index c-2. For
                // example, column 3 uses memo_competences.at(1). Columns beyond the list stay
                // blank.
                const int k = e.colonne - 1;
                // The competence code, turned to read from bottom to top.
                s.texte = k <= memo_competences.size()
                              ? texte_entete_competence(memo_competences.at(k - 1), affichage_code_court)
                              : QString();
                s.texte_tourne = true;
                s.police.setBold(true);
                s.police.setPointSize(10);
                s.alignement = Qt::AlignLeft | Qt::AlignVCenter;
            }
            return;
        }
        s.couleur_texte = Qt::black;
        // A selected row takes the grid's selection colour, even over competence columns.
        if (e.selectionnee)
            s.fond = GrilleTexte::couleur_selection();
        else
            s.fond = colonne_competence ? couleur_bgr(couleur_groupe(e.colonne, 1)) : QColor(Qt::white);
        if (colonne_competence) {
            s.police.setBold(true);
            s.police.setPointSize(10);
        }
        // Titles are left-aligned; numbers and weights are centred.
        s.alignement = e.colonne == 1 ? (Qt::AlignLeft | Qt::AlignVCenter) : Qt::AlignCenter;
    });
    connect(grille_TP, &GrilleTexte::souris_deplacee, this, &TForm17::survoler);
    // The competence shown belonged to the record just closed or replaced.
    connect(&notifications_suivi(), &NotificationsSuivi::fichier_ouvert, this, &TForm17::vider_survol);
    connect(&notifications_suivi(), &NotificationsSuivi::tout_ferme, this, &TForm17::vider_survol);
}

void TForm17::construire_survol(QWidget* fond)
{
    // The hover pane.
    texte_survol = new QTextEdit(fond);
    texte_survol->setObjectName(QStringLiteral("RichEdit1"));
    texte_survol->setReadOnly(true);
    // The pane sits 6 pixels under the grid and spans the same centred width as the choice box.
    texte_survol->setGeometry(gauche_volet(), 56 + HAUTEUR_GRILLE + 6, largeur_volet(), 34);
    texte_survol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// The command buttons; returns the top of their box.
int TForm17::construire_commandes(QWidget* fond)
{
    // The commands.
    boite_commandes = new QGroupBox(fond);
    boite_commandes->setObjectName(QStringLiteral("GroupBox2"));
    // The command box starts 46 pixels under the grid, at 56+384+46 = 486. This leaves room for
    // the 34-pixel hover pane, which starts at 446.
    const int haut_boutons = 56 + HAUTEUR_GRILLE + 46;
    // The box is centred: on a 1000-wide page it starts at round((1000-840)/2.0) = 80.
    boite_commandes->setGeometry(int(std::lround((largeur_page_ - LARGEUR_BOUTONS) / 2.0)), haut_boutons,
                           LARGEUR_BOUTONS, 92);
    auto bouton = [this](const QString& nom, const QString& texte, int x, int y, int largeur) {
        auto* b = new QPushButton(texte, boite_commandes);
        b->setObjectName(nom);
        b->setGeometry(x, y, largeur, 32);
        return b;
    };
    bouton_ajouter = bouton(QStringLiteral("Button2"), QStringLiteral("+"), 12, 12, 48);
    bouton_supprimer = bouton(QStringLiteral("Button3"), QStringLiteral("-"), 66, 12, 48);
    QFont signe = bouton_ajouter->font();
    signe.setBold(true);
    signe.setPointSize(14);
    bouton_ajouter->setFont(signe);
    bouton_supprimer->setFont(signe);
    bouton_voir_modifier = bouton(QStringLiteral("Button1"), QStringLiteral("Voir, modifier"), 124, 12, 150);
    bouton_organiser = bouton(QStringLiteral("Button4"), QStringLiteral("Organiser"), 284, 12, 150);
    bouton_exporter_TPC = bouton(QStringLiteral("Button5"), QStringLiteral("Exporter un TP (TPC)"), 444, 12, 186);
    bouton_importer_TPC = bouton(QStringLiteral("Button7"), QStringLiteral("Importer un TP (.TPC)"), 640, 12, 186);
    bouton_activites_semestre = bouton(QStringLiteral("Button6"), QStringLiteral("Activités mobilisées pour le  semestre"), 12, 50, 407);
    bouton_competences_evaluees = bouton(QStringLiteral("Button8"), QStringLiteral("Compétences évaluées "), 425, 50, 401);
    return haut_boutons;
}

void TForm17::brancher()
{
    connect(bouton_ajouter, &QPushButton::clicked, this, &TForm17::ajouter_TP_liste);
    connect(bouton_supprimer, &QPushButton::clicked, this, &TForm17::supprimer_TP_liste);
    connect(bouton_voir_modifier, &QPushButton::clicked, this, &TForm17::voir_modifier_TP);
    connect(bouton_organiser, &QPushButton::clicked, this, [] {
        if (QWidget* organiser = page_nommee(noms_pages::TForm48))
            afficher_seul(organiser);
    });
    connect(bouton_exporter_TPC, &QPushButton::clicked, this, &TForm17::exporter_fichier_TPC);
    connect(bouton_importer_TPC, &QPushButton::clicked, this, &TForm17::importer_fichier_TPC);
    connect(bouton_activites_semestre, &QPushButton::clicked, this, [this] {
        voir_couverture(QStringLiteral("liste_activites.txt"), QStringLiteral("Le fichier des activités est introuvable"),
                        noms_pages::TForm77);
    });
    connect(bouton_competences_evaluees, &QPushButton::clicked, this, [this] {
        voir_couverture(QStringLiteral("liste_complete_competences.txt"),
                        QStringLiteral("Le fichier des compétences est introuvable"), noms_pages::TForm78);
    });
    // The menu entry is connected only if the main window and its action exist when this page is
    // built.
    if (Form1)
        if (QAction* a = Form1->commandes().TP_par_semestre)
            connect(a, &QAction::triggered, this, &TForm17::commande_menu);
}

void TForm17::commande_menu()
{
    // A competence count of zero is reported as a missing competence file, and the page stays
    // hidden.
    if (nombre_competences == 0) {
        dialogues::information(QStringLiteral("Le fichier de compétences est introuvable"), Form1);
        return;
    }
    afficher_seul(this);
}

void TForm17::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Each show reinstalls the main menu on this page and puts the file name in the title. It also
    // resets the combos, the hover state, the competence groups and the edit flags before the grid
    // is refilled.
    installer_menu_principal(this);
    setWindowTitle(QStringLiteral("Liste des TP") + nom_fichier_affiche);
    choisir_combos();
    colonne_survolee_ = -1;
    colonne_precedente_ = -1;
    calculer_groupes_competences();
    modification_TP = false;
    nouveau_TP = false;
    grille_TP->definir_colonne_gauche(0);
    remplir_liste_TP();
}

void TForm17::choisir_combos()
{
    // remplissage_combos_ blocks changer_semestre_TP while the combos are set to follow
    // semestre_courant, so setting them neither rewrites semestre_courant nor refills the grid.
    remplissage_combos_ = true;
    niveau->setCurrentIndex(niveau_du_semestre(semestre_courant));
    semest->setCurrentIndex(semest_du_semestre(semestre_courant));
    remplissage_combos_ = false;
}

void TForm17::changer_semestre_TP()
{
    if (remplissage_combos_)
        return;
    // semestre_des_choix turns the year index and the half-year index back into a semester number.
    semestre_courant = semestre_des_choix(niveau->currentIndex(), semest->currentIndex());
    remplir_liste_TP();
}

void TForm17::remplir_liste_TP()
{
    // An invalid semestre_courant is reset to 1 so that the indexing below stays in range.
    if (!semestre_valide())
        semestre_courant = 1;
    nombre_TP_liste = nombre_TP(semestre_courant);
    // The grid gets one header row plus one row per TP, with at least two rows: 3 TPs give 4 rows,
    // and 0 TPs give 2 rows.
    const int lignes = std::max(2, nombre_TP_liste + 1);
    grille_TP->definir_nombre_lignes(lignes);
    if (nombre_TP_liste == 0)
        grille_TP->vider_ligne(1);
    const auto& tps = suivi.TP_semestre[semestre_courant];
    // Row i shows slot i; a slot with an empty title is skipped and gets no number.
    for (int i = 1; i <= NB_TP && i < lignes; ++i) {
        const enregistrement_TP& tp = tps[i];
        if (tp.titre.vide())
            continue;
        grille_TP->vider_ligne(i);
        grille_TP->definir_cellule(0, i, QString::number(i));
        grille_TP->definir_cellule(1, i, tp.titre.texte());
        for (int k = 1; k <= nombre_competences_page_; ++k)
            grille_TP->definir_cellule(k + 1, i, texte_poids_TP(tp.poids_competences[k]));
    }
    // The last row becomes current, and ajouter_TP_liste reads a current last row as "append".
    grille_TP->definir_ligne_courante(lignes - 1);
    grille_TP->viewport()->update();
}

void TForm17::ajouter_TP_liste()
{
    QWidget* editeur = page_nommee(noms_pages::TForm18);
    if (!editeur || !semestre_valide())
        return;
    const int r = grille_TP->ligne_courante();
    if (nombre_TP_liste >= NB_TP) {
        dialogues::information(message_TP_maximum(), this);
        return;
    }
    int slot = 0;
    // On the last row, or when the semester has no TP, the new TP is appended. On any other row
    // the user is asked, and the TP is inserted at that row.
    if (nombre_TP_liste == 0 || r == grille_TP->nombre_lignes() - 1) {
        slot = ajouter_TP(semestre_courant);
    } else {
        if (!dialogues::question(QStringLiteral("Voulez insérer un TP ?"), this))
            return;
        slot = inserer_TP(semestre_courant, r);
    }
    // A slot of 0 means no TP was added, so no flag changes.
    if (slot == 0)
        return;
    suivi_modifie = true;
    nombre_TP_liste += 1;
    // The editor opens on the new slot as a fresh TP, neither a copy nor an edit of an existing
    // one.
    TP_edite = slot;
    TP_copie = false;
    nouveau_TP = true;
    modification_TP = false;
    afficher_seul(editeur);
}

void TForm17::voir_modifier_TP()
{
    const int r = grille_TP->ligne_courante();
    // An empty number cell means the row shows no TP, and nothing happens.
    if (grille_TP->cellule(0, r).isEmpty() || !semestre_valide())
        return;
    QWidget* editeur = page_nommee(noms_pages::TForm18);
    if (!editeur)
        return;
    suivi_modifie = true;
    // The row number is the slot number, and the TP is copied into TP_echange for the editor to
    // work on.
    TP_edite = r;
    TP_copie = false;
    modification_TP = true;
    nouveau_TP = false;
    copier_vers_TP_echange(semestre_courant, r);
    afficher_seul(editeur);
}

void TForm17::supprimer_TP_liste()
{
    const int r = grille_TP->ligne_courante();
    if (grille_TP->cellule(0, r).isEmpty() || !semestre_valide())
        return;
    if (!dialogues::question(QStringLiteral("Voulez vraiment supprimer ce TP ?"), this))
        return;
    // Two confirmations are needed, the second one warning about TPs already evaluated. A refusal
    // at either leaves the record untouched.
    if (!dialogues::avertissement_question(QStringLiteral("Attention, si ce TP a déjà été évalué, sa suppression entrainera des "
                                            "modifications dans le suivi des compétences et dans la moyenne des élèves"),
                             this))
        return;
    // The list is refilled and the record marked as modified only when supprimer_TP succeeds.
    if (!supprimer_TP(semestre_courant, r))
        return;
    suivi_modifie = true;
    remplir_liste_TP();
}

// The semester coverage views: each needs its Template file and at least one TP.
void TForm17::voir_couverture(const QString& fichier, const QString& message_absent, QLatin1String page)
{
    if (!fichier_template_existe(fichier)) {
        dialogues::information(message_absent, this);
        return;
    }
    // An empty number cell in row 1 means the semester has no TP.
    if (grille_TP->cellule(0, 1).isEmpty()) {
        dialogues::information(QStringLiteral("Aucun TP pour ce semestre"), this);
        return;
    }
    if (QWidget* vue = page_nommee(page))
        afficher_seul(vue);
}

void TForm17::exporter_fichier_TPC()
{
    const int r = grille_TP->ligne_courante();
    // The title cell must be filled, and the row must lie within 1..NB_TP.
    if (grille_TP->cellule(1, r).isEmpty() || !semestre_valide() || r < 1 || r > NB_TP)
        return;
    const QString chemin = dialogues::enregistrer_fichier(QStringLiteral("Exporter un TP"), QStringLiteral("sans nom"),
                                                          QStringLiteral("*.TPC (*.TPC)"), QStringLiteral("TPC"), this);
    if (chemin.isEmpty())
        return;
    // An existing file is overwritten only after confirmation.
    if (QFileInfo::exists(chemin)
        && !dialogues::question(QStringLiteral("Ecraser ") + QFileInfo(chemin).fileName() + QStringLiteral(" ?"), this))
        return;
    // The TP goes through TP_echange, the buffer the editor also uses, before it is written. A
    // failed write shows the message that ecrire_fichier_TPC filled in.
    copier_vers_TP_echange(semestre_courant, r);
    QString erreur;
    if (!ecrire_fichier_TPC(chemin, TP_echange, &erreur))
        dialogues::erreur(erreur, this);
}

void TForm17::importer_fichier_TPC()
{
    if (!semestre_valide())
        return;
    // A full semester is refused before the file dialog opens.
    if (nombre_TP(semestre_courant) >= NB_TP) {
        dialogues::information(message_TP_maximum(), this);
        return;
    }
    const QString chemin = dialogues::ouvrir_fichier(QStringLiteral("Importer un TP"), QString(),
                                                     QStringLiteral("*TPC (*TPC *tpc)"), this);
    if (chemin.isEmpty())
        return;
    enregistrement_TP tp;
    QString message;
    if (!lire_fichier_TPC(chemin, tp, &message)) {
        dialogues::erreur(message, this);
        return;
    }
    // A return of 0 means the import was refused, and the message says why.
    if (importer_TP_semestre(semestre_courant, tp, &message) == 0) {
        dialogues::information(message, this);
        return;
    }
    // The imported TP is also left in TP_echange.
    TP_echange = tp;
    remplir_liste_TP();
    suivi_modifie = true;
}

void TForm17::survoler(int x, int y)
{
    // x is offset by decalage_colonnes of the grid before competence_survolee maps it to a
    // competence number. The previously hovered column is passed in as well.
    colonne_survolee_ = competence_survolee(x + decalage_colonnes(grille_TP), y, largeur_colonne_TP_,
                                            nombre_competences_page_, colonne_survolee_);
    // The pane is rewritten only when the hovered competence changes.
    if (colonne_survolee_ == colonne_precedente_)
        return;
    texte_survol->clear();
    const int k = colonne_survolee_;
    // Outside 1..memo_competences.size(), the pane stays empty.
    if (k >= 1 && k <= memo_competences.size())
        texte_survol->setPlainText(ligne_seule(texte_survol_competence(memo_competences.at(k - 1))));
    colonne_precedente_ = colonne_survolee_;
}

void TForm17::vider_survol()
{
    if (!texte_survol->toPlainText().isEmpty())
        texte_survol->clear();
    // -1 means no competence, so the next hover over a competence always rewrites the pane.
    colonne_survolee_ = -1;
    colonne_precedente_ = -1;
}

bool TForm17::eventFilter(QObject* objet, QEvent* e)
{
    // Mouse moves over the background, outside the grid, clear the pane.
    if (objet == centralWidget() && e->type() == QEvent::MouseMove)
        vider_survol();
    return QMainWindow::eventFilter(objet, e);
}

void TForm17::closeEvent(QCloseEvent* e)
{
    // While the application is ending, the close is simply accepted. Otherwise protocole_fermeture
    // decides, and a refusal keeps the page open.
    if (application_terminee() || protocole_fermeture(this, false))
        e->accept();
    else
        e->ignore();
}
