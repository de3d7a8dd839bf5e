#include "core/creation_fenetres.h"

#include "core/Ecran_principal.h"
#include "core/fichier_suivi_io.h"

void creer_fenetres()
{
    new TForm1();
    brancher_commandes_fichier();
}
