#pragma once
// The Template settings read once when the main window is created.

#include <QString>
#include <QStringList>

struct reglages_demarrage {
    int taille_titre = 0;  // font size of the title; 0 = the label's own
};

// Fills memo_competences, nombre_competences, prefixe_competence,
// affichage_code_court, titre_application, mode_notation and couleurs_tranches
// from the Template folder. A missing file is skipped; a line that does not
// convert leaves only its own setting at its default. Returns the French
// messages met, one per fault.
QStringList charger_template_demarrage(reglages_demarrage& r);

// The exam list of the CCF submenu: the first 10 lines of liste_epreuves.txt.
QStringList lire_liste_epreuves_menu();
