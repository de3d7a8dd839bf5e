/*
 * Imports, exports and deletes the program's Template folder, and runs the two referential
 * viewers. Importing copies a chosen template folder into it and then offers a restart. Exporting
 * copies it into a new folder named through Form69. Deleting empties it and the expected-results
 * folder, then resets the window title. Every command stops at its first refusal or cancel, with a
 * dialog parented to Form1. brancher_commandes_template connects the five commands to Form1's
 * actions, so it must run once Form1 exists.
 */
#include "principal/commandes_template.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/referentiel/gestion_template.h"
#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "principal/Ecran_principal.h"
#include "referentiel/RAP.h"
#include "referentiel/choix_nom_template.h"
#include "referentiel/referentiel_competences.h"
#include "ui/dialogues.h"
#include "ui/ouverture_document.h"

namespace {

const QString TEMPLATE_INCOMPLET = QStringLiteral("Le template n'est pas complet");

QString dossier_template_programme()
{
    // "Template" is appended as is, so the path is right only when dossier_programme already ends
    // with a separator.
    return dossier_programme + QStringLiteral("Template");
}

// Offers the restart into the imported template; unsaved work is saved first
// when the user asks for it, and a save that does not complete restarts nothing.
void proposer_redemarrage()
{
    if (!dialogues::question(QStringLiteral("L'application doit redémarrer pour prendre en compte le template, "
                                            "souhaitez vous le faire maintenant  ?"),
                             Form1))
        return;
    // The || asks the second save question only when the first returns true. A false from either
    // one stops the restart.
    if (!question_enregistrer_fiche(Form1) || !questions_enregistrement(Form1, false))
        return;
    // When the relaunch fails, the running program is not ended and the user keeps the current
    // session.
    if (!lancer_programme(QCoreApplication::applicationFilePath())) {
        dialogues::erreur(QStringLiteral("Le programme n'a pas pu être relancé : relancez-le vous-même pour prendre "
                                         "en compte le template."),
                          Form1);
        return;
    }
    // The application ends only after the new process was started.
    terminer_application();
}

// Shows a viewer when the file it is built from exists.
void afficher_visionneuse(QDialog* fenetre, const QString& fichier)
{
    // The file is checked before the window's null check, so a missing file is reported even when
    // the viewer does not exist.
    if (!fichier_template_existe(fichier)) {
        dialogues::information(TEMPLATE_INCOMPLET, Form1);
        return;
    }
    if (fenetre)
        dialogues::executer(fenetre);
}

}  // namespace

void importer_template()
{
    const QString cible = dossier_template_programme();
    // template_importable is asked about the program's own Template folder; the refusal message
    // states that it is not empty.
    if (!template_importable(cible)) {
        dialogues::information(QStringLiteral("Le template n'est pas vide"), Form1);
        return;
    }
    // mkpath creates Template and its DOSSIER_RESULTATS_ATTENDUS subfolder together, before the
    // source folder is chosen; a later cancel leaves them in place.
    if (!QDir().mkpath(QDir(cible).filePath(DOSSIER_RESULTATS_ATTENDUS))) {
        dialogues::erreur(QStringLiteral("Impossible de créer le répertoire"), Form1);
        return;
    }
    const QString choisi =
        dialogues::choisir_dossier(QStringLiteral("Choisissez le dossier d'installation"), QDir::homePath(), Form1);
    // An empty path is a cancelled choice and ends the command silently.
    if (choisi.isEmpty())
        return;
    if (!dossier_est_template(choisi)) {
        dialogues::information(QStringLiteral("Le dossier choisi ne coreespond pas à un template"), Form1);
        return;
    }
    // The result lists the files that could not be copied. An empty list means success, and any
    // other list is shown one native path per line.
    const QStringList echecs = importer_fichiers_template(choisi, cible);
    if (!echecs.isEmpty()) {
        QStringList noms;
        for (const QString& f : echecs)
            noms << QDir::toNativeSeparators(f);
        dialogues::erreur(QStringLiteral("L'importation du template a échoué : ces fichiers n'ont pas pu être "
                                         "copiés :\n")
                              + noms.join(u'\n'),
                          Form1);
        // After a partial copy, no restart is offered.
        return;
    }
    proposer_redemarrage();
}

