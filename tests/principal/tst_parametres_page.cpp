// The thresholds page.
#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "principal/parametres_page.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"
#include "support/dossier_test.h"
#include "support/repondeur_scripte.h"
#include "support/pages_test.h"

namespace {

// Builds n competence lines, each ended by CRLF, grouped four to a group: for i = 5, (5 - 1) / 4 +
// 1 = 2 gives "C2-5 Compétence 5". The é is one byte, and the page shows it back as "Compétence".
QByteArray competences(int n)
{
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += "C" + QByteArray::number((i - 1) / 4 + 1) + "-" + QByteArray::number(i) + " Comp\xE9tence " +
             QByteArray::number(i) + "\r\n";
    return b;
}

}  // namespace

// Each test calls creer(n) to get a folder holding n competences and two trials, together with
// fresh main and parameters windows.
class TestParametresPage : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> principale;
    std::unique_ptr<TForm21> page;

    // The page reads the competence list when it is shown, not when it is built:
    // liste_de_competences_fautive rewrites the list after creer and the page still sees the new
    // content.
    void creer(int n)
    {
        dossier = std::make_unique<DossierTest>();
        dossier->ecrire("Template/liste_competences.txt", competences(n));
        dossier->ecrire("Template/liste_epreuves_paramatres.txt", "EP1\r\nEP2\r\n");
        principale = std::make_unique<TForm1>();
        page = std::make_unique<TForm21>();
        // Starts from a freshly initialised record, with the modified flag cleared, so that any
        // later true value comes only from the page.
        initialiser_suivi();
        suivi_modifie = false;
    }

