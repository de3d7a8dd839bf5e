/*
 * Builds the program's whole window set in one pass. Each form is constructed with new and its
 * pointer is dropped, so nothing here keeps or frees them; later code reaches a form by other
 * means, as demarrage.cpp does with Form1. The forms come first, in a set order that is not
 * numeric, then the brancher_ calls that hook up command groups. creer_fenetres is meant to run
 * once, at start-up, before any window is shown.
 */
#include "app/creation_fenetres.h"

#include "principal/Apropos.h"
#include "principal/Ecran_principal.h"
#include "fiche/apercu_fiche.h"
#include "fiche/fiche.h"
#include "fiche/choix_fiche.h"
#include "fiche/tableau_croise_activites.h"
#include "fiche/tableau_croise_savoirs.h"
#include "principal/commandes_fichier.h"
#include "principal/commandes_template.h"
#include "principal/importer_competences.h"
#include "principal/mise_a_jour.h"
#include "principal/page_accueil.h"
#include "principal/importer_TP.h"
#include "principal/choisir_classe_import_eleve.h"
#include "principal/choisir_eleve_export.h"
#include "principal/parametrage_couleurs.h"
#include "principal/parametres_page.h"
#include "principal/saisie_classes.h"
#include "referentiel/acces_interface.h"
#include "referentiel/saisie_activites.h"
#include "referentiel/saisie_competences.h"
#include "referentiel/saisie_competences_simple.h"
#include "notation/apercu_notes_TP.h"
#include "notation/choisir_classe.h"
#include "notation/choisir_des_TP.h"
#include "notation/choix_classe_epreuve.h"
#include "notation/choix_classe_notes.h"
#include "notation/choix_classe_suivi.h"
#include "notation/diagnostic_eleve.h"
#include "notation/fiche_eleve.h"
#include "notation/notation_TP.h"
#include "notation/notes_classe.h"
#include "notation/resultats_eleve.h"
#include "notation/resultats_epreuve.h"
#include "notation/suivi_classe.h"
#include "notation/suivi_epreuves.h"
#include "notation/suivi_fixe.h"
#include "notation/choix_classe_savoirs.h"
#include "notation/notation_EP22.h"
#include "notation/suivi_savoirs.h"
#include "referentiel/RAP.h"
#include "referentiel/choisir_competence_epreuve.h"
#include "referentiel/choix_nom_template.h"
#include "referentiel/configuration.h"
#include "referentiel/liste_epreuves.h"
#include "referentiel/referentiel_activites.h"
#include "referentiel/referentiel_certification.h"
#include "referentiel/referentiel_savoirs.h"
#include "referentiel/referentiel_competences.h"
#include "referentiel/saisie_epreuves.h"
#include "referentiel/saisie_resultats_attendus.h"
#include "referentiel/style_notation.h"
#include "referentiel/tableau_croise_acti_compet.h"
#include "tp/activites_semestre.h"
#include "tp/agenda.h"
#include "tp/ajouter_TP.h"
#include "tp/associer_centre_interet.h"
#include "tp/associer_savoir.h"
#include "tp/choix_activite.h"
#include "tp/choix_semestre_activites.h"
#include "tp/choix_competence.h"
#include "tp/competences_semestre.h"
#include "tp/copier_TP.h"
#include "tp/liste_TP.h"
#include "tp/memo_tableau_croise.h"
#include "tp/organiser_TP.h"
#include "tp/resultats_attendus.h"
#include "tp/rotation_TP.h"
#include "tp/saisir_rotation.h"
#include "tp/tableau_correspondance.h"

// Nothing stops a second call, and each call constructs a fresh copy of every form below.
void creer_fenetres()
{
    // First form built; the header calls the main window the first one created.
    new TForm1();
    // The welcome page, shown by no command.
    new TForm2();
    // Activity referential browser.
    new TForm3();
    // Knowledge referential browser.
    new TForm4();
    new TForm5();
    new TForm6();
    new TForm7();
    // The sheet's pickers and activity-type windows.
    new TForm8();
    new TForm9();
    new TForm10();
    new TForm11();
    new TForm12();
    // TForm38 is built here, between TForm12 and TForm13, not in its numeric place; keep the
    // sequence as it stands, since the header promises a fixed order.
    new TForm38();
    // Certification referential browser.
    new TForm13();
    // Colour settings of the referential browsers.
    new TForm15();
    // The work sheet's print preview.
    new TForm14();
    // TForm16 to Tform33 follow in sequence, skipping TForm20, which is built further down.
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
    new TForm31();
    new TForm32();
    // The lower-case f in Tform33 is the class's own spelling.
    new Tform33();
    new TForm35();
    // The fixed exam grids, the EP2.2 marking page and the knowledge follow-up.
    new TForm34();
    new TForm36();
    new TForm37();
    new TForm39();
    new TForm40();
    new TForm43();
    new TForm44();
    new TForm45();
    new TForm41();
    // TP pickers and the correspondence table, shown by no command.
    new TForm20();
    // Tfiche_savoirs is the one form here without a TForm number.
    new Tfiche_savoirs();
    new TForm42();
    new TForm46();
    new TForm47();
    new TForm48();
    new TForm51();
    new TForm53();
    new TForm54();
    new TForm49();
    new TForm50();
    new TForm52();
    new TForm55();
    new TForm56();
    new TForm57();
    new TForm59();
    new TForm60();
    new TForm61();
    new TForm62();
    new TForm63();
    new TForm64();
    new TForm65();
    new TForm66();
    new TForm67();
    new TForm68();
    new TForm69();
    new TForm70();
    new TForm71();
    new TForm72();
    new TForm73();
    new TForm76();
    new TForm77();
    new TForm78();
    new TForm79();
    // The about box closes the form list, so the hookups that follow run only once every window
    // above exists.
    new TAboutBox();
    // Each brancher_ call runs after every construction above; moving one higher would run it
    // before some windows are built.
    brancher_commandes_fichier();
    brancher_importer_competences();
    brancher_saisie_competences();
    brancher_saisie_activites();
    brancher_commandes_template();
    brancher_mise_a_jour();
    // brancher_a_propos comes last, after the other six hookups.
    brancher_a_propos();
}
