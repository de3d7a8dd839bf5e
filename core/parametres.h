#pragma once
// Competence thresholds: the rows of the thresholds grid, filled from the record
// and stored back into it. The save of the tracking file uses them without the page.

#include <QList>
#include <QString>
#include <QStringList>

struct fichier_suivi;

struct ligne_seuils {
    QString epreuve;     // exam of the competence (liste_epreuves_paramatres.txt)
    QString competence;  // " " + code as shown + " " + definition
    QString n1;
    QString n2;
    QString n3;
};

// The competence list of the Template folder (its first 80 lines); false when missing.
bool lire_competences_seuils(QStringList* competences);
// The exam of each competence line; empty when the file is missing.
QStringList lire_epreuves_seuils();

// One row per competence (at most 80); an unset threshold shows its default.
QList<ligne_seuils> remplir_seuils(const fichier_suivi& f, const QStringList& competences,
                                   const QStringList& epreuves);

// Stores the rows into the thresholds. Every cell is read first; a cell that is
// not a whole number keeps the stored value and is reported once in *erreur.
// Returns true when a stored value changed.
bool enregistrer_seuils(fichier_suivi& f, const QList<ligne_seuils>& lignes, QString* erreur);

// Stores one threshold typed by the teacher: N`n` (1..3) of competence line
// `ligne` (1..80). A whole number that differs from the threshold in force
// (an unset one counts as its default) is stored and true is returned; the
// same value changes nothing. A text that is not a whole number changes
// nothing and is reported in *erreur.
bool enregistrer_seuil(fichier_suivi& f, int ligne, int n, const QString& texte, QString* erreur);
// The threshold in force, as the grid shows it ("8" for an unset N1).
QString seuil_affiche(const fichier_suivi& f, int ligne, int n);
