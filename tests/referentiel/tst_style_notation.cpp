// The grading style editor (TForm65), opened by Interface > "Notation".
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "core/referentiel/template_fichiers.h"
#include "principal/Ecran_principal.h"
#include "referentiel/style_notation.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/couleurs.h"

namespace {

// Notice expected after a successful save; a failed write must show another text instead.
const QString MESSAGE = QStringLiteral("La notation sera prise en compte au prochain redémarrage de l'application");

// The colour part of a default notation file: each default band colour as a decimal number
// followed by CRLF, one line per entry of COULEURS_TRANCHES_DEFAUT.
QByteArray defauts()
{
    QByteArray b;
    for (std::uint32_t c : COULEURS_TRANCHES_DEFAUT)
        b += QByteArray::number(c) + "\r\n";
    return b;
}

}  // namespace

class TestStyleNotation : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> principale;
    std::unique_ptr<TForm65> page;

    QRadioButton* bouton(int i) const { return page->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(i)); }
    QLabel* tranche(int k) const { return page->findChild<QLabel*>(QStringLiteral("Label%1").arg(k)); }
    // Reads a band label's background and turns it into the BGR integer the file stores, so it
    // compares directly with the numbers written.
    std::uint32_t couleur(int k) const { return valeur_bgr(tranche(k)->palette().color(QPalette::Window)); }
    void cliquer(const char* nom) const { page->findChild<QPushButton*>(QString::fromLatin1(nom))->click(); }
    // Same pattern as the other editors: checks and answers are queued with the responder before
    // the Notation command fires.
    void ouvrir(RepondeurScripte& r, std::function<void()> action, std::function<void()> ensuite = {})
    {
        r.jouer(action);
        if (ensuite)
            ensuite();
        principale->commandes().notation->trigger();
    }

