// The menu bar on several rows: every menu on screen in its order, none
// behind an overflow button, each one opened by a click, under the two styles
// the program is used with; rows follow the menus added or removed. The
// keyboard walks the rows as one bar: arrows, Alt, Escape, Return and
// mnemonics, with the mouse still at hand.
#include <QtTest>

#include <QLineEdit>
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
    // Every other title is a menu with two commands, the others plain
    // commands. With `mnemoniques`, the titles whose index is given get
    // their first letter as mnemonic.
    void remplir(const QList<int>& mnemoniques = {})
    {
        for (int i = 0; i < TITRES.size(); ++i) {
            const QString titre = mnemoniques.contains(i) ? QLatin1Char('&') + TITRES[i] : TITRES[i];
            if (i % 2 == 0) {
                auto* m = new QMenu(titre, &fenetre);
                m->addAction(QStringLiteral("Commande"));
                m->addAction(QStringLiteral("Autre commande"));
                barre->addMenu(m);
            } else {
                barre->addAction(titre);
            }
        }
    }
    void montrer()
    {
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QCoreApplication::processEvents();
    }
    // Shown, active, the focus on a field of the page: the keyboard's start.
    void montrer_au_clavier()
    {
        auto* champ = new QLineEdit(centre);
        champ->setObjectName(QStringLiteral("champ"));
        montrer();
        QApplication::setActiveWindow(&fenetre);
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        champ->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), champ);
    }
    QWidget* champ() const { return centre->findChild<QWidget*>(QStringLiteral("champ")); }
    QAction* titre(int i) const { return barre->actions().at(i); }
    QMenuBar* rangee_de(int i) const
    {
        for (QMenuBar* r : barre->rangees())
            if (r->actions().contains(titre(i)))
                return r;
        return nullptr;
    }
    // Right from Alt up to title i.
    void aller_au_titre(int i)
    {
        touche_fenetre(&fenetre, Qt::Key_Alt);
        for (int k = 0; k < i; ++k)
            touche_fenetre(&fenetre, Qt::Key_Right);
    }
    // The mouse as the window system gives it: to the open menu while there
    // is one (it holds the mouse), else to the window; moved there first.
    static QWindow* sous_la_souris(QWidget* fenetre)
    {
        QWidget* menu = QApplication::activePopupWidget();
        return menu ? menu->windowHandle() : fenetre->windowHandle();
    }
    void survoler(QWidget* w, QPoint ou)
    {
        QWindow* cible = sous_la_souris(&fenetre);
        QTest::mouseMove(cible, cible->mapFromGlobal(w->mapToGlobal(ou)));
        QCoreApplication::processEvents();
    }
    void cliquer(QWidget* w, QPoint ou)
    {
        const QPoint global = w->mapToGlobal(ou);
        QWindow* cible = sous_la_souris(&fenetre);
        QTest::mousePress(cible, Qt::LeftButton, {}, cible->mapFromGlobal(global));
        QCoreApplication::processEvents();
        cible = sous_la_souris(&fenetre);
        QTest::mouseRelease(cible, Qt::LeftButton, {}, cible->mapFromGlobal(global));
        QCoreApplication::processEvents();
    }
    QPoint centre_titre(int i) const { return rangee_de(i)->actionGeometry(titre(i)).center(); }
    void cliquer_titre(int i) { cliquer(rangee_de(i), centre_titre(i)); }
    void survoler_titre(int i) { survoler(rangee_de(i), centre_titre(i)); }
};

// Titles of the second row at 1,024 pixels: a menu, and a command.
constexpr int MENU_RANGEE_2 = 12;      // "Interface"
constexpr int COMMANDE_RANGEE_2 = 11;  // "MAJ"

