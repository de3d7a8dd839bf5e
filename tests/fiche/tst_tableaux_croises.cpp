// The two fixed cross tables drawn as pictures, their pages, the clipboard
// copies and the pages' close.
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QMenuBar>
#include <memory>

#include "core/constantes_fixes.h"
#include "fiche/dessin_tableaux_croises.h"
#include "fiche/tableau_croise_activites.h"
#include "fiche/tableau_croise_savoirs.h"
#include "principal/Ecran_principal.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"

namespace {

// Masks off the top byte of the pixel value, so every comparison below is against a plain 0xRRGGBB
// number, whatever alpha the pixel carries.
QRgb rgb(const QImage& i, QPoint p) { return i.pixel(p) & 0xFFFFFF; }

// The colour expected wherever no colour is laid: everywhere in the bare drawings, and in the
// coloured ones outside the marked rows.
constexpr QRgb BLANC = 0xFFFFFF;

// Each table drawn twice: without its colouring (the "_nu" members, drawn with false) and with it
// (drawn with true).
struct Images {
    QImage savoirs_nu, savoirs, activites_nu, activites;
};

const Images& images()
{
    // A function-local static: the four drawings are made once, on the first call, and then shared
    // by every test and every data row. Without it, the hundreds of rows of chaque_cellule would
    // each redraw both tables.
    static const Images i{dessiner_tableau_savoirs(false), dessiner_tableau_savoirs(true),
                          dessiner_tableau_activites(false), dessiner_tableau_activites(true)};
    return i;
}

}  // namespace

