// The title editor (TForm55), opened by Interface > "Titre".
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "core/variables.h"
#include "principal/Ecran_principal.h"
#include "referentiel/configuration.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/garde_saisie.h"
#include "ui/pages.h"

// Tests the title editor TForm55 as the main window TForm1 opens it through its "Titre" command,
// against a temporary folder holding Template/titre.txt and Template/taille_titre.txt. init resets
// the globals and makes a fresh folder for each test. A test writes any files first, then calls
// creer, so the main window already shows the title read from them. It then calls ouvrir, which
// scripts the page's user on a RepondeurScripte before triggering the command. cleanup destroys
// the page, the main window and the folder in that order.
class TestConfiguration : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> principale;
    std::unique_ptr<TForm55> page;

    QLabel* apercu() const { return page->findChild<QLabel*>("Label1"); }
    MemoUneLigne* titre() const { return page->findChild<MemoUneLigne*>("Memo1"); }
    QLabel* titre_principal() const { return principale->findChild<QLabel*>("Label1"); }
    void cliquer(const char* nom) const { page->findChild<QPushButton*>(QString::fromLatin1(nom))->click(); }
    // The script must exist before trigger, since triggering is what opens the page: the action is
    // queued first, then whatever ensuite adds, such as an OK for a message box the page raises.
    void ouvrir(RepondeurScripte& r, std::function<void()> action, std::function<void()> ensuite = {})
    {
        r.jouer(action);
        if (ensuite)
            ensuite();
        principale->commandes().titre->trigger();
    }

    // Both windows are built here rather than in init, so a test's files are on disk before the
    // main window is shown.
    void creer()
    {
        principale = std::make_unique<TForm1>();
        page = std::make_unique<TForm55>();
        afficher_seul(principale.get());
    }

