// The EP2.2 marking page: the correspondence table beside 22 boxes, loaded
// from the record on show, stored by "Valider", which leads to the E31 grid.
#include <QtTest>

#include <QCheckBox>
#include <QPushButton>
#include <memory>

#include "core/table_correspondance.h"
#include "core/variables.h"
#include "notation/notation_EP22.h"
#include "notation/suivi_fixe.h"
#include "principal/Ecran_principal.h"
#include "support/dossier_test.h"
#include "support/fixture_notation.h"
#include "support/pages_test.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"

using namespace fixture_notation;

// Drives the EP2.2 page (f44) as a teacher would, starting from the main page (f1) and ending on
// it or on the E31 grid page (f45). The pages are made once in initTestCase and shared by every
// slot, so each slot relies on init to put the globals and the visible page back.
class TestNotationEP22 : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> f1;
    std::unique_ptr<TForm45> f45;
    std::unique_ptr<TForm44> f44;

    // Looks each of the 22 boxes up by its object name, C1 to C22; findChild gives null when no
    // child bears that name.
    QCheckBox* boite(int k) const { return f44->findChild<QCheckBox*>(QStringLiteral("C%1").arg(k)); }
    GrilleTexte* grille() const { return f44->findChild<GrilleTexte*>(QStringLiteral("StringGrid1")); }
    // One character per box, in box order, '1' for a checked box: "1010000000000000000001" checks
    // boxes 1, 3 and 22.
    QString stocke() const { return suivi.parametres.competences_EP22.texte(); }

