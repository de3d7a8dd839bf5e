// The correspondence table window (TForm42): shown modally, read-only, printed
// on a landscape page.
#include <QtTest>

#include <QImage>
#include <QPainter>
#include <QPaintEngine>
#include <QPushButton>
#include <memory>

#include "core/table_correspondance.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "tp/tableau_correspondance.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/noms_pages.h"

namespace {

// A page that records the texts drawn on it, page after page.
class PageTextes : public QPaintDevice {
    // The paint engine ignores every drawing call except text. It appends each text item drawn to
    // the last page of the list it is given.
    class Moteur : public QPaintEngine {
    public:
        // Set by PageTextes' constructor, which also appends a first page so that last() always
        // has a page to write to.
        QList<QStringList>* pages = nullptr;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& t) override { pages->last() << t.text(); }
        Type type() const override { return QPaintEngine::User; }
    };

public:
    // The size is in device pixels at dpi dots per inch. The new-page callback in textes_imprimes
    // appends each further page.
    PageTextes(QSize taille, int dpi) : taille_(taille), dpi_(dpi)
    {
        moteur_.pages = &pages;
        pages.append(QStringList());
    }
    // paintEngine() is const, which is why moteur_ is mutable.
    QPaintEngine* paintEngine() const override { return &moteur_; }
    QList<QStringList> pages;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return taille_.width();
        case PdmHeight: return taille_.height();
        // Millimetres follow from the pixel size and the dpi. For example, 3400 pixels at 300 dpi
        // gives 3400 × 25.4 / 300 = 287.87, so 287 mm.
        case PdmWidthMM: return int(taille_.width() * 25.4 / dpi_);
        case PdmHeightMM: return int(taille_.height() * 25.4 / dpi_);
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return dpi_;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    QSize taille_;
    int dpi_;
    mutable Moteur moteur_;
};

// Each printed page must begin with this title.
const QString TITRE =
    QStringLiteral("Tableau de correspondance entre les compétences du BEP SEN et du BAC PRO SEN");

}  // namespace

class TestTableauCorrespondance : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    // Recreated for each test by init, so every test starts from a fresh window.
    std::unique_ptr<TForm42> page;

    GrilleTexte* grille() const { return page->findChild<GrilleTexte*>(QStringLiteral("StringGrid1")); }
    QPushButton* bouton() const { return page->findChild<QPushButton*>(QStringLiteral("Button1")); }

    // Shows the window modally, runs the action while it is shown.
    void afficher(RepondeurScripte& r, std::function<void()> action)
    {
        r.jouer(std::move(action));
        afficher_tableau_correspondance();
    }

