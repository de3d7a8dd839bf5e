// The knowledge follow-up: the class and group chooser, and the page drawing
// the knowledge tree with the tally of that class and group.
#include <QtTest>

#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "core/echelles.h"
#include "core/notation/calcul_suivi_savoirs.h"
#include "core/variables.h"
#include "notation/choix_classe_savoirs.h"
#include "notation/suivi_fixe.h"
#include "notation/suivi_savoirs.h"
#include "principal/Ecran_principal.h"
#include "support/dossier_test.h"
#include "support/fixture_notation.h"
#include "support/pages_test.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"

using namespace fixture_notation;

namespace {

// The full text of item S0-1, which dessin adds twice to a class.
const QString S01 = QStringLiteral("S0-1 Les systèmes électroniques d'alarme, sécurité, incendie");

// Returns the first node whose text starts with debut, or -1 if none does. Callers end code
// prefixes with a space, so "S0-1 " cannot match a text that starts with a longer code.
int indice(const QString& debut)
{
    const QList<noeud_savoir>& noeuds = noeuds_suivi_savoirs();
    for (int i = 0; i < noeuds.size(); ++i)
        if (noeuds[i].texte.startsWith(debut))
            return i;
    return -1;
}

// Where the node's background shows: its top-left corner.
QPoint coin(int i)
{
    // The node's place comes from placer_noeuds_savoirs over the same node list. Its x and y give
    // the top-left corner that the colour checks sample.
    const place_noeud_savoir p = placer_noeuds_savoirs(noeuds_suivi_savoirs())[i];
    return QPoint(p.x, p.y);
}

// Saves a grab for a look by eye when TESSAVEL_CAPTURES names a folder.
void capturer(QWidget* w, const QString& nom)
{
    const QString dossier = qEnvironmentVariable("TESSAVEL_CAPTURES");
    // Pending events run first so the grab shows the widget fully painted. Nothing is saved unless
    // TESSAVEL_CAPTURES is set.
    QCoreApplication::processEvents();
    if (!dossier.isEmpty())
        w->grab().save(dossier + QLatin1Char('/') + nom + QStringLiteral(".png"));
}

}  // namespace