private slots:
    void init()
    {
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
    }
    void cleanup()
    {
        page.reset();
        principale.reset();
        dossier.reset();
    }

    // With neither file present the page starts at size 26 with an empty title limited to 255
    // characters, and leaving with Button2 creates neither file.
    void sans_fichier()
    {
        creer();
        RepondeurScripte r;
        ouvrir(r, [&] {
            QCOMPARE(page->taille(), 26);
            QCOMPARE(apercu()->font().pointSize(), 26);
            QCOMPARE(apercu()->text(), QStringLiteral("Bac Pro "));
            QCOMPARE(titre()->toPlainText(), QString());
            QCOMPARE(titre()->limite(), 255);
            cliquer("Button2");
        });
        QVERIFY(!dossier->existe("Template/titre.txt"));
        QVERIFY(!dossier->existe("Template/taille_titre.txt"));
    }

    // A title too wide for the preview brings the font size under 26 but not under 8. Shortening
    // the title afterwards keeps the reduced size. Saving with Button1 has written the size file
    // by the time the click returns, and the title file by the time the page has closed.
    void titre_long_reduit_la_taille()
    {
        creer();
        RepondeurScripte r;
        ouvrir(r, [&] {
            titre()->setPlainText(QStringLiteral("Maintenance des équipements industriels et des systèmes"));
            const int reduite = page->taille();
            QVERIFY2(reduite < 26 && reduite >= 8, qPrintable(QString::number(reduite)));
            QCOMPARE(apercu()->font().pointSize(), reduite);
            // Once reduced, the preview must stay at least 50 pixels narrower than the page.
            QVERIFY(apercu()->width() < page->width() - 50);
            QCOMPARE(apercu()->text(),
                     QStringLiteral("Bac Pro Maintenance des équipements industriels et des systèmes"));
            titre()->setPlainText(QStringLiteral("MEI"));
            QCOMPARE(page->taille(), reduite);  // never back up
            QCOMPARE(apercu()->text(), QStringLiteral("Bac Pro MEI"));
            cliquer("Button1");
            // Each file holds one value and a CR LF, so a size of 18 is expected as the bytes
            // "18\r\n".
            QCOMPARE(dossier->lire("Template/taille_titre.txt"), QByteArray::number(reduite) + "\r\n");
        });
        QCOMPARE(dossier->lire("Template/titre.txt"), QByteArray("MEI\r\n"));
    }

    // Saving changes the main window's label text, its font size and its caption at once, while
    // the global titre_application keeps the title read at start. Switching to another page and
    // back brings the caption and the label back to their start-up values.
    void valider_montre_le_titre_puis_la_fenetre_le_reprend()
    {
        dossier->ecrire("Template/titre.txt", "ELEEC\r\n");
        dossier->ecrire("Template/taille_titre.txt", "20\r\n");
        creer();
        const QString depart = principale->windowTitle();
        QCOMPARE(titre_principal()->text(), QStringLiteral("Bac Pro ELEEC"));
        RepondeurScripte r;
        ouvrir(r, [&] {
            QCOMPARE(page->taille(), 20);
            QCOMPARE(titre()->toPlainText(), QStringLiteral("ELEEC"));
            QCOMPARE(apercu()->text(), QStringLiteral("Bac Pro ELEEC"));
            titre()->setPlainText(QStringLiteral("MELEC"));
            cliquer("Button1");
            QCOMPARE(page->result(), int(QDialog::Accepted));
        });
        QCOMPARE(dossier->lire("Template/titre.txt"), QByteArray("MELEC\r\n"));
        QCOMPARE(dossier->lire("Template/taille_titre.txt"), QByteArray("20\r\n"));
        QCOMPARE(titre_principal()->text(), QStringLiteral("Bac Pro MELEC"));
        QCOMPARE(titre_principal()->font().pointSize(), 20);
        QCOMPARE(principale->windowTitle(), QStringLiteral("Bac Pro MELEC - Outil de suivi "));
        QCOMPARE(titre_application, QStringLiteral("Bac Pro ELEEC"));

        // A bare widget registered as a page lets afficher_seul switch away from the main window
        // and then back to it.
        QWidget autre;
        enregistrer_page(&autre);
        afficher_seul(&autre);
        afficher_seul(principale.get());
        QCOMPARE(principale->windowTitle(), depart);
        QCOMPARE(titre_principal()->text(), QStringLiteral("Bac Pro ELEEC"));
    }

    // A title copied from a text file with its line end: the line is taken
    // without it, and shown and saved as one line.
    void titre_colle_avec_fin_de_ligne_data()
    {
        // colle is what is pasted into the memo and attendu what it then holds. A line break or
        // tab inside the text becomes one space, and a final one is dropped.
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("CR LF final") << "MELEC\r\n" << "MELEC";
        QTest::newRow("CR final") << "MELEC\r" << "MELEC";
        QTest::newRow("deux lignes") << "MELEC\nsuite\n" << "MELEC suite";
        QTest::newRow("tabulation") << "MELEC\tsuite" << "MELEC suite";
        // Beyond the title's 255 characters, what fits is kept.
        QTest::newRow("trop long") << QString(300, u'M') << QString(255, u'M');
        // Worked case: 254 M, then CR LF, then X make 257 characters. The CR LF pair becomes one
        // space, giving 255, so the X is what no longer fits.
        QTest::newRow("trop long, fin de ligne") << QString(254, u'M') + "\r\nX" << QString(254, u'M') + ' ';
    }
    void titre_colle_avec_fin_de_ligne()
    {
        QFETCH(QString, colle);
        QFETCH(QString, attendu);
        creer();
        RepondeurScripte r;
        ouvrir(r, [&] {
            coller(titre(), colle);
            QCOMPARE(texte_memo(titre()), attendu);
            // A title too wide for the page leaves the preview as it was.
            if (attendu.size() < 40)
                QCOMPARE(apercu()->text(), "Bac Pro " + attendu);
            cliquer("Button1");
        });
        // attendu is plain ASCII in every row, so toLatin1 gives exactly the bytes expected on
        // disk before the CR LF.
        QCOMPARE(dossier->lire("Template/titre.txt"), attendu.toLatin1() + "\r\n");
        QCOMPARE(titre_principal()->text(), "Bac Pro " + attendu);
        // None of these pastes raises a message box, the over-long ones included.
        QCOMPARE(r.textes(), QStringList());
    }

    // The main window reports the unreadable size file at start-up, and the page reports it again
    // on opening, with the same text naming the file; the page falls back to 26. One OK is queued
    // before creer for the start-up report, and another through ensuite for the page's report.
    void taille_illisible_signalee()
    {
        dossier->ecrire("Template/taille_titre.txt", "grand\r\n");
        RepondeurScripte r;
        r.ok();  // the main window's start-up report
        creer();
        ouvrir(
            r,
            [&] {
                QCOMPARE(r.textes().size(), 2);
                QCOMPARE(r.textes().at(1), r.textes().at(0));
                QVERIFY(r.dernier_texte().contains("taille_titre.txt"));
                QCOMPARE(page->taille(), 26);
            },
            [&] { r.ok(); });
    }

    // With the title file unwritable, Button1 raises an error and the page stays open until
    // ensuite's OK. Afterwards there is exactly one message, and the main window's label and
    // caption are as before.
    void ecriture_impossible_signalee()
    {
        creer();
        // Writing titre.txt/bloque makes titre.txt a folder, so it cannot be opened as a file.
        dossier->ecrire("Template/titre.txt/bloque", "x");
        const QString avant = titre_principal()->text();
        const QString legende = principale->windowTitle();
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                titre()->setPlainText(QStringLiteral("MELEC"));
                cliquer("Button1");
                QVERIFY(page->isVisible());
                QCOMPARE(r.demandes().constLast().genre, dialogues::Genre::Erreur);
            },
            [&] { r.ok(); });
        QCOMPARE(r.textes().size(), 1);
        QCOMPARE(titre_principal()->text(), avant);
        QCOMPARE(principale->windowTitle(), legende);
    }

    // "Valider" with nothing changed leaves both files byte for byte, however
    // they are written; the main window shows the title's first line.
    void fichiers_non_modifies_gardes_data()
    {
        QTest::addColumn<QByteArray>("titre");
        QTest::addColumn<QByteArray>("taille");
        QTest::addColumn<QString>("affiche");
        QTest::newRow("Windows-1252") << QByteArray("\xC9lectrotechnique\r\n") << QByteArray("20\r\n")
                                      << "Bac Pro Électrotechnique";
        // The size "022" is read as 22 while its leading zero stays on disk. Only the first line
        // of the title reaches the main window.
        QTest::newRow("UTF-8, LF, deux lignes")
            << QByteArray("MELEC\xC2\xA0: \xC3\xA9nergie\nseconde ligne\n\n") << QByteArray("022\n")
            << "Bac Pro MELEC\u00A0: énergie";
        // Three hundred characters, beyond the memo's 255, are still shown whole on the main
        // window, and "9" with no line end is left as it is.
        QTest::newRow("plus de 255 caractères") << QByteArray(300, 'T') << QByteArray("9")
                                                << "Bac Pro " + QString(300, u'T');
    }
    void fichiers_non_modifies_gardes()
    {
        QFETCH(QByteArray, titre);
        QFETCH(QByteArray, taille);
        QFETCH(QString, affiche);
        dossier->ecrire("Template/titre.txt", titre);
        dossier->ecrire("Template/taille_titre.txt", taille);
        creer();
        RepondeurScripte r;
        ouvrir(r, [&] {
            // trimmed drops the line end before conversion, so "022\n" gives 22 and "9" gives 9.
            QCOMPARE(page->taille(), taille.trimmed().toInt());
            cliquer("Button1");
            QCOMPARE(page->result(), int(QDialog::Accepted));
        });
        // The comparison is byte for byte: an unchanged "Valider" must not re-encode, add CR LF or
        // cut to 255 characters.
        QCOMPARE(dossier->lire("Template/titre.txt"), titre);
        QCOMPARE(dossier->lire("Template/taille_titre.txt"), taille);
        QCOMPARE(titre_principal()->text(), affiche);
    }

    // A title that cannot be saved changes neither file, the size included.
    void titre_refuse_ne_change_rien_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("bloque");  // titre.txt cannot be written
        QTest::addColumn<bool>("avec_taille");
        // In these rows titre.txt is a folder, once with a size file present and once with none.
        QTest::newRow("écriture impossible") << QByteArray() << true << true;
        QTest::newRow("écriture impossible, sans taille") << QByteArray() << true << false;
        // Here the title file can be written, but the title it holds has a character Windows-1252
        // lacks, so saving is refused all the same.
        QTest::newRow("caractère hors Windows-1252") << QByteArray("\xCE\xA9 ohm\r\n") << false << true;
    }
    void titre_refuse_ne_change_rien()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, bloque);
        QFETCH(bool, avec_taille);
        if (bloque)
            dossier->ecrire("Template/titre.txt/bloque", "x");
        else
            dossier->ecrire("Template/titre.txt", contenu);
        if (avec_taille)
            dossier->ecrire("Template/taille_titre.txt", "026\r\n");
        creer();
        // Snapshot of the whole Template folder taken once both windows exist. Comparing it after
        // the page closes catches a change to either file or any new entry.
        const auto avant = contenu_dossier(dossier->chemin("Template"));
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                // A long title brings the size down: it would be saved first.
                titre()->setPlainText(texte_memo(titre()) + QString(60, u'W'));
                // Sixty added W characters are enough to take the size under 26, so there is a
                // changed size that would be written.
                QVERIFY(page->taille() < 26);
                cliquer("Button1");
                QVERIFY(page->isVisible());
                // Exactly one message is raised, and it is an error.
                QCOMPARE(r.genres(), QList<dialogues::Genre>{dialogues::Genre::Erreur});
            },
            [&] { r.ok(); });
        QCOMPARE(contenu_dossier(dossier->chemin("Template")), avant);
        // taille_titre.txt is neither created where it was absent nor removed where it existed.
        QCOMPARE(dossier->existe("Template/taille_titre.txt"), avec_taille);
    }

    // Copies the delivered template into the folder and opens the page. When TESSAVEL_CAPTURES
    // names a folder, it saves a picture of the page there; otherwise it only opens and closes it.
    void capture()
    {
        dossier->copier_template_livre();
        creer();
        RepondeurScripte r;
        ouvrir(r, [&] {
            const QString sortie = qEnvironmentVariable("TESSAVEL_CAPTURES");
            if (!sortie.isEmpty())
                page->grab().save(sortie + "/TForm55.png");
        });
    }
};

QTEST_MAIN(TestConfiguration)
#include "tst_configuration.moc"
