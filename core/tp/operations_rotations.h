#pragma once
// Rotations of TPs on the tracking record, without any window: the lists of the
// existing rotations (each line carries its record number), creation and deletion,
// the rotation editor's content, storing it, applying its pairs to the following
// rotations, and the drag-and-drop rules between the editor's lists.
//
// A rotation r of semester s is the two records suivi.rotations[s][1][r] and
// [s][2][r]; it exists when the name of its group-1 record is not empty.

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

#include "core/variables.h"

// ---------------------------------------------------------------------------
// Lists of rotations (rotations page, grading chooser)

// One line of a rotation list: the name shown and the record it stands for.
struct rotation_listee {
    QString nom;
    int numero = 0;  // 1..5: records (s, 1, numero) and (s, 2, numero)
    bool operator==(const rotation_listee&) const = default;
};
using liste_rotations = QList<rotation_listee>;

// Data role under which a list widget keeps an item's record number.
constexpr int role_numero_rotation = Qt::UserRole + 1;

// The existing rotations of semester s (1..6): every record whose group-1 name is
// not empty, in record order, with its number. Empty for a semester out of range.
liste_rotations rotations_du_semestre(int s, const fichier_suivi& f = suivi);

// The lists of the six semesters, rebuilt from the record: listes[s] for s = 1..6.
using listes_rotations = tab1<liste_rotations, NB_SEMESTRES>;
void remplir_listes_rotations(listes_rotations& listes, const fichier_suivi& f = suivi);

// True when class year c (1..3) has at least one student.
bool classe_a_des_eleves(int c, const fichier_suivi& f = suivi);

// The record that "+" opens: the first of semester s whose group-1 name is empty;
// 0 when all five are named.
int premiere_rotation_libre(int s, const fichier_suivi& f = suivi);

// Deletes rotation r (record number) of semester s in both groups: records
// r+1..m (m = the last named record) move down one place, record m is emptied,
// and the tracking file is marked modified. False (and nothing changed) when r
// is out of range or not a named rotation.
bool supprimer_rotation(int s, int r);

// ---------------------------------------------------------------------------
// The rotation editor's content

constexpr int NB_MEMBRES = 2;
constexpr int LONGUEUR_NOM_BINOME = 50;

struct groupe_rotation_edite {
    tab1<QStringList, NB_BINOMES> binomes;  // pair list k: member 1, then member 2
    QStringList TP;                          // titles in rotation order
    QStringList dates;
};

struct contenu_rotation {
    QString nom;
    tab1<groupe_rotation_edite, 2> groupes;
    QStringList eleves;     // students of the class year in no pair of either group
    QStringList TP_libres;  // TPs of the semester in neither group's TP list

    bool operator==(const contenu_rotation&) const;
};

// Fills the editor from rotation r of semester s.
contenu_rotation lire_rotation(int s, int r, const fichier_suivi& f = suivi);

// Writes the editor into rotation r of semester s: both records are emptied
// first; the name keeps 20 characters; a group keeps its titles (50 characters)
// and as many dates (20 characters) as it has titles, or none of either when it
// has more than 8 titles; the non-empty pair lists are packed from pair 1. Marks
// the tracking file as modified.
void enregistrer_rotation(const contenu_rotation& c, int s, int r);

// "Appliquer les binômes aux autres rotations du semestre": the pairs of both
// groups, packed as enregistrer_rotation packs them, are copied exactly into
// rotations r+1..5 (a position empty in the editor becomes empty there; pairs
// after the last one are emptied). Nothing else of those records changes, nor
// the rotations up to r. Returns false (nothing written) when r is 5 or out of range.
bool appliquer_binomes(const contenu_rotation& c, int s, int r);

// ---------------------------------------------------------------------------
// Drag and drop between the editor's lists

// Numbers of the editor's lists: 1..16 are the pair lists binome_1 .. binome_16.
enum liste_editeur : int {
    LISTE_ELEVES = 17,
    LISTE_TP = 18,
    TP_DANS_ROTATION_1 = 19,
    TP_DANS_ROTATION_2 = 20,
};
bool est_liste_binome(int liste);
// The group (1, 2) and the pair (1..8) of pair list n: binome_1..6 are pairs
// 1..6 of group 1, binome_7..12 pairs 1..6 of group 2, binome_13/14 pair 7/8 of
// group 1, binome_15/16 pair 7/8 of group 2.
int groupe_du_binome(int liste);
int rang_du_binome(int liste);
int liste_du_binome(int g, int k);

// The list of the content that an editor list number stands for (nullptr when unknown).
QStringList* liste_de(contenu_rotation& c, int liste);

// Whether list `cible` holding nb_cible items accepts nb_glisses items dragged from `source`.
bool accepte_glisser(int cible, int source, int nb_cible, int nb_glisses);

// The plain move: the source's rows (in list order) leave the source and are
// inserted into the target at `position` (0-based; -1 or past the end = appended).
void deplacer_selection(QStringList& cible, QStringList& source, const QList<int>& lignes, int position);
// The same move on lists of numbers (lists whose items stand for records).
void deplacer_selection(QList<int>& cible, QList<int>& source, const QList<int>& lignes, int position);

// The drop on a group's TP list: items leave the source only when it is the TP
// list of the semester (from the other group they are copied); nothing is
// inserted when the target already holds the first title.
void deposer_TP(QStringList& cible, QStringList& source, bool source_liste_TP, const QList<int>& lignes,
                int position);

enum class resultat_depot { depose, refuse, nom_trop_long };

// A whole drop: checks the acceptance, refuses a student name too long for a
// pair, and moves or copies with the rule of the target.
resultat_depot deposer(contenu_rotation& c, int cible, int source, const QList<int>& lignes, int position);

// The message that refuses a name too long for a pair.
QString message_nom_trop_long(const QString& nom);

// Drag data between the editor's lists: the source list and its selected rows.
inline constexpr char FORMAT_GLISSER_ROTATION[] = "application/x-tessavel-liste-rotation";
QByteArray coder_glisser(int source, const QList<int>& lignes);
// False when the data are not a well-formed drag of an editor list.
bool decoder_glisser(const QByteArray& donnees, int* source, QList<int>* lignes);