// The main window, the knowledge page TForm40, its chooser TForm39 and the E31 page are created
// once and shared by all tests.
class TestSuiviSavoirs : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> f1;
    std::unique_ptr<TForm40> f40;
    std::unique_ptr<TForm39> f39;
    std::unique_ptr<TForm45> f45;

    QComboBox* combo(const char* nom) const { return f39->findChild<QComboBox*>(QLatin1String(nom)); }

    void choisir(int classe, int groupe)
    {
        // The chooser is opened anew for each choice. Classes and groups count from 1 and the
        // combos from 0; Button1 confirms and Button2 cancels.
        afficher_choix_classe_savoirs();
        QVERIFY(f39->isVisible());
        combo("ComboBox1")->setCurrentIndex(classe - 1);
        combo("ComboBox2")->setCurrentIndex(groupe - 1);
        QTest::mouseClick(f39->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        dossier = std::make_unique<DossierTest>();
        f1 = std::make_unique<TForm1>();
        f40 = std::make_unique<TForm40>();
        f39 = std::make_unique<TForm39>();
        f45 = std::make_unique<TForm45>();
    }

    void cleanupTestCase()
    {
        f45.reset();
        f39.reset();
        f40.reset();
        f1.reset();
        dossier.reset();
    }

    void init()
    {
        reinitialiser_globales();
        preparer();
        afficher_seul(f1.get());
    }

    void choix_de_la_classe()
    {
        afficher_choix_classe_savoirs();
        QVERIFY(f39->isVisible());
        QCOMPARE(f39->windowTitle(), QStringLiteral("Choisir la classe"));
        // The chooser has a fixed 455 × 98 size, three classes and two groups, with the first
        // group selected.
        QCOMPARE(f39->size(), QSize(455, 98));
        QCOMPARE(combo("ComboBox1")->count(), 3);
        QCOMPARE(combo("ComboBox1")->itemText(1), QStringLiteral("Classe de première"));
        QCOMPARE(combo("ComboBox2")->count(), 2);
        QCOMPARE(combo("ComboBox2")->itemText(0), QStringLiteral("1"));
        QCOMPARE(combo("ComboBox2")->itemText(1), QStringLiteral("2"));
        QCOMPARE(combo("ComboBox2")->currentIndex(), 0);

        suivi.parametres.nom_groupe[1] = QStringLiteral("TR");
        suivi.parametres.nom_groupe[2] = QStringLiteral("ED");
        nom_fichier_affiche = QStringLiteral(" - essai.EVA");
        classe_courante = 1;
        // Première, group 2: the page takes that group's name, "ED". Its title is the class name
        // in lower case after "Suivi des savoirs de la ", followed by the displayed file name.
        choisir(2, 2);
        QCOMPARE(classe_courante, 2);
        QCOMPARE(groupe_courant, 2);
        QCOMPARE(f40->groupe(), QStringLiteral("ED"));
        QCOMPARE(f40->windowTitle(), QStringLiteral("Suivi des savoirs de la classe de première - essai.EVA"));
        QVERIFY(!f39->isVisible());
        QVERIFY(f40->isVisible());
        QVERIFY(f40->menuBar()->actions().size() > 0);
        // Choosing only shows the page; the record is not marked modified.
        QVERIFY(!suivi_modifie);
    }

    void annuler_et_fermeture()
    {
        afficher_choix_classe_savoirs();
        QTest::mouseClick(f39->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        // Both Cancel and a close by the window manager go back to the main window without showing
        // the page.
        QVERIFY(!f39->isVisible());
        QVERIFY(f1->isVisible());

        afficher_choix_classe_savoirs();
        f39->close();
        QVERIFY(!f39->isVisible());
        QVERIFY(!f40->isVisible());
        QVERIFY(f1->isVisible());

        // Closing the page goes back to the main window.
        choisir(1, 1);
        QVERIFY(f40->isVisible());
        f40->close();
        QVERIFY(!f40->isVisible());
        QVERIFY(f1->isVisible());
    }

    void dessin()
    {
        // Première, group "ED": S0-4 (111131) is level 3, S0-1 counted.
        suivi.parametres.nom_groupe[1] = QStringLiteral("ED");
        // Two additions of S0-1 to class 2, group 1 give that item a count of 2. The node starting
        // "Les centrales" shows the same 2, while S0-2 stays at 0.
        ajouter_savoir(suivi, 2, 1, S01);
        ajouter_savoir(suivi, 2, 1, S01);
        choisir(2, 1);
        QCOMPARE(f40->comptes().value(indice(QStringLiteral("S0-1 "))), 2);
        QCOMPARE(f40->comptes().value(indice(QStringLiteral("Les centrales"))), 2);
        QCOMPARE(f40->comptes().value(indice(QStringLiteral("S0-2 "))), 0);

        const QImage& im = f40->image();
        // The page paints the tree into a 985 × 4600 image, and background colours are read at
        // each node's top-left corner.
        QCOMPARE(im.size(), QSize(985, 4600));
        // The counted items and S0-4, which is level 3 for première group "ED", get two different
        // backgrounds. The uncounted S0-2 stays white.
        QCOMPARE(im.pixelColor(coin(indice(QStringLiteral("S0-1 ")))), couleur_bgr(0x6CD900));
        QCOMPARE(im.pixelColor(coin(indice(QStringLiteral("Les centrales")))), couleur_bgr(0x6CD900));
        QCOMPARE(im.pixelColor(coin(indice(QStringLiteral("S0-4 ")))), couleur_bgr(0x80FFFF));
        QCOMPARE(im.pixelColor(coin(indice(QStringLiteral("S0-2 ")))), QColor(Qt::white));
        // Legend squares: counted, level 3, level 4; their frames black.
        QCOMPARE(im.pixelColor(900, 22), couleur_bgr(0x6CD900));
        QCOMPARE(im.pixelColor(900, 37), couleur_bgr(0x80FFFF));
        QCOMPARE(im.pixelColor(900, 52), couleur_bgr(0x51A8FF));
        QCOMPARE(im.pixelColor(870, 22), QColor(Qt::black));
        // Some blue text on the domain lines, black on the others.
        const auto contient = [&im](QRect zone, QColor couleur) {
            // Scans the rectangle with both edges included and stops at the first pixel of the
            // colour.
            for (int y = zone.top(); y <= zone.bottom(); ++y)
                for (int x = zone.left(); x <= zone.right(); ++x)
                    if (im.pixelColor(x, y) == couleur)
                        return true;
            return false;
        };
        QVERIFY(contient(QRect(10, 150, 100, 15), QColor(Qt::blue)));
        QVERIFY(!contient(QRect(40, 165, 100, 14), QColor(Qt::blue)));
        capturer(f40.get(), QStringLiteral("TForm40"));

        // Terminale, default group names: no level, only counted items coloured.
        choisir(3, 2);
        const QImage& im3 = f40->image();
        QCOMPARE(im3.pixelColor(coin(indice(QStringLiteral("S0-4 ")))), QColor(Qt::white));
        QCOMPARE(im3.pixelColor(coin(indice(QStringLiteral("S0-1 ")))), QColor(Qt::white));
        QCOMPARE(im3.pixelColor(900, 37), couleur_bgr(0x51A8FF));
        QCOMPARE(im3.pixelColor(900, 52), couleur_bgr(0x3535FF));

        // Seconde: one square only.
        choisir(1, 1);
        // Seconde shows a single legend square, at x 800, and the place of the level square stays
        // white.
        QCOMPARE(f40->image().pixelColor(800, 22), couleur_bgr(0x6CD900));
        QCOMPARE(f40->image().pixelColor(900, 37), QColor(Qt::white));
    }

    void molette_et_taille()
    {
        choisir(2, 1);
        QVERIFY(f40->width() <= 1021 && f40->height() <= 739);
        auto* boite = f40->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
        QVERIFY(boite);
        // The scroll box holds the full 985 × 4600 drawing.
        QCOMPARE(boite->widget()->size(), QSize(985, 4600));
        QScrollBar* barre = boite->verticalScrollBar();
        barre->setValue(100);
        QWidget* vue = boite->viewport();
        const QPoint ici(50, 50);
        // A delta of -240 is two notches of 120 and moves the bar down from 100 to 120, 10 pixels
        // per notch. The +120 below moves it back up by 10.
        QWheelEvent bas(ici, vue->mapToGlobal(ici), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(vue, &bas);
        QCOMPARE(barre->value(), 120);
        QWheelEvent haut(ici, vue->mapToGlobal(ici), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(vue, &haut);
        QCOMPARE(barre->value(), 110);
        // Two half notches make one.
        for (int k = 0; k < 2; ++k) {
            // The two deltas of -60 add up to one notch, so the bar ends 10 further down, at 120.
            QWheelEvent demi(ici, vue->mapToGlobal(ici), QPoint(), QPoint(0, -60), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(vue, &demi);
        }
        QCOMPARE(barre->value(), 120);
    }

    void capture_de_E31()
    {
        // A graded class on the E31 grid, for a look by eye.
        memo_competences.clear();
        // 24 competence lines, as for the fixed pages.
        for (int i = 1; i <= 24; ++i)
            memo_competences.append(QStringLiteral("C%1-1 Compétence").arg(i));
        nombre_competences = 24;
        for (int l : {8, 9, 20, 22}) {
            resultat_TP& r = suivi.eleves[CLASSE][1].resultats[SEMESTRE][1];
            r.titre_TP = TP1;
            r.notes_competences[l] = l == 9 ? 4.0 : 14.0;
        }
        classe_courante = CLASSE;
        afficher_suivi_fixe(membre_suivi_fixe::E31);
        QVERIFY(f45->isVisible());
        // Only visibility is checked; the grab is for a look by eye.
        capturer(f45.get(), QStringLiteral("TForm45"));
    }
};

// The moc include below is needed for the Q_OBJECT class defined in this file.
QTEST_MAIN(TestSuiviSavoirs)
#include "tst_suivi_savoirs.moc"
