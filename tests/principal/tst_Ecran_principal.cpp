// The main window: start-up reads, caption, menus, close protocol, background.
#include <QtTest>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "core/nombres.h"
#include "core/textes_programme.h"
#include "core/referentiel/template_fichiers.h"
#include "ui/pages.h"
#include "support/dossier_test.h"
#include "support/repondeur_scripte.h"
#include "support/pages_test.h"

namespace {

// Builds n lines numbered from 1, each ended by CRLF as in the template files, so lignes_crlf(3,
// "E") gives "E1\r\nE2\r\nE3\r\n".
QByteArray lignes_crlf(int n, const char* prefixe)
{
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += prefixe + QByteArray::number(i) + "\r\n";
    return b;
}

}  // namespace

class TestEcranPrincipal : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The template values and the modified flags are globals shared by every test, so each
        // test starts from the reset state.
        reinitialiser_globales();
        fiche_modifiee = false;
    }

    void resolution_minimale()
    {
        RepondeurScripte r;
        r.ok();
        // The limit lies between 759 and 760: at 759 the call returns false and shows one message
        // answered by the queued OK, and at 760 it passes.
        QVERIFY(!verifier_resolution(759));
        QCOMPARE(r.textes(),
                 QStringList{"La résolution du moniteur ( au moins 1024x768 ) ne permet pas de lancer l'application"});
        QVERIFY(verifier_resolution(760));
    }

    void lecture_du_template()
    {
        DossierTest d;
        // All three codes start with "C", and that prefix is expected to be found from this file;
        // three lines give three competences.
        d.ecrire("Template/liste_competences.txt", "C0-1 Analyser\r\nC0-2 Mesurer\r\nC1-1 Câbler\r\n");
        // The title is written as Latin-1 bytes and must come back as "Électricité" after the "Bac
        // Pro " prefix.
        d.ecrire("Template/titre.txt", "\xC9lectricit\xE9\r\n");
        d.ecrire("Template/taille_titre.txt", "24\r\n");
        d.ecrire("Template/notation.txt", "110\r\n255\r\n65280\r\n16711680\r\n0\r\n12632256\r\n");
        d.ecrire("Template/liste_epreuves.txt", lignes_crlf(3, "E"));
        // The constructor reads every template file, so the globals checked below are set before
        // any show().
        TForm1 f;
        QCOMPARE(nombre_competences, 3);
        QCOMPARE(prefixe_competence, QStringLiteral("C"));
        QVERIFY(affichage_code_court);
        QCOMPARE(titre_application, QStringLiteral("Bac Pro Électricité"));
        QCOMPARE(mode_notation, QStringLiteral("010"));
        QCOMPARE(couleurs_tranches[1], std::uint32_t(255));
        QCOMPARE(couleurs_tranches[5], std::uint32_t(12632256));
        QCOMPARE(f.findChild<QLabel*>("Label1")->font().pointSize(), 24);
        // Ten exam actions, CCF1 to CCF10, exist; only as many as liste_epreuves.txt has lines are
        // visible, here the first three.
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(f.action(QStringLiteral("CCF%1").arg(k))->isVisible(), k <= 3);
        QCOMPARE(f.action("CCF2")->text(), QStringLiteral("E2"));
        // A correct template leaves no creation message to report.
        QVERIFY(f.messages_creation().isEmpty());
    }

    void lecture_du_template_fautive()
    {
        DossierTest d;
        // A size that is not a number makes taille_titre.txt fail, which gives the first of the
        // two messages.
        d.ecrire("Template/taille_titre.txt", "grand\r\n");
        d.ecrire("Template/notation.txt", "1\r\nrouge\r\n");  // a first line of one character
        d.ecrire("Template/titre.txt", "\xC9lectricit\xE9\r\n");
        // Twelve exams are listed but only ten actions exist, so all ten are visible and the last
        // two lines are left out.
        d.ecrire("Template/liste_epreuves.txt", lignes_crlf(12, "E"));
        TForm1 f;
        // Errors are kept in reading order, taille_titre.txt before notation.txt, and the message
        // for notation.txt names the failing line.
        QCOMPARE(f.messages_creation().size(), 2);
        QVERIFY(f.messages_creation().at(0).contains("taille_titre.txt"));
        QVERIFY(f.messages_creation().at(1).contains("notation.txt"));
        QVERIFY(f.messages_creation().at(1).contains("ligne 2"));
        // When notation.txt fails, mode_notation keeps "100" rather than a value read from the
        // file.
        QCOMPARE(mode_notation, QStringLiteral("100"));
        QCOMPARE(titre_application, QStringLiteral("Bac Pro Électricité"));  // the later steps still ran
        // No liste_competences.txt was written, so the count stays at zero.
        QCOMPARE(nombre_competences, 0);
        for (int k = 1; k <= 10; ++k)
            QVERIFY(f.action(QStringLiteral("CCF%1").arg(k))->isVisible());
        QCOMPARE(f.action("CCF10")->text(), QStringLiteral("E10"));

        RepondeurScripte r;
        // One OK is queued for each stored message, because the messages appear on the first
        // show() and not in the constructor.
        r.ok().ok();
        f.show();
        QCOMPARE(r.textes(), f.messages_creation());
        f.hide();
        // The second show must not repeat them, so the responder still holds only two texts.
        f.show();  // reported once only
        QCOMPARE(r.textes().size(), 2);
    }

    // The exam list changed while the program runs: opening the menu shows the
    // list as it is now, and each item chooses the exam it names.
    void menu_CCF_suit_la_liste_des_epreuves_data()
    {
        QTest::addColumn<QByteArray>("liste");  // empty: the file is deleted
        QTest::addColumn<bool>("sans_template");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("raccourcie") << QByteArray("EP2\r\n") << false << QStringList{"EP2"};
        QTest::newRow("allongée") << lignes_crlf(12, "E") << false
                                  << QStringList{"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "E10"};
        QTest::newRow("liste supprimée") << QByteArray() << false << QStringList{};
        // In this row the whole Template folder is removed, not only the list file, and no item is
        // visible.
        QTest::newRow("template supprimé") << QByteArray() << true << QStringList{};
    }
    void menu_CCF_suit_la_liste_des_epreuves()
    {
        QFETCH(QByteArray, liste);
        QFETCH(bool, sans_template);
        QFETCH(QStringList, items);
        DossierTest d;
        // The constructor sees three exams and the file changes only afterwards, so what the menu
        // shows proves the list is read again when the menu opens.
        d.ecrire("Template/liste_epreuves.txt", "EP1\r\nEP2\r\nEP3\r\n");
        TForm1 f;
        if (sans_template)
            QVERIFY(QDir(d.chemin("Template")).removeRecursively());
        else if (liste.isEmpty())
            QVERIFY(QFile::remove(d.chemin("Template/liste_epreuves.txt")));
        else
            d.ecrire("Template/liste_epreuves.txt", liste);

        QMenu* evaluation = f.action("Evaluationparcomptences1")->menu();
        QVERIFY(evaluation);
        // Opening the parent menu refreshes the CCF items, and their texts are collected while it
        // is open.
        evaluation->popup(QPoint(0, 0));
        QStringList visibles;
        for (int k = 1; k <= 10; ++k)
            if (f.action(QStringLiteral("CCF%1").arg(k))->isVisible())
                visibles << f.action(QStringLiteral("CCF%1").arg(k))->text();
        evaluation->hide();
        QCOMPARE(visibles, items);

        QList<int> choisies;
        // Each triggered item must emit epreuve_choisie; the count below expects one signal per
        // visible item.
        connect(&f, &TForm1::epreuve_choisie, this, [&](int k) { choisies << k; });
        for (int k = 1; k <= int(items.size()); ++k) {
            QString nom;
            // nom_epreuve reads the name of exam k from the current file, and the item text must
            // equal it.
            QVERIFY(nom_epreuve(k, nom));
            QCOMPARE(f.action(QStringLiteral("CCF%1").arg(k))->text(), nom);
            f.action(QStringLiteral("CCF%1").arg(k))->trigger();
        }
        QCOMPARE(choisies.size(), items.size());

        // The submenu opened on its own reads the list too.
        d.ecrire("Template/liste_epreuves.txt", "EP9\r\n");
        // menu_CCF() opened on its own also reads the file again: after the list shrinks to one
        // line, only CCF1 is visible and it reads "EP9".
        f.menu_CCF()->popup(QPoint(0, 0));
        f.menu_CCF()->hide();
        QVERIFY(f.action("CCF1")->isVisible());
        QCOMPARE(f.action("CCF1")->text(), QStringLiteral("EP9"));
        QVERIFY(!f.action("CCF2")->isVisible());
    }

    void titre_de_la_fenetre()
    {
        DossierTest d;
        d.ecrire("Template/titre.txt", "MELEC\r\n");
        TForm1 f;
        f.show();
        // The caption is "Bac Pro " plus the title, then a fixed text and the version, with no
        // file name yet.
        const QString base = QStringLiteral("Bac Pro MELEC - Outil de suivi ") + version_programme;
        QCOMPARE(f.windowTitle(), base);
        // The version has four characters and lire_reel must accept it as a real number.
        QCOMPARE(version_programme.size(), 4);
        double v = 0;
        QVERIFY(lire_reel(version_programme, &v));
        nom_fichier_affiche = QStringLiteral(" - Classe.EVA");
        // afficher_seul rebuilds the caption and appends nom_fichier_affiche at the end.
        afficher_seul(&f);
        QCOMPARE(f.windowTitle(), base + " - Classe.EVA");
    }

    void menus()
    {
        DossierTest d;
        TForm1 f;
        // nom_element_menu derives the object name from the caption by dropping spaces and
        // appending "1"; as the checks below show, accented letters and apostrophes are dropped
        // too ("Paramtres1", "ChoisirdesTPsurlanne1").
        QCOMPARE(nom_element_menu("Tout fermer"), QStringLiteral("Toutfermer1"));
        const char* attendus[] = {"Ouvrir un fichier de suivi", "Enregistrer le fichier de suivi",
                                  "Enregistrer le fichier de suivi sous ...",
                                  "Importer des compétences d'un autre fichier de suivi",
                                  "Exporter les compétences d'un élève", "Importer les compétences d'un élève",
                                  "Tout fermer", "Importer un template", "RAP", "Certification",
                                  "Compétences/Activités", "Saisie des élèves", "Paramètres",
                                  "Ajouter, modifier des TP par semestre",
                                  "Importer des TP(s) d 'un autre fichier de suivi", "Rotation, ajouter, modifier",
                                  "Noter les TP d'une rotation", "Suivi des compétences d'une classe",
                                  "Par semestre", "Aide", "MAJ", "Titre", "Compétences",
                                  "Résultats atendus par compétence", "Activités", "Tableau croisé",
                                  "Liste des épreuves certificatives", "Épreuves", "Notation",
                                  "Exporter le template", "Supprimer le template", "A propos", "Quitter"};
        // Every caption must map to an existing action whose text is that caption, and QVERIFY2
        // reports the caption that failed.
        for (const char* c : attendus) {
            QAction* a = f.action(nom_element_menu(QString::fromUtf8(c)));
            QVERIFY2(a, c);
            QCOMPARE(a->text(), QString::fromUtf8(c));
        }
        // This name is checked separately because the derived form loses both the accent and the
        // apostrophe.
        QCOMPARE(f.action("ChoisirdesTPsurlanne1")->text(), QStringLiteral("Choisir des TP sur l'année"));
        // With no file open, saving is disabled.
        QVERIFY(!f.action("Enregistrerlefichierdesuivi1")->isEnabled());

        // Only the TP items are turned off; Paramètres stays enabled.
        f.desactiver_menus_TP();
        QVERIFY(!f.action("AjoutermodifierdesTPparsemestre1")->isEnabled());
        QVERIFY(!f.action("Rotationajoutermodifier1")->isEnabled());
        QVERIFY(!f.action("NoterlesTPdunerotation1")->isEnabled());
        QVERIFY(!f.action("MoyennesdesTPparsemestre1")->isEnabled());
        QVERIFY(f.action("Paramtres1")->isEnabled());
        f.activer_menus_TP();
        QVERIFY(f.action("MoyennesdesTPparsemestre1")->isEnabled());
        QVERIFY(f.action("NoterlesTPdunerotation1")->isEnabled());
    }

    void protocole_de_fermeture()
    {
        DossierTest d;
        TForm1 f;
        f.show();
        // With both flags set, closing asks about the form, then the file, then the application,
        // in that order.
        fiche_modifiee = true;
        suivi_modifie = true;
        RepondeurScripte r;
        // Three "non" answers: the last refusal makes close() return false and keeps the window on
        // screen.
        r.non().non().non();
        QVERIFY(!f.close());
        QCOMPARE(r.textes(), (QStringList{"Voulez vous enregistrer la fiche ?",
                                          "Voulez vous enregistrer les modifications apportées au fichier ?",
                                          "Fermer l'application ?"}));
        QVERIFY(f.isVisible());

        // With nothing modified, only the last question is asked, and "oui" lets the window close.
        fiche_modifiee = false;
        suivi_modifie = false;
        r.oui();
        QVERIFY(f.close());
        QCOMPARE(r.dernier_texte(), QStringLiteral("Fermer l'application ?"));
    }

    // A click on the title saves under a name; "Quitter" runs the close protocol.
    void titre_cliquable_et_quitter()
    {
        DossierTest d;
        d.ecrire("Template/titre.txt", "MELEC\r\n");
        TForm1 f;
        // The file commands are connected after the window is built and before the click on
        // Label1, which must reach the save command.
        brancher_commandes_fichier();
        f.show();
        RepondeurScripte r;
        // An empty path cancels the save dialog, so exactly one request is recorded and no file is
        // written.
        r.chemin(QString());  // the save dialog, cancelled
        QTest::mouseClick(f.findChild<QLabel*>("Label1"), Qt::LeftButton);
        QCOMPARE(r.demandes().size(), 1);
        QCOMPARE(r.demandes().first().genre, dialogues::Genre::EnregistrerFichier);

        r.non();
        // "Quitter" follows the same close protocol, so a "non" keeps the window visible.
        f.action("Quitter1")->trigger();
        QCOMPARE(r.dernier_texte(), QStringLiteral("Fermer l'application ?"));
        QVERIFY(f.isVisible());
    }

    void touche_F1_sans_aide()
    {
        DossierTest d;
        TForm1 f;
        f.show();
        RepondeurScripte r;
        r.ok();
        // The test folder has no Tessavel.html, so F1 reports that the help file is missing.
        QTest::keyClick(&f, Qt::Key_F1);
        QCOMPARE(r.dernier_texte(), QStringLiteral("le fichier d'aide n'existe pas ou n'est pas dans le bon dossier !"));

        // Static so that the lambda can store the opened path without a capture.
        static QString ouvert;
        definir_ouvreur_document([](const QString& c) {
            ouvert = c;
            return true;
        });
        // Once the file exists, F1 passes its full path to the opener and shows no message.
        d.ecrire("Tessavel.html", "aide");
        QTest::keyClick(&f, Qt::Key_F1);
        QCOMPARE(ouvert, d.chemin("Tessavel.html"));
        // The hook is cleared so it does not outlive this test.
        definir_ouvreur_document(nullptr);
    }

    void degrade()
    {
        DossierTest d;
        TForm1 f;
        f.show();
        QWidget* fond = f.centralWidget();
        // The central widget has a fixed size of 1016x684, and the band height is computed from
        // it.
        QCOMPARE(fond->size(), QSize(1016, 684));
        const QImage image = fond->grab().toImage();
        // 684 rows spread over 256 bands round up to 3 rows a band, so band 100 starts at row 300
        // and row 301 is sampled; band 227 starts at row 681, still inside the 684 rows.
        const int h = (684 + 255) / 256;  // 3 pixels a band
        for (int bande : {0, 1, 2, 100, 227}) {
            const QColor c = image.pixelColor(500, bande * h + 1);
            QCOMPARE(c.red(), 0);
            QCOMPARE(c.green(), 0);
            // Each band is pure blue with a value equal to its index, black at the top and
            // brighter further down.
            QCOMPARE(c.blue(), bande);
        }
        QCOMPARE(f.findChild<QLabel*>("Label2")->text(),
                 QStringLiteral("Outil d'évaluation et de diagnostic orienté compétences"));
    }

    void textes_brouilles()
    {
        table_decodage t;
        // Maps each of the 64 alphabet characters to its position in the alphabet.
        for (int i = 0; i < 64; ++i)
            t.valeurs[std::uint8_t("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"[i])] = i;
        // An empty input gives an empty output whatever the key.
        QCOMPARE(decodage_texte(QByteArray(), 1234, t), QByteArray());
        // Five characters: one group of 4 gives 3 bytes, the lone last character nothing.
        // With key 0 the first byte is not changed: "BAAA" decodes to the byte 1.
        const QByteArray cinq = decodage_texte(QByteArray("BAAAB"), 0, t);
        QCOMPARE(cinq.size(), 3);
        QCOMPARE(int(std::uint8_t(cinq[0])), 1);
        // The next bytes are unscrambled with k = ((1 + 0) * 80180 + 51381) mod 65536.
        const std::uint16_t k = std::uint16_t((1u * 80180u + 51381u) & 0xFFFF);
        QCOMPARE(int(std::uint8_t(cinq[1])), int(k >> 8));
        // Two characters give one byte and three give two, so an incomplete group still produces
        // bytes; only a single leftover character produces none.
        QCOMPARE(decodage_texte(QByteArray("BA"), 0, t).size(), 1);
        QCOMPARE(decodage_texte(QByteArray("BAA"), 0, t).size(), 2);
        // Every weight of a group of 4 and of 3 counts, and the state follows the
        // decoded byte, not the unscrambled one: with a key that is not 0, the
        // groups "ABCD" (0x40 0x20 0x0C) and "zy/" (0xB3 0xFC) give these bytes.
        QCOMPARE(decodage_texte(QByteArray("ABCDzy/"), 0x1234, t), QByteArray::fromHex("527c0688e6"));

        // Nine About texts are expected, and the first is the program name.
        const QStringList textes = textes_a_propos();
        QCOMPARE(textes.size(), 9);
        QCOMPARE(textes.first(), QStringLiteral("Tessavel"));
        // The version used in the caption is the last four characters of the second About text.
        QCOMPARE(version_depuis_textes(), textes.at(1).right(4));
    }

    void fenetre_principale_avec_template_livre()
    {
        DossierTest dossier;
        // This test uses the template shipped with the program instead of files written here, so
        // every read must succeed.
        dossier.copier_template_livre();
        TForm1 f;
        QVERIFY2(f.messages_creation().isEmpty(), qPrintable(f.messages_creation().join(u'\n')));
        QLabel* titre = f.findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(titre);
        QCOMPARE(titre->text(), titre_application);
        QVERIFY(titre->text().startsWith(QStringLiteral("Bac Pro ")));
        // The font size must match what lire_taille_titre returns; if that read fails, -1 makes
        // the comparison fail.
        QCOMPARE(titre->font().pointSize(), lire_taille_titre().value_or(-1));
        const QStringList epreuves = lire_liste_epreuves().value_or(QStringList{});
        for (int k = 1; k <= 10; ++k) {
            QAction* a = f.action(QStringLiteral("CCF%1").arg(k));
            QVERIFY(a);
            // Visible items follow the shipped exam list, in the same order.
            QCOMPARE(a->isVisible(), k <= epreuves.size());
            if (k <= epreuves.size())
                QCOMPARE(a->text(), epreuves.at(k - 1));
        }
        // memo_competences is emptied before the next test runs.
        memo_competences.clear();
    }
};

QTEST_MAIN(TestEcranPrincipal)
#include "tst_Ecran_principal.moc"
