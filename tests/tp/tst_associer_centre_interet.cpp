// The centre-of-interest picker (TForm20): the list read from liste_CI.rtf and
// the document of the chosen centre read from the CI folder; the sample set
// shipped beside the program, as the work sheet's "CI" list shows it too.
#include <QtTest>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <memory>

#include "fiche/choix_fiche.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/processus_test.h"
#include "support/repondeur_scripte.h"
#include "tp/associer_centre_interet.h"
#include "ui/couleurs.h"
#include "ui/noms_pages.h"

namespace {

QByteArray rtf(const QByteArray& corps) { return "{\\rtf1\\ansi " + corps + "}"; }

}  // namespace

class TestAssocierCentreInteret : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm20> page;

    QListWidget* liste() const { return page->findChild<QListWidget*>(QStringLiteral("ListBox1")); }
    QTextEdit* volet() const { return page->findChild<QTextEdit*>(QStringLiteral("RichEdit1")); }
    QPushButton* bouton(const char* nom) const { return page->findChild<QPushButton*>(QString::fromLatin1(nom)); }
    void cliquer_item(int i) const
    {
        QListWidget* l = liste();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
    }
    QString pane() const { return volet()->toPlainText().trimmed(); }
    QStringList items() const
    {
        QStringList t;
        for (int i = 0; i < liste()->count(); ++i)
            t << liste()->item(i)->text();
        return t;
    }

    void ecrire_documents() const
    {
        dossier->ecrire(QStringLiteral("liste_CI.rtf"),
                        rtf("CI1 Premier centre\\par CI2 Second centre\\par ../x\\par "));
        dossier->ecrire(QStringLiteral("CI/CI1.rtf"), rtf("Document {\\b un}\\par "));
        dossier->ecrire(QStringLiteral("CI/CI2.rtf"), rtf("Document deux\\par "));
        // What "../x" would open if its first characters were taken as they are.
        dossier->ecrire(QStringLiteral(".rtf"), rtf("Hors du dossier\\par "));
    }

