// The export of one student's competences: the menu guard, the three lists,
// "Valider" with its save dialog and overwrite question, failed writes.
#include <QtTest>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cstring>
#include <memory>

#include "core/fichier_eleve.h"
#include "core/fichier_suivi.h"
#include "principal/Ecran_principal.h"
#include "principal/choisir_eleve_export.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/couleurs.h"
#include "ui/pages.h"

namespace {

// Drives the page that picks one student and exports that student's competences, through the real
// main window and its menu action. Each test starts from reset globals, with a fresh test folder,
// main window and page. ouvrir_page fills the shared suivi record and triggers the menu, and
// choisir clicks an item so the page's own click handling runs. A RepondeurScripte answers every
// dialog in the order it was scripted. Exports are compared byte for byte with encoder_ELC of the
// chosen record, and failed writes come from a writer swapped in through definir_ecriture_octets.
void poser_eleve(int c, int i, const QString& nom)
{
    // Writes straight into the global suivi, indexed by class and then place. Each student gets a
    // TP title built from the name and a mark of 10 + place (place 3 gives 13.0), so records
    // differ and exporting the wrong student fails the byte comparison.
    enregistrement_eleve& e = suivi.eleves[c][i];
    e.nom = nom;
    e.resultats[2][3].titre_TP = QStringLiteral("TP de ") + nom;
    e.resultats[2][3].note_TP = 10.0 + i;
    e.resultats[2][3].notes_competences[80] = 100.0;
}

// Item texts in list order, which is the order the page shows them.
QStringList textes(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// Writer installed by ecriture_manquee: it passes on all but the last byte and returns the shorter
// count, so the program sees an incomplete write.
qint64 ecriture_coupee(QIODevice& sortie, const char* octets, qint64 taille)
{
    return sortie.write(octets, taille - 1);
}

}  // namespace

class TestChoisirEleveExport : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> principale;
    std::unique_ptr<TForm53> page;

    // Found by object name: ListBox1 to ListBox3 follow the three class labels, Button1 is Annuler
    // and Button2 is Valider, as page_et_textes checks.
    QListWidget* liste(int c) { return page->findChild<QListWidget*>(QStringLiteral("ListBox%1").arg(c)); }
    QPushButton* bouton(int n) { return page->findChild<QPushButton*>(QStringLiteral("Button%1").arg(n)); }

    // A file open, seconde holding places 1 and 3 (a gap from elsewhere),
    // première its last place only, terminale place 1; then the page through
    // the menu.
    void ouvrir_page()
    {
        // A displayed file name lets the menu action past the no-file guard that
        // sans_fichier_ouvert exercises.
        nom_fichier_affiche = QStringLiteral(" - classe.EVA");
        poser_eleve(1, 1, QStringLiteral("Alice"));
        poser_eleve(1, 3, QStringLiteral("Chloé"));
        poser_eleve(2, 30, QStringLiteral("<b>Léa</b> & Cie"));
        poser_eleve(3, 1, QStringLiteral("Zoé"));
        principale->commandes().exporter_competences_eleve->trigger();
        QVERIFY(page->isVisible());
    }

    void choisir(int c, int ligne)
    {
        QListWidget* l = liste(c);
        // A real click at the item's centre, in viewport coordinates, so the selection goes
        // through the page's handlers rather than a direct row change.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne)).center());
    }

private slots:
    void init()
    {
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        principale = std::make_unique<TForm1>();
        page = std::make_unique<TForm53>();
    }

    void cleanup()
    {
        // Restores the default writer first so the cut writer cannot reach the next test; the
        // windows then go before the folder.
        definir_ecriture_octets(nullptr);
        page.reset();
        principale.reset();
        dossier.reset();
    }

    void sans_fichier_ouvert()
    {
        RepondeurScripte r;
        r.ok();
        principale->commandes().exporter_competences_eleve->trigger();
        QCOMPARE(r.textes(), QStringList{QStringLiteral(
                                 "Pour exporter les compétences d'un élève, vous devez avoir ouvert un fichier de suivi")});
        QVERIFY(!page->isVisible());
    }

    void listes_et_choix_exclusif()
    {
        ouvrir_page();
        QCOMPARE(textes(liste(1)), (QStringList{"Alice", "Chloé"}));
        QCOMPARE(textes(liste(2)), QStringList{"<b>Léa</b> & Cie"});  // shown as typed
        QCOMPARE(textes(liste(3)), QStringList{"Zoé"});
        // 0 means no class is chosen yet.
        QCOMPARE(page->classe_choisie(), 0);

        choisir(1, 1);
        QCOMPARE(page->classe_choisie(), 1);
        QCOMPARE(page->place_choisie(), 3);  // the second item is place 3
        choisir(3, 0);
        // Choosing in another list clears the first list's selection.
        QVERIFY(liste(1)->selectedItems().isEmpty());
        QCOMPARE(page->classe_choisie(), 3);
        QCOMPARE(page->place_choisie(), 1);

        // Shown again: no student chosen.
        afficher_seul(principale.get());
        afficher_seul(page.get());
        QCOMPARE(page->classe_choisie(), 0);
        QVERIFY(liste(3)->selectedItems().isEmpty());
    }

    void valider_sans_eleve_n_ouvre_rien()
    {
        ouvrir_page();
        RepondeurScripte r;  // any dialog would fail the test
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        QVERIFY(page->isVisible());
    }

