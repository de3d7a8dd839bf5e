#include "app/creation_fenetres.h"

#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "principal/importer_competences.h"
#include "principal/parametres_page.h"
#include "principal/saisie_classes.h"
#include "notation/choisir_classe.h"
#include "notation/choix_classe_suivi.h"
#include "notation/notation_TP.h"
#include "notation/suivi_classe.h"
#include "referentiel/choisir_competence_epreuve.h"
#include "referentiel/configuration.h"
#include "referentiel/saisie_resultats_attendus.h"
#include "referentiel/style_notation.h"
#include "referentiel/tableau_croise_acti_compet.h"
#include "referentiel/liste_epreuves.h"
#include "referentiel/saisie_epreuves.h"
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
    new TForm49();
    new TForm55();
    new TForm59();
    new TForm60();
    new TForm62();
    new TForm63();
    new TForm65();
    new TForm71();
    new TForm72();
    brancher_commandes_fichier();
    brancher_importer_competences();
}