QString fautes(const QStringList& liste) { return liste.join(QStringLiteral("\n")); }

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

    void touche_alt_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("largeur");
        for (const char* style : {"Fusion", "Windows"})
            for (int largeur : {1024, 3000})
                QTest::addRow("%s, Alt, %d", style, largeur) << style << int(Qt::Key_Alt) << largeur;
    }

    // Alt alone puts the bar in keyboard mode on the first menu of
    // the first row, as on a bar of one row, and out of it again; the other
    // rows stay as they are. From a title of the second row, its menu open
    // or not, the same key leaves too, and the focus goes back to the field
    // that had it.
    void touche_alt()
    {
        QFETCH(QString, style);
        QFETCH(int, touche);
        QFETCH(int, largeur);
        QApplication::setStyle(QStyleFactory::create(style));
        Fenetre f(largeur);
        f.remplir();
        f.montrer_au_clavier();
        QCOMPARE(f.barre->rangees().size() == 1, largeur > 2000);
        QMenuBar* premiere = f.barre->rangees().first();
        touche_fenetre(&f.fenetre, touche);
        VERIFIER_CLAVIER_MENUS(f.barre->rangees(), f.titre(0), false);
        QCOMPARE(QApplication::focusWidget(), premiere);
        touche_fenetre(&f.fenetre, touche);
        QTRY_COMPARE(QApplication::focusWidget(), f.champ());
        VERIFIER_CLAVIER_MENUS(f.barre->rangees(), nullptr, false);

        // From a title of the second row, its menu closed or open.
        for (bool ouvert : {false, true}) {
            f.aller_au_titre(MENU_RANGEE_2);
            if (ouvert)
                touche_fenetre(&f.fenetre, Qt::Key_Down);
            VERIFIER_CLAVIER_MENUS(f.barre->rangees(), f.titre(MENU_RANGEE_2), ouvert);
            touche_fenetre(&f.fenetre, touche);
            QTRY_COMPARE(QApplication::focusWidget(), f.champ());
            VERIFIER_CLAVIER_MENUS(f.barre->rangees(), nullptr, false);
        }
    }

    // On a page where no widget has the focus, leaving the bar leaves no row
    // with it: the next keys go to the page, not to a row with nothing
    // highlighted.
    void sortie_sans_focus()
    {
        Fenetre f(1024);
        f.remplir();
        f.montrer();
        QApplication::setActiveWindow(&f.fenetre);
        QVERIFY(QTest::qWaitForWindowActive(&f.fenetre));
        QCOMPARE(QApplication::focusWidget(), nullptr);
        for (int titre : {0, MENU_RANGEE_2}) {
            f.aller_au_titre(titre);
            VERIFIER_CLAVIER_MENUS(f.barre->rangees(), f.titre(titre), false);
            touche_fenetre(&f.fenetre, Qt::Key_Escape);
            QTRY_COMPARE(QApplication::focusWidget(), nullptr);
            VERIFIER_CLAVIER_MENUS(f.barre->rangees(), nullptr, false);
        }
    }

    void marche_au_clavier_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<bool>("ouvert");
        for (const char* style : {"Fusion", "Windows"})
            for (int largeur : {1024, 3000}) {
                QTest::addRow("%s, %d, menus fermés", style, largeur) << style << largeur << false;
                QTest::addRow("%s, %d, menus ouverts", style, largeur) << style << largeur << true;
            }
    }

    // Left and Right walk the titles of every row in order, from the last of
    // a row to the first of the next and round at the ends, one title
    // highlighted at a time, with the menus open (each on its first item) as
    // closed; Escape closes the menu, then leaves the bar. One row (a wide
    // screen) walks the same way.
    void marche_au_clavier()
    {
        QFETCH(QString, style);
        QFETCH(int, largeur);
        QFETCH(bool, ouvert);
        QApplication::setStyle(QStyleFactory::create(style));
        Fenetre f(largeur);
        f.remplir();
        f.montrer_au_clavier();
        QCOMPARE(f.barre->rangees().size() == 1, largeur > 2000);
        QCOMPARE(titres_au_clavier(f.barre->rangees()), f.barre->actions());
        const QStringList erreurs = marche_clavier_menus(&f.fenetre, f.barre->rangees(), ouvert);
        QVERIFY2(erreurs.isEmpty(), qPrintable(fautes(erreurs)));
    }

    void commande_au_clavier_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("ouvert");
        QTest::addColumn<int>("touche");
        for (const char* style : {"Fusion", "Windows"}) {
            QTest::addRow("%s, Entrée", style) << style << false << int(Qt::Key_Return);
            QTest::addRow("%s, Entrée, menus ouverts", style) << style << true << int(Qt::Key_Return);
            QTest::addRow("%s, Espace", style) << style << false << int(Qt::Key_Space);
        }
    }

    // A command of the second row reached with the arrows (menus open or
    // not) runs once at Return, as on a bar of one row; the bar is left and
    // the focus goes back to the field.
    void commande_au_clavier()
    {
        QFETCH(QString, style);
        QFETCH(bool, ouvert);
        QFETCH(int, touche);
        QApplication::setStyle(QStyleFactory::create(style));
        Fenetre f(1024);
        f.remplir();
        f.montrer_au_clavier();
        QAction* commande = f.titre(COMMANDE_RANGEE_2);
        QVERIFY(!commande->menu());
        QCOMPARE(f.rangee_de(COMMANDE_RANGEE_2), f.barre->rangees().at(1));
        QSignalSpy declenchee(commande, &QAction::triggered);
        touche_fenetre(&f.fenetre, Qt::Key_Alt);
        if (ouvert)
            touche_fenetre(&f.fenetre, Qt::Key_Down);
        for (int k = 0; k < COMMANDE_RANGEE_2; ++k)
            touche_fenetre(&f.fenetre, Qt::Key_Right);
        VERIFIER_CLAVIER_MENUS(f.barre->rangees(), commande, ouvert);
        QCOMPARE(declenchee.count(), 0);
        touche_fenetre(&f.fenetre, touche);
        QCOMPARE(declenchee.count(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), f.champ());
        VERIFIER_CLAVIER_MENUS(f.barre->rangees(), nullptr, false);
    }

    void mnemoniques_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("largeur");
        for (const char* style : {"Fusion", "Windows"})
            for (int largeur : {1024, 3000})
                QTest::addRow("%s, %d", style, largeur) << style << largeur;
    }

    // Alt+letter opens the menu with that mnemonic under its own title, on
    // whichever row it stands, or runs the command, every time it is
    // pressed; in keyboard mode the letter alone goes to the title on any row.
    void mnemoniques()
    {
        QFETCH(QString, style);
        QFETCH(int, largeur);
        QApplication::setStyle(QStyleFactory::create(style));
        Fenetre f(largeur);
        // "Savoirs" (a command of the first row), "Fichier" (a menu of the
        // first row), "MAJ" and "Interface" (a command and a menu of the second).
        f.remplir({1, 6, COMMANDE_RANGEE_2, MENU_RANGEE_2});
        f.montrer_au_clavier();
        // Each key pressed again and again: the shortcuts of one key take turns.
        for (const auto& [lettre, titre] : {std::pair{Qt::Key_I, MENU_RANGEE_2}, std::pair{Qt::Key_F, 6}})
            for (int fois = 1; fois <= 3; ++fois) {
                touche_fenetre(&f.fenetre, lettre, Qt::AltModifier);
                QAction* a = f.titre(titre);
                const QStringList ecarts = ecarts_clavier_menus(f.barre->rangees(), a, true);
                QVERIFY2(ecarts.isEmpty(),
                         qPrintable(QStringLiteral("%1, fois %2 : ").arg(a->text()).arg(fois) + fautes(ecarts)));
                // The menu drops from its own title, on its own row.
                QMenuBar* r = f.rangee_de(titre);
                QCOMPARE(a->menu()->y(), r->mapToGlobal(r->actionGeometry(a).bottomLeft()).y() + 1);
                touche_fenetre(&f.fenetre, Qt::Key_Escape);
                touche_fenetre(&f.fenetre, Qt::Key_Escape);
                QTRY_COMPARE(QApplication::focusWidget(), f.champ());
            }
        for (const auto& [lettre, titre] : {std::pair{Qt::Key_M, COMMANDE_RANGEE_2}, std::pair{Qt::Key_S, 1}}) {
            QSignalSpy declenchee(f.titre(titre), &QAction::triggered);
            for (int fois = 1; fois <= 3; ++fois) {
                touche_fenetre(&f.fenetre, lettre, Qt::AltModifier);
                QCOMPARE(declenchee.count(), fois);
                QTRY_COMPARE(QApplication::focusWidget(), f.champ());
                // The command's title shows pressed a moment, as on any bar.
                QTRY_VERIFY(ecarts_clavier_menus(f.barre->rangees(), nullptr, false).isEmpty());
            }
        }
        // In keyboard mode on the first row, "i" opens the menu of the second.
        touche_fenetre(&f.fenetre, Qt::Key_Alt);
        touche_fenetre(&f.fenetre, Qt::Key_I);
        VERIFIER_CLAVIER_MENUS(f.barre->rangees(), f.titre(MENU_RANGEE_2), true);
        touche_fenetre(&f.fenetre, Qt::Key_Escape);
        touche_fenetre(&f.fenetre, Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), f.champ());
    }

    void souris_data()
    {
        QTest::addColumn<QString>("style");
        for (const char* style : {"Fusion", "Windows"})
            QTest::newRow(style) << style;
    }

    // The mouse moves and clicks over the rows as over one bar: with a menu
    // open, the title under the mouse on the other row takes over (its menu
    // opens, a command pressed runs); a click on the open menu's title
    // closes it; a click while the keyboard walks the bar carries the
    // keyboard to the menu clicked; a click away from the menus gives the
    // focus back to the page.
    void souris()
    {
        QFETCH(QString, style);
        QApplication::setStyle(QStyleFactory::create(style));
        Fenetre f(1024);
        f.remplir();
        f.montrer_au_clavier();
        QList<QMenuBar*> rangees = f.barre->rangees();
        QMenu* menu_rangee_2 = f.titre(MENU_RANGEE_2)->menu();

        f.cliquer_titre(0);
        QCOMPARE(QApplication::activePopupWidget(), f.titre(0)->menu());
        f.survoler_titre(MENU_RANGEE_2);
        QCOMPARE(QApplication::activePopupWidget(), menu_rangee_2);
        QVERIFY(!rangees.first()->activeAction());
        // Back on the first row, over a command, then over a menu.
        f.survoler_titre(1);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(rangees.first()->activeAction(), f.titre(1));
        QVERIFY(!rangees.last()->activeAction());
        f.survoler_titre(2);
        QCOMPARE(QApplication::activePopupWidget(), f.titre(2)->menu());
        f.survoler_titre(MENU_RANGEE_2);
        QCOMPARE(QApplication::activePopupWidget(), menu_rangee_2);
        f.cliquer_titre(MENU_RANGEE_2);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(QApplication::focusWidget(), f.champ());

        // A command of the other row pressed, a menu being open, without
        // moving there first (a touch screen): it runs when released.
        QSignalSpy maj(f.titre(COMMANDE_RANGEE_2), &QAction::triggered);
        f.cliquer_titre(0);
        QCOMPARE(QApplication::activePopupWidget(), f.titre(0)->menu());
        QMouseEvent appui(QEvent::MouseButtonPress, QPointF(),
                          QPointF(rangees.last()->mapToGlobal(f.centre_titre(COMMANDE_RANGEE_2))), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.titre(0)->menu(), &appui);
        QCOMPARE(rangees.last()->activeAction(), f.titre(COMMANDE_RANGEE_2));
        QTest::mouseRelease(f.fenetre.windowHandle(), Qt::LeftButton, {},
                            rangees.last()->mapTo(&f.fenetre, f.centre_titre(COMMANDE_RANGEE_2)));
        QCOMPARE(maj.count(), 1);
        QVERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(QApplication::focusWidget(), f.champ());

        // Keyboard on the first row, then a click on the second.
        touche_fenetre(&f.fenetre, Qt::Key_Alt);
        f.cliquer_titre(MENU_RANGEE_2);
        QCOMPARE(QApplication::activePopupWidget(), menu_rangee_2);
        QVERIFY(!rangees.first()->activeAction());
        touche_fenetre(&f.fenetre, Qt::Key_Right);
        VERIFIER_CLAVIER_MENUS(rangees, f.titre(MENU_RANGEE_2 + 1), true);
        touche_fenetre(&f.fenetre, Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), f.champ());
        VERIFIER_CLAVIER_MENUS(rangees, nullptr, false);

        // A menu opened from the keyboard, closed by a click on the page
        // outside any field.
        f.aller_au_titre(MENU_RANGEE_2);
        touche_fenetre(&f.fenetre, Qt::Key_Down);
        QCOMPARE(QApplication::activePopupWidget(), menu_rangee_2);
        f.cliquer(f.centre, f.centre->rect().bottomRight() - QPoint(5, 5));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(QApplication::focusWidget(), f.champ());
        VERIFIER_CLAVIER_MENUS(rangees, nullptr, false);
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