    void exporte_l_eleve_clique_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("place");
        QTest::newRow("après un trou") << 1 << 1 << 3;
        QTest::newRow("30e place") << 2 << 0 << 30;
    }

    void exporte_l_eleve_clique()
    {
        QFETCH(int, classe);
        QFETCH(int, ligne);
        QFETCH(int, place);
        ouvrir_page();
        choisir(classe, ligne);
        QCOMPARE(page->place_choisie(), place);
        RepondeurScripte r;
        r.chemin(dossier->chemin("chloe"));
        QTest::mouseClick(bouton(2), Qt::LeftButton);

        const dialogues::Demande& d = r.demandes().first();
        QCOMPARE(d.genre, dialogues::Genre::EnregistrerFichier);
        // The save dialog opens on a folder named "sans nom" that lies outside the program's
        // folder.
        QCOMPARE(QFileInfo(d.dossier).fileName(), QStringLiteral("sans nom"));
        QVERIFY(!d.dossier.startsWith(dossier_programme));
        QVERIFY(d.filtre.contains("*.ELC") && d.filtre.contains("*.elc"));
        QVERIFY(r.textes().isEmpty());  // no message on success

        // The path was given without an extension and the file appears as chloe.ELC, so the
        // program appends .ELC.
        QCOMPARE(dossier->lire("chloe.ELC"), encoder_ELC(suivi.eleves[classe][place]));
        QVERIFY(!page->isVisible());
        QVERIFY(principale->isVisible());
        // An export leaves the open file unmodified.
        QVERIFY(!suivi_modifie);
    }

    void ecraser_data()
    {
        QTest::addColumn<bool>("oui");
        QTest::newRow("Oui") << true;
        QTest::newRow("Non") << false;
    }

    void ecraser()
    {
        QFETCH(bool, oui);
        dossier->ecrire("eleve.ELC", "ancien");
        ouvrir_page();
        choisir(3, 0);
        RepondeurScripte r;
        r.chemin(dossier->chemin("eleve.ELC")).reponse(oui ? dialogues::Reponse::Oui : dialogues::Reponse::Non);
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        // The overwrite question names the file only, not its folder.
        QCOMPARE(r.textes(), QStringList{"Ecraser eleve.ELC ?"});
        QCOMPARE(dossier->lire("eleve.ELC"), oui ? encoder_ELC(suivi.eleves[3][1]) : QByteArray("ancien"));
        // Oui writes and closes the page; Non keeps the old bytes and leaves the page open for
        // another choice.
        QCOMPARE(page->isVisible(), !oui);
    }

    void ecriture_manquee()
    {
        ouvrir_page();
        choisir(1, 0);
        RepondeurScripte r;
        // A folder that does not exist makes the write fail.
        r.chemin(dossier->chemin("absent/eleve.ELC")).ok();
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        QCOMPARE(r.demandes().last().genre, dialogues::Genre::Erreur);
        QCOMPARE(r.dernier_texte(), QStringLiteral("Le fichier eleve.ELC n'a pas pu être enregistré."));
        QVERIFY(page->isVisible());

        dossier->ecrire("eleve.ELC", "ancien");
        // Second failure: the file exists, the overwrite is accepted, and the writer drops the
        // last byte.
        definir_ecriture_octets(&ecriture_coupee);
        r.chemin(dossier->chemin("eleve.ELC")).oui().ok();
        QTest::mouseClick(bouton(2), Qt::LeftButton);
        QCOMPARE(r.dernier_texte(), QStringLiteral("Le fichier eleve.ELC n'a pas pu être enregistré."));
        // The short write did not replace the file: its former content is still there.
        QCOMPARE(dossier->lire("eleve.ELC"), QByteArray("ancien"));
        QVERIFY(page->isVisible());
    }

    void annuler_et_fermeture_data()
    {
        QTest::addColumn<bool>("fermeture");
        QTest::newRow("Annuler") << false;
        QTest::newRow("fermeture de la fenêtre") << true;
    }

    void annuler_et_fermeture()
    {
        QFETCH(bool, fermeture);
        ouvrir_page();
        choisir(1, 0);
        // close() returns true only when the close is accepted, so the page must not refuse it.
        if (fermeture)
            QVERIFY(page->close());
        else
            QTest::mouseClick(bouton(1), Qt::LeftButton);
        QVERIFY(principale->isVisible());
        QVERIFY(!page->isVisible());
        // Neither way out writes a file in the test folder.
        QCOMPARE(QDir(dossier->chemin()).entryList(QDir::Files), QStringList());
    }

    void page_et_textes()
    {
        ouvrir_page();
        QCOMPARE(page->windowTitle(), QStringLiteral("Choisir un élève pour exporter ses compétences"));
        QCOMPARE(page->findChild<QGroupBox*>("GroupBox1")->title(), QStringLiteral(" Choisir un élève à exporter "));
        const char* titres[] = {"Elèves de seconde", "Elèves de première", "Elèves de terminale"};
        for (int c = 1; c <= 3; ++c) {
            QCOMPARE(page->findChild<QLabel*>(QStringLiteral("Label%1").arg(c))->text(), QString::fromUtf8(titres[c - 1]));
            // The bottom-right corner of each list lies inside the page, so no list is cut off.
            QVERIFY(page->rect().contains(liste(c)->mapTo(page.get(), liste(c)->rect().bottomRight())));
        }
        QCOMPARE(bouton(1)->text(), QStringLiteral("Annuler"));
        QCOMPARE(bouton(2)->text(), QStringLiteral("Valider"));
        QVERIFY(page->rect().contains(bouton(2)->geometry()));
        // The page must fit a 1024×768 screen with 40 pixels to spare in height.
        QVERIFY(page->width() <= 1024 && page->height() <= 768 - 40);
        const QImage image = page->grab().toImage();
        // A pixel near the bottom-left corner must be the page background, converted by
        // couleur_bgr before the comparison.
        QCOMPARE(image.pixelColor(2, image.height() - 2), couleur_bgr(COULEUR_FOND_PAGE));
    }
};

QTEST_MAIN(TestChoisirEleveExport)
#include "tst_choisir_eleve_export.moc"
