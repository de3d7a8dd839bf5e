// The text grid: texts, layout, fixed cells, selection, editing through the key
// filters, drawing styles and the rotated header text.
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <QtTest>

#include "ui/couleurs.h"
#include "core/cp1252.h"
#include "core/nombres.h"
#include "ui/grille_texte.h"
#include "support/outils_test.h"
#include "support/repondeur_scripte.h"
#include "support/pages_test.h"

namespace {

// A grid shaped like the thresholds page's: 5 columns, 2 fixed, 1 fixed row.
struct Grille {
    GrilleTexte g;
    explicit Grille(int lignes = 4)
    {
        g.definir_nombre_colonnes(5);
        g.definir_nombre_lignes(lignes);
        g.definir_colonnes_fixes(2);
        g.definir_lignes_fixes(1);
        g.definir_hauteur_ligne_defaut(22);
        const int largeurs[] = {50, 150, 30, 30, 30};
        for (int c = 0; c < 5; ++c)
            g.definir_largeur_colonne(c, largeurs[c]);
        g.resize(g.taille_totale());
    }
};


// The widget that has the keyboard: the editor while a cell is edited.
QWidget* cible(GrilleTexte& g)
{
    return g.edition_en_cours() ? static_cast<QWidget*>(g.editeur()) : static_cast<QWidget*>(&g);
}

}  // namespace

