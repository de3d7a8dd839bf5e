#pragma once
// "Imprimer avec Word": the planning of the printed group written into a new
// document made from the template modele_planning.fodt of the program's folder.

#include <QString>

#include "core/variables.h"

class document_word;
class QWidget;

extern const QString MODELE_PLANNING;  // "modele_planning.fodt"

// Fills the template's two tables from group g of rotation r of semester s:
// table 1 the rotation's name in (1, 1) and the titles of TPs 1..6 after the
// labels of rows 4..9; table 2 the group's caption in (1, 1), the m dates in
// row 5 from column 2, the pairs 1..6 in column 1 from row 6 (member 1, a CR,
// member 2), and "TP" + k of the cyclic rule below the dates. Throws
// erreur_automation when a table or a cell is missing.
void remplir_planning_word(document_word& document, const fichier_suivi& f, int s, int r, int g,
                           const QString& texte_groupe, int m);

// The whole export, after the rotation was stored: a new document from the
// template, filled, written and opened. Any failure says "Le programme n'a pas
// pu ouvrir Word" and writes nothing, except when the document was written and
// no application could open it: the message then says where it was written,
// when the desktop reports it (possibly after this returns) and `parent` is
// still there.
void exporter_planning_word(int g, const QString& texte_groupe, int m, QWidget* parent);
