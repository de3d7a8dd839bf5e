#include "support/pages_test.h"

#include "notation/notation_TP.h"
#include "notation/suivi_classe.h"
#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "support/globales_test.h"

void reinitialiser_globales()
{
    reinitialiser_globales_donnees();
    libelle_groupe_1 = QStringLiteral("1");
    libelle_groupe_2 = QStringLiteral("2");
    fiche_modifiee = false;
    edition_TP_ouverte = false;
    moyennes_par_semestre = true;
    couleurs_affichage = COULEURS_AFFICHAGE_DEPART;
    premier_passage = true;
    nombre_TP_liste = 0;
    epreuve_courante.clear();
    numero_epreuve = 0;
    eleve_selectionne.clear();
    epreuve_notation.clear();
    eleve_courant = -1;
    resultat_es = 0;
    noter_fichier_suivi_utilise(QString());
}
