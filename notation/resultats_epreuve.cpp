/*
 * Shows one student's exam result as a grid: a fixed code column, then the levels A to E, with one
 * row per line. The constructor builds a group box holding a bold student label and that grid,
 * then sizes them and registers the page. montrer opens an exam session for the student and reads
 * the competence list. It takes the student's result slot when the session has one, fills the grid
 * through remplir, shows the dialog modally, and calls fermer_session_epreuve once the dialog
 * returns. remplir and ajuster_taille work from the grid's row count: each refill resizes the
 * grid, the group box and the window, and hauteur_ keeps the window's height.
 */
#include "notation/resultats_epreuve.h"
#include "ui/noms_pages.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "core/notation/calcul_resultats.h"
#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "core/notation/regles_notation.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"

// Holds the first window built; the destructor clears it only when it is still this one.
TForm64* Form64 = nullptr;

namespace {

constexpr int NB_COLONNES = 6;
constexpr int LARGEUR_COLONNE = 82;
constexpr int HAUTEUR_RANG = 26;  // a row and its grid line
constexpr int MARGE = 20;
constexpr int HAUT_GROUPE = 20;
constexpr int HAUT_GRILLE = 40;
// Past this the grid scrolls, so that the window keeps within a 768-pixel screen.
constexpr int HAUTEUR_GRILLE_MAX = 26 * 21;

}  // namespace

TForm64::TForm64()
{
    // A later window leaves the pointer on the first one.
    if (!Form64)
        Form64 = this;
    setObjectName(noms_pages::TForm64);

    cadre_resultats = new QGroupBox(this);
    cadre_resultats->setObjectName(QStringLiteral("GroupBox1"));
    libelle_eleve = new QLabel(cadre_resultats);
    libelle_eleve->setTextFormat(Qt::PlainText);
    libelle_eleve->setObjectName(QStringLiteral("Label1"));
    QFont gras = libelle_eleve->font();
    gras.setBold(true);
    libelle_eleve->setFont(gras);
    construire_grille();

    // The group box gets a margin on each side of the grid; its height of 0 is replaced by
    // ajuster_taille.
    const int largeur_grille = grille_niveaux->taille_totale().width();
    cadre_resultats->setGeometry(MARGE, HAUT_GROUPE, largeur_grille + 2 * MARGE, 0);
    libelle_eleve->setGeometry(MARGE, 14, largeur_grille, 20);
    grille_niveaux->move(MARGE, HAUT_GRILLE);
    ajuster_taille();
    enregistrer_page(this);
}

TForm64::~TForm64()
{
    if (Form64 == this)
        Form64 = nullptr;
}

void TForm64::construire_grille()
{
    grille_niveaux = new GrilleTexte(cadre_resultats);
    grille_niveaux->setObjectName(QStringLiteral("grille_1"));
    grille_niveaux->definir_nombre_colonnes(NB_COLONNES);
    grille_niveaux->definir_nombre_lignes(2);
    grille_niveaux->definir_lignes_fixes(1);
    grille_niveaux->definir_colonnes_fixes(1);
    grille_niveaux->definir_largeur_colonne_defaut(LARGEUR_COLONNE);
    // A row is drawn one pixel shorter than HAUTEUR_RANG, so that a row with its grid line adds up
    // to the 26 pixels ajuster_taille counts by.
    grille_niveaux->definir_hauteur_ligne_defaut(HAUTEUR_RANG - 1);
    grille_niveaux->definir_selection_par_ligne(true);
    grille_niveaux->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Column c gets level niveaux[c - 1]: column 1 is "A" and column 5 is "E", while column 0
    // keeps the codes.
    static const char* const niveaux[] = {"A", "B", "C", "D", "E"};
    for (int c = 1; c < NB_COLONNES; ++c)
        grille_niveaux->definir_cellule(c, 0, QString::fromLatin1(niveaux[c - 1]));
    // Column 0 takes the button colour and column 1 a tint of its own; a selected row overrides
    // both. Every cell gets a black frame and bold, centred 8-point text.
    grille_niveaux->definir_dessin_cellule([](const EtatCellule& e, StyleCellule& s) {
        if (e.colonne == 0)
            s.fond = GrilleTexte::couleur_face_bouton();
        else if (e.colonne == 1)
            s.fond = couleur_bgr(0xAEFFFF);
        if (e.selectionnee) {
            s.fond = couleur_bgr(COULEUR_SELECTION);
            s.couleur_texte = Qt::black;
        }
        s.cadre = Qt::black;
        s.police.setPointSize(8);
        s.police.setBold(true);
        s.alignement = Qt::AlignCenter;
    });
}

