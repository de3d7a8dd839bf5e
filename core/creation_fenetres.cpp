#include "core/creation_fenetres.h"

#include "core/Ecran_principal.h"
#include "core/fichier_suivi_io.h"
#include "notation/choix_classe_suivi.h"
#include "notation/suivi_classe.h"

void creer_fenetres()
{
    new TForm1();
    new TForm28();
    new TForm29();
    brancher_commandes_fichier();
}
