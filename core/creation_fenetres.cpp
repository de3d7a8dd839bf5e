/*
 * Creates one instance of each window class with new, keeping no pointer here, then connects the
 * file commands and the competence import, in that order.
 */
#include "core/creation_fenetres.h"

#include "core/Ecran_principal.h"
#include "core/fichier_suivi_io.h"
#include "core/importer_competences.h"
#include "core/parametres_page.h"
#include "core/saisie_classes.h"
#include "notation/choisir_classe.h"
#include "notation/notation_TP.h"
#include "tp/agenda.h"
#include "tp/rotation_TP.h"
#include "tp/saisir_rotation.h"

void creer_fenetres()
{
    new TForm1();
    new TForm16();
    new TForm21();
    new TForm22();
    new TForm23();
    new TForm24();
    new TForm25();
    new TForm26();
    new TForm27();
    new TForm41();
    brancher_commandes_fichier();
    brancher_importer_competences();
}
