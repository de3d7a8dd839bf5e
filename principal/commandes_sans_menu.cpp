// The main window's commands that no menu item, button or key offers: each
// shows a page through the function that page gives for it.

#include "fiche/tableau_croise_activites.h"
#include "fiche/tableau_croise_savoirs.h"
#include "notation/choix_classe_epreuve.h"
#include "notation/choix_classe_notes.h"
#include "notation/choix_classe_savoirs.h"
#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "principal/parametrage_couleurs.h"
#include "referentiel/referentiel_activites.h"
#include "referentiel/referentiel_certification.h"
#include "referentiel/referentiel_savoirs.h"
#include "tp/tableau_correspondance.h"
#include "ui/pages.h"

// The fixed test's number, set by the commande_epreuve_* commands just before Form35 is shown; it
// starts at 0 and keeps the last number set.
int numero_epreuve = 0;

namespace {

void afficher_epreuve_fixe(int numero)
{
    // The number is stored first, and is stored even when Form35 is null, in which case nothing
    // else happens.
    numero_epreuve = numero;
    if (Form35)
        afficher_seul(Form35);
}

}  // namespace

void TForm1::commande_ouvrir_ancienne()
{
    ouvrir_fichier_suivi();
    // The title is read again once ouvrir_fichier_suivi returns, whatever the open's outcome, so
    // it follows any file that was opened.
    setWindowTitle(titre_fenetre_principale());
}

void TForm1::commande_referentiel_activites() { afficher_referentiel_activites(); }
void TForm1::commande_referentiel_certification() { afficher_referentiel_certification(); }
void TForm1::commande_referentiel_savoirs() { afficher_referentiel_savoirs(); }
void TForm1::commande_parametrage_couleurs() { afficher_parametrage_couleurs(); }

void TForm1::commande_tableau_croise_savoirs() { afficher_tableau_croise_savoirs(); }
void TForm1::commande_tableau_croise_activites() { afficher_tableau_croise_activites(); }

void TForm1::commande_moyennes_TP()
{
    // With Form32 null the command does nothing.
    if (Form32)
        afficher_seul(Form32);
}

// Each of these five commands passes its own fixed number: commande_epreuve_321, for example, sets
// numero_epreuve to 321 and then shows Form35.
void TForm1::commande_epreuve_2() { afficher_epreuve_fixe(2); }
void TForm1::commande_epreuve_22() { afficher_epreuve_fixe(22); }
void TForm1::commande_epreuve_321() { afficher_epreuve_fixe(321); }
void TForm1::commande_epreuve_322() { afficher_epreuve_fixe(322); }
void TForm1::commande_epreuve_323() { afficher_epreuve_fixe(323); }

void TForm1::commande_choix_classe_savoirs() { afficher_choix_classe_savoirs(); }
void TForm1::commande_tableau_correspondance() { afficher_tableau_correspondance(); }

void TForm1::commande_quitter() { close(); }
// The main window is shown through afficher_seul, the same way every other page is shown.
void TForm1::commande_fenetre_principale() { afficher_seul(this); }