void TForm64::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
}

void TForm64::remplir(const QString& eleve, const QList<ligne_grille_epreuve>& lignes)
{
    const int rangs = int(lignes.size()) + 1;
    grille_niveaux->definir_nombre_lignes(rangs);
    for (int r = 1; r < rangs; ++r) {
        const ligne_grille_epreuve& l = lignes.at(r - 1);
        // Clearing first removes an "X" left in another column by the previous student.
        grille_niveaux->vider_ligne(r);
        grille_niveaux->definir_cellule(0, r, l.code);
        // A column outside 1..5 leaves the row with its code and no mark.
        if (l.colonne >= 1 && l.colonne <= 5)
            grille_niveaux->definir_cellule(l.colonne, r, QStringLiteral("X"));
    }
    // A grid of the header row alone keeps one empty row to show.
    if (rangs == 1) {
        grille_niveaux->definir_nombre_lignes(2);
        grille_niveaux->vider_ligne(1);
    }
    ajuster_taille();
    libelle_eleve->setText(eleve);
    grille_niveaux->definir_ligne_courante(1);
}

void TForm64::ajuster_taille()
{
    // Every row shows, up to the grid's limit, and every column always: a
    // grid that scrolls down is widened by its scroll bar.
    const int rangs = grille_niveaux->nombre_lignes();
    const QSize totale = grille_niveaux->taille_totale();
    // cadre is what the grid's total size adds beyond its rows. It is kept whether the rows scroll
    // or not.
    const int cadre = totale.height() - rangs * HAUTEUR_RANG;
    // For example, 10 rows take 260 pixels and fit within 546. 25 rows take 650, so the grid is
    // held to 546 plus cadre and is widened by the scroll bar.
    const bool defile = rangs * HAUTEUR_RANG > HAUTEUR_GRILLE_MAX;
    const int hauteur_grille = std::min(rangs * HAUTEUR_RANG, HAUTEUR_GRILLE_MAX) + cadre;
    const int barre = defile ? grille_niveaux->verticalScrollBar()->sizeHint().width() : 0;
    grille_niveaux->resize(totale.width() + barre, hauteur_grille);
    cadre_resultats->resize(grille_niveaux->width() + 2 * MARGE, hauteur_grille + 50);
    // The window is 80 pixels taller than the group box; hauteur_ keeps that height for
    // hauteur_resultats_epreuve.
    hauteur_ = cadre_resultats->height() + 80;
    setFixedSize(cadre_resultats->width() + 2 * MARGE, hauteur_);
}

QStringList TForm64::montrer(const QString& eleve, const QString& titre, const QStringList& lignes_E2)
{
    QStringList rapport;
    const session_epreuve session =
        ouvrir_session_epreuve(suivi, classe_courante, semestre_courant, eleve, titre, &rapport);
    // A session student of 0 is stored as -1; any other index is kept as it is.
    eleve_courant = session.eleve == 0 ? -1 : session.eleve;

    // A missing competence list matches nothing; one that cannot be read is said.
    QString erreur;
    // When reading fails, the error is shown and the grid is still built, with an empty competence
    // list.
    const QStringList competences = lire_liste_competences(nullptr, &erreur).value_or(QStringList());
    if (!erreur.isEmpty())
        dialogues::erreur(erreur, this);
    // A slot of 0 means there is no result, and the rows are built from a null result.
    const resultat_TP* r = session.slot != 0
        ? &suivi.eleves[classe_courante][session.eleve].resultats[semestre_courant][session.slot]
        : nullptr;
    setWindowTitle(QStringLiteral("Résultats de l'épreuve ") + epreuve_notation);
    remplir(eleve, lignes_grille_epreuve(lignes_E2, competences, r));

    dialogues::executer(this);
    // Runs after the modal dialog returns, whichever way it was closed.
    fermer_session_epreuve(suivi, classe_courante, semestre_courant, session, nombre_competences);
    return rapport;
}
