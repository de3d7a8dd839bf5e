#pragma once
// Class competence follow-up without widgets: the acquisition code of every
// student of a class for every competence line, the page's layout figures and
// the mapping of the pointer to the hover pane.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct fichier_suivi;
struct enregistrement_eleve;

// What one student's graded slots say about one competence line.
struct cumul_competence {
    int n = 0;       // evaluations (0.0 included; absent 100.0 and none -1.0 skipped)
    int v = 0;       // validations: marks reaching N3
    double s = 0.0;  // sum of the evaluated marks
};

// Competence lines the page uses: the competence list's lines, at most 80.
int competences_suivies(int nb_competences);

// Walks the 6 x 56 slots of the student; only slots with a title count. Entry
// j - 1 is competence line j (1..nb_competences, bounded to 80). N3 comes from
// the thresholds with -1 read as its default.
QList<cumul_competence> cumuler_competences(const fichier_suivi& f, const enregistrement_eleve& e,
                                            int nb_competences);

// One grid row: place number, name and one code per competence line (empty
// when the competence was never evaluated).
struct ligne_suivi_classe {
    int place = 0;
    QString nom;
    QStringList codes;
    bool a_des_codes() const;
};

// Every occupied place of class year `classe` (1..3), in place order.
QList<ligne_suivi_classe> tableau_suivi_classe(const fichier_suivi& f, int classe, int nb_competences);

int nombre_eleves_classe(const fichier_suivi& f, int classe);

// Layout: competence column width, grid width and the page's client width
// (the grid's width + 40, never below `minimum`: 900 on the class follow-up).
// largeur_colonne_suivi is the narrowest competence column; a page whose
// texts need wider columns gives its own width to the other two.
int largeur_colonne_suivi(int nb_competences);
int largeur_grille_suivi(int nb_competences);
int largeur_grille_suivi(int nb_competences, int largeur_colonne);
inline constexpr int LARGEUR_PAGE_SUIVI_MIN = 900;
int largeur_page_suivi(int nb_competences, int minimum = LARGEUR_PAGE_SUIVI_MIN);
int largeur_page_suivi(int nb_competences, int largeur_colonne, int minimum);
// Centre x of competence column i (1-based) where its rotated header texts go.
int x_entete_suivi(int i, int largeur_colonne);

// Captions and printed title by class year (1..3).
QString titre_page_suivi(int classe);
QString titre_impression_suivi(int classe);

// Hover mapping of a grid whose two fixed rows carry the rotated headers:
// competence columns start at x = 253, the exam band is the first row and the
// code band the second. Results: a competence line 1..nb, SURVOL_AUCUN, or
// SURVOL_AIDE (the hint zone).
constexpr int SURVOL_AUCUN = -1;
constexpr int SURVOL_AIDE = -2;
constexpr int X_PREMIERE_COMPETENCE = 253;

// Where each band lies (rows inclusive) and what the page adds.
struct regles_survol {
    int haut_codes;
    int bas_codes;
    int haut_epreuves;
    int bas_epreuves;
    // x = 253 within a band, and the line just below the exam band, keep the
    // column last found.
    bool bords_inchanges;
    // The left part of column 0, below the exam band, is the hint zone.
    bool zone_aide;
};
// The class follow-up: codes 50..100, exams 6..47, kept borders, hint zone.
inline constexpr regles_survol SURVOL_SUIVI_CLASSE{50, 100, 6, 47, true, true};

int colonne_survolee_code(int x, int y, int largeur_colonne, int nb_competences, int precedente,
                          const regles_survol& regles = SURVOL_SUIVI_CLASSE);
int colonne_survolee_epreuve(int x, int y, int largeur_colonne, int nb_competences, int precedente,
                             const regles_survol& regles = SURVOL_SUIVI_CLASSE);

inline const QString TEXTE_AIDE_FICHE = QStringLiteral("Double cliquer pour accéder à la fiche élève");

struct etat_survol {
    int colonne = SURVOL_AUCUN;
    int epreuve = SURVOL_AUCUN;
};

// Moves the pointer to (x, y): updates the state and the pane's lines when the
// hovered column changes. texte_competence(c) gives the pane text of competence
// line c; titre_epreuve(c) the title of the exam of line c (empty when none).
// Returns true when the pane changed.
bool deplacer_survol(etat_survol& etat, int x, int y, int largeur_colonne, int nb_competences,
                     QStringList& panneau, const std::function<QString(int)>& texte_competence,
                     const std::function<QString(int)>& titre_epreuve,
                     const regles_survol& regles = SURVOL_SUIVI_CLASSE);

// " " + shown code + " " + definition of a competence list line.
QString texte_competence_survol(const QString& ligne);

// The one-line title of an exam (first line of its "-E4.txt" file in the
// Template folder); empty when the file is missing or the name read from the
// template is not a plain file name.
QString titre_epreuve_suivi(const QString& epreuve);