void exporter_template()
{
    // nom_template is cleared before Form69 runs. An empty name afterwards therefore means cancel
    // or no name, and this includes the case where Form69 is null.
    nom_template.clear();
    if (Form69)
        dialogues::executer(Form69);
    const QString nom = nom_template;
    if (nom.isEmpty())
        return;
    // The name is checked before any folder is picked; message_nom_refuse gives the text shown.
    if (!nom_fichier_simple(nom)) {
        dialogues::information(message_nom_refuse(nom), Form1);
        return;
    }
    const QString dossier =
        dialogues::choisir_dossier(QStringLiteral("Choisissez le dossier de destination"), QDir::homePath(), Form1);
    if (dossier.isEmpty())
        return;
    const QString destination = QDir(dossier).filePath(nom);
    // A dangling symlink makes exists() false, so isSymLink is tested as well. Either case refuses
    // the name.
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
        dialogues::information(QStringLiteral("Un template portant ce nom existe déjà"), Form1);
        return;
    }
    const QString source = dossier_template_programme();
    // Refuses a destination that lies inside the program's own Template folder, which is the
    // copy's source.
    if (chemin_dans_dossier(destination, source)) {
        dialogues::avertissement(QStringLiteral("L'exportation du template a échouée !"), Form1);
        return;
    }
    // mkdir creates only the last level and fails if that folder already exists, for example one
    // made since the check above.
    if (!QDir().mkdir(destination)) {
        dialogues::erreur(QStringLiteral("Impossible de créer le répertoire"), Form1);
        return;
    }
    if (copier_template(source, destination))
        dialogues::information(QStringLiteral("Template exporté avec succès !"), Form1);
    else
        dialogues::avertissement(QStringLiteral("L'exportation du template a échouée !"), Form1);
}

void supprimer_template()
{
    if (!dialogues::avertissement_question(
            QStringLiteral("Etes vous sûr de vouloir supprimer tous les fichiers du template  ?"), Form1))
        return;
    if (Form1)
        Form1->effacer_titre();
    // Each call returns a count of erased files, and the message shows their sum: 3 and 12 give
    // "15 fichiers ont été effacés".
    const int a = effacer_fichiers(dossier_resultats_attendus());
    const int b = effacer_fichiers(dossier_template());
    // With titre_application cleared, the title becomes " - Outil de suivi " followed by
    // version_programme.
    titre_application.clear();
    if (Form1)
        Form1->setWindowTitle(titre_application + QStringLiteral(" - Outil de suivi ") + version_programme);
    dialogues::information(QString::number(a + b) + QStringLiteral(" fichiers ont été effacés"), Form1);
}

void afficher_RAP()
{
    afficher_visionneuse(Form66, FICHIER_LISTE_COMPLETE_ACTIVITES);
}

void afficher_certification()
{
    afficher_visionneuse(Form67, FICHIER_LISTE_COMPLETE_COMPETENCES);
}

void brancher_commandes_template()
{
    // Without Form1 nothing is connected. The lambdas capture nothing and call the free functions,
    // which read the globals only when triggered.
    if (!Form1)
        return;
    const commandes_principales& c = Form1->commandes();
    QObject::connect(c.importer_template, &QAction::triggered, [] { importer_template(); });
    QObject::connect(c.exporter_template, &QAction::triggered, [] { exporter_template(); });
    QObject::connect(c.supprimer_template, &QAction::triggered, [] { supprimer_template(); });
    QObject::connect(c.rap, &QAction::triggered, [] { afficher_RAP(); });
    QObject::connect(c.certification, &QAction::triggered, [] { afficher_certification(); });
}
