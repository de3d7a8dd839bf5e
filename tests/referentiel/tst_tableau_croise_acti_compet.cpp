// The cross table editor (TForm59), opened by Interface > "Tableau croisé".
#include <QtTest>

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <memory>

#include "core/cp1252.h"
#include "core/referentiel/tableau_croise.h"
#include "principal/Ecran_principal.h"
#include "referentiel/tableau_croise_acti_compet.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "core/tp/affichage_liste_TP.h"
#include "tp/liste_TP.h"
#include "ui/grille_texte.h"

namespace {

// Builds n CRLF lines of the form prefix, group, dash, index; the group is (i + 3) / 4, so indices
// 1–4 fall in group 1 and 5–8 in group 2. For example, lignes("C", 5) gives C1-1 to C1-4, then
// C2-5. Lines are encoded with encoder_cp1252.
QByteArray lignes(const QString& prefixe, int n)
{
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += encoder_cp1252(QStringLiteral("%1%2-%3 Élément %3\r\n").arg(prefixe).arg((i + 3) / 4).arg(i));
    return b;
}

// A fixed 300-pixel screen width, installed through definir_largeur_ecran to force the too-narrow
// case.
int ecran_etroit() { return 300; }

}  // namespace

class TestTableauCroiseActiCompet : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> principale;
    std::unique_ptr<TForm59> page;

    GrilleTexte* grille() const { return page->findChild<GrilleTexte*>("StringGrid1"); }
    void cliquer(const char* nom) const { page->findChild<QPushButton*>(QString::fromLatin1(nom))->click(); }
    // The table file is written only when tableau is not null. A default QByteArray is null and
    // skips it, while an empty but non-null one would still write an empty file.
    void referentiel(int competences, int taches, const QByteArray& tableau = QByteArray())
    {
        dossier->ecrire("Template/liste_competences.txt", lignes("C", competences));
        dossier->ecrire("Template/liste_activites.txt", lignes("A", taches));
        if (!tableau.isNull())
            dossier->ecrire("Template/tableau_croise.txt", tableau);
    }
    void ouvrir(RepondeurScripte& r, std::function<void()> action, std::function<void()> ensuite = {})
    {
        r.jouer(action);
        if (ensuite)
            ensuite();
        principale->commandes().tableau_croise->trigger();
    }
    // Column 0 holds the competence codes, so a row's cells are read from column 1 on.
    QStringList rangee(int r) const
    {
        QStringList t;
        for (int c = 1; c < grille()->nombre_colonnes(); ++c)
            t << grille()->cellule(c, r);
        return t;
    }

