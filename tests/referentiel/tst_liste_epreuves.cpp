// The exam list (TForm62): "+", "-", "Valider" and "Annuler" on
// liste_epreuves.txt, opened from the main window.
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "core/cp1252.h"
#include "principal/Ecran_principal.h"
#include "referentiel/liste_epreuves.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"

namespace {

QByteArray fichier(const QStringList& lignes)
{
    QByteArray b;
    for (const QString& l : lignes)
        b += encoder_cp1252(l) + "\r\n";
    return b;
}

// Item texts in display order, for comparison with an expected QStringList.
QStringList elements(QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

}  // namespace

class TestListeEpreuves : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> principale;
    std::unique_ptr<TForm62> page;

    QLineEdit* edit() const { return page->findChild<QLineEdit*>("Edit1"); }
    QListWidget* liste() const { return page->findChild<QListWidget*>("ListBox1"); }
    void cliquer(const char* nom) const { page->findChild<QPushButton*>(QString::fromLatin1(nom))->click(); }

    // Opens the list from the menu and lets the action play the user.
    // oks: the message boxes the action answers with OK.
    int ouvrir(RepondeurScripte& r, std::function<void()> action, int oks = 0)
    {
        // The action is queued first, then one OK for each message box the action is expected to
        // raise.
        r.jouer(action);
        for (int i = 0; i < oks; ++i)
            r.ok();
        principale->commandes().liste_epreuves->trigger();
        // Accepted once Button4 has saved, Rejected after Button3.
        return page->result();
    }

private slots:
    // The page is built before any file is written, yet it shows the file's content, so it reads
    // liste_epreuves.txt each time it opens.
    void init()
    {
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        principale = std::make_unique<TForm1>();
        page = std::make_unique<TForm62>();
    }
    void cleanup()
    {
        page.reset();
        principale.reset();
        dossier.reset();
    }

