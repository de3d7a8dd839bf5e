#include "core/creation_fenetres.h"

#include "core/Ecran_principal.h"
#include "core/fichier_suivi_io.h"
#include "tp/agenda.h"
#include "tp/rotation_TP.h"
#include "tp/saisir_rotation.h"

void creer_fenetres()
{
    new TForm1();
    new TForm22();
    new TForm23();
    new TForm24();
    brancher_commandes_fichier();
}
