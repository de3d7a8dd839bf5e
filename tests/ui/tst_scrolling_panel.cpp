/*
 * Tests the scrolling panel at two levels: free functions that compute the line height, frame
 * width, layout rectangles, scroll maximum, tick action and line rectangles from plain values, and
 * the TScrollingPanel widget itself, driven by calls to tick() or by its timer. Most widget tests
 * first pass through preparer_a_propos, so the text rectangle is (4, 4, 284, 152) and the maximum
 * is 152 plus the heights of the counted lines. A run starts with setActive(true), which calls the
 * start callback and hides visible children. Each tick raises compte by one up to maximum, and the
 * tick after that either stops the run or restarts it from 0. The thread tests check that a stop
 * posted from another thread reaches the GUI thread once, and only within the run that posted it.
 */
#include <QtTest>

#include <QPainter>

#include "support/pages_test.h"
#include "ui/scrolling_panel.h"

// Declared as metatypes so these enums can be columns in the data-driven tests.
Q_DECLARE_METATYPE(TGlyphLayout)
Q_DECLARE_METATYPE(TTextStyle)

namespace {

// The about box's panel: 292 x 160, lowered outer bevel of width 1, no border.
void preparer_a_propos(TScrollingPanel& p)
{
    // A frame width of 1 gives a paint rectangle of (1, 1, 290, 158) and a text rectangle of (4,
    // 4, 284, 152); disposition_a_propos checks these numbers.
    p.resize(292, 160);
    p.setBevelOuter(bvLowered);
    p.setBevelInner(bvNone);
    p.setBevelWidth(1);
    p.setBorderWidth(0);
    p.setTextStyle(tsSpace);
    p.setInterval(1000000);  // never reached: the tests tick by hand
    QPalette pal = p.palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    p.setPalette(pal);
}

// First row holding a dark pixel, or -1.
int premiere_rangee_encree(const QImage& im)
{
    // The scan goes row by row from the top, so the result is the topmost row that has any pixel
    // with a gray level below 128.
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qGray(im.pixel(x, y)) < 128)
                return y;
    return -1;
}

}  // namespace

class TestScrollingPanel : public QObject {
    Q_OBJECT
private slots:
    void init() { reinitialiser_globales(); }

