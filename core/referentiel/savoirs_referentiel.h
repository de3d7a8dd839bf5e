#pragma once
// The knowledge browser's computations: the knowledge domain of a tree node,
// the competences a domain serves and the taxonomic level of an item for a
// professional field.

#include <QString>
#include <QStringList>

// Slots of competences_savoir: one per row of the 31-row competence order.
inline constexpr int NB_COMPETENCES_SAVOIR = 31;

// The professional fields of the level buttons, by their position in a state
// number's digits (AVM 1, AVP 2, ASI 3, TR 4, ED 5, EIE 6).
enum class champ_professionnel { AVM = 1, AVP = 2, ASI = 3, TR = 4, ED = 5, EIE = 6 };

// The domain code of a node: the first two characters of its text; when they
// are none of "S0" to "S7" and the node has no children, those of its
// parent's text (empty text for a node without a parent).
QString domaine_savoir(const QString& texte, const QString& texte_parent, bool a_enfants);

// True for "S0" to "S7".
bool est_domaine_savoir(const QString& d);

// The 31 slots of competences_savoir for domain d (item i - 1 is slot i):
// slot i holds "C" + the two digits of row i when the domain serves row i,
// else it is empty. A d that is no domain leaves every slot empty.
QStringList associer_competences_savoir(const QString& d);

// The lines the browser lists for those slots: the label of row i for each
// slot i that is not empty, in row order.
QStringList lignes_competences_savoir(const QStringList& competences_savoir);

// The level of an item for a field: the decimal digit of a positive state
// number at the field's position (1 = leftmost), else 0 (a number of fewer
// digits than the position gives 0 too).
int niveau_taxonomique(int etat, champ_professionnel champ);

// The document of a knowledge node, relative to the program folder
// ("Savoirs/Exigences/12.rtf"); empty for number 0 or less.
QString chemin_exigences(int numero);
