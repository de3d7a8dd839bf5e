// The import of one student's competences: the menu guard, the class choice,
// "OK" with its open dialog, refusals and unreadable files.
#include <QtTest>

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>
#include <memory>

#include "core/fichier_eleve.h"
#include "principal/Ecran_principal.h"
#include "principal/choisir_classe_import_eleve.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/couleurs.h"
#include "ui/pages.h"

namespace {

// Texts of the success message and of the two refusals, compared with the last message shown.
const QString REUSSIE = QStringLiteral("Importation des compétences de l'élève réussie !");
const QString HOMONYME = QStringLiteral("Un élève portant le même nom existe déjà, l'importation est impossible");
const QString COMPLETE = QStringLiteral("La classe est complète, l'importation est impossible");

// A student whose every byte is `marque`, the rows' labels and marks filled to
// their capacity, as this program could have written him.
void poser_eleve(enregistrement_eleve& e, const QString& nom, int marque)
{
    // Every byte, padding included, is set to marque so whole records can be compared with memcmp.
    std::memset(static_cast<void*>(&e), marque, sizeof e);
    for (auto& semestre : e.resultats)
        for (resultat_TP& r : semestre)
            for (note_ligne& l : r.lignes) {
                // Each length is set to its capacity so that no length byte keeps the marque value
                // left by memset.
                l.repere.longueur = chaine<5>::capacite;
                l.note.longueur = chaine<4>::capacite;
            }
    e.nom = nom;
    // A TP title and mark in resultats[2][3] and a competence mark far into the record, so the
    // comparison covers data well away from the start.
    e.resultats[2][3].titre_TP = QStringLiteral("TP moteur");
    e.resultats[2][3].note_TP = 14.5;
    e.resultats[6][56].notes_competences[80] = 100.0;
}

bool memes_octets(const void* a, const void* b, std::size_t n)
{
    // Records are compared as raw bytes, so any field changed by the import makes the comparison
    // fail.
    return std::memcmp(a, b, n) == 0;
}

}  // namespace

class TestChoisirClasseImportEleve : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    // The main window, whose menu command opens the class choice page.
    std::unique_ptr<TForm1> principale;
    std::unique_ptr<TForm54> page;
    // The student last written to eleve.ELC, kept for the byte comparisons.
    std::unique_ptr<enregistrement_eleve> exporte;

    // choix(1) to choix(3) are seconde, première and terminale; bouton(1) is Annuler and bouton(2)
    // is OK, as page_et_textes checks.
    QRadioButton* choix(int c) { return page->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(c)); }
    QPushButton* bouton(int n) { return page->findChild<QPushButton*>(QStringLiteral("Button%1").arg(n)); }

    // The file of a colleague's student, and the page through the menu with a file open.
    QString fichier_eleve(const QString& nom = QStringLiteral("Élève, Test"))
    {
        // Each call replaces exporte, so after a second call the comparisons use the newest
        // student.
        exporte = std::make_unique<enregistrement_eleve>();
        poser_eleve(*exporte, nom, 0x21);
        // Always the same eleve.ELC, so a later call overwrites the file.
        dossier->ecrire("eleve.ELC", encoder_ELC(*exporte));
        return dossier->chemin("eleve.ELC");
    }

    void ouvrir_page()
    {
        // A non-empty displayed file name lets the menu guard pass; without it the import is
        // refused, as in sans_fichier_ouvert.
        nom_fichier_affiche = QStringLiteral(" - classe.EVA");
        principale->commandes().importer_competences_eleve->trigger();
        QVERIFY(page->isVisible());
    }