    void premiere_ligne_et_maximum_vertical_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<int>("premiere");
        QTest::addColumn<int>("lignes_comptees");
        // The blanks "" and "  " are skipped, so the first line is 2 and 4 − 2 = 2 lines are
        // counted.
        QTest::newRow("blancs en tete") << QStringList{"", "  ", "Un", "Deux"} << 2 << 2;
        QTest::newRow("aucune ligne") << QStringList{} << 0 << 0;
        // With only blanks, the first line is 2, one past the end, and none is counted: the
        // maximum is just 152.
        QTest::newRow("que des blancs") << QStringList{"", "\t "} << 2 << 0;
        // A blank line in the middle is counted, so all 3 lines count from index 0.
        QTest::newRow("blanc au milieu") << QStringList{"Un", " ", "Deux"} << 0 << 3;
    }
    void premiere_ligne_et_maximum_vertical()
    {
        QFETCH(QStringList, lignes);
        QFETCH(int, premiere);
        QFETCH(int, lignes_comptees);
        QCOMPARE(premiere_ligne(lignes), premiere);
        const QRect texte(4, 4, 284, 152);
        // The vertical maximum is the text height plus the counted lines times the line height;
        // for the first row that is 152 + 2 × 14 = 180.
        QCOMPARE(defilement_maximum(sdVertical, texte, int(lignes.size()), premiere_ligne(lignes), 14, 0),
                 152 + lignes_comptees * 14);
    }

    void maximum_horizontal()
    {
        // Horizontally, the maximum is the widest line, 120, plus the text width, 284, so a line
        // crosses the whole rectangle.
        QCOMPARE(defilement_maximum(sdHorizontal, QRect(4, 20, 284, 30), 3, 0, 14, 120), 120 + 284);
    }

    void hauteur_de_ligne_data()
    {
        QTest::addColumn<TTextStyle>("style");
        QTest::addColumn<int>("attendue");
        QTest::newRow("aucun") << tsNone << 15;
        QTest::newRow("creux") << tsLowered << 16;
        QTest::newRow("relief") << tsRaised << 16;
        QTest::newRow("espace") << tsSpace << 16;
    }
    void hauteur_de_ligne()
    {
        QFETCH(TTextStyle, style);
        QFETCH(int, attendue);
        // A font height of 13 plus a leading of 2 gives 15 with no style, and one pixel more for
        // each relief style, tsSpace included.
        QCOMPARE(hauteur_ligne(13, 2, style), attendue);
    }

    void disposition_a_propos()
    {
        // A lowered outer bevel of 1, no inner bevel and no border give a frame of 1.
        const int cadre = largeur_cadre(bvLowered, bvNone, 1, 0);
        QCOMPARE(cadre, 1);
        const disposition_panneau d = calculer_disposition(QSize(292, 160), cadre, QSize(), glGlyphLeft, sdVertical, 0);
        QCOMPARE(d.peinture, QRect(1, 1, 290, 158));
        QCOMPARE(d.texte, QRect(4, 4, 284, 152));
        // 2 for the raised bevel, 2 for the lowered one and a border of 3 make 7; with no bevels
        // only the border of 3 is left.
        QCOMPARE(largeur_cadre(bvRaised, bvLowered, 2, 3), 7);
        QCOMPARE(largeur_cadre(bvNone, bvNone, 2, 3), 3);
    }

    void glyphe_data()
    {
        QTest::addColumn<TGlyphLayout>("place");
        QTest::addColumn<QSize>("glyphe");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QRect>("texte");
        // A 16-pixel glyph is centred on the free side: y = 4 + (152 − 16) / 2 = 72 for left and
        // right, and x = 4 + (284 − 16) / 2 = 138 for top and bottom. The text rectangle loses 23
        // pixels of width or 26 of height.
        QTest::newRow("gauche") << glGlyphLeft << QSize(16, 16) << QPoint(7, 72) << QRect(27, 4, 261, 152);
        QTest::newRow("droite") << glGlyphRight << QSize(16, 16) << QPoint(269, 72) << QRect(4, 4, 261, 152);
        QTest::newRow("haut") << glGlyphTop << QSize(16, 16) << QPoint(138, 7) << QRect(4, 30, 284, 126);
        QTest::newRow("bas") << glGlyphBottom << QSize(16, 16) << QPoint(138, 137) << QRect(4, 4, 284, 126);
        // An empty glyph, or one of zero width, leaves the text rectangle whole and the glyph
        // position at its default.
        QTest::newRow("vide") << glGlyphLeft << QSize() << QPoint() << QRect(4, 4, 284, 152);
        QTest::newRow("vide en haut") << glGlyphTop << QSize(0, 16) << QPoint() << QRect(4, 4, 284, 152);
    }
    void glyphe()
    {
        QFETCH(TGlyphLayout, place);
        QFETCH(QSize, glyphe);
        QFETCH(QPoint, position);
        QFETCH(QRect, texte);
        const disposition_panneau d = calculer_disposition(QSize(292, 160), 1, glyphe, place, sdVertical, 0);
        QCOMPARE(d.glyphe, position);
        QCOMPARE(d.texte, texte);
    }

    void retrecissement_horizontal_et_rectangle_vide()
    {
        // Two lines of 14 pixels in a text rectangle 152 high: centred, 28 high.
        disposition_panneau d = calculer_disposition(QSize(292, 160), 1, QSize(), glGlyphLeft, sdHorizontal, 28);
        // 66 = 4 + (152 − 28) / 2.
        QCOMPARE(d.texte, QRect(4, 66, 284, 28));
        // No room left: the empty rectangle at the origin.
        d = calculer_disposition(QSize(8, 8), 1, QSize(), glGlyphLeft, sdVertical, 0);
        // An 8 × 8 panel leaves no room for text once the frame and margins are taken.
        QCOMPARE(d.texte, QRect(0, 0, 0, 0));
        d = calculer_disposition(QSize(292, 160), 1, QSize(16, 16), glGlyphLeft, sdHorizontal, 0);
        // The same empty rectangle comes out for a 16 × 16 left glyph with horizontal scrolling
        // and a content height of 0.
        QCOMPARE(d.texte, QRect(0, 0, 0, 0));
    }

    void pas_du_tick_data()
    {
        QTest::addColumn<int>("compte");
        QTest::addColumn<bool>("cycle");
        QTest::addColumn<int>("action");
        QTest::newRow("en cours") << 10 << false << int(action_tick::Dessiner);
        // With a maximum of 152, compte 151 still draws; 152 stops the run, or restarts it when
        // cycled.
        QTest::newRow("dernier pas") << 151 << false << int(action_tick::Dessiner);
        QTest::newRow("fin") << 152 << false << int(action_tick::Arreter);
        QTest::newRow("fin en boucle") << 152 << true << int(action_tick::Recommencer);
    }
    void pas_du_tick()
    {
        QFETCH(int, compte);
        QFETCH(bool, cycle);
        QFETCH(int, action);
        QCOMPARE(int(pas_tick(compte, 152, cycle)), action);
    }

    void rectangles_des_lignes_data()
    {
        QTest::addColumn<int>("sens");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<int>("compte");
        QTest::addColumn<QList<QRect>>("attendus");
        // Image 100 x 40, lines 10 high, first line 1, maximum 100 + 50 (horizontal).
        QTest::newRow("vertical, 5 pas") << int(sdVertical) << false << 5 << QList<QRect>{QRect(0, 35, 100, 10)};
        QTest::newRow("vertical, 25 pas")
            << int(sdVertical) << false << 25 << QList<QRect>{QRect(0, 15, 100, 10), QRect(0, 25, 100, 10)};
        // At 55 steps the first line spans −15 to −5 and is gone; the second, at −5, still shows
        // its lower half. At 65 the second ends at −5, so nothing is left.
        QTest::newRow("vertical, 55 pas: la premiere est sortie")
            << int(sdVertical) << false << 55 << QList<QRect>{QRect(0, -5, 100, 10)};
        QTest::newRow("vertical, 65 pas: tout est sorti") << int(sdVertical) << false << 65 << QList<QRect>{};
        // Horizontally, x = 100 − 30 = 70, and each line is as wide as the widest line, 50 (150 −
        // 100), with lines stacked 10 apart.
        QTest::newRow("horizontal") << int(sdHorizontal) << false << 30
                                    << QList<QRect>{QRect(70, 0, 50, 10), QRect(70, 10, 50, 10)};
        // From right to left, x = 30 − 50 = −20, so the lines come in from the other side.
        QTest::newRow("horizontal, droite a gauche") << int(sdHorizontal) << true << 30
                                                     << QList<QRect>{QRect(-20, 0, 50, 10), QRect(-20, 10, 50, 10)};
    }
    void rectangles_des_lignes()
    {
        QFETCH(int, sens);
        QFETCH(bool, rtl);
        QFETCH(int, compte);
        QFETCH(QList<QRect>, attendus);
        etat_defilement e;
        e.lignes = QStringList{"", "Un", "Deux"};
        e.premiere = 1;
        e.hauteur = 10;
        e.image = QSize(100, 40);
        e.sens = TScrollDirection(sens);
        e.droite_a_gauche = rtl;
        e.maximum = 150;
        e.compte = compte;
        QList<QRect> obtenus;
        for (const ligne_placee& l : rectangles_lignes(e))
            obtenus << l.rect;
        QCOMPARE(obtenus, attendus);
    }

    void composition_d_un_pas()
    {
        etat_defilement e;
        e.lignes = QStringList{"MMMM"};
        e.hauteur = 20;
        e.image = QSize(100, 60);
        e.maximum = 80;
        e.compte = 30;
        e.taille_peinture = QSize(106, 66);
        // The paint rectangle reaches 3 pixels past the image on each side; peindre_fond receives
        // it in image coordinates.
        e.origine_peinture = QPoint(-3, -3);
        e.police = QFont();
        e.police.setPixelSize(12);
        QImage im(e.image, QImage::Format_ARGB32_Premultiplied);
        im.fill(Qt::red);
        composer_pas(e, im);
        QCOMPARE(im.pixelColor(0, 0), QColor(Qt::white));  // background painted over the whole image
        const int y = premiere_rangee_encree(im);
        // Image 60 high at compte 30: the line starts at row 30, so its first ink lies before 30 +
        // its height of 20.
        QVERIFY2(y >= 30 && y < 50, qPrintable(QString::number(y)));
        // OnPaintClient receives the paint rectangle seen from the image.
        QRect recu;
        // A background hook takes the place of the default white fill.
        e.peindre_fond = [&](QPainter& p, const QRect& r) {
            recu = r;
            p.fillRect(r, Qt::green);
        };
        composer_pas(e, im);
        QCOMPARE(recu, QRect(-3, -3, 106, 66));
        QCOMPARE(im.pixelColor(0, 0), QColor(Qt::green));
    }

    void ticks_sans_boucle()
    {
        TScrollingPanel p;
        preparer_a_propos(p);
        p.setLines({"", "Un", "Deux"});
        int departs = 0, arrets = 0;
        p.setOnStartPlay([&](QObject*) { ++departs; });
        p.setOnStopPlay([&](QObject*) { ++arrets; });
        // One visible child and one hidden child, to see which of them come back when the run
        // ends.
        auto* enfant = new QWidget(&p);
        auto* cache = new QWidget(&p);
        cache->hide();
        p.setActive(true);
        QCOMPARE(departs, 1);
        QVERIFY(enfant->isHidden());
        const int max = p.maximum();
        // The leading "" is skipped, so 2 lines are counted in the maximum.
        QCOMPARE(max, 152 + 2 * hauteur_ligne(QFontMetrics(p.font()).height(), QFontMetrics(p.font()).leading(), tsSpace));
        for (int i = 0; i < max; ++i)
            p.tick();
        QVERIFY(p.Active());
        QCOMPARE(p.compte(), max);
        QCOMPARE(arrets, 0);
        // The tick after maximum stops the run and calls the stop callback once.
        p.tick();
        QVERIFY(!p.Active());
        QCOMPARE(arrets, 1);
        // The child hidden by the run is shown again, the one hidden before stays hidden, and the
        // memory image is released.
        QVERIFY(!enfant->isHidden());
        QVERIFY(cache->isHidden());
        QVERIFY(p.image_memoire().isNull());
        // A late stop request changes nothing.
        p.setActive(false);
        p.tick();
        QCOMPARE(arrets, 1);
    }

    void ticks_en_boucle()
    {
        TScrollingPanel p;
        preparer_a_propos(p);
        p.setCycled(true);
        p.setLines({"Un"});
        p.setActive(true);
        const int max = p.maximum();
        for (int i = 0; i < max; ++i)
            p.tick();
        QCOMPARE(p.compte(), max);
        // When cycled, the tick after maximum restarts at 0 without stopping, and the next tick
        // gives 1.
        p.tick();
        QVERIFY(p.Active());
        QCOMPARE(p.compte(), 0);
        p.tick();
        QCOMPARE(p.compte(), 1);
    }

    void sans_lignes_rien_n_est_dessine()
    {
        TScrollingPanel p;
        preparer_a_propos(p);
        int arrets = 0;
        p.setOnStopPlay([&](QObject*) { ++arrets; });
        p.setActive(true);
        const QImage vierge = p.image_memoire();
        // Even with no lines, the memory image is allocated at the size of the text rectangle and
        // stays blank through all 152 ticks.
        QCOMPARE(vierge.size(), QSize(284, 152));
        QCOMPARE(p.maximum(), 152);
        for (int i = 0; i < 152; ++i)
            p.tick();
        QVERIFY(p.Active());
        QCOMPARE(p.image_memoire(), vierge);
        p.tick();  // tick 153
        QVERIFY(!p.Active());
        QCOMPARE(arrets, 1);
    }

    void la_premiere_ligne_monte_d_un_pixel_par_tick()
    {
        TScrollingPanel p;
        preparer_a_propos(p);
        p.setLines({"", "MMMMMMMM", "Deux"});
        p.setActive(true);
        // The maximum less 152 is the height of the two counted lines, so hauteur / 2 is one line.
        const int hauteur = p.maximum() - 152;  // two lines
        for (int k = 1; k <= 60; ++k) {
            p.tick();
            if (k % 20 != 0)
                continue;
            const QImage im = p.image_memoire();
            // At k = 20, for example, the first ink must lie between row 132 and row 132 plus one
            // line height.
            const int y = premiere_rangee_encree(im);
            // The first line's rectangle starts at row 152 - k: no ink above it,
            // ink within its height.
            QVERIFY2(y >= 152 - k && y < 152 - k + hauteur / 2, qPrintable(QString("%1 %2").arg(k).arg(y)));
        }
        // A screenshot is saved only when this environment variable names a folder.
        if (qEnvironmentVariableIsSet("TESSAVEL_CAPTURES")) {
            p.show();
            QCoreApplication::processEvents();
            p.grab().save(qEnvironmentVariable("TESSAVEL_CAPTURES") + "/panneau_60.png");
        }
    }

    void biseau_creux_sombre_en_haut_clair_en_bas()
    {
        TScrollingPanel p;
        preparer_a_propos(p);
        QPalette pal = p.palette();
        pal.setColor(QPalette::Dark, QColor(10, 10, 10));
        pal.setColor(QPalette::Light, QColor(250, 250, 250));
        pal.setColor(QPalette::Window, QColor(128, 128, 0));
        p.setPalette(pal);
        const QImage im = p.grab().toImage();
        // With a lowered bevel the top and left edges are dark and the bottom and right edges
        // light; the inside shows the window colour.
        QCOMPARE(im.pixelColor(0, 0), QColor(10, 10, 10));
        QCOMPARE(im.pixelColor(100, 0), QColor(10, 10, 10));
        QCOMPARE(im.pixelColor(0, 80), QColor(10, 10, 10));
        QCOMPARE(im.pixelColor(291, 159), QColor(250, 250, 250));
        QCOMPARE(im.pixelColor(100, 159), QColor(250, 250, 250));
        QCOMPARE(im.pixelColor(291, 80), QColor(250, 250, 250));
        QCOMPARE(im.pixelColor(100, 80), QColor(128, 128, 0));
        // Raised is the reverse.
        p.setBevelOuter(bvRaised);
        const QImage r = p.grab().toImage();
        QCOMPARE(r.pixelColor(100, 0), QColor(250, 250, 250));
        QCOMPARE(r.pixelColor(100, 159), QColor(10, 10, 10));
    }

    void glyphe_transparent_dessine_quand_actif()
    {
        TScrollingPanel p;
        preparer_a_propos(p);
        QPixmap g(16, 16);
        g.fill(Qt::magenta);  // bottom-left pixel: the transparent colour
        {
            QPainter q(&g);
            q.fillRect(4, 4, 8, 8, Qt::blue);
        }
        p.setGlyph(g);
        p.setGlyphLayout(glGlyphTop);
        QImage im = p.grab().toImage();
        // (146, 15) is the centre of the glyph's place; it stays white while inactive because the
        // glyph is drawn only during a run.
        QCOMPARE(im.pixelColor(146, 15), QColor(Qt::white));  // inactive: no glyph
        p.setActive(true);
        QCOMPARE(p.disposition().glyphe, QPoint(138, 7));
        im = p.grab().toImage();
        QCOMPARE(im.pixelColor(138 + 8, 7 + 8), QColor(Qt::blue));
        // The magenta taken from the bottom-left pixel is drawn as transparent, so the white
        // background shows through.
        QCOMPARE(im.pixelColor(138, 7), QColor(Qt::white));  // transparent part
    }

    void changement_de_lignes_en_marche_repart_de_zero()
    {
        TScrollingPanel p;
        preparer_a_propos(p);
        p.setLines({"Un"});
        p.show();
        p.setActive(true);
        for (int i = 0; i < 10; ++i)
            p.tick();
        // Changing the lines in mid-run sets compte back to 0 and recomputes the maximum for 3
        // lines.
        p.setLines({"Un", "Deux", "Trois"});
        QCOMPARE(p.compte(), 0);
        const QFontMetrics fm(p.font());
        QCOMPARE(p.maximum(), 152 + 3 * hauteur_ligne(fm.height(), fm.leading(), tsSpace));
        // The layout is recomputed only once events are processed: 200 × 100 less 4 on each side
        // gives 192 × 92, and the memory image follows that size.
        p.resize(200, 100);
        QCoreApplication::processEvents();
        QCOMPARE(p.disposition().texte, QRect(4, 4, 192, 92));
        QCOMPARE(p.image_memoire().size(), QSize(192, 92));
    }

    // The worker draws while the GUI thread switches the panel on and off.
    void marche_arret_repetes_sur_le_fil()
    {
        TScrollingPanel p;
        preparer_a_propos(p);
        // An interval of 1 keeps the worker ticking while the panel is switched 200 times; each
        // start and each stop must be reported exactly once.
        p.setInterval(1);
        p.setLines({"Un", "Deux"});
        int departs = 0, arrets = 0;
        p.setOnStartPlay([&](QObject*) { ++departs; });
        p.setOnStopPlay([&](QObject*) { ++arrets; });
        p.show();
        for (int i = 0; i < 200; ++i) {
            p.setActive(true);
            QCoreApplication::processEvents();
            if (i % 10 == 0)
                QThread::msleep(2);
            p.setActive(false);
            QCoreApplication::processEvents();
        }
        QCOMPARE(departs, 200);
        QCOMPARE(arrets, 200);
    }

    // A stop posted by the end of one run does not end the next one.
    void arret_tardif_ignore_par_la_course_suivante()
    {
        TScrollingPanel p;
        preparer_a_propos(p);
        int arrets = 0;
        p.setOnStopPlay([&](QObject*) { ++arrets; });
        p.setActive(true);
        for (int i = 0; i < p.maximum(); ++i)
            p.tick();
        std::unique_ptr<QThread> autre(QThread::create([&] { p.tick(); }));  // posts the stop
        autre->start();
        QVERIFY(autre->wait(20000));
        // The posted stop has not been delivered yet, so the panel is still active.
        QVERIFY(p.Active());
        p.setActive(false);
        // A new run begins before the posted stop is handled; once events are processed, that stop
        // must be ignored, and the only stop counted is the one from setActive(false).
        p.setActive(true);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QVERIFY(p.Active());
        QCOMPARE(arrets, 1);
        // The same stop within its own run ends it.
        for (int i = 0; i < p.maximum(); ++i)
            p.tick();
        autre.reset(QThread::create([&] { p.tick(); }));
        autre->start();
        QVERIFY(autre->wait(20000));
        // A stop posted within its own run arrives asynchronously, so QTRY keeps processing events
        // until it lands.
        QTRY_VERIFY(!p.Active());
        QCOMPARE(arrets, 2);
    }

    // A short non-cycled run on the worker: its stop reaches the GUI thread once.
    void fin_de_course_sur_le_fil()
    {
        TScrollingPanel p;
        // A small panel without the about-box setup; the run ends through the worker's own ticks
        // alone.
        p.resize(40, 30);
        p.setInterval(1);
        p.setLines({"Un"});
        int arrets = 0;
        p.setOnStopPlay([&](QObject*) { ++arrets; });
        p.setActive(true);
        QTRY_VERIFY_WITH_TIMEOUT(!p.Active(), 20000);
        QCoreApplication::processEvents();
        QCOMPARE(arrets, 1);
    }

    void dessin_synchrone_sur_le_fil_de_l_interface()
    {
        TScrollingPanel p;
        preparer_a_propos(p);
        // Turning off asynchronous drawing makes the timer deliver its ticks as synchronous
        // events, and QTRY processes events until compte reaches 5.
        p.setAsyncDrawing(false);
        QVERIFY(p.minuterie().SyncEvent());
        p.setInterval(1);
        p.setLines({"Un"});
        p.setActive(true);
        QTRY_VERIFY_WITH_TIMEOUT(p.compte() >= 5, 20000);
        p.setActive(false);
    }
};

QTEST_MAIN(TestScrollingPanel)
#include "tst_scrolling_panel.moc"