private slots:
    void init()
    {
        reinitialiser_globales();
        // The screen-width override is cleared before windows are built, and again in cleanup, so
        // a narrow width set by one test never reaches the next.
        definir_largeur_ecran(nullptr);
        dossier = std::make_unique<DossierTest>();
        principale = std::make_unique<TForm1>();
        page = std::make_unique<TForm59>();
    }
    void cleanup()
    {
        page.reset();
        principale.reset();
        dossier.reset();
        definir_largeur_ecran(nullptr);
    }

    // The grid has tasks + 1 columns and competences + 1 rows. Each file line fills a competence
    // row, one character per task: 0 shows blank, x shows "X", digits show as they are, and short
    // or missing lines give blanks. Saving writes full-width lines for every competence, with
    // blank as 0 and X as 1, so "9x" is written back as "9100".
    void lecture_et_ecriture()
    {
        referentiel(3, 4, "0170\r\n9x\r\n");
        RepondeurScripte r;
        ouvrir(r, [&] {
            QCOMPARE(grille()->nombre_colonnes(), 5);
            QCOMPARE(grille()->nombre_lignes(), 4);
            QCOMPARE(rangee(1), (QStringList{"", "1", "7", ""}));
            QCOMPARE(rangee(2), (QStringList{"9", "X", "", ""}));
            QCOMPARE(rangee(3), (QStringList{"", "", "", ""}));
            // Cells are addressed as (column, row): column 0 holds competence codes and row 0
            // holds task codes.
            QCOMPARE(grille()->cellule(0, 2), QStringLiteral("C1-2"));
            QCOMPARE(grille()->cellule(3, 0), QStringLiteral("A1-3"));
            const StyleCellule entete = grille()->style_cellule(2, 0);
            QVERIFY(entete.texte_tourne);
            QCOMPARE(entete.police.pointSize(), 8);
            QVERIFY(!entete.police.bold());
            QCOMPARE(entete.alignement, Qt::AlignCenter);
            QVERIFY(!grille()->style_cellule(0, 1).police.bold());
            // Button2 saves without closing the editor.
            cliquer("Button2");
            QVERIFY(page->isVisible());
        });
        QCOMPARE(dossier->lire("Template/tableau_croise.txt"), QByteArray("0170\r\n9100\r\n0000\r\n"));
    }

    // In a cell, a letter gives "X" and a digit other than 0 gives itself. 0 also gives "X".
    // Backspace and Delete clear the cell, and Right moves to the next column.
    void touches_dans_une_cellule()
    {
        referentiel(3, 4, "0170\r\n");
        RepondeurScripte r;
        ouvrir(r, [&] {
            GrilleTexte* g = grille();
            g->setFocus();
            QVERIFY(g->definir_cellule_courante(1, 3));
            QTest::keyClick(g, Qt::Key_A);
            QCOMPARE(g->cellule(1, 3), QStringLiteral("X"));
            QTest::keyClick(g, Qt::Key_5);
            QCOMPARE(g->cellule(1, 3), QStringLiteral("5"));
            QTest::keyClick(g, Qt::Key_0);
            QCOMPARE(g->cellule(1, 3), QStringLiteral("X"));
            QTest::keyClick(g, Qt::Key_Backspace);
            QCOMPARE(g->cellule(1, 3), QString());
            QVERIFY(g->definir_cellule_courante(3, 1));
            QTest::keyClick(g, Qt::Key_Delete);
            QCOMPARE(g->cellule(3, 1), QString());
            QTest::keyClick(g, Qt::Key_Right);
            QCOMPARE(g->colonne_courante(), 4);
            QTest::keyClick(g, Qt::Key_9);
            // F2, Insert and Return leave the typed 9 in place and do not close the editor.
            QTest::keyClick(g, Qt::Key_F2);
            QTest::keyClick(g, Qt::Key_Insert);
            QTest::keyClick(g, Qt::Key_Return);
            QVERIFY(page->isVisible());
            QCOMPARE(rangee(1), (QStringList{"", "1", "", "9"}));
            cliquer("Button2");
        });
        QCOMPARE(dossier->lire("Template/tableau_croise.txt"), QByteArray("0109\r\n0000\r\n0000\r\n"));
    }

    // Task columns are 18 wide, the code column 60 and the header row 50 high. Competence rows are
    // 18 high up to 30 competences and 13 at 31. In every row the window is 40 wider and 130
    // taller than the grid; for example, 294 × 439 becomes 334 × 569.
    void dimensions_data()
    {
        QTest::addColumn<int>("competences");
        QTest::addColumn<int>("taches");
        QTest::addColumn<int>("hauteur");
        QTest::addColumn<QSize>("grille");
        QTest::addColumn<QSize>("client");
        QTest::newRow("20 × 12") << 20 << 12 << 18 << QSize(294, 439) << QSize(334, 569);
        QTest::newRow("30") << 30 << 4 << 18 << QSize(142, 629) << QSize(182, 759);
        QTest::newRow("31") << 31 << 4 << 13 << QSize(142, 488) << QSize(182, 618);
    }
    void dimensions()
    {
        QFETCH(int, competences);
        QFETCH(int, taches);
        QFETCH(int, hauteur);
        QFETCH(QSize, grille);
        QFETCH(QSize, client);
        referentiel(competences, taches);
        RepondeurScripte r;
        ouvrir(r, [&] {
            QCOMPARE(this->grille()->hauteur_ligne(1), hauteur);
            QCOMPARE(this->grille()->hauteur_ligne(0), 50);
            QCOMPARE(this->grille()->largeur_colonne(0), 60);
            QCOMPARE(this->grille()->largeur_colonne(1), 18);
            QCOMPARE(this->grille()->size(), grille);
            QCOMPARE(page->size(), client);
        });
    }

    void ecran_trop_etroit()
    {
        // With 20 tasks the table is wider than the 300-pixel screen, so opening raises only the
        // low-resolution message, answered by one ok.
        referentiel(3, 20);  // 486 pixels wide
        definir_largeur_ecran(&ecran_etroit);
        RepondeurScripte r;
        ouvrir(
            r, [] {}, [&] { r.ok(); });
        QCOMPARE(r.textes(), QStringList{message_resolution_insuffisante()});
        QVERIFY(r.dernier_texte().startsWith("La résolution du moniteur d'écran n'est pas suffisante"));
    }

    // Button3 asks for confirmation. A "non" leaves the grid as it was; a "oui" blanks every cell
    // but keeps the codes. The file changes only when Button2 saves all zeros.
    void tout_supprimer()
    {
        referentiel(3, 4, "0170\r\n9x\r\n");
        const QByteArray avant = dossier->lire("Template/tableau_croise.txt");
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                cliquer("Button3");
                QCOMPARE(rangee(1), (QStringList{"", "1", "7", ""}));
                cliquer("Button3");
                for (int l = 1; l <= 3; ++l)
                    QCOMPARE(rangee(l), (QStringList{"", "", "", ""}));
                QCOMPARE(grille()->cellule(0, 1), QStringLiteral("C1-1"));
                QCOMPARE(dossier->lire("Template/tableau_croise.txt"), avant);
                cliquer("Button2");
            },
            [&] { r.non().oui(); });
        QCOMPARE(
            r.textes(),
            (QStringList{"Etes vous sûr de vouloir tout supprimer ?", "Etes vous sûr de vouloir tout supprimer ?"}));
        QCOMPARE(dossier->lire("Template/tableau_croise.txt"), QByteArray("0000\r\n0000\r\n0000\r\n"));
    }

    void annuler_n_ecrit_rien_data()
    {
        QTest::addColumn<bool>("echap");
        QTest::newRow("Annuler") << false;
        QTest::newRow("Échap") << true;
    }
    void annuler_n_ecrit_rien()
    {
        // Escape leaves the table as its "Annuler" does.
        QFETCH(bool, echap);
        referentiel(3, 4);
        RepondeurScripte r;
        ouvrir(r, [&] {
            grille()->setFocus();
            // The typed 7 must not reach the disk: the editor closes as Rejected, and no table
            // file is created.
            QTest::keyClick(grille(), Qt::Key_7);
            if (echap)
                QTest::keyClick(grille(), Qt::Key_Escape);
            else
                cliquer("Button1");
            QVERIFY(!page->isVisible());
            QCOMPARE(page->result(), int(QDialog::Rejected));
        });
        QVERIFY(!dossier->existe("Template/tableau_croise.txt"));
    }

    void chaque_ouverture_tient_sur_l_ecran()
    {
        // Opened again and again with a referential that grows and shrinks: the
        // whole window and its buttons lie on the screen, the grid starts on its
        // first row and column and scrolls to its last cell. The message compares
        // the table's own width with the screen's.
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        const struct {
            int competences, taches;
        } ouvertures[] = {{16, 17}, {80, 40}, {45, 24}, {3, 17}, {80, 40}};
        for (const auto& o : ouvertures) {
            referentiel(o.competences, o.taches);
            // The message is expected only when the table's own client width exceeds the available
            // screen width.
            const bool trop_large = dimensions_tableau(o.competences, o.taches).client.width() > ecran.width();
            RepondeurScripte r;
            ouvrir(
                r,
                [&] {
                    const QString cas = QStringLiteral("%1 × %2").arg(o.competences).arg(o.taches);
                    // frameGeometry includes the title bar, so the whole window, not just its
                    // contents, has to lie on the screen.
                    QVERIFY2(ecran.contains(page->frameGeometry()), qPrintable(cas));
                    for (const char* nom : {"Button1", "Button2", "Button3"}) {
                        QPushButton* b = page->findChild<QPushButton*>(QString::fromLatin1(nom));
                        const QRect place(b->mapToGlobal(QPoint(0, 0)), b->size());
                        QVERIFY2(ecran.contains(place) && page->geometry().contains(place), qPrintable(cas));
                    }
                    GrilleTexte* g = grille();
                    QCOMPARE(g->horizontalScrollBar()->value(), 0);
                    QCOMPARE(g->verticalScrollBar()->value(), 0);
                    g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
                    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
                    // After scrolling to both maxima, the cell at (last task, last competence)
                    // must be non-empty and lie fully inside the viewport.
                    const QRect derniere = g->rectangle_cellule(o.taches, o.competences);
                    QVERIFY2(!derniere.isEmpty() && g->viewport()->rect().contains(derniere), qPrintable(cas));
                },
                [&] {
                    if (trop_large)
                        r.ok();
                });
            QCOMPARE(r.textes(), trop_large ? QStringList{message_resolution_insuffisante()} : QStringList());
        }
    }

    // Only the activity list exists, so the command raises one request with this text.
    void sans_liste_des_competences()
    {
        dossier->ecrire("Template/liste_activites.txt", lignes("A", 2));
        RepondeurScripte r;
        r.ok();
        principale->commandes().tableau_croise->trigger();
        QCOMPARE(r.textes(), QStringList{"Le fichier des compétences est introuvable."});
        QCOMPARE(r.demandes().size(), 1);
    }

    void ecriture_impossible_signalee()
    {
        referentiel(2, 2);
        // A file under tableau_croise.txt makes that path a folder, so Button2's save fails with a
        // request of the error kind whose text names the file.
        dossier->ecrire("Template/tableau_croise.txt/bloque", "x");
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                cliquer("Button2");
                QCOMPARE(r.demandes().constLast().genre, dialogues::Genre::Erreur);
            },
            [&] { r.ok(); });
        QCOMPARE(r.textes().size(), 1);
        QVERIFY(r.textes().last().contains("tableau_croise.txt"));
    }

    void capture()
    {
        dossier->copier_template_livre();
        RepondeurScripte r;
        ouvrir(r, [&] {
            // The shipped template fits within 1024 × 768 and needs no scroll bar.
            QVERIFY(page->width() <= 1024 && page->height() <= 768);
            QVERIFY(!grille()->horizontalScrollBar()->isVisible());
            QVERIFY(!grille()->verticalScrollBar()->isVisible());
            const QString sortie = qEnvironmentVariable("TESSAVEL_CAPTURES");
            if (!sortie.isEmpty())
                page->grab().save(sortie + "/TForm59.png");
        });
    }
};

QTEST_MAIN(TestTableauCroiseActiCompet)
#include "tst_tableau_croise_acti_compet.moc"
