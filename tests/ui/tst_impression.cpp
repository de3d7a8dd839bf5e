// Printing helper: the integer stretch and its fitting fall-back, the drawing of
// a captured picture, the whole command printed into a PDF file, millimetres.
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/impression.h"
#include "support/outils_test.h"
#include "support/repondeur_scripte.h"
#include "support/pages_test.h"

using namespace impression;

namespace {

// A picture with a red frame and a blue inside, easy to find on a page.
QImage motif(int w, int h)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(Qt::blue);
    QPainter p(&i);
    p.setPen(Qt::red);
    p.drawRect(0, 0, w - 1, h - 1);
    return i;
}

// A white page of the given size and dots per inch.
QImage page_blanche(QSize taille, int dpi)
{
    QImage page(taille, QImage::Format_RGB32);
    page.fill(Qt::white);
    const int par_metre = int(std::lround(dpi / 0.0254));
    page.setDotsPerMeterX(par_metre);
    page.setDotsPerMeterY(par_metre);
    return page;
}

}  // namespace

class TestImpression : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales();    }

    void etirement_entier_data()
    {
        QTest::addColumn<int>("dpi_imprimante");
        QTest::addColumn<int>("dpi_ecran");
        QTest::addColumn<QPoint>("origine");
        QTest::addColumn<QRect>("zone");
        QTest::newRow("1200/96 = 12, marge 80") << 1200 << 96 << QPoint(80, 80) << QRect(960, 960, 1200, 600);
        QTest::newRow("600/96 = 6 (tronque)") << 600 << 96 << QPoint(0, 0) << QRect(0, 0, 600, 300);
        QTest::newRow("300/120 = 2") << 300 << 120 << QPoint(10, 0) << QRect(20, 0, 200, 100);
        QTest::newRow("96/96 = 1") << 96 << 96 << QPoint(0, 0) << QRect(0, 0, 100, 50);
    }
    void etirement_entier()
    {
        QFETCH(int, dpi_imprimante);
        QFETCH(int, dpi_ecran);
        QFETCH(QPoint, origine);
        QFETCH(QRect, zone);
        QCOMPARE(zone_image(QSize(100, 50), origine, dpi_imprimante, dpi_imprimante, dpi_ecran, dpi_ecran,
                            QSize(14000, 9900)),
                 zone);
    }

    // Where the ratio would be 0 the picture is still printed, whole, in the page.
    void rapport_nul_ajuste()
    {
        QCOMPARE(rapport_entier(72, 96), 0);
        // 72/96: the picture shrinks by 0.75 and fits.
        QCOMPARE(zone_image(QSize(400, 200), QPoint(0, 0), 72, 72, 96, 96, QSize(800, 600)), QRect(0, 0, 300, 150));
        // Too large even then: shrunk to the page, proportions kept, origin scaled.
        const QRect z = zone_image(QSize(2000, 500), QPoint(80, 80), 72, 72, 96, 96, QSize(800, 600));
        QCOMPARE(z.topLeft(), QPoint(60, 60));
        QVERIFY(z.right() < 800);
        QVERIFY(z.bottom() < 600);
        QVERIFY(z.width() > 700);
        QVERIFY(qAbs(double(z.width()) / z.height() - 4.0) < 0.05);
        QVERIFY(zone_image(QSize(), QPoint(), 72, 72, 96, 96, QSize(800, 600)).isEmpty());
    }

    void dessin_sur_une_page()
    {
        const QImage image = motif(40, 20);
        // 192 dpi under a 96 dpi screen: twice the size, from twice the origin.
        QImage page = page_blanche(QSize(400, 300), 192);
        {
            QPainter p(&page);
            Options o;
            o.origine = QPoint(10, 20);
            o.dpi_ecran_x = 96;
            o.dpi_ecran_y = 96;
            dessiner_capture(p, image, o);
        }
        const QRect bleu = zone_de_couleur(page, Qt::blue);
        QCOMPARE(bleu.topLeft(), QPoint(22, 42));
        QCOMPARE(bleu.bottomRight(), QPoint(20 + 80 - 3, 40 + 40 - 3));

        // A coarser page than the screen: not blank.
        QImage grossiere = page_blanche(QSize(200, 150), 48);
        {
            QPainter p(&grossiere);
            Options o;
            o.dpi_ecran_x = 96;
            o.dpi_ecran_y = 96;
            dessiner_capture(p, motif(600, 100), o);
        }
        const QRect vu = zone_de_couleur(grossiere, Qt::blue);
        QVERIFY(!vu.isEmpty());
        QVERIFY(vu.width() > 150);
    }

    // A picture stretched past the paper's edge shrinks to end at that edge, in
    // proportion, from where it starts; one that fits is left as it is.
    void ajuste_a_la_page_data()
    {
        QTest::addColumn<QRect>("cible");
        QTest::addColumn<QRect>("attendu");
        QTest::newRow("tient") << QRect(10, 10, 500, 300) << QRect(10, 10, 500, 300);
        QTest::newRow("jusqu'au bord") << QRect(0, 0, 1000, 600) << QRect(0, 0, 1000, 600);
        QTest::newRow("trop large") << QRect(0, 0, 2000, 100) << QRect(0, 0, 1000, 50);
        QTest::newRow("trop large, décalée") << QRect(200, 0, 1600, 400) << QRect(200, 0, 800, 200);
        QTest::newRow("trop haute") << QRect(0, 100, 400, 1000) << QRect(0, 100, 200, 500);
        QTest::newRow("les deux") << QRect(0, 0, 4000, 1200) << QRect(0, 0, 1000, 300);
    }
    void ajuste_a_la_page()
    {
        QFETCH(QRect, cible);
        QTEST(dans_la_page(cible, QSize(1000, 600)), "attendu");
    }

    // Drawn with the option, a picture wider than the paper shows whole: both
    // ends of its red frame lie on the page.
    void capture_large_ajustee()
    {
        const QImage image = motif(900, 60);
        for (const bool ajuster : {false, true}) {
            QImage page = page_blanche(QSize(1000, 400), 192);
            {
                QPainter p(&page);
                Options o;
                o.dpi_ecran_x = 96;
                o.dpi_ecran_y = 96;
                o.ajuster_a_la_page = ajuster;
                dessiner_capture(p, image, o);
            }
            const QRect rouge = zone_de_couleur(page, Qt::red);
            QCOMPARE(rouge.left(), 0);
            if (ajuster) {
                QVERIFY(rouge.right() >= 990);  // its right edge is on the paper
                QVERIFY(qAbs(double(rouge.width()) / rouge.height() - 15.0) < 0.5);
            } else {
                QCOMPARE(rouge.height(), 120);  // twice the size, cut at the edge
            }
        }
    }

    void titre_centre()
    {
        QImage page = page_blanche(QSize(1200, 300), 300);
        {
            QPainter p(&page);
            dessiner_titre(p, QStringLiteral("Degré d'acquisition des compétences"), page.width());
        }
        const QRect encre = zone_de_couleur(page, Qt::black);
        QVERIFY(!encre.isEmpty());
        QVERIFY(encre.top() >= 100);
        QVERIFY(qAbs(encre.center().x() - 600) < 15);
    }

    // The whole command into a PDF file: one landscape page.
    void impression_pdf()
    {
        QTemporaryDir dossier;
        const QString pdf = dossier.filePath(QStringLiteral("grille.pdf"));
        QLabel page(QStringLiteral("Planning de rotation"));
        page.resize(300, 120);
        page.show();
        const QImage image = capturer(&page);
        QCOMPARE(image.size(), QSize(300, 120));
        QCOMPARE(capturer(&page, QRect(0, 0, 300, 50)).size(), QSize(300, 50));

        RepondeurScripte r;
        r.impression_pdf(pdf);
        Options o;
        o.titre = QStringLiteral("Degré d'acquisition des compétences de la classe de seconde Bac Pro ");
        o.origine = QPoint(80, 80);
        QVERIFY(imprimer_capture(image, o, &page));
        const InfosPdf infos = lire_pdf(pdf);
        QCOMPARE(infos.pages, 1);
        QVERIFY(!infos.formats.isEmpty());
        for (const QSizeF& f : infos.formats)
            QVERIFY2(f.width() > f.height(), "la page n'est pas à l'italienne");
        QVERIFY(r.textes().isEmpty());
    }

    void impression_annulee_ou_impossible()
    {
        QTemporaryDir dossier;
        {
            RepondeurScripte r;
            r.impression_pdf(QString());  // cancelled
            QVERIFY(!imprimer_capture(motif(10, 10), Options()));
        }
        QVERIFY(QDir(dossier.path()).isEmpty());
        {
            // A printer that cannot start is reported, never taken for done.
            RepondeurScripte r;
            r.impression_pdf(dossier.filePath(QStringLiteral("absent/sous/grille.pdf")));
            r.ok();
            QVERIFY(!imprimer_capture(motif(10, 10), Options()));
            QVERIFY(r.dernier_texte().startsWith(QStringLiteral("L'impression n'a pas pu commencer")));
        }
    }

    void millimetres()
    {
        // The sheet's page on a 96 dpi screen.
        QCOMPARE(millimetres_en_pixels(210, 96), 794);
        QCOMPARE(millimetres_en_pixels(297, 96), 1123);
        QCOMPARE(millimetres_en_pixels(10, 96), 38);
        // On a printer: less the unprintable margin; lengths without it.
        const MesureImprimante m(600, 300, QPoint(50, 20));
        QCOMPARE(m.x(10), 236 - 50);
        QCOMPARE(m.y(10), 118 - 20);
        QCOMPARE(m.largeur(10), 236);
        QCOMPARE(m.hauteur(4), 47);
        QCOMPARE(m.point(0, 0), QPoint(-50, -20));

        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setPageMargins(QMarginsF(10, 5, 10, 5), QPageLayout::Millimeter);
        const MesureImprimante reelle(imprimante);
        // The printer keeps its margins in whole points: within one point of 0.
        const int point = imprimante.resolution() / 72 + 1;
        QVERIFY2(qAbs(reelle.x(10)) <= point, qPrintable(QString::number(reelle.x(10))));
        QVERIFY2(qAbs(reelle.y(5)) <= point, qPrintable(QString::number(reelle.y(5))));
        QCOMPARE(reelle.largeur(25.4), imprimante.resolution());
    }
};

QTEST_MAIN(TestImpression)
#include "tst_impression.moc"