private slots:
    void init()
    {
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        principale = std::make_unique<TForm1>();
        page = std::make_unique<TForm65>();
    }
    void cleanup()
    {
        page.reset();
        principale.reset();
        dossier.reset();
    }

    // The first line of the file is three flags with a single 1 at the position of the chosen
    // button: button 1 gives 100, button 2 gives 010, button 3 gives 001.
    void style_des_boutons_data()
    {
        QTest::addColumn<int>("bouton");
        QTest::addColumn<QByteArray>("ligne");
        QTest::newRow("Note classique") << 1 << QByteArray("100");
        QTest::newRow("A, B, C, D, E") << 2 << QByteArray("010");
        QTest::newRow("Couleurs") << 3 << QByteArray("001");
    }
    // On a fresh folder button 1 is checked and the five bands run from 20–16 down to 4–0. Saving
    // writes the flag line, then the default colours, and shows the restart notice once.
    void style_des_boutons()
    {
        QFETCH(int, bouton);
        QFETCH(QByteArray, ligne);
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                QVERIFY(this->bouton(1)->isChecked());
                QCOMPARE(tranche(1)->text(), QStringLiteral(" 20 - 16 "));
                QCOMPARE(tranche(5)->text(), QStringLiteral("  4 -  0  "));
                this->bouton(bouton)->click();
                cliquer("Button1");
            },
            [&] { r.ok(); });
        QCOMPARE(r.textes(), QStringList{MESSAGE});
        QCOMPARE(dossier->lire("Template/notation.txt"), ligne + "\r\n" + defauts());
    }

    // Each click on a band opens a colour dialog, answered in the order queued. Red saved as BGR
    // is 0x0000FF = 255, blue is 0xFF0000 = 16711680, and couleur_bgr(0xC1FFFF) gives 12713983. An
    // invalid QColor cancels, so band 4 keeps its default colour.
    void couleurs_choisies()
    {
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                QTest::mouseClick(tranche(1), Qt::LeftButton);
                QTest::mouseClick(tranche(2), Qt::LeftButton);
                QTest::mouseClick(tranche(3), Qt::LeftButton);
                QTest::mouseClick(tranche(4), Qt::LeftButton);  // cancelled
                QCOMPARE(couleur(1), 255u);
                QCOMPARE(couleur(2), 16711680u);
                QCOMPARE(couleur(3), 12713983u);
                QCOMPARE(couleur(4), COULEURS_TRANCHES_DEFAUT[3]);
                cliquer("Button1");
            },
            [&] { r.couleur(Qt::red).couleur(Qt::blue).couleur(couleur_bgr(0xC1FFFF)).couleur(QColor()).ok(); });
        QCOMPARE(dossier->lire("Template/notation.txt"),
                 QByteArray("100\r\n255\r\n16711680\r\n12713983\r\n") + QByteArray::number(COULEURS_TRANCHES_DEFAUT[3])
                     + "\r\n" + QByteArray::number(COULEURS_TRANCHES_DEFAUT[4]) + "\r\n");
    }

    void fichier_relu()
    {
        // With 1 in both the first and second flag positions, button 2 is the one checked. Band
        // colours load from the following lines in order.
        dossier->ecrire("Template/notation.txt", "110\r\n255\r\n65280\r\n16711680\r\n0\r\n16777215\r\n");
        RepondeurScripte r;
        ouvrir(r, [&] {
            QVERIFY(bouton(2)->isChecked());
            QVERIFY(!bouton(1)->isChecked());
            QCOMPARE(couleur(1), 255u);
            QCOMPARE(couleur(2), 65280u);
            QCOMPARE(couleur(5), 16777215u);
            bouton(3)->click();
            cliquer("Button2");
        });
        // Cancelled: the next opening shows the file again.
        ouvrir(r, [&] { QVERIFY(bouton(2)->isChecked()); });
        QCOMPARE(dossier->lire("Template/notation.txt"),
                 QByteArray("110\r\n255\r\n65280\r\n16711680\r\n0\r\n16777215\r\n"));
    }

    // Without a style in the file the controls keep their state from one opening
    // to the next, even what was left unsaved.
    void sans_style_les_boutons_restent_data()
    {
        QTest::addColumn<QByteArray>("fichier");  // empty: no notation.txt
        QTest::addColumn<std::uint32_t>("couleur_1");
        QTest::newRow("pas de fichier") << QByteArray() << std::uint32_t(255);
        QTest::newRow("première ligne sans 1") << QByteArray("000\r\n65280\r\n0\r\n0\r\n0\r\n0\r\n")
                                               << std::uint32_t(65280);
    }
    // Button 3 and a red band 1 are picked, then cancelled. On reopening button 3 is still checked
    // in both rows. Band 1 is 255 (the unsaved red) without a file, but with a file the colours
    // are read again (65280, then 0).
    void sans_style_les_boutons_restent()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(std::uint32_t, couleur_1);
        if (!fichier.isEmpty())
            dossier->ecrire("Template/notation.txt", fichier);
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                QVERIFY(bouton(1)->isChecked());
                bouton(3)->click();
                QTest::mouseClick(tranche(1), Qt::LeftButton);
                cliquer("Button2");
            },
            [&] { r.couleur(Qt::red); });
        ouvrir(r, [&] {
            QVERIFY(bouton(3)->isChecked());
            QCOMPARE(couleur(1), couleur_1);
            QCOMPARE(couleur(2), fichier.isEmpty() ? COULEURS_TRANCHES_DEFAUT[1] : 0u);
        });
        // Cancel writes nothing, so the file exists only where the data row wrote one.
        QCOMPARE(dossier->existe("Template/notation.txt"), !fichier.isEmpty());
    }

    void ecriture_impossible_sans_annonce()
    {
        // A file under notation.txt turns that path into a folder, so the save fails.
        dossier->ecrire("Template/notation.txt/bloque", "x");
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                cliquer("Button1");
                // After a failed save the editor stays open, and its single message names the file
                // instead of giving the restart notice.
                QVERIFY(page->isVisible());
            },
            [&] { r.ok(); });
        QCOMPARE(r.textes().size(), 1);
        QVERIFY(r.textes().first() != MESSAGE);
        QVERIFY(r.textes().first().contains("notation.txt"));
    }

    void capture()
    {
        // The screenshot is saved only when the capture variable names a folder; otherwise the
        // test just opens the editor on the shipped template.
        dossier->copier_template_livre();
        RepondeurScripte r;
        ouvrir(r, [&] {
            const QString sortie = qEnvironmentVariable("TESSAVEL_CAPTURES");
            if (!sortie.isEmpty())
                page->grab().save(sortie + "/TForm65.png");
        });
    }
};

QTEST_MAIN(TestStyleNotation)
#include "tst_style_notation.moc"
