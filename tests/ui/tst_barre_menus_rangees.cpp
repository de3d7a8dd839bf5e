// The menu bar on several rows: every menu on screen in its order, none
// behind an overflow button, each one opened by a click, under the two styles
// the program is used with; rows follow the menus added or removed.
#include <QtTest>

#include <QMainWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "support/pages_test.h"
#include "ui/barre_menus_rangees.h"

namespace {

// Captions as long as those of the referential pages and the main window.
const QStringList TITRES{"Référentiel des activités professionnelles",
                         "Savoirs",
                         "Tableau croisé Compétences/Savoirs",
                         "Tableau croisé Compétences/Activités",
                         "Fiche",
                         "Quitter",
                         "Fichier",
                         "Memo référentiel",
                         "Saisie des élèves",
                         "Evaluation par compétences",
                         "Aide",
                         "MAJ",
                         "Interface",
                         "A propos",
                         "Quitter"};

struct Fenetre {
    QMainWindow fenetre;
    BarreMenusRangees* barre = new BarreMenusRangees(&fenetre);
    QWidget* centre = new QWidget(&fenetre);

    explicit Fenetre(int largeur)
    {
        fenetre.setMenuBar(barre);
        fenetre.setCentralWidget(centre);
        fenetre.resize(largeur, 400);
    }
    // Every other title is a menu with one command, the others plain commands.
    void remplir()
    {
        for (int i = 0; i < TITRES.size(); ++i) {
            if (i % 2 == 0) {
                auto* m = new QMenu(TITRES[i], &fenetre);
                m->addAction(QStringLiteral("Commande"));
                barre->addMenu(m);
            } else {
                barre->addAction(TITRES[i]);
            }
        }
    }
    void montrer()
    {
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QCoreApplication::processEvents();
    }
};

}  // namespace

class TestBarreMenusRangees : public QObject {
    Q_OBJECT

    QString style_depart;

private slots:
    void initTestCase() { style_depart = QApplication::style()->name(); }
    void cleanup() { QApplication::setStyle(QStyleFactory::create(style_depart)); }

    void disposition_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<bool>("une_rangee");
        for (const char* style : {"Fusion", "Windows"}) {
            QTest::addRow("%s, 1024", style) << style << 1024 << false;
            QTest::addRow("%s, 420", style) << style << 420 << false;
            QTest::addRow("%s, 3000", style) << style << 3000 << true;
        }
    }

    // Every menu shows on a row, in order, inside the window; a click on its
    // title opens its menu or runs its command; the window's content starts
    // below the last row.
    void disposition()
    {
        QFETCH(QString, style);
        QFETCH(int, largeur);
        QFETCH(bool, une_rangee);
        QApplication::setStyle(QStyleFactory::create(style));
        Fenetre f(largeur);
        f.remplir();
        f.montrer();

        const QList<QMenuBar*> rangees = f.barre->rangees();
        QCOMPARE(rangees.size() == 1, une_rangee);
        QList<QAction*> vues;
        int bas = 0;
        for (QMenuBar* r : rangees) {
            QVERIFY(r->isVisible());
            QCOMPARE(r->y(), bas);
            QCOMPARE(r->width(), f.barre->width());
            bas += r->height();
            vues << r->actions();
        }
        QCOMPARE(vues, f.barre->actions());
        QCOMPARE(f.barre->height(), bas);
        QVERIFY(f.centre->y() >= f.barre->geometry().bottom() + 1);

        const QStringList inaccessibles = menus_inaccessibles(&f.fenetre, rangees);
        QVERIFY2(inaccessibles.isEmpty(), qPrintable(inaccessibles.join(QStringLiteral(", "))));
    }

    // The rows follow the menus: a bar cleared keeps one empty row, menus
    // added back spread again; a hidden menu takes no room.
    void menus_changes()
    {
        Fenetre f(1024);
        f.remplir();
        f.montrer();
        const int plusieurs = int(f.barre->rangees().size());
        QVERIFY(plusieurs > 1);
        const QList<QAction*> tous = f.barre->actions();

        f.barre->clear();
        QCoreApplication::processEvents();
        QCOMPARE(f.barre->rangees().size(), 1);
        QVERIFY(f.barre->rangees().first()->actions().isEmpty());

        f.barre->addActions(tous);
        QCoreApplication::processEvents();
        QCOMPARE(int(f.barre->rangees().size()), plusieurs);
        QVERIFY(menus_inaccessibles(&f.fenetre, f.barre->rangees()).isEmpty());
        QTRY_VERIFY(f.centre->y() >= f.barre->geometry().bottom() + 1);

        // Hidden, the long first menu leaves its room to the others.
        const QList<QList<QAction*>> avant = f.barre->repartition(1024);
        tous.first()->setVisible(false);
        const QList<QList<QAction*>> apres = f.barre->repartition(1024);
        QVERIFY(apres.first().size() > avant.first().size());
        tous.first()->setVisible(true);
        QCOMPARE(f.barre->repartition(1024), avant);
    }

    // Alt alone puts the bar in keyboard mode on the first menu of the first
    // row, as on a bar of one row, and out of it again; the other rows stay
    // as they are.
    void touche_alt()
    {
        Fenetre f(1024);
        f.remplir();
        f.montrer();
        QApplication::setActiveWindow(&f.fenetre);
        f.centre->setFocusPolicy(Qt::StrongFocus);
        f.centre->setFocus();
        QVERIFY(f.barre->rangees().size() > 1);
        QTest::keyClick(f.centre, Qt::Key_Alt);
        QMenuBar* premiere = f.barre->rangees().first();
        QTRY_COMPARE(QApplication::focusWidget(), premiere);
        QCOMPARE(premiere->activeAction(), f.barre->actions().first());
        for (QMenuBar* r : f.barre->rangees().mid(1))
            QVERIFY(!r->activeAction());
        // Alt again leaves the keyboard mode, and the focus goes back.
        QTest::keyClick(premiere, Qt::Key_Alt);
        QTRY_COMPARE(QApplication::focusWidget(), f.centre);
        for (QMenuBar* r : f.barre->rangees())
            QVERIFY(!r->activeAction());
    }

    // A wider window needs fewer rows and gives the bar a smaller height.
    void largeur_changee()
    {
        Fenetre f(600);
        f.remplir();
        f.montrer();
        const int rangees_etroite = int(f.barre->rangees().size());
        const int hauteur_etroite = f.barre->height();
        f.fenetre.resize(1600, 400);
        QTRY_VERIFY(int(f.barre->rangees().size()) < rangees_etroite);
        QTRY_VERIFY(f.barre->height() < hauteur_etroite);
        QCOMPARE(f.barre->heightForWidth(1600), f.barre->height());
        QVERIFY(f.centre->y() >= f.barre->geometry().bottom() + 1);
        QVERIFY(menus_inaccessibles(&f.fenetre, f.barre->rangees()).isEmpty());
    }
};

QTEST_MAIN(TestBarreMenusRangees)
#include "tst_barre_menus_rangees.moc"
