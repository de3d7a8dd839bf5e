#pragma once
// Template list lines ("code definition") and competence codes.

#include <QString>
#include <QStringList>
#include <cstdint>

QString code_ligne(const QString& ligne);
QString texte_apres_code(const QString& ligne);
QString texte_apres_tiret(const QString& texte);
int position_premier_chiffre(const QString& texte);

// All digits of the line's code read as one decimal number (C2-3 gives 23).
// A code without digits (or with too many) is not a competence code: *ok false, result -1.
int numero_code(const QString& ligne, bool* ok = nullptr);

// The French message for a code that is not a competence code.
QString message_code_invalide(const QString& code);

QString code_competence(int i);  // code of line i of the competence list; empty outside it
QString code_competence_affiche(const QString& ligne);
int index_competence(int n);     // first line whose code number is n; 0 when none
// Builds the code number table index_competence reads (it is also rebuilt by
// itself after any change of the list).
void indexer_competences();

// Rebuilds groupes_competences from the given competence lines (a flat list
// when liste_simple). Returns false, with a French message, when the list is
// empty or a group character is not a digit; the table then holds what could be
// built before the fault. calculer_groupes_competences() of the template module
// runs it on the loaded list.
bool calculer_groupes_competences(const QStringList& lignes, bool liste_simple, QString* erreur = nullptr);

std::uint32_t couleur_groupe(int c, int o);
// The colour of group g (1..10) of a coloured grid; white outside.
std::uint32_t couleur_numero_groupe(int g);

// Repeats compared without regard to case; the last occurrence of each is kept at its place.
QStringList supprimer_doublons(const QStringList& items);
