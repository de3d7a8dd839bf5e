#include "core/creation_fenetres.h"

#include "core/Ecran_principal.h"
#include "core/fichier_suivi_io.h"
#include "notation/choisir_classe.h"
#include "notation/notation_TP.h"

void creer_fenetres()
{
    new TForm1();
    brancher_commandes_fichier();
    new TForm25();
    new TForm26();
    new TForm27();
}