private slots:
    void initTestCase()
    {
        dossier = std::make_unique<DossierTest>();
        f1 = std::make_unique<TForm1>();
        f45 = std::make_unique<TForm45>();
        f44 = std::make_unique<TForm44>();
    }

    void cleanupTestCase()
    {
        // Pages go in the reverse order of their making, and the test folder goes after all of
        // them.
        f44.reset();
        f45.reset();
        f1.reset();
        dossier.reset();
    }

    void init()
    {
        // Every slot starts from reset globals with only the main page on show, so suivi_modifie
        // starts false and f44 starts hidden.
        reinitialiser_globales();
        preparer();
        afficher_seul(f1.get());
    }

    void cases_du_fichier()
    {
        suivi.parametres.competences_EP22 = QStringLiteral("1010000000000000000001");
        afficher_notation_EP22();
        QVERIFY(f44->isVisible());
        QVERIFY(!f1->isVisible());
        for (int k = 1; k <= 22; ++k)
            QCOMPARE(boite(k)->isChecked(), k == 1 || k == 3 || k == 22);
        QVERIFY(!suivi_modifie);

        // A click of the teacher marks the record modified; "Valider" stores the
        // boxes and shows the E31 grid.
        QTest::mouseClick(boite(2), Qt::LeftButton, {}, QPoint(5, boite(2)->height() / 2));
        QVERIFY(boite(2)->isChecked());
        QVERIFY(suivi_modifie);
        // A click marks the record modified but writes nothing: the string changes only on
        // "Valider".
        QCOMPARE(stocke(), QStringLiteral("1010000000000000000001"));
        QTest::mouseClick(f44->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        // Box 2 now reads '1', and the other 21 characters keep their loaded values.
        QCOMPARE(stocke(), QStringLiteral("1110000000000000000001"));
        QVERIFY(!f44->isVisible());
        QVERIFY(f45->isVisible());
    }

    void valider_sans_rien_changer()
    {
        // A short foreign value reads as unchecked boxes; "Valider" writes all 22.
        suivi.parametres.competences_EP22 = QStringLiteral("01");
        afficher_notation_EP22();
        QVERIFY(boite(2)->isChecked());
        QTest::mouseClick(f44->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        // "Valider" writes all 22 characters, even though no box changed.
        QCOMPARE(stocke(), QStringLiteral("0100000000000000000000"));
        QVERIFY(suivi_modifie);
    }

    void annuler_et_fermeture()
    {
        suivi.parametres.competences_EP22 = QStringLiteral("0000000000000000000000");
        afficher_notation_EP22();
        // click() checks box 5 without a mouse event; "Annuler" must leave the stored zeros
        // untouched.
        boite(5)->click();
        QTest::mouseClick(f44->findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        QVERIFY(!f44->isVisible());
        QVERIFY(f1->isVisible());
        QCOMPARE(stocke(), QStringLiteral("0000000000000000000000"));

        // No close box: a close from the window manager is "Annuler".
        QVERIFY(!(f44->windowFlags() & Qt::WindowCloseButtonHint));
        // Reopening reloads the boxes from the stored string, so the box 5 left by "Annuler" is
        // unchecked again.
        afficher_notation_EP22();
        QVERIFY(!boite(5)->isChecked());
        f44->close();
        QVERIFY(!f44->isVisible());
        QVERIFY(f1->isVisible());
        QVERIFY(!f45->isVisible());
    }

    void grille_de_correspondance()
    {
        afficher_notation_EP22();
        GrilleTexte* g = grille();
        // The grid is disabled, so the table only shows and takes no input.
        QVERIFY(!g->isEnabled());
        QCOMPARE(g->nombre_colonnes(), 4);
        // One header row plus 22 rows, one for each box.
        QCOMPARE(g->nombre_lignes(), 23);
        const QList<QStringList>& table = table_correspondance();
        for (int r = 0; r < 23; ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(g->cellule(c, r), table[r][c]);
        QCOMPARE(g->cellule(1, 0), QStringLiteral("Compétences du BEP SEN"));
        QCOMPARE(g->cellule(3, 0), QStringLiteral("Compétences du BAC PRO SEN"));
        const int largeurs[] = {30, 440, 30, 440};
        for (int c = 0; c < 4; ++c)
            QCOMPARE(g->largeur_colonne(c), largeurs[c]);
        QCOMPARE(g->hauteur_ligne(5), 20);
        // Every row is in sight, each box beside its row.
        QCOMPARE(g->height(), g->taille_totale().height());
        for (int k = 1; k <= 22; ++k) {
            const QRect cellule = g->rectangle_cellule(0, k);
            // The cell's centre is mapped from the viewport into f44's coordinates, where each
            // box's geometry is read, so both sit in one frame.
            const int milieu = g->viewport()->mapTo(f44.get(), cellule.center()).y();
            const QRect b = boite(k)->geometry();
            QVERIFY2(b.top() <= milieu && milieu <= b.bottom(), qPrintable(QString::number(k)));
            QVERIFY(b.left() > g->geometry().right());
        }
        // The page fits a 1024 by 768 screen.
        QVERIFY(f44->width() <= 1024 && f44->height() <= 768);
        // A grab for a look by eye when TESSAVEL_CAPTURES names a folder.
        const QString captures = qEnvironmentVariable("TESSAVEL_CAPTURES");
        if (!captures.isEmpty())
            f44->grab().save(captures + QStringLiteral("/TForm44.png"));
    }

    // Row 7 and row 22 sample the body. Headers are bold and centred, codes are bold but not
    // centred, and texts are plain on white.
    void couleurs_data()
    {
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<uint>("fond");
        QTest::addColumn<bool>("gras");
        QTest::addColumn<bool>("centre");
        QTest::newRow("en-tête BEP code") << 0 << 0 << 0xC9C992u << true << true;
        QTest::newRow("en-tête BEP texte") << 1 << 0 << 0xC9C992u << true << true;
        QTest::newRow("en-tête BAC code") << 2 << 0 << 0xFFC1C1u << true << true;
        QTest::newRow("en-tête BAC texte") << 3 << 0 << 0xFFC1C1u << true << true;
        QTest::newRow("code BEP") << 0 << 7 << 0xC9C992u << true << false;
        QTest::newRow("texte BEP") << 1 << 7 << 0xFFFFFFu << false << false;
        QTest::newRow("code BAC") << 2 << 7 << 0xFFC1C1u << true << false;
        QTest::newRow("texte BAC") << 3 << 22 << 0xFFFFFFu << false << false;
    }
    void couleurs()
    {
        QFETCH(int, colonne);
        QFETCH(int, ligne);
        QFETCH(uint, fond);
        QFETCH(bool, gras);
        QFETCH(bool, centre);
        afficher_notation_EP22();
        const StyleCellule s = grille()->style_cellule(colonne, ligne);
        QCOMPARE(s.fond, couleur_bgr(fond));
        QCOMPARE(s.police.bold(), gras);
        // Only horizontal centring is checked; the vertical alignment bits are masked off.
        QCOMPARE(bool(s.alignement & Qt::AlignHCenter), centre);
        QCOMPARE(s.couleur_texte, QColor(Qt::black));
    }
};

// QTEST_MAIN makes the QApplication the widgets need, then runs the slots in order.
QTEST_MAIN(TestNotationEP22)
#include "tst_notation_EP22.moc"
