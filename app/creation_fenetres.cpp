#include "app/creation_fenetres.h"

#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "principal/importer_competences.h"
#include "principal/parametres_page.h"
#include "principal/saisie_classes.h"
#include "notation/apercu_notes_TP.h"
#include "notation/choisir_classe.h"
#include "notation/choix_classe_suivi.h"
#include "notation/notation_TP.h"
#include "notation/resultats_eleve.h"
#include "notation/resultats_epreuve.h"
#include "notation/suivi_classe.h"
#include "tp/agenda.h"
#include "tp/ajouter_TP.h"
#include "tp/choix_activite.h"
#include "tp/choix_competence.h"
#include "tp/liste_TP.h"
#include "tp/resultats_attendus.h"
#include "tp/rotation_TP.h"
#include "tp/saisir_rotation.h"

void creer_fenetres()
{
    new TForm1();
    new TForm16();
    new TForm17();
    new TForm18();
    new TForm19();
    new TForm21();
    new TForm22();
    new TForm23();
    new TForm24();
    new TForm25();
    new TForm26();
    new TForm27();
    new TForm28();
    new TForm29();
    new TForm30();
    new TForm41();
    new TForm46();
    new TForm49();
    new TForm64();
    new TForm72();
    new TForm73();
    brancher_commandes_fichier();
    brancher_importer_competences();
}