    // "+" with the text typed or pasted into Edit1, from the list EP2, EP10.
    void plus_data()
    {
        // texte is typed or pasted into Edit1, and attendue is the list after "+". message is part
        // of the expected warning, or empty when no message box is expected.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("coller");
        QTest::addColumn<QStringList>("attendue");
        QTest::addColumn<QString>("message");
        // base is the starting list as displayed, sorted as text, so EP10 comes before EP2.
        const QStringList base{"EP10", "EP2"};
        // The leading blank is dropped before the names are compared, so " ep2" is taken as the
        // EP2 already present.
        QTest::newRow("ep2 avec un blanc") << " ep2" << false << base << "Une épreuve portant ce nom existe déjà !";
        QTest::newRow("ep3 collé") << "ep3" << true << QStringList{"EP10", "EP2", "EP3"} << "";
        QTest::newRow("ep2 collé") << "ep2" << true << base << "Une épreuve portant ce nom existe déjà !";
        QTest::newRow("six caractères") << "ep1234" << false << QStringList{"EP10", "EP1234", "EP2"} << "";
        // Six characters are accepted, as the row above shows, but seven are refused with a
        // warning that repeats the text.
        QTest::newRow("sept caractères") << "EP12345" << false << base << "EP12345";
        QTest::newRow("barre oblique") << "A/B" << true << base << "A/B";
        QTest::newRow("point point") << ".." << false << base << "..";
        // Blanks alone add nothing and raise no message.
        QTest::newRow("blancs") << "   " << false << base << "";
        QTest::newRow("tri") << "ccf1" << false << QStringList{"CCF1", "EP10", "EP2"} << "";
    }
    void plus()
    {
        QFETCH(QString, texte);
        QFETCH(bool, coller);
        QFETCH(QStringList, attendue);
        QFETCH(QString, message);
        dossier->ecrire("Template/liste_epreuves.txt", fichier({"EP2", "EP10"}));
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                QCOMPARE(elements(liste()), (QStringList{"EP10", "EP2"}));
                // The first item is selected on opening.
                QCOMPARE(liste()->currentRow(), 0);
                if (coller) {
                    QGuiApplication::clipboard()->setText(texte);
                    edit()->paste();
                } else {
                    taper(edit(), texte);
                }
                // Edit1 upper-cases whatever enters it, typed or pasted, and at this point it
                // still keeps any leading blank.
                QCOMPARE(edit()->text(), texte.toUpper());
                cliquer("Button1");
                QCOMPARE(elements(liste()), attendue);
                if (message.isEmpty()) {
                    QVERIFY(r.textes().isEmpty());
                } else {
                    QCOMPARE(r.textes().size(), 1);
                    QVERIFY2(r.dernier_texte().contains(message), qPrintable(r.dernier_texte()));
                    QCOMPARE(r.demandes().constLast().genre, dialogues::Genre::Avertissement);
                }
            },
            message.isEmpty() ? 0 : 1);
    }

    // Twelve names are added and E9 is removed. Valider writes the remaining eleven in text order,
    // where E10 to E12 come before E4 and EP10 before EP2, each ended by CR LF.
    void valider_ecrit_la_liste_dans_son_ordre()
    {
        RepondeurScripte r;
        const int resultat = ouvrir(r, [&] {
            QCOMPARE(liste()->count(), 0);
            for (const char* e : {"EP2", "EP10", "CCF1", "E4", "E5", "E6", "E7", "E8", "E9", "E10", "E11", "E12"}) {
                taper(edit(), QString::fromLatin1(e));
                cliquer("Button1");
                // Each accepted "+" empties Edit1 for the next name.
                QVERIFY(edit()->text().isEmpty());
            }
            liste()->setCurrentItem(liste()->findItems("E9", Qt::MatchExactly).value(0));
            cliquer("Button2");
            QCOMPARE(liste()->count(), 11);
            cliquer("Button4");
        });
        QCOMPARE(resultat, int(QDialog::Accepted));
        QCOMPARE(dossier->lire("Template/liste_epreuves.txt"),
                 QByteArray("CCF1\r\nE10\r\nE11\r\nE12\r\nE4\r\nE5\r\nE6\r\nE7\r\nE8\r\nEP10\r\nEP2\r\n"));
    }

    // Removing the only item leaves nothing selected, so the second Button2 does nothing. Saving
    // then leaves an empty file rather than no file.
    void liste_videe_ecrit_un_fichier_vide()
    {
        dossier->ecrire("Template/liste_epreuves.txt", fichier({"EP1"}));
        RepondeurScripte r;
        ouvrir(r, [&] {
            cliquer("Button2");
            cliquer("Button2");  // nothing selected any more
            cliquer("Button4");
        });
        QVERIFY(dossier->existe("Template/liste_epreuves.txt"));
        QCOMPARE(dossier->lire("Template/liste_epreuves.txt"), QByteArray());
    }

    // Button3 leaves EP2 on screen only: the file is unchanged, and the next opening shows the
    // file again, not the discarded list.
    void annuler_et_reouvrir_montre_le_fichier()
    {
        dossier->ecrire("Template/liste_epreuves.txt", fichier({"EP1"}));
        RepondeurScripte r;
        const int resultat = ouvrir(r, [&] {
            taper(edit(), "EP2");
            cliquer("Button1");
            cliquer("Button3");
        });
        QCOMPARE(resultat, int(QDialog::Rejected));
        QCOMPARE(dossier->lire("Template/liste_epreuves.txt"), fichier({"EP1"}));
        ouvrir(r, [&] { QCOMPARE(elements(liste()), QStringList{"EP1"}); });
    }

    // Button4 raises an error naming the file, answered by the one queued OK. The page stays
    // visible with result 0.
    void ecriture_impossible_signalee_et_fenetre_ouverte()
    {
        dossier->ecrire("Template/liste_epreuves.txt/bloque", "x");  // a folder in place of the file
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                taper(edit(), "EP1");
                cliquer("Button1");
                cliquer("Button4");
                QVERIFY(page->isVisible());
                QCOMPARE(page->result(), 0);
            },
            1);
        QCOMPARE(r.demandes().constLast().genre, dialogues::Genre::Erreur);
        QVERIFY(r.dernier_texte().contains("liste_epreuves.txt"));
    }

    // Before any capture, the page must fit within 1024 by 768.
    void capture()
    {
        dossier->ecrire("Template/liste_epreuves.txt", fichier({"EP2", "EP10", "CCF1"}));
        RepondeurScripte r;
        ouvrir(r, [&] {
            QVERIFY(page->width() <= 1024 && page->height() <= 768);
            const QString sortie = qEnvironmentVariable("TESSAVEL_CAPTURES");
            if (!sortie.isEmpty())
                page->grab().save(sortie + "/TForm62.png");
        });
    }
};

QTEST_MAIN(TestListeEpreuves)
#include "tst_liste_epreuves.moc"
