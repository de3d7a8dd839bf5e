#pragma once
// The planning of one group of a rotation: the checks before it is printed, what
// the planning page shows, and where it shows it.
//
// Pair p (1..n) does, on date d (1..n), TP number ((p - 1) + (d - 1)) mod n + 1
// of the group's TP list: each pair does each TP once, and each TP is done once
// on each date.

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/tp/operations_rotations.h"
#include "core/variables.h"

// The number of pairs of the printed group, counted by the checks and read by
// the planning page.
extern int nombre_binomes;
// 1 after "Impression standard" (the planning page), 0 after "Imprimer avec Word".
extern int impression_standard;

// The checks of the printed group g (1 or 2): n is the number of its pair lists
// that hold at least one name; its TP list and its date list must each hold n
// entries. The messages come in that order, both when both fail.
struct verification_planning {
    int binomes = 0;
    QStringList messages;
    bool correcte() const { return messages.isEmpty(); }
};
verification_planning verifier_planning(const groupe_rotation_edite& groupe, int g);

// The word-processor export holds 6 pairs: pair 7 or 8 of either group holding
// a name refuses it, whichever group is printed.
bool plus_de_six_binomes(const contenu_rotation& contenu);
extern const QString MESSAGE_PLUS_DE_SIX_BINOMES;

// "TP" + k of the cyclic rule for pair p on date d among n.
QString TP_du_planning(int p, int d, int n);

// The planning of group g of rotation r of semester s, read from the stored
// records for n pairs.
struct planning_rotation {
    QString nom;             // the rotation's name (group 1 record)
    QStringList dates;       // dates 1..n
    QStringList binomes;     // pair i: member 1, a line feed, member 2
    QStringList legende;     // "TP" + i + " : " + title i
    int n = 0;
    // The grid: (n + 1) × (n + 1) texts, row 0 the dates, column 0 the pairs,
    // the corner empty. cellule(c, r).
    QString cellule(int c, int r) const;
};
planning_rotation lire_planning(const fichier_suivi& f, int s, int g, int r, int n);

// The page's layout for n pairs. The legend takes n lines of 18 pixels from
// y = 30; the grid and the page's top part leave room for at least three lines,
// so one or two pairs never put the grid over their legend.
struct geometrie_planning {
    QRect grille;         // in the client area
    QSize client;         // the page's client area
    int largeur_colonne_0 = 200;
    int largeur_colonne = 80;
    int hauteur_ligne = 30;
};
geometrie_planning calculer_geometrie_planning(int n);

// The top-left of legend line i (1..n).
QPoint position_legende(int i);

// The left edge of the name label: (client width - name width) / 2, a half
// going to the even neighbour.
int gauche_nom_planning(int largeur_client, int largeur_nom);

// The background of a cell ($00BBGGRR): the colours of "TP1" .. "TP8", white
// for any other text.
std::uint32_t couleur_cellule_planning(const QString& texte);
