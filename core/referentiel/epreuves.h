#pragma once
// The exam list and the exam definitions: the rules the editors of the
// "Interface" menu apply to exam abbreviations and to the competences an
// exam evaluates.

#include <QString>
#include <QStringList>

// An exam abbreviation is kept in a TP (string[10]) and exchanged in TPC files,
// which hold its first 6 characters; the grading pages find the exam's files
// by that name. A new abbreviation is therefore at most this long.
inline constexpr int LONGUEUR_MAX_EPREUVE = 6;

// The text typed for a new exam as it is stored: trimmed and upper-cased.
QString nom_epreuve_saisi(const QString& saisie);

// Sorts the exams as the list shows them: French order, case ignored, digits
// compared as characters (EP10 before EP2).
void trier_epreuves(QStringList& epreuves);

// "+": adds the typed exam to the (sorted) list and keeps it sorted.
struct ajout_epreuve {
    enum class Issue { rien, ajoutee, refusee, doublon };
    Issue issue = Issue::rien;
    QString nom;      // the name added or refused
    QString message;  // French message when refused or duplicate
};
ajout_epreuve ajouter_epreuve(QStringList& epreuves, const QString& saisie);
QString message_epreuve_existante();

// The message refusing a new abbreviation, empty when it is accepted
// (a plain file name, Windows-1252, at most LONGUEUR_MAX_EPREUVE characters).
QString refus_nom_epreuve(const QString& nom);

// "Associer la compétence": appends the competence line to the evaluated
// competences unless a line already equals it. True when added.
bool associer_competence(QStringList& competences, const QString& ligne);

// A liste_epreuves.txt that names no exam (absent, empty, or blank lines only).
bool liste_epreuves_vide(const QStringList& lignes);
QString message_liste_epreuves_absente();
