#include "core/creation_fenetres.h"

#include "core/Ecran_principal.h"
#include "core/fichier_suivi_io.h"
#include "tp/ajouter_TP.h"
#include "tp/choix_activite.h"
#include "tp/choix_competence.h"
#include "tp/liste_TP.h"
#include "tp/resultats_attendus.h"

void creer_fenetres()
{
    new TForm1();
    new TForm17();
    new TForm18();
    new TForm19();
    new TForm30();
    new TForm49();
    new TForm72();
    brancher_commandes_fichier();
}