private slots:
    void init()
    {
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        page = std::make_unique<TForm42>();
    }
    void cleanup()
    {
        // The page is destroyed before the test folder, in the reverse order of init.
        page.reset();
        dossier.reset();
    }

    void fenetre_et_cellules()
    {
        // Building a TForm42 points the global Form42 at it.
        QCOMPARE(Form42, page.get());
        QCOMPARE(page->objectName(), QString(noms_pages::TForm42));
        RepondeurScripte r;
        afficher(r, [&] {
            GrilleTexte* g = grille();
            // The grid is disabled, so it stays read-only.
            QVERIFY(!g->isEnabled());
            QCOMPARE(g->nombre_colonnes(), 4);
            QCOMPARE(g->nombre_lignes(), 23);
            const QList<int> largeurs{30, 460, 30, 460};
            for (int c = 0; c < 4; ++c)
                QCOMPARE(g->largeur_colonne(c), largeurs[c]);
            for (int l = 0; l < 23; ++l)
                QCOMPARE(g->hauteur_ligne(l), 20);
            const QList<QStringList>& table = table_correspondance();
            // The table is indexed [row][column], but cellule takes (column, row).
            for (int l = 0; l < 23; ++l)
                for (int c = 0; c < 4; ++c)
                    QCOMPARE(g->cellule(c, l), table[l][c]);
            // The whole grid shows, inside the window.
            QVERIFY(page->rect().contains(g->geometry().adjusted(-1, -1, 1, 1)));
            QVERIFY(page->rect().contains(bouton()->geometry()));
            QVERIFY(!bouton()->geometry().intersects(g->geometry()));
            QCOMPARE(bouton()->text(), QStringLiteral("Imprimer"));
            QCOMPARE(page->windowTitle(),
                     QStringLiteral("Tableau de correspondance entre les compétences du BEP SEN et du BAC PRO SEN"));
            // A fixed size, frame included, whatever is asked.
            QCOMPARE(page->frameGeometry().size(), QSize(1021, 575));
            // A resize request leaves the frame at 1021 × 575.
            page->resize(1200, 800);
            QCOMPARE(page->frameGeometry().size(), QSize(1021, 575));
        });
        // The modal display is requested once, under the window name noms_pages::TForm42.
        QCOMPARE(r.demandes().size(), 1);
        QCOMPARE(r.demandes()[0].nom_fenetre, QString(noms_pages::TForm42));
    }

    // The window as drawn: background, the blue frame hugging the grid, the
    // header row and the statements.
    void capture()
    {
        RepondeurScripte r;
        afficher(r, [&] {
            const QImage image = page->grab().toImage();
            const QRect g = grille()->geometry();
            const QColor fond = couleur_bgr(COULEUR_FOND_PAGE);
            const QColor bleu(0, 0, 255);
            QCOMPARE(image.pixelColor(2, 2), fond);
            QCOMPARE(image.pixelColor(page->width() - 3, page->height() - 3), fond);
            // The blue frame is the single pixel just outside each side of the grid, with page
            // background one pixel further out.
            QCOMPARE(image.pixelColor(g.left() - 1, g.center().y()), bleu);
            QCOMPARE(image.pixelColor(g.right() + 1, g.center().y()), bleu);
            QCOMPARE(image.pixelColor(g.center().x(), g.top() - 1), bleu);
            QCOMPARE(image.pixelColor(g.center().x(), g.bottom() + 1), bleu);
            QCOMPARE(image.pixelColor(g.left() - 2, g.center().y()), fond);
            // No cell stands out as the current one.
            const QRect premiere = grille()->rectangle_cellule(1, 1).translated(g.topLeft());
            QCOMPARE(image.pixelColor(premiere.right() - 2, premiere.center().y()), QColor(Qt::white));
            // Images are saved only when TESSAVEL_CAPTURES names a folder.
            if (qEnvironmentVariableIsSet("TESSAVEL_CAPTURES"))
                image.save(qEnvironmentVariable("TESSAVEL_CAPTURES") + QStringLiteral("/TForm42.png"));
        });
        // The printed page, at 150 dots per inch, for a look by eye.
        if (qEnvironmentVariableIsSet("TESSAVEL_CAPTURES")) {
            // 5906 dots per metre is 150 dots per inch, so 1700 × 1180 is a landscape page of
            // about 11.3 × 7.9 inches.
            QImage feuille(1700, 1180, QImage::Format_RGB32);
            feuille.setDotsPerMeterX(5906);
            feuille.setDotsPerMeterY(5906);
            feuille.fill(Qt::white);
            QPainter p(&feuille);
            dessiner_tableau_correspondance(p, 96, [] { return false; });
            p.end();
            feuille.save(qEnvironmentVariable("TESSAVEL_CAPTURES") + QStringLiteral("/TForm42_impression.png"));
        }
    }

    void impression()
    {
        const QString pdf = dossier->chemin(QStringLiteral("correspondance.pdf"));
        {
            RepondeurScripte r;
            // An empty path cancels the print dialog: imprimer() returns false and no PDF is
            // written.
            r.impression_pdf(QString());  // cancelled: nothing printed
            QVERIFY(!page->imprimer());
        }
        QVERIFY(!QFile::exists(pdf));
        {
            RepondeurScripte r;
            afficher(r, [&] {
                r.impression_pdf(pdf);
                QTest::mouseClick(bouton(), Qt::LeftButton);
            });
            // Two modal requests are expected, the window and the print dialog, and no message box
            // is shown.
            QCOMPARE(r.demandes().size(), 2);
            QVERIFY(r.textes().isEmpty());
        }
        const InfosPdf infos = lire_pdf(pdf);
        QCOMPARE(infos.pages, 1);
        // The single page is wider than it is tall, so the table is printed in landscape.
        QVERIFY(infos.formats[0].width() > infos.formats[0].height());
    }

    // What a page holds: the title, the header row, then the rows in order,
    // every statement whole; a short page repeats the title and the header.
    void textes_imprimes_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("une_page");
        // Both A4 landscape sizes hold the whole table on one page, while the 330-pixel-high page
        // needs several.
        QTest::newRow("A4 paysage à 1200 ppp") << QSize(13600, 9500) << 1200 << true;
        QTest::newRow("A4 paysage à 300 ppp") << QSize(3400, 2375) << 300 << true;
        QTest::newRow("page basse") << QSize(1100, 330) << 96 << false;
    }
    void textes_imprimes()
    {
        QFETCH(QSize, taille);
        QFETCH(int, dpi);
        QFETCH(bool, une_page);
        PageTextes page_textes(taille, dpi);
        QPainter p(&page_textes);
        const int n = dessiner_tableau_correspondance(p, 96, [&] {
            page_textes.pages.append(QStringList());
            return true;
        });
        p.end();
        QCOMPARE(n == 1, une_page);
        QCOMPARE(int(page_textes.pages.size()), n);
        QStringList lignes;  // the data rows, each cell's text rejoined
        for (const QStringList& textes : page_textes.pages) {
            // Five texts are the minimum: the title, the two header texts, and at least two more
            // texts from the data rows.
            QVERIFY(textes.size() >= 5);
            QCOMPARE(textes.mid(0, 3), (QStringList{TITRE, QStringLiteral("Compétences du BEP SEN"),
                                                    QStringLiteral("Compétences du BAC PRO SEN")}));
            // Texts after the title and header are the data cells, possibly broken into several
            // text items.
            lignes += textes.mid(3);
        }
        const QString imprime = lignes.join(u' ');
        QString attendu;
        for (int r = 1; r <= NB_LIGNES_CORRESPONDANCE; ++r)
            attendu += table_correspondance()[r].join(u' ') + u' ';
        // Rows 1 to NB_LIGNES_CORRESPONDANCE of the table, row 0 being the header, are rejoined
        // with spaces. After whitespace is simplified they must equal what was printed, in the
        // same order.
        QCOMPARE(imprime.simplified(), attendu.simplified());
    }

    // Page breaks of the printed table: every page repeats the header.
    void pages_data()
    {
        QTest::addColumn<QList<int>>("hauteurs");
        QTest::addColumn<int>("entete");
        QTest::addColumn<int>("place");
        QTest::addColumn<QList<QList<int>>>("attendu");
        // pages_tableau returns the 1-based row numbers per page, and each page holds the header
        // plus its rows within place. Here 10 + 10 + 10 + 10 = 40 fits in 40.
        QTest::newRow("tout tient") << QList<int>{10, 10, 10} << 10 << 40 << QList<QList<int>>{{1, 2, 3}};
        // With 39, the header and two rows make 30, and the third row would make 40, so it goes to
        // a second page.
        QTest::newRow("juste plein") << QList<int>{10, 10, 10} << 10 << 39
                                     << QList<QList<int>>{{1, 2}, {3}};
        // With header 5 and room 35: 5 + 10 + 20 = 35 gives rows 1 and 2; 5 + 10 + 10 = 25, and
        // adding 20 would exceed 35, so rows 3 and 4 share a page and row 5 gets its own.
        QTest::newRow("plusieurs pages") << QList<int>{10, 20, 10, 10, 20} << 5 << 35
                                         << QList<QList<int>>{{1, 2}, {3, 4}, {5}};
        // A row taller than any page still gets a page of its own, and the rows after it carry on.
        QTest::newRow("ligne trop haute") << QList<int>{10, 100, 10} << 10 << 40
                                          << QList<QList<int>>{{1}, {2}, {3}};
        QTest::newRow("rien") << QList<int>{} << 10 << 40 << QList<QList<int>>{};
    }
    void pages()
    {
        QFETCH(QList<int>, hauteurs);
        QFETCH(int, entete);
        QFETCH(int, place);
        QFETCH(QList<QList<int>>, attendu);
        QCOMPARE(pages_tableau(hauteurs, entete, place), attendu);
    }

    // A page narrower than the table: the table shrinks to fit; a short page:
    // the table goes on over more pages.
    void petites_pages_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<bool>("plusieurs");
        QTest::newRow("étroite") << QSize(800, 2000) << false;
        QTest::newRow("basse") << QSize(1100, 330) << true;
    }
    void petites_pages()
    {
        QFETCH(QSize, taille);
        QFETCH(bool, plusieurs);
        QImage image(taille, QImage::Format_RGB32);
        // 3780 dots per metre is 96 dpi, the same resolution passed to the drawing.
        image.setDotsPerMeterX(3780);  // 96 dpi
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        QPainter p(&image);
        int nouvelles = 0;
        bool deborde = false;
        // A drawn pixel in the rightmost column would mean the table ran past the page's width.
        auto verifier = [&] {
            // Nothing is drawn in the last column of pixels.
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(image.width() - 1, y) != QColor(Qt::white))
                    deborde = true;
        };
        // Each new page checks the finished page, clears the image and counts the page, so the
        // page count is the number of new pages plus one.
        const int n = dessiner_tableau_correspondance(p, 96, [&] {
            verifier();
            image.fill(Qt::white);
            ++nouvelles;
            return true;
        });
        p.end();
        verifier();
        QVERIFY(!deborde);
        QCOMPARE(n, nouvelles + 1);
        QCOMPARE(n > 1, plusieurs);
    }
};

QTEST_MAIN(TestTableauCorrespondance)
#include "tst_tableau_correspondance.moc"
