#pragma once
// Knowledge follow-up without widgets: the knowledge tree as a list of nodes,
// the tally of the class and group counted on it, and where and how each node
// and the legend are drawn on the page's image.

#include <QList>
#include <QString>
#include <cstdint>

struct fichier_suivi;

// One node of the knowledge tree, in display order (depth first).
struct noeud_savoir {
    QString texte;
    int niveau = 0;       // 0 for a domain, 1 below it, ...
    int etat = -1;        // six-digit taxonomy code (one digit per group label), or -1
    bool a_enfants = false;
};

// The fixed knowledge tree, listed depth first.
const QList<noeud_savoir>& noeuds_suivi_savoirs();

// The tally's entries reach at most this many nodes' counts.
inline constexpr int NB_COMPTES_SAVOIRS = 350;

// One count per node: for each entry of the tally of class year `classe` and
// group `groupe` that has a text, every node whose text equals it exactly, and
// every node below it, takes the entry's number (a later entry overrides an
// earlier one). Nodes beyond NB_COMPTES_SAVOIRS, and a class or group out of
// range, count nothing.
QList<int> compter_savoirs_arbre(const QList<noeud_savoir>& noeuds, const fichier_suivi& f, int classe,
                                 int groupe);

// The digit of the taxonomy code a group label selects: "AVM" 1, "AVP" 2,
// "ASI" 3, "TR" 4, "ED" 5, "EIE" 6; 0 for any other label.
int position_chiffre_groupe(const QString& libelle);

// Colours $00BBGGRR.
inline constexpr std::uint32_t FOND_SAVOIR_BLANC = 0xFFFFFF;
inline constexpr std::uint32_t FOND_SAVOIR_TRAITE = 0x6CD900;
inline constexpr std::uint32_t COULEUR_DOMAINE_SAVOIR = 0xFF0000;  // blue

// The level (1..9) a node's taxonomy code gives at digit position p (1..6,
// from the left); 0 when the code is not positive, p is out of range or the
// code has no digit there.
int niveau_taxonomique(int etat, int position);

// The background of a node: counted ($6CD900) whatever its level; otherwise,
// for class years 2 and 3 with a digit position, level 3 gives $80FFFF (class 2)
// or $51A8FF (class 3), level 4 $51A8FF (class 2) or $3535FF (class 3); white
// in every other case.
std::uint32_t fond_noeud_savoir(int classe, int position, int etat, int compte);

// Where a node is written (top-left corner of its text) and in which font.
struct place_noeud_savoir {
    int x = 0;
    int y = 0;
    int taille = 8;    // points
    bool gras = false;
    std::uint32_t couleur = 0x000000;  // $00BBGGRR
};
// Node i is written at x = 10 + 30 × level, y = 15 × i plus a gap growing by 15
// before every top-level node but the first; 8-point black, bold when it has
// children, 10-point blue at level 0.
QList<place_noeud_savoir> placer_noeuds_savoirs(const QList<noeud_savoir>& noeuds);

// One item of the legend: a text (at x, y; bold or not) or a coloured square
// from (x, y) to (x2, y2).
struct element_legende {
    QString texte;  // empty for a square
    int x = 0;
    int y = 0;
    bool gras = false;
    int x2 = 0;
    int y2 = 0;
    std::uint32_t couleur = 0;
};
QList<element_legende> legende_suivi_savoirs(int classe);

// The page's image size.
inline constexpr int LARGEUR_IMAGE_SAVOIRS = 985;
inline constexpr int HAUTEUR_IMAGE_SAVOIRS = 4600;

// Caption of the page for class year 1..3: "Suivi des savoirs de la classe de "
// + "2nd", "première" or "terminale", followed by the file's displayed name.
QString titre_suivi_savoirs(int classe, const QString& nom_fichier_affiche);
// The chooser's group items: each group's name, or its number when it has none.
QStringList groupes_suivi_savoirs(const fichier_suivi& f);
