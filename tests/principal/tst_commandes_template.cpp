// "Importer un template", "Exporter le template", "Supprimer le template" and
// the restart after an import, driven from the main window's menu items.
#include <QtTest>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "principal/commandes_template.h"
#include "referentiel/choix_nom_template.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"

namespace {

// Exercises the template commands as the main window's menu triggers them: deleting, importing
// with the restart that follows, and exporting under a typed name. Each test gets a test folder
// holding a copy of the delivered template, a new main window, a TForm69 name dialog, and the file
// and template commands connected. Program launches go to lanceur_test, which records the path and
// returns reussite_lancement. Dialogs are answered in script order by RepondeurScripte, and modal
// dialogs are driven by a callback. Folders are compared before and after with contenu_dossier.
const QString PAS_VIDE = QStringLiteral("Le template n'est pas vide");
// Compared character for character with the text the program shows, spacing included.
const QString REDEMARRER = QStringLiteral(
    "L'application doit redémarrer pour prendre en compte le template, souhaitez vous le faire maintenant  ?");
const QString ENREGISTRER = QStringLiteral("Voulez vous enregistrer les modifications apportées au fichier ?");
const QString EXPORT_ECHEC = QStringLiteral("L'exportation du template a échouée !");

// Paths passed to the launcher, in call order; cleared in init.
QStringList lancements;
// What the next launch reports; redemarrage_impossible sets it to false.
bool reussite_lancement = true;

bool lanceur_test(const QString& chemin)
{
    lancements << chemin;
    return reussite_lancement;
}

// The user's part in the name dialog: types the name and clicks "OK".
std::function<int(QDialog*)> taper_nom(const QString& nom)
{
    // Copies the name, types it, clicks OK and returns the result the click set on the dialog.
    return [nom](QDialog* f) {
        f->findChild<QLineEdit*>("Edit1")->setText(nom);
        f->findChild<QPushButton*>("Button2")->click();
        return f->result();
    };
}

// A source template for the import, beside the program's folder.
void ecrire_source(const DossierTest& d, const QString& dossier = QStringLiteral("source/Template"))
{
    // A title file and one expected result, both with CRLF line ends; the default folder is named
    // Template, while a lower-case name is refused by the import.
    d.ecrire(dossier + "/titre.txt", "Nouveau\r\n");
    d.ecrire(dossier + "/Resultats_attendus/C1-1.txt", "r\r\n");
}

}  // namespace

class TestCommandesTemplate : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> principale;
    std::unique_ptr<TForm69> nom;

    void declencher(QAction* a) { a->trigger(); }