private slots:
    void init()
    {
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        page = std::make_unique<TForm20>();
    }
    void cleanup()
    {
        page.reset();
        dossier.reset();
    }

    void fenetre()
    {
        QCOMPARE(Form20, page.get());
        QCOMPARE(page->objectName(), QString(noms_pages::TForm20));
        QCOMPARE(page->windowTitle(), QStringLiteral("Associer le centre d'intérêt"));
        QVERIFY(volet()->isReadOnly());
        QCOMPARE(bouton("Button1")->text(), QStringLiteral("Valider"));
        QCOMPARE(bouton("Button2")->text(), QStringLiteral("Annuler"));
        QVERIFY(!(page->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(page->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(page->palette().color(QPalette::Window), couleur_bgr(0xFFDFDF));
        QVERIFY(page->width() <= 1024 && page->height() <= 768);
    }

    void liste_et_premier_document()
    {
        ecrire_documents();
        RepondeurScripte r;  // no dialog at all
        afficher_associer_centre_interet();
        QVERIFY(page->isVisible());
        QCOMPARE(liste()->count(), 3);
        QCOMPARE(liste()->item(0)->text(), QStringLiteral("CI1 Premier centre"));
        QCOMPARE(liste()->item(2)->text(), QStringLiteral("../x"));
        QCOMPARE(liste()->currentRow(), 0);
        QVERIFY(liste()->item(0)->isSelected());
        QCOMPARE(pane(), QStringLiteral("Document un"));

        // Shown again: the list is read again, not added to.
        page->hide();
        afficher_associer_centre_interet();
        QCOMPARE(liste()->count(), 3);

        bouton("Button1")->click();  // "Valider" does nothing
        QVERIFY(page->isVisible());
        bouton("Button2")->click();
        QVERIFY(!page->isVisible());
    }

    // A click on an item shows its document; a document that cannot be read
    // or named leaves the pane empty, without a message.
    void clic_sur_un_item_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("sans_CI2");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("second") << 1 << false << QStringLiteral("Document deux");
        QTest::newRow("document absent") << 1 << true << QString();
        QTest::newRow("hors du dossier") << 2 << false << QString();
        QTest::newRow("premier") << 0 << false << QStringLiteral("Document un");
    }
    void clic_sur_un_item()
    {
        QFETCH(int, item);
        QFETCH(bool, sans_CI2);
        QFETCH(QString, attendu);
        ecrire_documents();
        if (sans_CI2)
            QVERIFY(QFile::remove(dossier->chemin(QStringLiteral("CI/CI2.rtf"))));
        RepondeurScripte r;
        afficher_associer_centre_interet();
        cliquer_item(1 - qMin(item, 1));  // another item first, so the pane holds something
        cliquer_item(item);
        QCOMPARE(pane(), attendu);
        QCOMPARE(liste()->count(), 3);
    }

    // An item chosen with the arrow keys shows its document as a click does.
    void choix_au_clavier()
    {
        ecrire_documents();
        RepondeurScripte r;
        afficher_associer_centre_interet();
        liste()->setFocus();
        QTest::keyClick(liste(), Qt::Key_Down);
        QCOMPARE(liste()->currentRow(), 1);
        QCOMPARE(pane(), QStringLiteral("Document deux"));
        QTest::keyClick(liste(), Qt::Key_Up);
        QCOMPARE(pane(), QStringLiteral("Document un"));
        QTest::keyClick(liste(), Qt::Key_End);  // "../x" names no document
        QCOMPARE(liste()->currentRow(), 2);
        QCOMPARE(pane(), QString());
        QTest::keyClick(liste(), Qt::Key_Home);
        QCOMPARE(pane(), QStringLiteral("Document un"));
    }

    // A list and a document written as plain text: one item per line, every
    // character as typed.
    void documents_en_texte_simple()
    {
        dossier->ecrire(QStringLiteral("liste_CI.rtf"),
                        "CI1 R\xe9seau {LAN}\r\nCI2 C:\\CI\\deux\r\nCI3 <b>Trois</b> & co\r\n");
        dossier->ecrire(QStringLiteral("CI/CI2.rtf"), "Chemin \\\\serveur\\{partage}\r\nseconde ligne");
        RepondeurScripte r;
        afficher_associer_centre_interet();
        QCOMPARE(items(),
                 (QStringList{QStringLiteral("CI1 Réseau {LAN}"), QStringLiteral("CI2 C:\\CI\\deux"),
                              QStringLiteral("CI3 <b>Trois</b> & co")}));
        cliquer_item(1);
        QCOMPARE(pane(), QStringLiteral("Chemin \\\\serveur\\{partage}\nseconde ligne"));
    }

    // Out of the box: the sample list and its documents copied beside the
    // program by the build show in this picker and in the work sheet's "CI"
    // list; each item names a document of its own, which describes it.
    void jeu_livre()
    {
        const QString source = dossier_sources();
        const issue_processus copie =
            executer(QStringLiteral("cmake"), {QStringLiteral("-DSRC=") + source, QStringLiteral("-DDST=") + dossier->chemin(),
                                               QStringLiteral("-P"), source + QStringLiteral("/cmake/copy_data.cmake")});
        QVERIFY2(copie.code == 0, qPrintable(copie.sortie));

        RepondeurScripte r;
        afficher_associer_centre_interet();
        const QStringList centres = items();
        QVERIFY(centres.size() >= 3);
        QStringList documents;
        for (int i = 0; i < centres.size(); ++i) {
            const QString document = document_centre_interet(centres[i]);
            QVERIFY2(!document.isEmpty() && !documents.contains(document), qPrintable(centres[i]));
            documents << document;
            // The file itself is rich text in Windows-1252.
            const QByteArray octets = dossier->lire(document);
            QVERIFY2(octets.startsWith("{\\rtf1\\ansi\\ansicpg1252"), qPrintable(document));
            liste()->setCurrentRow(i);
            QCOMPARE(volet()->document()->firstBlock().text(), centres[i]);
            QVERIFY(volet()->document()->blockCount() > 3);
        }
        QCOMPARE(documents.first(), QStringLiteral("CI/CI1.rtf"));

        // The work sheet's "CI" list shows the same items; "Ajouter" takes the chosen one.
        TForm38 f38;
        QLineEdit centre_interet;
        r.jouer([&] {
            QStringList fiche;
            for (int i = 0; i < f38.liste->count(); ++i)
                fiche << f38.liste->item(i)->text();
            QCOMPARE(fiche, centres);
            f38.liste->setCurrentRow(1);
            QTest::mouseClick(f38.bouton_ajouter, Qt::LeftButton);
        });
        f38.choisir(&centre_interet);
        QCOMPARE(centre_interet.text(), centres[1]);
    }

    void sans_liste()
    {
        dossier->ecrire(QStringLiteral("CI/CI1.rtf"), rtf("Document un\\par "));
        RepondeurScripte r;
        afficher_associer_centre_interet();
        QCOMPARE(liste()->count(), 0);
        QCOMPARE(pane(), QString());
    }

    void sans_documents()
    {
        dossier->ecrire(QStringLiteral("liste_CI.rtf"), rtf("CI1 Premier\\par \\par CI3 Trois"));
        RepondeurScripte r;
        afficher_associer_centre_interet();
        // Empty paragraphs between items are kept; the last one counts even without \par.
        QCOMPARE(liste()->count(), 3);
        QCOMPARE(liste()->item(1)->text(), QString());
        QCOMPARE(pane(), QString());
        cliquer_item(1);
        QCOMPARE(pane(), QString());
    }
};

QTEST_MAIN(TestAssocierCentreInteret)
#include "tst_associer_centre_interet.moc"