private slots:
    void init()
    {
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        principale = std::make_unique<TForm1>();
        page = std::make_unique<TForm54>();
    }

    void cleanup()
    {
        // The page is destroyed before the main window and the folder last, the reverse of
        // creation in init.
        page.reset();
        principale.reset();
        dossier.reset();
        exporte.reset();
    }

    void sans_fichier_ouvert()
    {
        RepondeurScripte r;
        r.ok();
        principale->commandes().importer_competences_eleve->trigger();
        QCOMPARE(r.textes(), QStringList{QStringLiteral(
                                 "Pour importer les compétences d'un élève, vous devez avoir ouvert un fichier de suivi")});
        // The guard refuses before the page appears.
        QVERIFY(!page->isVisible());
    }

    void import_dans_une_classe_vide()
    {
        const QString chemin = fichier_eleve();
        ouvrir_page();
        RepondeurScripte r;
        r.chemin(chemin).ok();
        // OK opens the file dialog; the responder supplies the path and then answers the success
        // message.
        QTest::mouseClick(bouton(2), Qt::LeftButton);

        const dialogues::Demande& d = r.demandes().first();
        QCOMPARE(d.genre, dialogues::Genre::OuvrirFichier);
        // The dialog must start in a non-empty folder other than dossier_programme and accept both
        // cases of the extension.
        QVERIFY(!d.dossier.isEmpty() && d.dossier != dossier_programme);
        QVERIFY(d.filtre.contains("*.ELC") && d.filtre.contains("*.elc"));
        QCOMPARE(r.textes(), QStringList{REUSSIE});
        // Seconde is chosen by default and is empty, so the student lands in eleves[1][1] with
        // every byte unchanged.
        QVERIFY(memes_octets(&suivi.eleves[1][1], exporte.get(), sizeof(enregistrement_eleve)));
        QVERIFY(suivi_modifie);
        QVERIFY(principale->isVisible());
        QVERIFY(!page->isVisible());
    }

    void refus_data()
    {
        QTest::addColumn<int>("occupes");    // students already in première
        QTest::addColumn<QString>("nom");     // of the file's student
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<int>("place");       // where the student lands
        // Rows with no students import the file into première first; a name that differs only in
        // case is accepted and lands in slot 2.
        QTest::newRow("meme fichier deux fois") << 0 << "" << HOMONYME << 0;
        QTest::newRow("nom en minuscules") << 0 << "élève, test" << REUSSIE << 2;
        // Thirty filled slots make première full; with 29, slot 30 is still free.
        QTest::newRow("classe de 30") << 30 << "" << COMPLETE << 0;
        QTest::newRow("classe de 29") << 29 << "" << REUSSIE << 30;
    }

    void refus()
    {
        QFETCH(int, occupes);
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        QFETCH(int, place);
        for (int i = 1; i <= occupes; ++i)
            suivi.eleves[2][i].nom = QStringLiteral("Élève %1").arg(i);
        const QString chemin = fichier_eleve();
        RepondeurScripte r;
        if (occupes == 0) {  // the same file is imported first
            ouvrir_page();
            r.chemin(chemin).ok();
            choix(2)->click();
            QTest::mouseClick(bouton(2), Qt::LeftButton);
            QCOMPARE(r.dernier_texte(), REUSSIE);
            // When a name is given, the file is written again with that name, so the second import
            // reads a different student.
            if (!nom.isEmpty())
                fichier_eleve(nom);
        }
        // Cleared so that only the second import can set it.
        suivi_modifie = false;
        // A heap copy of the whole suivi taken after any first import, used to prove that a
        // refusal changes no byte.
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        ouvrir_page();
        choix(2)->click();
        r.chemin(chemin).ok();
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        QCOMPARE(r.dernier_texte(), attendu);
        QVERIFY(principale->isVisible());
        // On success the student lands at place; on refusal suivi equals the copy and is not
        // marked modified.
        if (attendu == REUSSIE) {
            QVERIFY(memes_octets(&suivi.eleves[2][place], exporte.get(), sizeof(enregistrement_eleve)));
            QVERIFY(suivi_modifie);
        } else {
            QVERIFY(memes_octets(&suivi, avant.get(), sizeof(fichier_suivi)));
            QVERIFY(!suivi_modifie);
        }
    }

    void fichiers_illisibles_data()
    {
        QTest::addColumn<qint64>("taille");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("decalage");  // of a length byte set to `longueur`, or -1
        QTest::addColumn<int>("longueur");
        const QString eleve = QStringLiteral("Élève, Test");
        // Only 424808 bytes is accepted, so one byte less or one byte more is refused.
        QTest::newRow("424 807 octets") << qint64(424807) << eleve << -1 << 0;
        QTest::newRow("424 809 octets") << qint64(424809) << eleve << -1 << 0;
        // An empty name and a name made only of blanks are refused.
        QTest::newRow("nom vide") << qint64(424808) << QString() << -1 << 0;
        QTest::newRow("nom de trois blancs") << qint64(424808) << "   " << -1 << 0;
        // Offset 0 holds the length byte of the name, set here beyond what the field accepts.
        QTest::newRow("nom de 101 caractères") << qint64(424808) << eleve << 0 << 101;
        QTest::newRow("nom de 255 caractères") << qint64(424808) << eleve << 0 << 255;
        // 104 + 70784 + 2528 + 16 = 73432, the length byte of the title set by poser_eleve.
        const int titre_2_3 = 104 + 70784 + 2 * 1264 + 16;  // the title of the graded TP "TP moteur"
        QTest::newRow("titre de TP de 51 caractères") << qint64(424808) << eleve << titre_2_3 << 51;
    }

    void fichiers_illisibles()
    {
        QFETCH(qint64, taille);
        QFETCH(QString, nom);
        QFETCH(int, decalage);
        QFETCH(int, longueur);
        fichier_eleve(nom);
        QByteArray b = dossier->lire("eleve.ELC");
        // resize pads with zero bytes or cuts the data to the size being tested.
        b.resize(taille, '\0');
        if (decalage >= 0)
            b[decalage] = char(longueur);
        dossier->ecrire("eleve.ELC", b);
        // An occupied slot, so the unchanged check also covers a class that is not empty.
        suivi.eleves[1][1].nom = QStringLiteral("Alice");
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        ouvrir_page();
        RepondeurScripte r;
        r.chemin(dossier->chemin("eleve.ELC")).ok();
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        // Exactly one message, an error that names the file; the page stays open for another try.
        QCOMPARE(r.textes().size(), 1);
        QCOMPARE(r.demandes().last().genre, dialogues::Genre::Erreur);
        QVERIFY(r.dernier_texte().contains(QStringLiteral("eleve.ELC")));
        QVERIFY(memes_octets(&suivi, avant.get(), sizeof(fichier_suivi)));
        QVERIFY(!suivi_modifie);
        QVERIFY(page->isVisible());
    }

    void dialogue_annule()
    {
        ouvrir_page();
        RepondeurScripte r;
        // An empty path cancels the dialog: the page stays open and nothing is marked modified.
        r.chemin(QString());
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        QVERIFY(page->isVisible());
        QVERIFY(!suivi_modifie);
    }

    void place_libre_d_une_classe_a_trou()
    {
        // Slots 1 and 3 are taken and slot 2 is free: the import fills the first free slot, not
        // the one after the last student.
        poser_eleve(suivi.eleves[1][1], QStringLiteral("A"), 0x41);
        poser_eleve(suivi.eleves[1][3], QStringLiteral("C"), 0x43);
        const enregistrement_eleve troisieme = suivi.eleves[1][3];
        const QString chemin = fichier_eleve();
        ouvrir_page();
        RepondeurScripte r;
        r.chemin(chemin).ok();
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        QCOMPARE(r.dernier_texte(), REUSSIE);
        QVERIFY(memes_octets(&suivi.eleves[1][2], exporte.get(), sizeof(enregistrement_eleve)));
        QVERIFY(memes_octets(&suivi.eleves[1][3], &troisieme, sizeof(enregistrement_eleve)));
    }

    void seconde_choisie_a_chaque_ouverture()
    {
        const QString chemin = fichier_eleve();
        ouvrir_page();
        // Seconde is checked when the page opens.
        QVERIFY(choix(1)->isChecked());
        choix(3)->click();
        // Clicking a class button sets classe_courante at once.
        QCOMPARE(classe_courante, 3);
        QTest::mouseClick(bouton(1), Qt::LeftButton);  // "Annuler"
        QVERIFY(principale->isVisible());

        ouvrir_page();
        // Reopening goes back to seconde whatever was chosen before, so the import lands in class
        // 1 and not in class 3.
        QVERIFY(choix(1)->isChecked());
        QVERIFY(!choix(3)->isChecked());
        QCOMPARE(classe_courante, 1);
        RepondeurScripte r;
        r.chemin(chemin).ok();
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        QCOMPARE(suivi.eleves[1][1].nom.texte(), QStringLiteral("Élève, Test"));
        QVERIFY(suivi.eleves[3][1].nom.vide());
    }

    void fermeture_par_la_fenetre()
    {
        ouvrir_page();
        // Closing the window directly acts like Annuler: the main window is shown again.
        QVERIFY(page->close());
        QVERIFY(principale->isVisible());
        QVERIFY(!page->isVisible());
    }

    void page_et_textes()
    {
        ouvrir_page();
        QCOMPARE(page->windowTitle(), QStringLiteral("Choisir la classe de destination"));
        QCOMPARE(page->findChild<QGroupBox*>("GroupBox1")->title(),
                 QStringLiteral(" Choisir la classe de destination "));
        QCOMPARE(choix(1)->text(), QStringLiteral("Classe de seconde"));
        QCOMPARE(choix(2)->text(), QStringLiteral("Classe de première"));
        QCOMPARE(choix(3)->text(), QStringLiteral("Classe de terminale"));
        QCOMPARE(bouton(1)->text(), QStringLiteral("Annuler"));
        QCOMPARE(bouton(2)->text(), QStringLiteral("OK"));
        QVERIFY(page->rect().contains(bouton(2)->geometry()));
        const QImage image = page->grab().toImage();
        // The bottom-left pixel must show the page background COULEUR_FOND_PAGE after conversion
        // by couleur_bgr.
        QCOMPARE(image.pixelColor(2, image.height() - 2), couleur_bgr(COULEUR_FOND_PAGE));
    }
};

QTEST_MAIN(TestChoisirClasseImportEleve)
#include "tst_choisir_classe_import_eleve.moc"