class TestGrilleTexte : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales();    }

    void touches_pendant_l_edition_data()
    {
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("vers_la_grille");  // the key sent to the grid rather than to its editor
        QTest::addColumn<bool>("ferme");           // the key closes the editor
        QTest::addColumn<bool>("jusqu_a_la_fenetre");  // the key reaches the window, once
        for (const bool grille : {false, true}) {
            const char* ou = grille ? "grille" : "editeur";
            for (int k = 1; k <= 12; ++k)
                QTest::addRow("F%d %s", k, ou) << int(Qt::Key_F1) + k - 1 << grille << false << (k != 1);
            QTest::addRow("Insert %s", ou) << int(Qt::Key_Insert) << grille << false << true;
            QTest::addRow("Home %s", ou) << int(Qt::Key_Home) << grille << false << false;
            QTest::addRow("Escape %s", ou) << int(Qt::Key_Escape) << grille << true << false;
            QTest::addRow("Return %s", ou) << int(Qt::Key_Return) << grille << true << false;
        }
    }
    void touches_pendant_l_edition()
    {
        // A key the editor does not use ends once, at the window: it never goes
        // round between the editor and the grid (that overflowed the stack).
        // F1 still reaches the window's help shortcut.
        QFETCH(int, touche);
        QFETCH(bool, vers_la_grille);
        QFETCH(bool, ferme);
        QFETCH(bool, jusqu_a_la_fenetre);
        struct Fenetre : QWidget {
            int recues = 0;
            void keyPressEvent(QKeyEvent*) override { ++recues; }
        } fenetre;
        auto* aide = new QAction(&fenetre);
        aide->setShortcut(Qt::Key_F1);
        fenetre.addAction(aide);
        QSignalSpy aides(aide, &QAction::triggered);
        Grille f;
        f.g.setParent(&fenetre);
        f.g.definir_edition(true);
        fenetre.resize(400, 200);
        fenetre.show();
        fenetre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        QVERIFY(f.g.definir_cellule_courante(3, 2));
        f.g.setFocus();
        taper(&f.g, QStringLiteral("5"));
        QVERIFY(f.g.edition_en_cours());
        QTest::keyClick(vers_la_grille ? static_cast<QWidget*>(&f.g) : f.g.editeur(), Qt::Key(touche));
        QCOMPARE(f.g.edition_en_cours(), !ferme);
        QCOMPARE(f.g.cellule(3, 2), QStringLiteral("5"));
        QCOMPARE(fenetre.recues, jusqu_a_la_fenetre ? 1 : 0);
        QCOMPARE(aides.count(), touche == Qt::Key_F1 ? 1 : 0);
    }

    void textes_et_tailles()
    {
        GrilleTexte g;
        g.definir_nombre_colonnes(3);
        g.definir_nombre_lignes(3);
        g.definir_cellule(2, 1, QStringLiteral("é"));
        QCOMPARE(g.cellule(2, 1), QStringLiteral("é"));
        // Outside the grid: read empty, write ignored, nothing breaks.
        g.definir_cellule(3, 1, QStringLiteral("x"));
        g.definir_cellule(-1, 0, QStringLiteral("x"));
        QCOMPARE(g.cellule(3, 1), QString());
        QCOMPARE(g.cellule(0, -1), QString());
        // Shrinking drops the texts; growing again gives empty cells.
        g.definir_nombre_lignes(2);
        QCOMPARE(g.nombre_lignes(), 2);
        g.definir_nombre_lignes(3);
        QCOMPARE(g.cellule(2, 1), QStringLiteral("é"));
        QCOMPARE(g.cellule(2, 2), QString());
        g.definir_nombre_colonnes(2);
        g.definir_nombre_colonnes(3);
        QCOMPARE(g.cellule(2, 1), QString());
        // A grid keeps one row and one column past its fixed ones.
        g.definir_nombre_lignes(0);
        QCOMPARE(g.nombre_lignes(), g.lignes_fixes() + 1);
        g.definir_lignes_fixes(2);
        QCOMPARE(g.nombre_lignes(), 3);
        QCOMPARE(g.ligne_courante(), 2);
    }

    void disposition_et_cellule_sous_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("cellule");
        // Columns 50, 150, 30... each followed by a 1-pixel line; rows 22 + 1.
        QTest::newRow("coin") << 0 << 0 << QPoint(0, 0);
        QTest::newRow("fin colonne 0") << 49 << 0 << QPoint(0, 0);
        QTest::newRow("ligne apres colonne 0") << 50 << 0 << QPoint(0, 0);
        QTest::newRow("debut colonne 1") << 51 << 0 << QPoint(1, 0);
        QTest::newRow("debut colonne 2") << 202 << 23 << QPoint(2, 1);
        QTest::newRow("colonne 4 ligne 3") << 264 << 70 << QPoint(4, 3);
        QTest::newRow("a droite") << 400 << 10 << QPoint(-1, -1);
        QTest::newRow("en dessous") << 10 << 400 << QPoint(-1, -1);
        QTest::newRow("negatif") << -1 << 5 << QPoint(-1, -1);
    }
    void disposition_et_cellule_sous()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QPoint, cellule);
        Grille f;
        f.g.show();
        QCOMPARE(f.g.cellule_sous(x, y), cellule);
    }

    void rectangles_et_largeur_de_ligne()
    {
        Grille f;
        f.g.show();
        QCOMPARE(f.g.rectangle_cellule(2, 1), QRect(202, 23, 30, 22));
        QCOMPARE(f.g.taille_totale().width(), 50 + 150 + 3 * 30 + 5 + 2 * f.g.frameWidth());
        f.g.definir_largeur_lignes_grille(0);
        QCOMPARE(f.g.rectangle_cellule(2, 1), QRect(200, 22, 30, 22));
        QCOMPARE(f.g.cellule_sous(200, 22), QPoint(2, 1));
        // Setting the default width resets every column to it.
        f.g.definir_largeur_colonne_defaut(40);
        QCOMPARE(f.g.largeur_colonne(1), 40);
        f.g.definir_hauteur_ligne(0, 50);
        QCOMPARE(f.g.hauteur_ligne(0), 50);
        QCOMPARE(f.g.hauteur_ligne(1), 22);
    }

    // Fixed rows and columns stay where they are when the grid scrolls.
    void defilement_garde_les_cellules_fixes()
    {
        Grille f(40);
        f.g.resize(320, 150);
        f.g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.g));
        QCOMPARE(f.g.ligne_haut(), 1);
        f.g.definir_cellule_courante(2, 35);
        QVERIFY(f.g.ligne_haut() > 1);
        QVERIFY(!f.g.rectangle_cellule(2, 35).isEmpty());
        QVERIFY(f.g.rectangle_cellule(2, 1).isEmpty());
        QCOMPARE(f.g.rectangle_cellule(0, 0).topLeft(), QPoint(0, 0));
        QCOMPARE(f.g.rectangle_cellule(1, 35).left(), 51);
        QCOMPARE(f.g.cellule_sous(5, 5), QPoint(0, 0));
        // The row under the header row is now the first scrolled row.
        QCOMPARE(f.g.cellule_sous(60, 23).y(), f.g.ligne_haut());
        // The scroll bar moves the same first row.
        f.g.verticalScrollBar()->setValue(0);
        QCOMPARE(f.g.ligne_haut(), 1);
        QCOMPARE(f.g.cellule_sous(60, 23), QPoint(1, 1));
    }

    // The same sideways: a wide competence grid keeps its number and name columns.
    void barres_montrees_selon_le_contenu()
    {
        GrilleTexte g;
        g.resize(300, 200);
        g.definir_nombre_colonnes(3);
        g.definir_nombre_lignes(3);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QVERIFY(!g.verticalScrollBar()->isVisible());
        g.definir_nombre_lignes(30);  // 30 rows of 24 pixels cannot fit in 200
        QTRY_VERIFY(g.verticalScrollBar()->isVisible());
        g.definir_nombre_lignes(3);
        QTRY_VERIFY(!g.verticalScrollBar()->isVisible());
    }

    void defilement_horizontal()
    {
        GrilleTexte g;
        g.definir_nombre_colonnes(42);
        g.definir_nombre_lignes(3);
        g.definir_colonnes_fixes(2);
        g.definir_largeur_colonne_defaut(22);
        g.definir_largeur_colonne(0, 30);
        g.definir_largeur_colonne(1, 220);
        g.resize(500, 150);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QVERIFY(g.definir_cellule_courante(41, 1));
        QVERIFY(g.colonne_gauche() > 2);
        const QRect derniere = g.rectangle_cellule(41, 1);
        QVERIFY(!derniere.isEmpty());
        QVERIFY(derniere.right() < g.viewport()->width());
        QVERIFY(g.rectangle_cellule(2, 1).isEmpty());
        QCOMPARE(g.rectangle_cellule(1, 1).left(), 31);
        QCOMPARE(g.cellule_sous(40, 30), QPoint(1, 1));
        QCOMPARE(g.cellule_sous(252, 30), QPoint(g.colonne_gauche(), 1));
        g.horizontalScrollBar()->setValue(0);
        QCOMPARE(g.cellule_sous(252, 30), QPoint(2, 1));
    }

    // A grid smaller than its cells opens on its first scrollable row and column,
    // whatever order its fixed counts are set in: row and column 0 when none is
    // fixed. A grid the user scrolled keeps its place.
    void position_de_depart_data()
    {
        QTest::addColumn<QList<int>>("colonnes_fixes");  // set in this order
        QTest::addColumn<QList<int>>("lignes_fixes");
        QTest::newRow("aucune fixe") << QList<int>{0} << QList<int>{0};
        QTest::newRow("par défaut") << QList<int>{} << QList<int>{};
        QTest::newRow("deux puis une") << QList<int>{2, 1} << QList<int>{2, 1};
        QTest::newRow("aucune puis deux") << QList<int>{0, 2} << QList<int>{0, 2};
        QTest::newRow("colonnes seules") << QList<int>{0} << QList<int>{3};
    }
    void position_de_depart()
    {
        QFETCH(QList<int>, colonnes_fixes);
        QFETCH(QList<int>, lignes_fixes);
        GrilleTexte g;
        g.definir_nombre_colonnes(12);
        g.definir_nombre_lignes(12);
        for (int n : colonnes_fixes)
            g.definir_colonnes_fixes(n);
        for (int n : lignes_fixes)
            g.definir_lignes_fixes(n);
        g.resize(200, 120);  // far smaller than 12 × 12 cells
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QCOMPARE(g.colonne_gauche(), g.colonnes_fixes());
        QCOMPARE(g.ligne_haut(), g.lignes_fixes());
        // Every cell of row and column 0 that the area holds is shown, from the corner.
        QCOMPARE(g.rectangle_cellule(0, 0).topLeft(), QPoint(0, 0));
        QCOMPARE(g.cellule_sous(1, 1), QPoint(0, 0));
        const QPoint premiere(g.colonnes_fixes(), g.lignes_fixes());
        QVERIFY(!g.rectangle_cellule(premiere.x(), premiere.y()).isEmpty());
        QCOMPARE(g.horizontalScrollBar()->value(), 0);
        QCOMPARE(g.verticalScrollBar()->value(), 0);

        // Scrolled by the user, the grid stays where it is when its fixed counts
        // are set again.
        g.horizontalScrollBar()->setValue(3);
        g.verticalScrollBar()->setValue(2);
        const int gauche = g.colonne_gauche();
        const int haut = g.ligne_haut();
        g.definir_colonnes_fixes(g.colonnes_fixes());
        g.definir_lignes_fixes(g.lignes_fixes());
        QCOMPARE(g.colonne_gauche(), gauche);
        QCOMPARE(g.ligne_haut(), haut);
    }

    // Sized by taille_ajustee, a grid shows every cell that its maximum lets it,
    // and every other one by scrolling; no row or column hides under a scroll
    // bar, in a style with 1-pixel frames and in one with 2-pixel frames.
    void taille_ajustee_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("colonnes");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<QSize>("maximum");
        for (const char* style : {"fusion", "windows"}) {
            const QString s = QString::fromLatin1(style);
            QTest::addRow("%s, tout tient", style) << s << 6 << 5 << QSize(1000, 600);
            QTest::addRow("%s, trop large", style) << s << 40 << 5 << QSize(500, 600);
            QTest::addRow("%s, trop haute", style) << s << 6 << 40 << QSize(1000, 300);
            QTest::addRow("%s, trop large et trop haute", style) << s << 40 << 40 << QSize(500, 300);
            QTest::addRow("%s, tout juste", style) << s << 6 << 5 << QSize(0, 0);
        }
    }
    void taille_ajustee()
    {
        QFETCH(QString, style);
        QFETCH(int, colonnes);
        QFETCH(int, lignes);
        QFETCH(QSize, maximum);
        std::unique_ptr<QStyle> s(QStyleFactory::create(style));
        QVERIFY(s);
        GrilleTexte g;
        g.setStyle(s.get());
        g.definir_nombre_colonnes(colonnes);
        g.definir_nombre_lignes(lignes);
        g.definir_colonnes_fixes(0);
        for (int c = 0; c < colonnes; ++c)
            g.definir_largeur_colonne(c, c == 0 ? 30 : c == 1 ? 220 : 22);
        if (maximum.isEmpty())
            maximum = g.taille_totale();
        const QSize taille = g.taille_ajustee(maximum);
        QVERIFY(taille.width() <= maximum.width() && taille.height() <= maximum.height());
        // Shown small first, with both bars: they must not hold each other up
        // once the grid has its size. They show and hide through queued calls.
        g.resize(120, 100);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QCoreApplication::processEvents();
        g.resize(taille);
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        const bool large = g.taille_totale().width() > maximum.width();
        const bool haute = g.taille_totale().height() > maximum.height();
        QCOMPARE(g.horizontalScrollBar()->isVisible(), large);
        QCOMPARE(g.verticalScrollBar()->isVisible(), haute);
        if (!large && !haute)
            QCOMPARE(taille, g.taille_totale());
        // The first row and column show, and the last ones wholly, once scrolled to.
        QCOMPARE(g.rectangle_cellule(0, 0).topLeft(), QPoint(0, 0));
        g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
        g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
        const QRect derniere = g.rectangle_cellule(colonnes - 1, lignes - 1);
        QVERIFY(!derniere.isEmpty());
        QVERIFY2(g.viewport()->rect().contains(derniere),
                 qPrintable(QStringLiteral("%1 x %2 dans %3 x %4")
                                .arg(derniere.right())
                                .arg(derniere.bottom())
                                .arg(g.viewport()->width())
                                .arg(g.viewport()->height())));
    }

    // The picture of chosen rows holds every column, however the grid is scrolled.
    void image_de_lignes_entieres()
    {
        GrilleTexte g;
        g.definir_nombre_colonnes(30);
        g.definir_nombre_lignes(8);
        g.definir_colonnes_fixes(0);
        g.definir_lignes_fixes(2);
        g.definir_largeur_colonne_defaut(22);
        g.definir_hauteur_ligne(1, 50);
        // Cell (c, r) of the first rows in a colour of its own.
        const auto couleur = [](int c, int r) { return QColor(8 * c, 100 + 40 * r, 200); };
        g.definir_dessin_cellule([&couleur](const EtatCellule& e, StyleCellule& st) {
            if (e.ligne <= 2)
                st.fond = couleur(e.colonne, e.ligne);
        });
        g.resize(200, 150);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
        QVERIFY(g.colonne_gauche() > 5);

        const QImage image = g.image_lignes(0, 1);
        QCOMPARE(image.size(), QSize(30 * 23, 24 + 1 + 50 + 1));
        for (int c = 0; c < 30; ++c) {
            QCOMPARE(image.pixelColor(c * 23 + 11, 12), couleur(c, 0));
            QCOMPARE(image.pixelColor(c * 23 + 11, 25 + 25), couleur(c, 1));
        }
        // A grid line after every cell.
        QCOMPARE(image.pixelColor(22, 12), QColor(0xA0, 0xA0, 0xA0));
        QCOMPARE(image.pixelColor(11, 24), QColor(0xA0, 0xA0, 0xA0));
        QCOMPARE(g.image_lignes(2, 2).height(), 25);
    }

    void selection_et_refus()
    {
        Grille f;
        f.g.show();
        QList<QPoint> annonces;
        connect(&f.g, &GrilleTexte::cellule_selectionnee, &f.g,
                [&annonces](int c, int r) { annonces << QPoint(c, r); });
        bool refuser = false;
        connect(&f.g, &GrilleTexte::selection_demandee, &f.g,
                [&refuser](int, int, bool* accepter) { *accepter = !refuser; });

        QVERIFY(f.g.definir_cellule_courante(3, 2));
        QCOMPARE(annonces, QList<QPoint>{QPoint(3, 2)});
        QVERIFY(f.g.est_selectionnee(3, 2));
        QVERIFY(!f.g.est_selectionnee(2, 2));
        // Fixed cells and cells outside are never current.
        QVERIFY(!f.g.definir_cellule_courante(1, 2));
        QVERIFY(!f.g.definir_cellule_courante(3, 0));
        QVERIFY(!f.g.definir_cellule_courante(3, 9));
        refuser = true;
        QVERIFY(!f.g.definir_cellule_courante(4, 3));
        QTest::mouseClick(f.g.viewport(), Qt::LeftButton, {}, f.g.rectangle_cellule(4, 3).center());
        QCOMPARE(QPoint(f.g.colonne_courante(), f.g.ligne_courante()), QPoint(3, 2));
        refuser = false;
        QTest::keyClick(&f.g, Qt::Key_Down);
        QCOMPARE(QPoint(f.g.colonne_courante(), f.g.ligne_courante()), QPoint(3, 3));
        QCOMPARE(annonces.size(), 2);

        // Row selection: the whole row is selected and the column stays the first
        // non-fixed one.
        f.g.definir_selection_par_ligne(true);
        QVERIFY(f.g.definir_cellule_courante(4, 1));
        QCOMPARE(f.g.colonne_courante(), 2);
        QVERIFY(f.g.est_selectionnee(4, 1));
        QVERIFY(!f.g.est_selectionnee(1, 1));
    }

    void navigation_clavier_data()
    {
        QTest::addColumn<bool>("par_ligne");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateurs");
        QTest::addColumn<QPoint>("arrivee");
        QTest::addColumn<int>("annonces");
        // From (3, 2) of a 5 x 4 grid with 2 fixed columns and 1 fixed row.
        QTest::newRow("bas") << false << int(Qt::Key_Down) << 0 << QPoint(3, 3) << 1;
        QTest::newRow("haut") << false << int(Qt::Key_Up) << 0 << QPoint(3, 1) << 1;
        QTest::newRow("gauche") << false << int(Qt::Key_Left) << 0 << QPoint(2, 2) << 1;
        QTest::newRow("droite") << false << int(Qt::Key_Right) << 0 << QPoint(4, 2) << 1;
        QTest::newRow("debut") << false << int(Qt::Key_Home) << 0 << QPoint(2, 2) << 1;
        QTest::newRow("fin") << false << int(Qt::Key_End) << 0 << QPoint(4, 2) << 1;
        QTest::newRow("ctrl fin") << false << int(Qt::Key_End) << int(Qt::ControlModifier) << QPoint(4, 3) << 1;
        QTest::newRow("page bas") << false << int(Qt::Key_PageDown) << 0 << QPoint(3, 3) << 1;
        QTest::newRow("page haut") << false << int(Qt::Key_PageUp) << 0 << QPoint(3, 1) << 1;
        // Row selection: sideways keys go nowhere and announce nothing.
        QTest::newRow("ligne droite") << true << int(Qt::Key_Right) << 0 << QPoint(2, 2) << 0;
        QTest::newRow("ligne fin") << true << int(Qt::Key_End) << 0 << QPoint(2, 2) << 0;
        QTest::newRow("ligne bas") << true << int(Qt::Key_Down) << 0 << QPoint(2, 3) << 1;
    }
    void navigation_clavier()
    {
        QFETCH(bool, par_ligne);
        QFETCH(int, touche);
        QFETCH(int, modificateurs);
        QFETCH(QPoint, arrivee);
        QFETCH(int, annonces);
        Grille f;
        f.g.show();
        f.g.definir_selection_par_ligne(par_ligne);
        f.g.definir_cellule_courante(3, 2);
        int vues = 0;
        connect(&f.g, &GrilleTexte::cellule_selectionnee, &f.g, [&vues](int, int) { ++vues; });
        QTest::keyClick(&f.g, Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
        QCOMPARE(QPoint(f.g.colonne_courante(), f.g.ligne_courante()), arrivee);
        QCOMPARE(vues, annonces);
    }

    void souris_clics_et_survol()
    {
        Grille f;
        f.g.show();
        QList<QList<int>> clics;
        QList<QList<int>> doubles;
        QList<QPoint> survols;
        QList<QList<int>> enfoncees;
        connect(&f.g, &GrilleTexte::cellule_cliquee, &f.g,
                [&clics](int c, int r, Qt::MouseButton b) { clics << QList<int>{c, r, int(b)}; });
        connect(&f.g, &GrilleTexte::cellule_double_cliquee, &f.g,
                [&doubles](int c, int r, Qt::MouseButton b) { doubles << QList<int>{c, r, int(b)}; });
        connect(&f.g, &GrilleTexte::souris_deplacee, &f.g, [&survols](int x, int y) { survols << QPoint(x, y); });
        // The current cell has already moved when the press is announced.
        connect(&f.g, &GrilleTexte::souris_enfoncee, &f.g,
                [&enfoncees, &f](int x, int y, Qt::MouseButton, Qt::KeyboardModifiers) {
                    enfoncees << QList<int>{x, y, f.g.colonne_courante(), f.g.ligne_courante()};
                });

        const QPoint p = f.g.rectangle_cellule(4, 2).center();
        QTest::mouseClick(f.g.viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(clics, (QList<QList<int>>{{4, 2, int(Qt::LeftButton)}}));
        QCOMPARE(enfoncees, (QList<QList<int>>{{p.x(), p.y(), 4, 2}}));
        // A right click announces its button and does not move the current cell.
        QTest::mouseClick(f.g.viewport(), Qt::RightButton, {}, f.g.rectangle_cellule(2, 1).center());
        QCOMPARE(clics.last(), (QList<int>{2, 1, int(Qt::RightButton)}));
        QCOMPARE(QPoint(f.g.colonne_courante(), f.g.ligne_courante()), QPoint(4, 2));
        // A click on a fixed cell is announced too.
        QTest::mouseClick(f.g.viewport(), Qt::LeftButton, {}, f.g.rectangle_cellule(0, 0).center());
        QCOMPARE(clics.last(), (QList<int>{0, 0, int(Qt::LeftButton)}));
        QTest::mouseDClick(f.g.viewport(), Qt::LeftButton, {}, f.g.rectangle_cellule(3, 3).center());
        QCOMPARE(doubles, (QList<QList<int>>{{3, 3, int(Qt::LeftButton)}}));
        QTest::mouseMove(f.g.viewport(), QPoint(210, 30));
        QVERIFY(!survols.isEmpty());
        QCOMPARE(survols.last(), QPoint(210, 30));
    }

    void styles_par_defaut_et_crochet()
    {
        Grille f;
        f.g.show();
        f.g.definir_cellule_courante(3, 2);
        const StyleCellule fixe = f.g.style_cellule(0, 2);
        QCOMPARE(fixe.fond, GrilleTexte::couleur_face_bouton());
        QVERIFY(fixe.police.bold());
        QVERIFY(f.g.style_cellule(3, 0).police.bold());
        const StyleCellule choisie = f.g.style_cellule(3, 2);
        QCOMPARE(choisie.fond, QColor(0xBC, 0xDE, 0xDE));
        QCOMPARE(choisie.couleur_texte, QColor(Qt::black));
        QVERIFY(!choisie.police.bold());
        QCOMPARE(f.g.style_cellule(4, 2).fond, QColor(Qt::white));

        // The page's hook sees the cell and changes what it wants.
        f.g.definir_cellule(4, 3, QStringLiteral("AC"));
        f.g.definir_dessin_cellule([](const EtatCellule& e, StyleCellule& s) {
            if (e.texte == QLatin1String("AC"))
                s.fond = couleur_bgr(COULEUR_AC);
            if (e.colonne == 2 && !e.fixe)
                s.alignement = Qt::AlignLeft | Qt::AlignVCenter;
            else
                s.alignement = Qt::AlignCenter;
            if (e.selectionnee)
                s.fond = couleur_bgr(0xFFD5D5);
        });
        QCOMPARE(f.g.style_cellule(4, 3).fond, QColor(0x00, 0xC6, 0x63));
        QCOMPARE(f.g.style_cellule(4, 3).alignement, Qt::AlignCenter);
        QCOMPARE(f.g.style_cellule(3, 2).fond, QColor(0xD5, 0xD5, 0xFF));
        QCOMPARE(f.g.style_cellule(2, 1).alignement, Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(f.g.style_cellule(1, 1).alignement, Qt::AlignCenter);
        // The grid paints with the hook without failing.
        const QImage image = f.g.grab().toImage();
        const QPoint centre = f.g.viewport()->mapTo(&f.g, f.g.rectangle_cellule(4, 3).topLeft() + QPoint(2, 2));
        QCOMPARE(image.pixelColor(centre), QColor(0x00, 0xC6, 0x63));
    }

    // A page's own painting of a cell: clipped to the cell, framed afterwards.
    void dessin_sur_mesure()
    {
        Grille f;
        f.g.definir_dessin_cellule([](const EtatCellule& e, StyleCellule& s) {
            if (e.colonne == 3 && e.ligne == 2) {
                s.cadre = Qt::black;
                s.dessin = [](QPainter& p, const QRect&) {
                    p.fillRect(QRect(-100, -100, 1000, 1000), Qt::green);  // far past the cell
                };
            }
        });
        f.g.show();
        const QImage image = f.g.grab().toImage();
        const QRect cellule = f.g.rectangle_cellule(3, 2).translated(f.g.viewport()->mapTo(&f.g, QPoint(0, 0)));
        QCOMPARE(image.pixelColor(cellule.center()), QColor(Qt::green));
        QCOMPARE(image.pixelColor(cellule.topLeft()), QColor(Qt::black));
        QCOMPARE(image.pixelColor(cellule.bottomRight()), QColor(Qt::black));
        QVERIFY(image.pixelColor(cellule.topLeft() + QPoint(-3, 0)) != QColor(Qt::green));
        QVERIFY(image.pixelColor(cellule.bottomRight() + QPoint(0, 3)) != QColor(Qt::green));
    }

    // Rotated header texts really draw, in two bands of header rows: pixels of
    // each text's colour inside its own cell only.
    void entetes_tournes_dessines()
    {
        GrilleTexte g;
        g.definir_nombre_colonnes(4);
        g.definir_nombre_lignes(4);
        g.definir_colonnes_fixes(1);
        g.definir_lignes_fixes(2);
        g.definir_hauteur_ligne(0, 50);
        g.definir_hauteur_ligne(1, 50);
        g.definir_largeur_colonne_defaut(22);
        g.resize(g.taille_totale());
        const QColor fond(0xFF, 0xFF, 0xC1);
        g.definir_dessin_cellule([&fond](const EtatCellule& e, StyleCellule& s) {
            if (e.colonne != 2 || e.ligne > 1)
                return;
            s.texte_tourne = true;
            s.fond = fond;
            s.alignement = Qt::AlignLeft | Qt::AlignVCenter;
            s.texte = e.ligne == 0 ? QStringLiteral("EP2") : QStringLiteral("C2-3");
            s.couleur_texte = e.ligne == 0 ? QColor(Qt::red) : QColor(Qt::blue);
        });
        g.show();
        const QImage image = g.grab().toImage();
        const QPoint decalage = g.viewport()->mapTo(&g, QPoint(0, 0));
        auto rouge = [](QColor p) { return p.red() > 180 && p.green() < 90 && p.blue() < 90; };
        auto bleu = [](QColor p) { return p.blue() > 180 && p.green() < 90 && p.red() < 90; };
        auto encre = [&image](const QRect& zone, auto couleur) {
            QRect boite;
            for (int y = zone.top(); y <= zone.bottom(); ++y)
                for (int x = zone.left(); x <= zone.right(); ++x)
                    if (couleur(image.pixelColor(x, y)))
                        boite |= QRect(x, y, 1, 1);
            return boite;
        };
        const QRect haut = g.rectangle_cellule(2, 0).translated(decalage);
        const QRect bas = g.rectangle_cellule(2, 1).translated(decalage);
        const QRect texte_haut = encre(haut, rouge);
        const QRect texte_bas = encre(bas, bleu);
        QVERIFY(!texte_haut.isEmpty());
        QVERIFY(!texte_bas.isEmpty());
        // Turned: each text runs up its cell, taller than wide, from near its bottom.
        QVERIFY(texte_bas.height() > texte_bas.width());
        QVERIFY(texte_bas.bottom() >= bas.bottom() - 6);
        QVERIFY(texte_haut.bottom() >= haut.bottom() - 6);
        // The cell's own colour shows around the text, and nothing spills over.
        QCOMPARE(image.pixelColor(bas.topLeft() + QPoint(1, 1)), fond);
        QVERIFY(encre(bas, rouge).isEmpty());
        QVERIFY(encre(haut, bleu).isEmpty());
        QVERIFY(encre(g.rectangle_cellule(3, 0).translated(decalage), rouge).isEmpty());
        QVERIFY(encre(g.rectangle_cellule(3, 1).translated(decalage), bleu).isEmpty());
    }

    // What a cell needs to show its whole text is measured on what is drawn:
    // the hook's text and font (bold here), the height of a turned text; a
    // column as wide as largeur_necessaire() draws its widest text whole, with
    // ink on neither edge.
    void texte_entier_et_largeur_necessaire()
    {
        GrilleTexte g;
        g.definir_nombre_colonnes(3);
        g.definir_nombre_lignes(4);
        g.definir_colonnes_fixes(1);
        g.definir_lignes_fixes(1);
        g.definir_largeur_colonne_defaut(22);
        g.definir_cellule(1, 1, QStringLiteral("20.0"));
        g.definir_cellule(1, 2, QStringLiteral("1"));
        g.definir_dessin_cellule([](const EtatCellule& e, StyleCellule& s) {
            if (e.colonne == 2 && e.ligne == 2) {
                s.texte = QStringLiteral("NA");
                s.police.setBold(true);
                s.police.setPixelSize(40);
                s.alignement = Qt::AlignCenter;
            }
            if (e.colonne == 2 && e.ligne == 0) {
                s.texte = QStringLiteral("Compétence tournée");
                s.texte_tourne = true;
            }
        });
        QVERIFY(!g.texte_entier(1, 1));
        QVERIFY(g.texte_entier(1, 2));
        QVERIFY(!g.texte_entier(2, 2));
        QVERIFY(g.texte_entier(2, 3));  // nothing to draw
        QVERIFY(!g.texte_entier(2, 0));
        g.definir_hauteur_ligne(0, GrilleTexte::longueur_texte(g.style_cellule(2, 0)));
        QVERIFY(g.texte_entier(2, 0));
        // The turned header counts for its height, not for the column's width.
        const int deux = g.largeur_necessaire(2);
        QCOMPARE(deux, GrilleTexte::longueur_texte(g.style_cellule(2, 2)));
        g.definir_largeur_colonne(1, g.largeur_necessaire(1));
        g.definir_largeur_colonne(2, deux);
        g.definir_hauteur_ligne(2, 50);
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 4; ++r)
                QVERIFY2(g.texte_entier(c, r), qPrintable(QStringLiteral("%1, %2").arg(c).arg(r)));
        g.resize(g.taille_totale());
        g.show();
        const QImage image = g.grab().toImage();
        const QPoint decalage = g.viewport()->mapTo(&g, QPoint(0, 0));
        for (const QPoint cellule : {QPoint(1, 1), QPoint(2, 2)}) {
            const QRect rect = g.rectangle_cellule(cellule.x(), cellule.y()).translated(decalage);
            int gauche = rect.right() + 1, droite = rect.left() - 1;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    if (image.pixelColor(x, y).lightness() < 128) {
                        gauche = std::min(gauche, x);
                        droite = std::max(droite, x);
                    }
            QVERIFY(gauche <= droite);
            QVERIFY2(gauche > rect.left() && droite < rect.right(),
                     qPrintable(QStringLiteral("encre %1..%2 dans %3..%4").arg(gauche).arg(droite).arg(rect.left()).arg(rect.right())));
        }
    }

    void edition_en_place()
    {
        Grille f;
        f.g.show();
        f.g.activateWindow();
        f.g.setFocus();
        f.g.definir_cellule(3, 2, QStringLiteral("12"));
        QList<QString> edites;
        connect(&f.g, &GrilleTexte::texte_edite, &f.g,
                [&edites](int c, int r, const QString& t) { edites << QStringLiteral("%1,%2:%3").arg(c).arg(r).arg(t); });
        // Without editing the text stays.
        f.g.definir_cellule_courante(3, 2);
        taper(&f.g, QStringLiteral("5"));
        QCOMPARE(f.g.cellule(3, 2), QStringLiteral("12"));
        QVERIFY(!f.g.edition_en_cours());

        f.g.definir_edition(true);
        // Typing on the current cell replaces its text, character by character.
        taper(&f.g, QStringLiteral("5"));
        QVERIFY(f.g.edition_en_cours());
        taper(cible(f.g), QStringLiteral("7"));
        QCOMPARE(f.g.cellule(3, 2), QStringLiteral("57"));
        QCOMPARE(edites, (QList<QString>{QStringLiteral("3,2:5"), QStringLiteral("3,2:57")}));
        QTest::keyClick(cible(f.g), Qt::Key_Backspace);
        QCOMPARE(f.g.cellule(3, 2), QStringLiteral("5"));
        // Enter closes the editor; the text stays in the cell.
        QTest::keyClick(cible(f.g), Qt::Key_Return);
        QVERIFY(!f.g.edition_en_cours());
        QCOMPARE(f.g.cellule(3, 2), QStringLiteral("5"));
        // Down from the editor moves to the next row and closes it.
        QTest::keyClick(&f.g, Qt::Key_F2);
        QVERIFY(f.g.edition_en_cours());
        taper(cible(f.g), QStringLiteral("0"));
        QCOMPARE(f.g.cellule(3, 2), QStringLiteral("50"));
        QTest::keyClick(cible(f.g), Qt::Key_Down);
        QVERIFY(!f.g.edition_en_cours());
        QCOMPARE(f.g.ligne_courante(), 3);
        // A page that writes the edited cell updates the editor too.
        taper(&f.g, QStringLiteral("9"));
        f.g.definir_cellule(3, 3, QString());
        QCOMPARE(f.g.editeur()->text(), QString());

        // A click on the current cell opens the editor on its text.
        f.g.fermer_editeur();
        QTest::mouseClick(f.g.viewport(), Qt::LeftButton, {}, f.g.rectangle_cellule(3, 3).center());
        QVERIFY(f.g.edition_en_cours());
        QCOMPARE(f.g.editeur()->text(), QString());
        QCOMPARE(f.g.editeur()->geometry(), f.g.rectangle_cellule(3, 3));

        // Read-only columns and fixed cells are not edited.
        f.g.fermer_editeur();
        f.g.definir_colonne_lecture_seule(4, true);
        f.g.definir_cellule_courante(4, 3);
        taper(&f.g, QStringLiteral("1"));
        QVERIFY(!f.g.edition_en_cours());
        QCOMPARE(f.g.cellule(4, 3), QString());
        // Row selection turns editing off.
        f.g.definir_selection_par_ligne(true);
        QVERIFY(!f.g.ouvrir_editeur());
    }

    void editeur_toujours_visible()
    {
        Grille f;
        f.g.show();
        f.g.setFocus();
        f.g.definir_edition(true);
        f.g.definir_editeur_toujours_visible(true);
        QVERIFY(f.g.edition_en_cours());
        f.g.definir_cellule_courante(4, 3);
        QVERIFY(f.g.edition_en_cours());
        QCOMPARE(f.g.editeur()->geometry(), f.g.rectangle_cellule(4, 3));
        QTest::keyClick(cible(f.g), Qt::Key_Return);
        QVERIFY(f.g.edition_en_cours());
    }

    // Key filters: the thresholds page takes digits only in some columns, the
    // competence editor upper-cases a column, the cross table turns keys into "X".
    void filtres_de_touches()
    {
        Grille f;
        f.g.show();
        f.g.setFocus();
        f.g.definir_edition(true);
        QList<Frappe> vues;
        f.g.definir_filtre_touches([&vues](const Frappe& k) {
            vues << k;
            return k.touche;
        });
        f.g.definir_filtre_colonne(3, [](const Frappe& k) -> QChar {
            if (k.touche == QLatin1Char('\b') || k.touche.isDigit())
                return k.touche;
            return {};
        });
        f.g.definir_filtre_colonne(2, [](const Frappe& k) -> QChar {
            return k.touche.isLetter() ? k.touche.toUpper() : k.touche;
        });
        f.g.definir_filtre_colonne(4, [](const Frappe& k) -> QChar {
            return k.touche == QLatin1Char('\b') || (k.touche >= QLatin1Char('1') && k.touche <= QLatin1Char('9'))
                       ? k.touche
                       : QLatin1Char('X');
        });

        f.g.definir_cellule_courante(3, 1);
        taper(&f.g, QStringLiteral("1a2"));
        QCOMPARE(f.g.cellule(3, 1), QStringLiteral("12"));
        // The filter saw the text before and the text the key would leave.
        QCOMPARE(vues.size(), 3);
        QCOMPARE(vues[0].texte_avant, QString());
        QCOMPARE(vues[0].texte_apres, QStringLiteral("1"));
        QCOMPARE(vues[2].texte_avant, QStringLiteral("1"));
        QCOMPARE(vues[2].texte_apres, QStringLiteral("12"));
        QCOMPARE(vues[2].colonne, 3);
        QCOMPARE(vues[2].ligne, 1);
        QTest::keyClick(cible(f.g), Qt::Key_Backspace);
        QCOMPARE(vues.last().touche, QLatin1Char('\b'));
        QCOMPARE(vues.last().texte_apres, QStringLiteral("1"));
        QCOMPARE(f.g.cellule(3, 1), QStringLiteral("1"));
        QTest::keyClick(cible(f.g), Qt::Key_Return);
        QCOMPARE(vues.last().touche, QLatin1Char('\r'));

        f.g.definir_cellule_courante(2, 1);
        taper(&f.g, QStringLiteral("ab"));
        QCOMPARE(f.g.cellule(2, 1), QStringLiteral("AB"));
        QTest::keyClick(cible(f.g), Qt::Key_Return);

        f.g.definir_cellule_courante(4, 1);
        taper(&f.g, QStringLiteral("q"));
        QCOMPARE(f.g.cellule(4, 1), QStringLiteral("X"));
        QCOMPARE(vues.last().texte_apres, QStringLiteral("q"));
    }

    // The grading page's check: a mark above the scale is refused, with a message,
    // and the page empties the cell from within its filter.
    void filtre_qui_vide_la_cellule()
    {
        Grille f;
        f.g.show();
        f.g.setFocus();
        f.g.definir_edition(true);
        f.g.definir_cellule(2, 1, QStringLiteral("4"));
        f.g.definir_filtre_touches([&f](const Frappe& k) -> QChar {
            double note = 0;
            double bareme = 0;
            if (k.colonne == 3 && lire_reel(k.texte_apres, &note) && lire_reel(f.g.cellule(2, k.ligne), &bareme)
                && note > bareme) {
                dialogues::information(QStringLiteral("La note ne peut pas être supérieure au barème."));
                f.g.definir_cellule(3, k.ligne, QString());
                return {};
            }
            return k.touche;
        });
        RepondeurScripte r;
        r.ok();
        f.g.definir_cellule_courante(3, 1);
        taper(&f.g, QStringLiteral("4"));
        QCOMPARE(f.g.cellule(3, 1), QStringLiteral("4"));
        taper(cible(f.g), QStringLiteral("5"));
        QCOMPARE(f.g.cellule(3, 1), QString());
        QCOMPARE(f.g.editeur()->text(), QString());
        QCOMPARE(r.textes(), QStringList{QStringLiteral("La note ne peut pas être supérieure au barème.")});
        taper(cible(f.g), QStringLiteral("3"));
        QCOMPARE(f.g.cellule(3, 1), QStringLiteral("3"));
    }

    void longueur_max_et_page_de_code()
    {
        Grille f;
        f.g.show();
        f.g.setFocus();
        f.g.definir_edition(true);
        f.g.definir_longueur_max(3, 4);
        int filtrees = 0;
        f.g.definir_filtre_touches([&filtrees](const Frappe& k) {
            ++filtrees;
            return k.touche;
        });
        f.g.definir_cellule_courante(3, 1);
        taper(&f.g, QStringLiteral("123456"));
        QCOMPARE(f.g.cellule(3, 1), QStringLiteral("1234"));
        QCOMPARE(filtrees, 4);  // keys past the limit never reach the filter
        QTest::keyClick(cible(f.g), Qt::Key_Return);

        // A character Windows-1252 cannot hold is refused with a message.
        RepondeurScripte r;
        r.ok();
        f.g.definir_cellule_courante(2, 1);
        taper(&f.g, QStringLiteral("a"));
        taper(cible(f.g), QStringLiteral("\u4E2D"));
        QCOMPARE(f.g.cellule(2, 1), QStringLiteral("a"));
        QVERIFY(r.dernier_texte().contains(QStringLiteral("\u4E2D")));
        taper(cible(f.g), QStringLiteral("€é"));
        QCOMPARE(f.g.cellule(2, 1), QStringLiteral("a€é"));
    }

    // A filter that refuses every key also refuses pastes: no way around it,
    // and the refused paste says so once.
    void coller_passe_par_les_filtres()
    {
        RepondeurScripte r;
        r.ok().ok();
        Grille f;
        f.g.show();
        f.g.setFocus();
        f.g.definir_edition(true);
        f.g.definir_filtre_colonne(3, [](const Frappe& k) -> QChar {
            return k.touche.isDigit() || k.touche == QLatin1Char('\b') ? k.touche : QChar();
        });
        QList<Frappe> vues;
        f.g.definir_filtre_colonne(2, [&vues](const Frappe& k) {
            vues << k;
            return k.touche;
        });
        QGuiApplication::clipboard()->setText(QStringLiteral("ab\ncd"));
        f.g.definir_cellule_courante(3, 1);
        QTest::keyClick(&f.g, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.g.cellule(3, 1), QString());
        taper(&f.g, QStringLiteral("7"));
        QTest::keyClick(cible(f.g), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.g.cellule(3, 1), QStringLiteral("7"));
        QTest::keyClick(cible(f.g), Qt::Key_Return);
        QCOMPARE(r.textes(), QStringList(2, message_collage_refuse()));

        f.g.definir_cellule_courante(2, 1);
        taper(&f.g, QStringLiteral("x"));
        QTest::keyClick(cible(f.g), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(vues.last().touche, QChar(0x16));
        QCOMPARE(vues.last().texte_apres, QStringLiteral("xab cd"));
        QCOMPARE(f.g.cellule(2, 1), QStringLiteral("xab cd"));
    }

    // A paste takes its text on one line, by every route: Ctrl+V in the
    // editor or on a cell not being edited, and coller() (what a middle-click
    // of the X selection calls). Each line break is a space, those that end
    // the text are dropped, a tab is a space; what Windows-1252 cannot hold is
    // refused whole with the program's message. The filters see what comes in.
    void coller_sur_une_ligne_data()
    {
        QTest::addColumn<int>("route");  // 0: Ctrl+V in the editor, 1: on the cell, 2: coller() in the editor
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("attendu");  // what comes in
        QTest::addColumn<QString>("refuse");
        const struct {
            const char* nom;
            const char* colle;
            const char* attendu;
            const char* refuse;
        } cas[] = {
            {"valeur d'un tableur", "1.5\r\n", "1.5", ""},
            {"deux lignes", "Ligne un\r\nLigne deux", "Ligne un Ligne deux", ""},
            {"tabulation", "a\tb", "a b", ""},
            {"CR final", "x\r", "x", ""},
            {"CR seul", "a\rb", "a b", ""},
            {"LF seul", "a\nb", "a b", ""},
            {"ligne vide", "a\n\nb\r\n\r\n", "a  b", ""},
            {"hors Windows-1252", "Ω😀", "", "Ω"},
        };
        const char* const routes[] = {"Ctrl+V dans l'éditeur", "Ctrl+V sur la cellule", "coller()"};
        for (const auto& c : cas)
            for (int route = 0; route < 3; ++route)
                QTest::addRow("%s, %s", c.nom, routes[route])
                    << route << QString::fromUtf8(c.colle) << QString::fromUtf8(c.attendu) << QString::fromUtf8(c.refuse);
    }
    void coller_sur_une_ligne()
    {
        QFETCH(int, route);
        QFETCH(QString, colle);
        QFETCH(QString, attendu);
        QFETCH(QString, refuse);
        Grille f;
        f.g.show();
        f.g.setFocus();
        f.g.definir_edition(true);
        QList<Frappe> vues;
        f.g.definir_filtre_touches([&vues](const Frappe& k) {
            vues << k;
            return k.touche;
        });
        f.g.definir_cellule(2, 1, QStringLiteral("z"));
        QVERIFY(f.g.definir_cellule_courante(2, 1));
        if (route != 1) {
            QVERIFY(f.g.ouvrir_editeur());
            f.g.editeur()->end(false);
        }
        RepondeurScripte r;
        if (!refuse.isEmpty())
            r.ok();
        if (route == 2) {
            f.g.coller(colle);
        } else {
            QGuiApplication::clipboard()->setText(colle);
            QTest::keyClick(cible(f.g), Qt::Key_V, Qt::ControlModifier);
        }
        if (!refuse.isEmpty()) {
            QCOMPARE(f.g.cellule(2, 1), QStringLiteral("z"));
            QCOMPARE(r.textes(), QStringList{message_caractere_refuse(refuse)});
            QVERIFY(vues.isEmpty());
            return;
        }
        QCOMPARE(f.g.cellule(2, 1), route == 1 ? attendu : QStringLiteral("z") + attendu);
        QCOMPARE(vues.size(), 1);
        QCOMPARE(vues[0].touche, QChar(0x16));
        QCOMPARE(vues[0].colle, attendu);
        QCOMPARE(vues[0].texte_apres, f.g.cellule(2, 1));
    }

    // A paste longer than the room left keeps what fits, silently, as a line
    // box does (a key past the limit is not taken); one that finds no room at
    // all says so. A text the program put
    // in, longer than the limit, may shrink but not grow. Undo goes back
    // before the paste and redo brings back what was kept, never more.
    void coller_au_dela_de_la_longueur_data()
    {
        QTest::addColumn<QString>("avant");
        QTest::addColumn<int>("debut");     // the editor's cursor, or start of its selection; -1: not edited
        QTest::addColumn<int>("longueur");  // the selection's length
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("à la fin") << "12" << 2 << 0 << "3456" << "1234";
        QTest::newRow("au milieu") << "12" << 1 << 0 << "abcdef" << "1ab2";
        QTest::newRow("sur une sélection") << "1234" << 1 << 2 << "abcdef" << "1ab4";
        QTest::newRow("cellule pleine") << "1234" << 4 << 0 << "5" << "1234";
        QTest::newRow("cellule non éditée") << "1234" << -1 << 0 << "abcdef" << "abcd";
        QTest::newRow("texte du programme plus long") << "123456" << 5 << 1 << "abc" << "12345a";
    }
    void coller_au_dela_de_la_longueur()
    {
        QFETCH(QString, avant);
        QFETCH(int, debut);
        QFETCH(int, longueur);
        QFETCH(QString, colle);
        QFETCH(QString, attendu);
        Grille f;
        f.g.show();
        f.g.setFocus();
        f.g.definir_edition(true);
        f.g.definir_longueur_max(3, 4);
        QList<Frappe> vues;
        f.g.definir_filtre_colonne(3, [&vues](const Frappe& k) {
            vues << k;
            return k.touche;
        });
        f.g.definir_cellule(3, 1, avant);
        QVERIFY(f.g.definir_cellule_courante(3, 1));
        if (debut >= 0) {
            QVERIFY(f.g.ouvrir_editeur());
            f.g.editeur()->setSelection(debut, longueur);
        }
        RepondeurScripte r;
        if (attendu == avant)
            r.ok();
        coller(cible(f.g), colle);
        QCOMPARE(f.g.cellule(3, 1), attendu);
        if (attendu == avant) {
            QVERIFY(vues.isEmpty());  // nothing of it fits: it is not taken
            QCOMPARE(r.textes(), QStringList{message_collage_refuse()});
            return;
        }
        QCOMPARE(r.textes(), QStringList());
        QCOMPARE(vues.size(), 1);
        QCOMPARE(vues[0].texte_apres, attendu);
        QTest::keyClick(f.g.editeur(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.g.cellule(3, 1), avant);
        QTest::keyClick(f.g.editeur(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.g.cellule(3, 1), attendu);
    }

    // Text an input method commits (a dead key's accent, a compose sequence)
    // meets the same filters, limits and code page as typed keys.
    void methode_de_saisie_passe_par_les_filtres_data()
    {
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QString>("refuse");
        QTest::newRow("accent mis en majuscule") << 2 << "é" << "1É" << "";
        QTest::newRow("hors code page") << 2 << "ŝĉ" << "1" << "ŝ";
        QTest::newRow("lettre dans une colonne de chiffres") << 3 << "é" << "1" << "";
        QTest::newRow("au-delà de la longueur") << 3 << "23456" << "1234" << "";
        QTest::newRow("tabulation") << 2 << "a\tb" << "1A B" << "";
        QTest::newRow("fin de ligne") << 2 << "é\r\n" << "1É" << "";
    }
    void methode_de_saisie_passe_par_les_filtres()
    {
        QFETCH(int, colonne);
        QFETCH(QString, saisi);
        QFETCH(QString, attendu);
        QFETCH(QString, refuse);
        Grille f;
        f.g.show();
        f.g.setFocus();
        f.g.definir_edition(true);
        f.g.definir_longueur_max(3, 4);
        f.g.definir_filtre_colonne(3, [](const Frappe& k) -> QChar {
            return k.touche.isDigit() || k.touche == QLatin1Char('\b') ? k.touche : QChar();
        });
        f.g.definir_filtre_colonne(2, [](const Frappe& k) { return k.touche.toUpper(); });
        f.g.definir_cellule_courante(colonne, 1);
        taper(&f.g, QStringLiteral("1"));
        QVERIFY(f.g.edition_en_cours());
        QVERIFY(f.g.editeur()->testAttribute(Qt::WA_InputMethodEnabled));
        RepondeurScripte r;
        if (!refuse.isEmpty())
            r.ok();
        saisir_par_methode(f.g.editeur(), saisi);
        QCOMPARE(f.g.cellule(colonne, 1), attendu);
        QCOMPARE(f.g.editeur()->text(), attendu);
        QCOMPARE(r.textes().size(), refuse.isEmpty() ? 0 : 1);
        if (!refuse.isEmpty())
            QVERIFY(r.dernier_texte().contains(refuse));
    }

    // A filter that moves the current cell (the TP editor's Enter adds a row and
    // selects it) leaves the grid consistent.
    void filtre_qui_change_la_grille()
    {
        Grille f(2);
        f.g.show();
        f.g.setFocus();
        f.g.definir_edition(true);
        f.g.definir_filtre_touches([&f](const Frappe& k) {
            if (k.touche == QLatin1Char('\r') && k.ligne == f.g.nombre_lignes() - 1) {
                f.g.definir_nombre_lignes(f.g.nombre_lignes() + 1);
                f.g.definir_cellule_courante(k.colonne, f.g.nombre_lignes() - 1);
            }
            return k.touche;
        });
        f.g.definir_cellule_courante(2, 1);
        taper(&f.g, QStringLiteral("a"));
        QTest::keyClick(cible(f.g), Qt::Key_Return);
        QCOMPARE(f.g.nombre_lignes(), 3);
        QCOMPARE(f.g.ligne_courante(), 2);
        QCOMPARE(f.g.cellule(2, 1), QStringLiteral("a"));
        taper(cible(f.g), QStringLiteral("b"));
        QCOMPARE(f.g.cellule(2, 2), QStringLiteral("b"));
        QCOMPARE(f.g.cellule(2, 1), QStringLiteral("a"));
    }

    void touches_relachees()
    {
        Grille f;
        f.g.show();
        f.g.setFocus();
        f.g.definir_edition(true);
        QList<int> relachees;
        connect(&f.g, &GrilleTexte::touche_relachee, &f.g, [&relachees, &f](int k, Qt::KeyboardModifiers) {
            relachees << k;
            // The cell already holds the typed text when the key is released.
            QCOMPARE(f.g.cellule(3, 1), QStringLiteral("4"));
        });
        f.g.definir_cellule_courante(3, 1);
        QTest::keyClick(&f.g, Qt::Key_4);
        QCOMPARE(relachees, QList<int>{Qt::Key_4});
    }

    void suppression_de_lignes_data()
    {
        QTest::addColumn<int>("lignes");
        QTest::addColumn<int>("supprimee");
        QTest::addColumn<QStringList>("reste");
        // Column 0 holds the row's name; row 0 is the header "t".
        QTest::newRow("milieu") << 5 << 2 << QStringList{"t", "a", "c", "d"};
        QTest::newRow("premiere") << 5 << 1 << QStringList{"t", "b", "c", "d"};
        QTest::newRow("derniere") << 5 << 4 << QStringList{"t", "a", "b", "c"};
        QTest::newRow("seule ligne") << 2 << 1 << QStringList{"t", ""};
        QTest::newRow("hors grille") << 3 << 3 << QStringList{"t", "a", "b"};
        QTest::newRow("negative") << 3 << -1 << QStringList{"t", "a", "b"};
    }
    void suppression_de_lignes()
    {
        QFETCH(int, lignes);
        QFETCH(int, supprimee);
        QFETCH(QStringList, reste);
        GrilleTexte g;
        g.definir_nombre_colonnes(2);
        g.definir_nombre_lignes(lignes);
        const QString noms = QStringLiteral("tabcd");
        for (int r = 0; r < lignes; ++r) {
            g.definir_cellule(0, r, noms.mid(r, 1));
            g.definir_cellule(1, r, noms.mid(r, 1) + QLatin1Char('!'));
        }
        supprimer_ligne_grille(&g, supprimee);
        QStringList vu;
        for (int r = 0; r < g.nombre_lignes(); ++r) {
            vu << g.cellule(0, r);
            const QString attendu = g.cellule(0, r).isEmpty() ? QString() : g.cellule(0, r) + QLatin1Char('!');
            QCOMPARE(g.cellule(1, r), attendu);
        }
        QCOMPARE(vu, reste);
    }

    void fin_d_edition_et_cellules_refusees()
    {
        Grille t;
        t.g.definir_edition(true);
        // Column 3 of row 2 opens no editor: F2 and Delete leave its text alone.
        t.g.definir_cellules_modifiables([](int c, int r) { return !(c == 3 && r == 2); });
        t.g.definir_cellule(3, 2, QStringLiteral("9"));
        t.g.show();
        t.g.setFocus();
        QVERIFY(t.g.definir_cellule_courante(3, 2));
        QTest::keyClick(&t.g, Qt::Key_F2);
        QVERIFY(!t.g.edition_en_cours());
        taper(&t.g, QStringLiteral("5"));
        QTest::keyClick(&t.g, Qt::Key_Delete);
        QCOMPARE(t.g.cellule(3, 2), QStringLiteral("9"));

        // The end of an edit is announced once, with the cell and its text,
        // however the editor closes.
        QList<QStringList> fins;
        QObject::connect(&t.g, &GrilleTexte::edition_terminee, &t.g, [&fins](int c, int r, const QString& texte) {
            fins << QStringList{QString::number(c), QString::number(r), texte};
        });
        QVERIFY(t.g.definir_cellule_courante(2, 1));
        taper(&t.g, QStringLiteral("12"));
        QTest::keyClick(&t.g, Qt::Key_Return);
        taper(&t.g, QStringLiteral("3"));
        QTest::keyClick(cible(t.g), Qt::Key_Escape);
        taper(&t.g, QStringLiteral("4"));
        QTest::keyClick(cible(t.g), Qt::Key_Down);
        QCOMPARE(fins, (QList<QStringList>{{"2", "1", "12"}, {"2", "1", "3"}, {"2", "1", "4"}}));
        // A cell refused while it is edited closes its editor.
        taper(&t.g, QStringLiteral("7"));
        t.g.definir_cellules_modifiables([](int, int) { return false; });
        QVERIFY(!t.g.edition_en_cours());
        QCOMPARE(fins.size(), 4);
    }

    void touches_inutilisees_pendant_l_edition()
    {
        // Function keys and Insert typed while a cell is edited: the editor does
        // not use them, the grid passes them on once, nothing loops.
        QWidget fenetre;
        int recues = 0;
        struct Compteur : QObject {
            int* n;
            explicit Compteur(int* compte) : n(compte) {}
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::KeyPress)
                    ++*n;
                return false;
            }
        } compteur(&recues);
        fenetre.installEventFilter(&compteur);
        auto* g = new GrilleTexte(&fenetre);
        g->definir_edition(true);
        fenetre.show();
        g->setFocus();
        taper(g, QStringLiteral("a"));
        QVERIFY(g->edition_en_cours());
        for (Qt::Key k : {Qt::Key_F1, Qt::Key_F5, Qt::Key_F12, Qt::Key_Insert}) {
            QTest::keyClick(g, k);
            QTest::keyClick(g->editeur(), k);
        }
        QCOMPARE(recues, 8);
        QCOMPARE(g->cellule(1, 1), QStringLiteral("a"));
        QVERIFY(g->edition_en_cours());
    }

    // A row as high as hauteur_necessaire() shows its longest turned text
    // whole; texts on one line count for their column's width, not for it.
    void hauteur_necessaire()
    {
        GrilleTexte g;
        g.definir_nombre_colonnes(4);
        g.definir_nombre_lignes(3);
        g.definir_hauteur_ligne_defaut(20);
        g.definir_cellule(1, 0, QStringLiteral("Un texte sur une ligne, bien plus long que les autres"));
        g.definir_cellule(2, 0, QStringLiteral("C10-8"));
        g.definir_cellule(3, 0, QStringLiteral("Épreuve tournée"));
        g.definir_dessin_cellule([](const EtatCellule& e, StyleCellule& s) {
            if (e.ligne == 0 && e.colonne >= 2) {
                s.texte_tourne = true;
                s.police.setPointSize(10);
            }
        });
        QCOMPARE(g.hauteur_necessaire(0), GrilleTexte::longueur_texte(g.style_cellule(3, 0)));
        QVERIFY(g.hauteur_necessaire(0) > GrilleTexte::longueur_texte(g.style_cellule(2, 0)));
        QCOMPARE(g.hauteur_necessaire(1), 0);
        QVERIFY(!g.texte_entier(3, 0));
        g.definir_hauteur_ligne(0, g.hauteur_necessaire(0));
        QVERIFY(g.texte_entier(2, 0));
        QVERIFY(g.texte_entier(3, 0));
    }
};

QTEST_MAIN(TestGrilleTexte)
#include "tst_grille_texte.moc"