private slots:
    void init() { reinitialiser_globales();    }

    void cleanup()
    {
        // Windows are destroyed before the folder they read from.
        page.reset();
        principale.reset();
        dossier.reset();
    }

    void quitter_la_page_n_ecrit_rien()
    {
        creer(3);
        afficher_seul(page.get());
        GrilleTexte* g = page->findChild<GrilleTexte*>("liste");
        QVERIFY(g);
        // One header row plus one row for each of the three competences.
        QCOMPARE(g->nombre_lignes(), 4);
        // cellule takes the column first and the row second: (1, 0) is the header of the
        // competence column, while column 0 lists the trials, only EP1 and EP2, so row 3 of that
        // column is empty.
        QCOMPARE(g->cellule(1, 0), QStringLiteral("Compétence"));
        QCOMPARE(g->cellule(0, 1), QStringLiteral("EP1"));
        QCOMPARE(g->cellule(0, 3), QString());
        // The competence text is shown with a leading space.
        QCOMPARE(g->cellule(1, 2), QStringLiteral(" C1-2 Compétence 2"));
        // Each competence row shows the defaults 8, 2 and 12 in columns 2, 3 and 4.
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(g->cellule(2, r), QStringLiteral("8"));
            QCOMPARE(g->cellule(3, r), QStringLiteral("2"));
            QCOMPARE(g->cellule(4, r), QStringLiteral("12"));
        }
        QCOMPARE(page->windowTitle(), QStringLiteral("Paramètres"));
        // The defaults shown are not a change: leaving the page stores nothing
        // (the save stores them).
        afficher_seul(principale.get());
        // After leaving the page, the record's thresholds still hold -1, the value set by
        // initialiser_suivi.
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[3], -1);
        QCOMPARE(suivi.parametres.seuils.nb_validations[1], -1);
        QVERIFY(!suivi_modifie);
    }

    void saisie_terminee_par_entree()
    {
        // Return ends the edit, which stores the value; the same value changes nothing.
        creer(2);
        afficher_seul(page.get());
        GrilleTexte* g = page->liste;
        // Column 2 maps to moyenne_mini, column 3 to nb_validations and column 4 to
        // note_validation, with the grid row used as the index: cell (2, 1) is moyenne_mini[1].
        QVERIFY(g->definir_cellule_courante(2, 1));
        g->setFocus();
        // Typing 8, the value already shown, stores nothing and leaves the flag clear.
        QTest::keyClicks(g, "8");
        QTest::keyClick(g->editeur(), Qt::Key_Return);
        QVERIFY(!g->edition_en_cours());
        QVERIFY(!suivi_modifie);
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[1], -1);
        // A value that differs from the one shown is stored in its own entry only, here
        // moyenne_mini[1] = 15.
        QTest::keyClicks(g, "15");
        QTest::keyClick(g->editeur(), Qt::Key_Return);
        QVERIFY(!g->edition_en_cours());
        QCOMPARE(g->cellule(2, 1), QStringLiteral("15"));
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[1], 15);
        QVERIFY(suivi_modifie);
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[2], -1);
    }

    void saisie_en_cours_puis_commande_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::newRow("Quitter") << "Quitter";
        QTest::newRow("Ouvrir") << "Ouvrir";
        QTest::newRow("Tout fermer") << "Tout fermer";
    }
    void saisie_en_cours_puis_commande()
    {
        // A value typed and left in its editor is the teacher's change: every
        // command that offers to save asks the question.
        QFETCH(QString, commande);
        creer(2);
        brancher_commandes_fichier();
        afficher_seul(page.get());
        GrilleTexte* g = page->liste;
        QVERIFY(g->definir_cellule_courante(2, 1));
        g->setFocus();
        QTest::keyClicks(g, "15");
        // The value is still in the editor and the flag is still clear, yet every command below
        // asks whether to save.
        QVERIFY(g->edition_en_cours());
        QVERIFY(!suivi_modifie);
        RepondeurScripte r;
        // This first "no" answers the save question that every command asks.
        r.non();
        if (commande == "Quitter") {
            r.non();  // "Fermer l'application ?"
            principale->commandes().quitter->trigger();
        } else if (commande == "Ouvrir") {
            // After the save is declined, the file dialog receives an empty path.
            r.chemin(QString());
            principale->commandes().ouvrir->trigger();
        } else {
            principale->commandes().tout_fermer->trigger();
        }
        // The save question comes first, before any other message the command may show.
        QVERIFY(!r.textes().isEmpty());
        QCOMPARE(r.textes().first(), QStringLiteral("Voulez vous enregistrer les modifications apportées au fichier ?"));
    }

    void ouverture_pendant_une_saisie()
    {
        // The file opened while the page shows: its thresholds, and no change to save.
        creer(2);
        // A file is written with moyenne_mini[1] = 11, then the record is reset, so only opening
        // that file can bring the value 11 back.
        suivi.parametres.seuils.moyenne_mini[1] = 11;
        QVERIFY(ecrire_fichier_suivi(dossier->chemin("Classe.EVA"), suivi));
        initialiser_suivi();
        afficher_seul(page.get());
        GrilleTexte* g = page->liste;
        QVERIFY(g->definir_cellule_courante(2, 1));
        g->setFocus();
        QTest::keyClicks(g, "15");
        {
            RepondeurScripte r;
            // "No" declines saving the typed 15; the path then answers the open dialog.
            r.non().chemin(dossier->chemin("Classe.EVA"));
            ouvrir_fichier_suivi();
        }
        // The opened file's values replace the typed one, and the thresholds the file does not set
        // stay at -1.
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[1], 11);
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[2], -1);
        QVERIFY(!suivi_modifie);
        afficher_seul(page.get());
        // Showing the page again displays the opened value, and leaving it stores nothing.
        QCOMPARE(g->cellule(2, 1), QStringLiteral("11"));
        afficher_seul(principale.get());
        QVERIFY(!suivi_modifie);
    }

    void hauteur_de_la_grille_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("hauteur");
        // Expected grid heights for 30 and for 10 competences.
        QTest::newRow("30") << 30 << 575;
        QTest::newRow("10") << 10 << 258;
    }
    void hauteur_de_la_grille()
    {
        QFETCH(int, n);
        QFETCH(int, hauteur);
        creer(n);
        afficher_seul(page.get());
        QCOMPARE(page->findChild<GrilleTexte*>("liste")->height(), hauteur);
    }

    void bouton_de_colonne()
    {
        creer(3);
        afficher_seul(page.get());
        GrilleTexte* g = page->liste;
        // SpeedButton2 copies the value of Edit2 into every row of column 3.
        QPushButton* b = page->findChild<QPushButton*>("SpeedButton2");
        {
            RepondeurScripte r;  // an empty field asks nothing
            QTest::mouseClick(b, Qt::LeftButton);
        }
        // Edit2 accepts only digits, so typing "3x" leaves "3".
        QTest::keyClicks(page->findChild<QLineEdit*>("Edit2"), "3x");
        QCOMPARE(page->champ_N2->text(), QStringLiteral("3"));
        {
            RepondeurScripte r;
            r.non();
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(r.textes(), QStringList{"Appliquer à toute la colonne ?"});
        }
        // Declining the question leaves column 3 at its default 2.
        QCOMPARE(g->cellule(3, 2), QStringLiteral("2"));
        RepondeurScripte r;
        r.oui();
        QTest::mouseClick(b, Qt::LeftButton);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(g->cellule(3, i), QStringLiteral("3"));
        afficher_seul(principale.get());
        // Column 3 maps to nb_validations; once the main window is shown again, the applied 3
        // appears in entry 3.
        QCOMPARE(suivi.parametres.seuils.nb_validations[3], 3);
    }

    void chiffres_seulement()
    {
        creer(2);
        afficher_seul(page.get());
        GrilleTexte* g = page->liste;
        QVERIFY(g->definir_cellule_courante(2, 1));
        g->setFocus();
        // The editor drops the letter, so "1a5" becomes 15.
        QTest::keyClicks(g, "1a5");
        g->fermer_editeur();
        QCOMPARE(g->cellule(2, 1), QStringLiteral("15"));
    }

    void saisie_gardee_par_l_enregistrement()
    {
        creer(2);
        afficher_seul(page.get());
        // Cell (4, 2) maps to note_validation[2].
        QVERIFY(page->liste->definir_cellule_courante(4, 2));
        page->liste->setFocus();
        QTest::keyClicks(page->liste, "14");
        RepondeurScripte r;
        // The path answers the save-as dialog, and ok dismisses the message that follows.
        r.chemin(dossier->chemin("Classe.EVA")).ok();
        enregistrer_fichier_sous();
        QFile f(dossier->chemin("Classe.EVA"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray octets = f.readAll();
        // The file's bytes are read as a fichier_suivi, so the saved record is the in-memory
        // structure itself, and the field can be checked at its offset.
        QCOMPARE(reinterpret_cast<const fichier_suivi*>(octets.constData())->parametres.seuils.note_validation[2], 14);
        f.close();

        // A value still in the cell's editor is saved too.
        afficher_seul(page.get());  // the save as went back to the main window
        // This value is left in the editor when enregistrer_fichier_suivi runs on the same path,
        // and it must still reach both the file and the record.
        QVERIFY(page->liste->definir_cellule_courante(2, 1));
        page->liste->setFocus();
        QTest::keyClicks(page->liste, "9");
        RepondeurScripte r2;
        r2.ok();
        enregistrer_fichier_suivi();
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(reinterpret_cast<const fichier_suivi*>(f.readAll().constData())->parametres.seuils.moyenne_mini[1], 9);
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[1], 9);
    }

    void fichier_ferme_ou_ouvert_depuis_la_page()
    {
        // The defaults the page shows for the freshly reset or opened record are
        // no change the teacher made, so nothing is asked later.
        creer(3);
        // A school year that the reset record does not have, so that only opening the file can
        // bring it back.
        suivi.annee_scolaire = QStringLiteral("2026-2027");
        QVERIFY(ecrire_fichier_suivi(dossier->chemin("Classe.EVA"), suivi));
        afficher_seul(page.get());
        // Closing everything from the page brings back the main window, hides the page and marks
        // nothing as changed.
        tout_fermer();
        QVERIFY(principale->isVisible());
        QVERIFY(!page->isVisible());
        QVERIFY(!suivi_modifie);

        afficher_seul(page.get());
        {
            RepondeurScripte r;
            r.chemin(dossier->chemin("Classe.EVA"));
            // Opening from the page also returns to the main window, with the opened record
            // unmarked.
            ouvrir_fichier_suivi();
        }
        QCOMPARE(suivi.annee_scolaire.texte(), QStringLiteral("2026-2027"));
        QVERIFY(principale->isVisible());
        QVERIFY(!suivi_modifie);
        RepondeurScripte r;  // closing all again asks nothing
        tout_fermer();
    }

    void liste_de_competences_fautive_data()
    {
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("lignes");
        // lignes is the number of competence rows read before the fault: both lines for a group
        // without a digit, and none for an empty file.
        QTest::newRow("groupe sans chiffre") << QByteArray("C1-1 a\r\nCX-1 b\r\n") << "CX-1" << 2;
        QTest::newRow("liste vide") << QByteArray() << "vide" << 0;
    }
    void liste_de_competences_fautive()
    {
        // The page still opens with what it could read, and says what is wrong.
        QFETCH(QByteArray, liste);
        QFETCH(QString, message);
        QFETCH(int, lignes);
        creer(2);
        dossier->ecrire("Template/liste_competences.txt", liste);
        RepondeurScripte r;
        r.ok();
        // The single ok dismisses the one message naming the fault; the page opens anyway.
        afficher_seul(page.get());
        QCOMPARE(r.textes().size(), 1);
        QVERIFY2(r.textes().first().contains(message), qPrintable(r.textes().first()));
        QVERIFY(page->isVisible());
        // Two rows read give 3 grid rows (header plus two); none gives qMax(1, 2) = 2, the header
        // plus one blank row.
        QCOMPARE(page->liste->nombre_lignes(), qMax(lignes + 1, 2));  // a grid keeps one row
        QCOMPARE(page->liste->cellule(2, 1).isEmpty(), lignes == 0);
        afficher_seul(principale.get());
        // Leaving the page still stores nothing for the last row read, or for row 1 when none was
        // read.
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[lignes > 0 ? lignes : 1], -1);
    }

    void clic_dans_la_grille()
    {
        // A click in the grid stores what was typed; a click that changes nothing leaves the flag.
        creer(2);
        afficher_seul(page.get());
        GrilleTexte* g = page->liste;
        QVERIFY(!page->menuBar()->actions().isEmpty());  // the main window's menu
        // The first click in the grid stores the defaults shown, which sets the flag.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->rectangle_cellule(3, 2).center());
        QVERIFY(suivi_modifie);  // the defaults shown are now stored
        suivi_modifie = false;
        // A second click, with nothing new shown, leaves the cleared flag clear.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->rectangle_cellule(4, 1).center());
        QVERIFY(!suivi_modifie);
        QVERIFY(g->definir_cellule_courante(2, 1));
        g->setFocus();
        QTest::keyClicks(g, "5");
        // A click elsewhere closes the open editor and stores what was typed in cell (2, 1).
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->rectangle_cellule(3, 2).center());
        QCOMPARE(suivi.parametres.seuils.moyenne_mini[1], 5);
        QVERIFY(suivi_modifie);
    }

    void fermeture_par_le_gestionnaire_de_fenetres()
    {
        // The page has no close box: a close from the window manager goes back to
        // the main window (storing the value being typed) and never ends the program.
        creer(2);
        afficher_seul(page.get());
        QVERIFY(page->liste->definir_cellule_courante(3, 1));
        page->liste->setFocus();
        QTest::keyClicks(page->liste, "4");
        // Counts lastWindowClosed signals; none may be emitted when the page is closed.
        QSignalSpy derniere(qApp, &QGuiApplication::lastWindowClosed);
        page->close();
        QVERIFY(!page->isVisible());
        QVERIFY(principale->isVisible());
        QCOMPARE(derniere.count(), 0);
        // Cell (3, 1), typed but not confirmed, is stored in nb_validations[1] when the page
        // closes.
        QCOMPARE(suivi.parametres.seuils.nb_validations[1], 4);
    }

    void commande_du_menu()
    {
        creer(2);
        brancher_commandes_fichier();
        // With no competences, the menu command only shows the message and does not open the page.
        nombre_competences = 0;
        {
            RepondeurScripte r;
            r.ok();
            principale->action("Paramtres1")->trigger();
            QCOMPARE(r.textes(), QStringList{"Le fichier de compétences est introuvable"});
        }
        QVERIFY(!page->isVisible());
        nombre_competences = 2;
        // With competences, the page takes the main window's place.
        principale->action("Paramtres1")->trigger();
        QVERIFY(page->isVisible());
        QVERIFY(!principale->isVisible());
    }
};

QTEST_MAIN(TestParametresPage)
#include "tst_parametres_page.moc"