class TestTableauxCroises : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, so every test starts from the state
    // reinitialiser_globales sets up, whatever the previous test changed.
    void init() { reinitialiser_globales(); }

    void tailles()
    {
        // These sizes come back in pages_montrees as the size of each page's panel, so a change
        // here must be matched there.
        QCOMPARE(images().savoirs.size(), QSize(940, 660));
        QCOMPARE(images().activites.size(), QSize(950, 707));
        QCOMPARE(images().savoirs.format(), QImage::Format_RGB32);
        QCOMPARE(images().activites.format(), QImage::Format_RGB32);
    }

    // Every cell of both tables: white before the colouring, then the
    // column's colour where marked and white elsewhere (no fill leaks).
    void chaque_cellule_data()
    {
        QTest::addColumn<bool>("activites");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QRgb>("attendu");
        // k is the 1-based column number that graine_* expects, and r runs over the 31 rows. The
        // expected colour is the column's couleur_rgb when its lignes holds r, and white
        // otherwise. For example, a column whose lignes holds 9 but not 10 expects its colour at
        // row 9 and white at row 10.
        auto ajouter = [](bool act, const QList<colonne_marquee>& colonnes) {
            for (int k = 1; k <= colonnes.size(); ++k)
                for (int r = 1; r <= 31; ++r) {
                    const colonne_marquee& c = colonnes[k - 1];
                    QTest::addRow("%s x %d", qPrintable(c.titre), r)
                        << act << k << r << QRgb(c.lignes.contains(r) ? c.couleur_rgb : BLANC);
                }
        };
        // The knowledge table first, then the activities table. The "activites" flag tells
        // chaque_cellule which drawing and which seed function to use.
        ajouter(false, colonnes_savoirs());
        ajouter(true, colonnes_activites());
    }

    void chaque_cellule()
    {
        QFETCH(bool, activites);
        QFETCH(int, colonne);
        QFETCH(int, ligne);
        QFETCH(QRgb, attendu);
        // graine_* gives a point inside the cell at that column and row. The same point is then
        // read in both drawings.
        const QPoint g = activites ? graine_activites(colonne, ligne) : graine_savoirs(colonne, ligne);
        const QImage& nu = activites ? images().activites_nu : images().savoirs_nu;
        const QImage& colore = activites ? images().activites : images().savoirs;
        // White in the bare drawing proves that the point lies inside a cell, not on a grid line.
        // Any colour found there in the coloured drawing therefore comes from the fill.
        QCOMPARE(rgb(nu, g), BLANC);
        QCOMPARE(rgb(colore, g), attendu);
    }

    void cellules_remarquables_data()
    {
        QTest::addColumn<bool>("activites");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QRgb>("attendu");
        // Fixed pixel positions, independent of graine_*. A shift in both the drawing and the seed
        // function together would still be caught here. The expected values are exact RGB numbers.
        QTest::newRow("S0 x 25") << false << QPoint(726, 528) << QRgb(0x0000FF);
        QTest::newRow("S3 x 25") << false << QPoint(810, 528) << BLANC;
        QTest::newRow("S1 x 9") << false << QPoint(754, 208) << QRgb(0x008000);
        QTest::newRow("S1 x 10") << false << QPoint(754, 228) << BLANC;
        QTest::newRow("A1-1 x C1-1") << true << QPoint(310, 190) << QRgb(0x0000FF);
        QTest::newRow("A1-2 x C1-1") << true << QPoint(360, 190) << BLANC;
        QTest::newRow("A4-5 x C7-3") << true << QPoint(910, 700) << QRgb(0xFF0000);
        QTest::newRow("A3-2 x C5-5") << true << QPoint(660, 513) << QRgb(0xFFFF00);
    }

    void cellules_remarquables()
    {
        QFETCH(bool, activites);
        QFETCH(QPoint, point);
        QFETCH(QRgb, attendu);
        QCOMPARE(rgb(activites ? images().activites : images().savoirs, point), attendu);
        // The whole cell takes the colour, from border to border.
        const QImage& i = activites ? images().activites : images().savoirs;
        // A second point 8 or 12 pixels to the right and 3 pixels down from the first, still
        // inside the same cell, must have the same colour. This shows the fill spreads beyond the
        // seed pixel.
        QCOMPARE(rgb(i, point + QPoint(activites ? 12 : 8, 3)), attendu);
    }

    void entetes_tournees()
    {
        const QImage& i = images().activites;
        const QRgb marine = 0x000080;
        int dessus = 0;
        // Counts navy pixels in the band above the first column (x 300 to 349, y 36 to 174). More
        // than 100 of them means the header was drawn there.
        for (int y = 36; y < 175; ++y)
            for (int x = 300; x < 350; ++x)
                dessus += rgb(i, {x, y}) == marine;
        QVERIFY2(dessus > 100, qPrintable(QString::number(dessus)));
        // A1-1's three lines read upwards: their ink is tall and narrow.
        int haut = 175, bas = 0;
        for (int y = 36; y < 175; ++y)
            for (int x = 300; x < 350; ++x)
                if (rgb(i, {x, y}) == marine) {
                    haut = std::min(haut, y);
                    bas = std::max(bas, y);
                }
        // Ink more than 60 pixels tall within a 50-pixel-wide band is only possible if the text
        // runs vertically. The second check keeps all of that ink above the grid, which starts
        // below y 175.
        QVERIFY(bas - haut > 60);
        QVERIFY(bas <= 174);
        int dedans = 0;
        // Navy is the header colour only. No navy pixel may appear anywhere in the body, from y
        // 181 to the bottom of the picture, across its full width.
        for (int y = 181; y < 707; ++y)
            for (int x = 0; x < 950; ++x)
                dedans += rgb(i, {x, y}) == marine;
        QCOMPARE(dedans, 0);
        // "Activités" stands left of the first column, upwards from y 120.
        int activites = 0;
        for (int y = 40; y <= 120; ++y)
            for (int x = 280; x < 298; ++x)
                activites += rgb(i, {x, y}) == marine;
        QVERIFY(activites > 20);
    }

    void libelles_des_lignes()
    {
        // Labels stand in each row's label column, black on white.
        const QImage& s = images().savoirs;
        const QImage& a = images().activites;
        // The row pitch is 20 pixels in the knowledge table and 17 in the activities table. For
        // row 1 the bands are y 42 to 57 and y 182 to 195. For row 31 they are y 642 to 657 and y
        // 692 to 705, both inside the 660- and 707-pixel pictures. The test counts black pixels
        // (rgb 0) between x 40 and 299.
        for (int r = 1; r <= 31; ++r) {
            int encre_s = 0, encre_a = 0;
            for (int x = 40; x < 300; ++x) {
                for (int y = 42 + 20 * (r - 1); y < 58 + 20 * (r - 1); ++y)
                    encre_s += rgb(s, {x, y}) == 0;
                for (int y = 182 + 17 * (r - 1); y < 196 + 17 * (r - 1); ++y)
                    encre_a += rgb(a, {x, y}) == 0;
            }
            QVERIFY2(encre_s > 20 && encre_a > 20, qPrintable(QString::number(r)));
        }
    }

    void pages_montrees()
    {
        TForm5 f5;
        TForm6 f6;
        // Constructing each page makes the global Form5 or Form6 point to it, which is how the
        // afficher_* functions reach these local instances.
        QCOMPARE(Form5, &f5);
        QCOMPARE(Form6, &f6);
        QVERIFY(!f5.isVisible());

        afficher_tableau_croise_savoirs();
        QVERIFY(f5.isVisible());
        // Lets the pending show and resize take effect before the geometry is read.
        QCoreApplication::processEvents();
        QCOMPARE(f5.frameGeometry(), QRect(0, 0, 1024, 768));  // the whole screen
        QCOMPARE(f5.windowTitle(),
                 QStringLiteral("Bac Pro Systèmes Electroniques Numériques - Tableau croisé Compétences/Savoirs"));
        auto* image5 = f5.findChild<QLabel*>("Image1");
        auto* panneau5 = f5.findChild<QWidget*>("Panel1");
        QVERIFY(image5 && panneau5);
        // Converted so that both sides of the comparison share the format of images(). The page's
        // label must hold exactly the drawn picture.
        QCOMPARE(image5->pixmap().toImage().convertToFormat(QImage::Format_RGB32), images().savoirs);
        QCOMPARE(panneau5->y(), 10);
        QCOMPARE(panneau5->size(), QSize(940, 660));
        // The panel's centre lies within one pixel of the central widget's centre. The tolerance
        // allows for the integer halving of odd widths.
        QVERIFY(std::abs(panneau5->x() + panneau5->width() / 2 - f5.centralWidget()->width() / 2) <= 1);
        sauver_capture(&f5, QStringLiteral("TForm5.png"));

        afficher_tableau_croise_activites();
        QVERIFY(f6.isVisible());
        // Showing the activities page hides the knowledge page, so only one page is visible at a
        // time.
        QVERIFY(!f5.isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(f6.frameGeometry(), QRect(0, 0, 1024, 768));  // the whole screen
        QCOMPARE(f6.minimumSize(), f6.maximumSize());
        auto* image6 = f6.findChild<QLabel*>("Image1");
        auto* panneau6 = f6.findChild<QWidget*>("Panel1");
        QCOMPARE(image6->pixmap().toImage().convertToFormat(QImage::Format_RGB32), images().activites);
        QCOMPARE(panneau6->size(), QSize(950, 707));
        // The whole picture fits in the page under its menu bar.
        QVERIFY(f6.centralWidget()->geometry().bottom() <= 768);
        // The 707-pixel panel plus the menu bar fit within the 768-pixel screen, so no scroll bar
        // should appear.
        QVERIFY(panneau6->geometry().bottom() < f6.centralWidget()->height());
        QVERIFY(std::abs(panneau6->x() + panneau6->width() / 2 - f6.centralWidget()->width() / 2) <= 1);
        sauver_capture(&f6, QStringLiteral("TForm6.png"));
        auto* zone6 = f6.findChild<QScrollArea*>("zone_image");
        QVERIFY(zone6);
        QVERIFY(!zone6->verticalScrollBar()->isVisible());
        QVERIFY(!zone6->horizontalScrollBar()->isVisible());

        // A window manager whose title bar and menu rows leave less room than
        // the picture needs: the picture scrolls, and its bottom is reached.
        f6.setFixedSize(1024, 600);
        QCoreApplication::processEvents();
        QVERIFY(zone6->verticalScrollBar()->isVisible());
        QVERIFY(!zone6->horizontalScrollBar()->isVisible());
        zone6->verticalScrollBar()->setValue(zone6->verticalScrollBar()->maximum());
        // Once scrolled to the maximum, the panel's bottom edge, mapped into the viewport, must
        // lie within the viewport's height. This shows that the last row can be reached.
        const QPoint bas = panneau6->mapTo(zone6->viewport(), QPoint(0, panneau6->height()));
        QVERIFY(bas.y() <= zone6->viewport()->height());
    }

    void menus_propres()
    {
        TForm6 f;
        f.show();
        QStringList titres;
        for (QAction* a : f.menuBar()->actions())
            titres << a->text();
        // The first six items belong to the page itself. Items beyond them come from the main
        // window, as copies_presse_papiers checks.
        QCOMPARE(
            titres.mid(0, 6),
            (QStringList{"Référentiel des activités professionnelles", "Savoirs", "Tableau croisé Compétences/Savoirs",
                         "Tableau croisé Compétences/Activités", "Fiche", "Quitter"}));
        // Each copy item's text is compared exactly as it is written. The two menus carry
        // different spellings.
        QCOMPARE(f.menuBar()->actions()[2]->menu()->actions().first()->text(), QStringLiteral("Copie presse papers"));
        QCOMPARE(f.menuBar()->actions()[3]->menu()->actions().first()->text(), QStringLiteral("Copie presse papiers"));
        QStringList fiche;
        for (QAction* a : f.menuBar()->actions()[4]->menu()->actions())
            fiche << a->text();
        QCOMPARE(fiche, (QStringList{"Ouvrir", "Enregistrer", "Imprimer"}));
        // Shown again: the bar is built anew, not doubled.
        f.hide();
        f.show();
        QCOMPARE(f.menuBar()->actions().first()->text(), QStringLiteral("Référentiel des activités professionnelles"));
        int savoirs = 0;
        for (QAction* a : f.menuBar()->actions())
            savoirs += a->text() == QStringLiteral("Savoirs");
        QCOMPARE(savoirs, 1);
    }

    void copies_presse_papiers()
    {
        DossierTest d;
        // The main window is given a competence list in the test folder before it is built.
        d.ecrire("Template/liste_competences.txt", "C1-1 Analyser\r\n");
        TForm1 f1;
        TForm5 f5;
        TForm6 f6;
        // Never shown yet: the picture is drawn for the copy.
        QGuiApplication::clipboard()->clear();
        f1.Copiepressepapers1Click();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), images().savoirs);
        afficher_tableau_croise_activites();
        f1.Copiepressepapiers1Click();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), images().activites);

        // The page's own items come first, then the main window's menus.
        const QList<QAction*> barre = f6.menuBar()->actions();
        // QAction pointers are compared, so the page's bar holds the main window's own action
        // objects, in the same order, after its six items.
        QCOMPARE(barre.size(), 6 + f1.menuBar()->actions().size());
        QCOMPARE(barre.mid(6), f1.menuBar()->actions());
    }

    void fermeture_protocole()
    {
        TForm5 f;
        afficher_tableau_croise_savoirs();
        // With both flags set, closing asks all three questions in order. Answering no to each
        // refuses the close, so close() returns false, the page stays visible and suivi_modifie is
        // still set.
        fiche_modifiee = true;
        suivi_modifie = true;
        {
            RepondeurScripte r;
            r.non().non().non();
            QVERIFY(!f.close());
            QCOMPARE(r.textes(),
                     (QStringList{"Voulez vous enregistrer la fiche ?",
                                  "Voulez vous enregistrer les modifications apportées au fichier ?",
                                  "Fermer l'application ?"}));
        }
        QVERIFY(f.isVisible());
        QVERIFY(suivi_modifie);

        // Yes to the save question saves through the file commands.
        TForm6 f6;
        afficher_tableau_croise_activites();
        // With fiche_modifiee cleared, the first question is skipped. Answering yes to the save
        // question goes through commande_enregistrer_sous once, and answering no to quitting keeps
        // the page open.
        fiche_modifiee = false;
        int sauvegardes = 0;
        commande_enregistrer_sous = [&sauvegardes] { ++sauvegardes; };
        {
            RepondeurScripte r;
            r.oui().non();
            QVERIFY(!f6.close());
            QCOMPARE(r.textes(),
                     (QStringList{"Voulez vous enregistrer les modifications apportées au fichier ?",
                                  "Fermer l'application ?"}));
        }
        QCOMPARE(sauvegardes, 1);
        QVERIFY(f6.isVisible());
        // The hook captures a reference to a local variable. Clearing it keeps a later close, in
        // another test, from calling the lambda after that variable has gone.
        commande_enregistrer_sous = nullptr;
    }
};

TESSAVEL_MAIN_ECRAN_1024(TestTableauxCroises)
#include "tst_tableaux_croises.moc"