private slots:
    void init()
    {
        reinitialiser_globales();
        nom_template.clear();
        lancements.clear();
        reussite_lancement = true;
        // Installed before the windows exist, so no command reaches the real launcher.
        definir_lanceur_programme(&lanceur_test);
        dossier = std::make_unique<DossierTest>();
        // The Template starts full, which is why an import without emptying it first is refused.
        dossier->copier_template_livre();
        principale = std::make_unique<TForm1>();
        nom = std::make_unique<TForm69>();
        brancher_commandes_fichier();
        brancher_commandes_template();
    }

    void cleanup()
    {
        nom.reset();
        principale.reset();
        dossier.reset();
        // Restores the default launcher after the folder is gone.
        definir_lanceur_programme(nullptr);
    }

    // ---- deletion -------------------------------------------------------------

    void suppression()
    {
        DossierTest& d = *dossier;
        QVERIFY(QDir(d.chemin("Template")).removeRecursively());
        // 11 files, plus 1 hidden file, plus 3 results make 15, the count the second message
        // reports.
        for (int i = 1; i <= 11; ++i)
            d.ecrire(QStringLiteral("Template/f%1.txt").arg(i), "x");
        d.ecrire("Template/.cache", "caché");  // hidden: counted and deleted too
        for (int i = 1; i <= 3; ++i)
            d.ecrire(QStringLiteral("Template/Resultats_attendus/C%1-1.txt").arg(i), "r");
        RepondeurScripte r;
        r.oui().ok();
        declencher(principale->commandes().supprimer_template);
        QCOMPARE(r.textes(), (QStringList{"Etes vous sûr de vouloir supprimer tous les fichiers du template  ?",
                                          "15 fichiers ont été effacés"}));
        QCOMPARE(r.genres().first(), dialogues::Genre::AvertissementQuestion);
        // Only files are deleted: Resultats_attendus itself stays, but empty.
        QCOMPARE(QDir(d.chemin("Template")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Resultats_attendus"});
        QVERIFY(QDir(d.chemin("Template/Resultats_attendus")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        // With the title file gone, the label and titre_application are empty and the window title
        // keeps only its fixed part.
        QCOMPARE(principale->findChild<QLabel*>("Label1")->text(), QString());
        QCOMPARE(principale->windowTitle(), " - Outil de suivi " + version_programme);
        QVERIFY(titre_application.isEmpty());
    }

    void suppression_refusee()
    {
        const auto avant = contenu_dossier(dossier->chemin("Template"));
        const QString titre = titre_application;
        RepondeurScripte r;
        r.non();
        declencher(principale->commandes().supprimer_template);
        // After No, only the confirmation was shown and nothing changes.
        QCOMPARE(r.genres(), QList<dialogues::Genre>{dialogues::Genre::AvertissementQuestion});
        QCOMPARE(contenu_dossier(dossier->chemin("Template")), avant);
        QCOMPARE(titre_application, titre);
        QCOMPARE(principale->findChild<QLabel*>("Label1")->text(), titre);
    }

    // ---- import ---------------------------------------------------------------

    void importation_template_plein()
    {
        RepondeurScripte r;
        r.ok();
        declencher(principale->commandes().importer_template);
        QCOMPARE(r.textes(), QStringList{PAS_VIDE});  // no folder dialog
        // A single request: the refusal comes before any folder is asked.
        QCOMPARE(r.demandes().size(), 1);
    }

    void importation_dossier_qui_nest_pas_un_template()
    {
        DossierTest& d = *dossier;
        QVERIFY(QDir(d.chemin("Template")).removeRecursively());
        // Same files as a valid source, but the folder is named template in lower case, and the
        // import refuses it.
        ecrire_source(d, "source/template");
        RepondeurScripte r;
        r.chemin(d.chemin("source/template")).ok();
        declencher(principale->commandes().importer_template);
        QCOMPARE(r.textes(), QStringList{"Le dossier choisi ne coreespond pas à un template"});
        // Nothing was copied.
        QCOMPARE(contenu_dossier(d.chemin("Template")), (QMap<QString, QByteArray>{}));
    }

    void importation_sans_redemarrage()
    {
        DossierTest& d = *dossier;
        // An emptied Template, so the import is allowed.
        effacer_template(d);
        ecrire_source(d);
        RepondeurScripte r;
        // Folder chosen, then No to the restart question.
        r.chemin(d.chemin("source/Template")).non();
        declencher(principale->commandes().importer_template);
        QCOMPARE(r.textes(), QStringList{REDEMARRER});
        QCOMPARE(r.demandes().first().texte, QStringLiteral("Choisissez le dossier d'installation"));
        QVERIFY(!r.demandes().first().dossier.startsWith(dossier_programme));
        // The copy matches the source, file for file and byte for byte.
        QCOMPARE(contenu_dossier(d.chemin("Template")), contenu_dossier(d.chemin("source/Template")));
        QVERIFY(lancements.isEmpty());
    }

    void importation_en_echec()
    {
        DossierTest& d = *dossier;
        effacer_template(d);
        ecrire_source(d);
        // b.txt is a link to a missing target, so copying it fails.
        QVERIFY(QFile::link(d.chemin("source/absent"), d.chemin("source/Template/b.txt")));
        RepondeurScripte r;
        r.chemin(d.chemin("source/Template")).ok();
        declencher(principale->commandes().importer_template);
        QCOMPARE(r.textes().size(), 1);
        QVERIFY(r.textes().first().contains("b.txt"));
        // The failure stops before the restart question and before any launch.
        QVERIFY(!r.textes().contains(REDEMARRER));
        QVERIFY(lancements.isEmpty());
    }

    void redemarrage_data()
    {
        QTest::addColumn<bool>("modifie");
        QTest::addColumn<QString>("reponse_enregistrer");  // "", "non", "annule", "enregistre"
        QTest::addColumn<bool>("lance");
        QTest::newRow("rien à enregistrer") << false << "" << true;
        QTest::newRow("non à l'enregistrement") << true << "non" << true;
        QTest::newRow("enregistrement annulé") << true << "annule" << false;
        QTest::newRow("enregistrement réussi") << true << "enregistre" << true;
    }

    void redemarrage()
    {
        QFETCH(bool, modifie);
        QFETCH(QString, reponse_enregistrer);
        QFETCH(bool, lance);
        DossierTest& d = *dossier;
        effacer_template(d);
        ecrire_source(d);
        suivi_modifie = modifie;
        // A successful save is simulated by a command that only clears the modified flag.
        if (reponse_enregistrer == "enregistre")
            commande_enregistrer_sous = [] { suivi_modifie = false; };
        RepondeurScripte r;
        // Folder, then Yes to restarting; the answers to the save question follow.
        r.chemin(d.chemin("source/Template")).oui();
        QStringList attendus{REDEMARRER};
        if (reponse_enregistrer == "non")
            r.non();
        if (reponse_enregistrer == "annule")
            r.oui().chemin(QString());
        if (reponse_enregistrer == "enregistre")
            r.oui();
        if (modifie)
            attendus << ENREGISTRER;
        declencher(principale->commandes().importer_template);
        QCOMPARE(r.textes(), attendus);  // never "Fermer l'application ?"
        // A launch receives the program's own executable path.
        QCOMPARE(lancements, lance ? QStringList{QCoreApplication::applicationFilePath()} : QStringList());
    }

    void redemarrage_impossible()
    {
        DossierTest& d = *dossier;
        effacer_template(d);
        ecrire_source(d);
        reussite_lancement = false;
        RepondeurScripte r;
        // Yes to restarting, then OK on the failure message.
        r.chemin(d.chemin("source/Template")).oui().ok();
        declencher(principale->commandes().importer_template);
        QCOMPARE(r.textes().size(), 2);
        QVERIFY(r.textes().at(1).contains("relancé"));
        QCOMPARE(lancements.size(), 1);
        // The program keeps running when the relaunch fails.
        QVERIFY(!application_terminee());
    }

    // "Voulez vous enregistrer la fiche ?" answered Yes: a sheet save that does
    // not complete restarts nothing, and asks nothing more.
    void redemarrage_apres_la_fiche_data()
    {
        QTest::addColumn<bool>("enregistree");
        QTest::newRow("fiche enregistrée") << true;
        QTest::newRow("fiche non enregistrée") << false;
    }
    void redemarrage_apres_la_fiche()
    {
        QFETCH(bool, enregistree);
        DossierTest& d = *dossier;
        effacer_template(d);
        ecrire_source(d);
        fiche_modifiee = true;
        int enregistrements = 0;
        // Counts the calls; only the saving variant clears fiche_modifiee.
        commande_enregistrer_fiche = [&enregistrements, enregistree] {
            ++enregistrements;
            if (enregistree)
                fiche_modifiee = false;
        };
        suivi_modifie = true;
        RepondeurScripte r;
        // Yes to restarting, then Yes to saving the sheet; only a completed sheet save goes on to
        // the file question, which is answered No.
        r.chemin(d.chemin("source/Template")).oui().oui();
        QStringList attendus{REDEMARRER, QStringLiteral("Voulez vous enregistrer la fiche ?")};
        if (enregistree) {
            r.non();
            attendus << ENREGISTRER;
        }
        declencher(principale->commandes().importer_template);
        // Reset before the comparisons, which return early on failure, so the lambda holding a
        // reference to the local counter does not outlive this test.
        commande_enregistrer_fiche = [] {};
        QCOMPARE(r.textes(), attendus);
        // The sheet save is tried once, whatever its outcome.
        QCOMPARE(enregistrements, 1);
        QCOMPARE(lancements, enregistree ? QStringList{QCoreApplication::applicationFilePath()} : QStringList());
    }

    // ---- export ---------------------------------------------------------------

    void exportation()
    {
        DossierTest& d = *dossier;
        QVERIFY(QDir().mkpath(d.chemin("cle")));
        RepondeurScripte r;
        // The name is typed with spaces around it; the stored name is trimmed.
        r.modal(taper_nom("  Mon template  ")).chemin(d.chemin("cle")).ok();
        declencher(principale->commandes().exporter_template);
        QCOMPARE(nom_template, QStringLiteral("Mon template"));
        QCOMPARE(r.textes(), QStringList{"Template exporté avec succès !"});
        // Request 0 is the name dialog and request 1 the destination folder.
        QCOMPARE(r.demandes().at(1).texte, QStringLiteral("Choisissez le dossier de destination"));
        const auto source = contenu_dossier(d.chemin("Template"));
        QVERIFY(source.contains("Resultats_attendus/C1-1.txt"));
        // The template lands in a subfolder of the chosen folder carrying the name, with Template
        // inside it.
        QCOMPARE(contenu_dossier(d.chemin("cle/Mon template/Template")), source);
    }

    void exportation_refusee_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("dossier");  // chosen folder, under the test folder
        QTest::addColumn<QString>("message");
        QTest::newRow("nom existant") << "existe" << "cle" << "Un template portant ce nom existe déjà";
        QTest::newRow("dossier absent") << "neuf" << "cle/absent" << "Impossible de créer le répertoire";
        QTest::newRow("dans le template") << "neuf" << "Template/Resultats_attendus" << EXPORT_ECHEC;
        // Names with a slash or .. are refused before any folder is asked, so no path is scripted
        // for them.
        QTest::newRow("nom avec /") << "a/b" << "" << message_nom_refuse("a/b");
        QTest::newRow("nom ..") << ".." << "" << message_nom_refuse("..");
    }

    void exportation_refusee()
    {
        QFETCH(QString, nom);
        QFETCH(QString, dossier);
        QFETCH(QString, message);
        // Reached through dossier_test() because the dossier column hides the member.
        DossierTest& d = *dossier_test();
        // Makes the name existe already taken in cle.
        d.ecrire("cle/existe/garde.txt", "g");
        const auto cle_avant = contenu_dossier(d.chemin("cle"));
        const auto template_avant = contenu_dossier(d.chemin("Template"));
        RepondeurScripte r;
        r.modal(taper_nom(nom));
        if (!dossier.isEmpty())
            r.chemin(d.chemin(dossier));
        r.ok();
        declencher(principale->commandes().exporter_template);
        QCOMPARE(r.textes(), QStringList{message});
        QCOMPARE(contenu_dossier(d.chemin("cle")), cle_avant);
        QCOMPARE(contenu_dossier(d.chemin("Template")), template_avant);
        // Exporting into the template itself must leave no subfolder there.
        QCOMPARE(QDir(d.chemin("Template/Resultats_attendus")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(!d.existe("cle/absent"));
    }

    void exportation_annulee()
    {
        RepondeurScripte r;
        r.modal([](QDialog* f) {
            f->findChild<QLineEdit*>("Edit1")->setText("nom");
            f->findChild<QPushButton*>("Button1")->click();
            return f->result();
        });
        r.modal([](QDialog* f) {
            f->findChild<QLineEdit*>("Edit1")->setText("nom");
            f->show();
            f->close();  // the window-manager close
            return f->result();
        });
        declencher(principale->commandes().exporter_template);
        QVERIFY(nom_template.isEmpty());
        declencher(principale->commandes().exporter_template);
        QVERIFY(nom_template.isEmpty());
        // Both cancels stop after the name dialog.
        QCOMPARE(r.demandes().size(), 2);  // no folder dialog
    }

private:
    // Lets a test reach the member when a local named dossier hides it.
    DossierTest* dossier_test() { return dossier.get(); }

    // The program's Template as a deletion leaves it.
    static void effacer_template(const DossierTest& d)
    {
        // Removes and recreates the folders, leaving an empty Template that holds an empty
        // Resultats_attendus.
        QVERIFY(QDir(d.chemin("Template")).removeRecursively());
        QVERIFY(QDir().mkpath(d.chemin("Template/Resultats_attendus")));
    }
};

QTEST_MAIN(TestCommandesTemplate)
#include "tst_commandes_template.moc"
