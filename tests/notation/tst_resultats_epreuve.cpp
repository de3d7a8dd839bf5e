// The exam results of one student (TForm64), opened from the grading page for an
// exam TP: the level grid, its size, and the marks set back to "none" however
// the window is closed.
#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <memory>

#include "core/notation/calcul_resultats.h"
#include "core/variables.h"
#include "notation/resultats_epreuve.h"
#include "ui/grille_texte.h"
#include "support/dossier_test.h"
#include "support/fixture_notation.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "pilote_notation.h"

using namespace fixture_notation;

namespace {

resultat_TP& slot(int i, int k) { return suivi.eleves[CLASSE][i].resultats[SEMESTRE][k]; }

}  // namespace

class TestResultatsEpreuve : public QObject, public PiloteNotation {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    TForm64* page = nullptr;
    GrilleTexte* grille() { return page->findChild<GrilleTexte*>(QStringLiteral("grille_1")); }

    // "X" columns of each row, as ".X..." strings.
    QStringList coches()
    {
        QStringList l;
        for (int r = 1; r < grille()->nombre_lignes(); ++r) {
            QString c;
            for (int k = 1; k <= 5; ++k)
                c += grille()->cellule(k, r) == QStringLiteral("X") ? u'X' : u'.';
            l.append(c);
        }
        return l;
    }

    // Button3 on the exam TP; the window's content is read while it is open.
    QStringList ouvrir(const QString& eleve, QString* titre = nullptr)
    {
        choisir(eleve, TP1);
        QStringList vu;
        RepondeurScripte r;
        r.modal([&](QDialog* d) {
            if (d == page) {
                vu = coches();
                if (titre)
                    *titre = d->windowTitle();
            }
            return QDialog::Rejected;
        });
        cliquer_bouton("Button3");
        return vu;
    }

private slots:
    void initTestCase()
    {
        dossier = std::make_unique<DossierTest>();
        creer_notation();
        page = new TForm64();
    }
    void cleanupTestCase()
    {
        delete page;
        detruire_notation();
        dossier.reset();
    }
    void init()
    {
        reinitialiser_globales();
        preparer();
        dossier->ecrire("Template/liste_competences.txt",
                        "C1-1 Analyser\r\nC1-2 Choisir\r\nC2-1 R\xE9"
                        "aliser\r\nC2-2 Contr\xF4ler\r\n");
        dossier->ecrire("Template/EP2-E2.txt",
                        "C1-1 Analyser\r\nC1-2 Choisir\r\nC2-1 R\xE9"
                        "aliser\r\n");
        enregistrement_TP& tp = suivi.TP_semestre[SEMESTRE][1];
        tp.pour_epreuve = 1;
        tp.epreuve = QStringLiteral("EP2");
        tp.poids_competences[3] = -1.0;  // line 3 is not marked by this TP
        // Dupont: 3.6/4 and 1/2 give 18 and 10 on lines 1 and 2.
        noter(1, 1, TP1, {"3.6", "1", ""});
        montrer_notation();
    }

    void grille_des_niveaux()
    {
        QString titre;
        QCOMPARE(ouvrir(DUPONT, &titre), QStringList({"X....", "..X..", "....X"}));
        QCOMPARE(titre, QStringLiteral("Résultats de l'épreuve EP2"));
        QCOMPARE(page->findChild<QLabel*>(QStringLiteral("Label1"))->text(), DUPONT);
        QCOMPARE(grille()->nombre_lignes(), 4);
        QCOMPARE(grille()->cellule(0, 1), QStringLiteral("C1-1"));
        QCOMPARE(grille()->cellule(3, 0), QStringLiteral("C"));
        QCOMPARE(grille()->largeur_colonne(5), 82);
        // Rows of 26 pixels; the group box 50 more, the window 80 more.
        auto* groupe = page->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
        QCOMPARE(grille()->height() - 2 * grille()->frameWidth(), 4 * 26);
        QCOMPARE(groupe->height(), grille()->height() + 50);
        QCOMPARE(page->hauteur_resultats_epreuve(), groupe->height() + 80);
        QCOMPARE(page->height(), page->hauteur_resultats_epreuve());
        QVERIFY(page->width() <= 1024 && page->height() <= 768);
        QCOMPARE(grille()->style_cellule(1, 2).fond, QColor(255, 255, 174));
        QCOMPARE(grille()->style_cellule(1, 1).fond, QColor(188, 222, 222));  // the selected row
        QVERIFY(grille()->style_cellule(2, 2).police.bold());
        QCOMPARE(rapport(), QStringList{DUPONT + " - " + TP1 + " - Question : 2.1 - note vide"});

        // Closed: the marks are "none" again, title and notes stay, the record is
        // as it was before the window opened.
        const resultat_TP& r = slot(1, 1);
        QCOMPARE(r.note_TP, -1.0);
        QCOMPARE(r.moyenne_competences, -1.0);
        for (int l = 1; l <= 4; ++l)
            QCOMPARE(r.notes_competences[l], -1.0);
        QCOMPARE(r.titre_TP.texte(), TP1);
        QCOMPARE(r.lignes[1].note.texte(), QStringLiteral("3.6"));
        QVERIFY(!suivi_modifie);
        QCOMPARE(eleve_courant, 1);
    }

    void absent_ne_coche_rien()
    {
        resultat_TP& r = slot(1, 1);
        for (note_ligne& l : r.lignes)
            l.note = QStringLiteral("ABS");
        QCOMPARE(ouvrir(DUPONT), QStringList({".....", ".....", "....X"}));
    }

    void sans_resultat_ni_liste()
    {
        // Martin has no graded slot: every row unset, nothing written on closing.
        const QByteArray avant = octets_classe();
        QCOMPARE(ouvrir(MARTIN), QStringList({"....X", "....X", "....X"}));
        QVERIFY(octets_classe() == avant);
        QVERIFY(!suivi_modifie);

        // Without a competence list nothing matches.
        QFile::remove(dossier->chemin("Template/liste_competences.txt"));
        QCOMPARE(ouvrir(DUPONT), QStringList({"....X", "....X", "....X"}));
    }

    void note_d_avant_remise_a_zero()
    {
        slot(1, 1).notes_competences[4] = 14.0;  // left by an earlier computation
        ouvrir(DUPONT);
        QCOMPARE(slot(1, 1).notes_competences[4], -1.0);
        QVERIFY(suivi_modifie);  // the record changed
    }

    void fermetures_reelles_data()
    {
        QTest::addColumn<int>("maniere");
        QTest::newRow("fermeture de la fenêtre") << 0;
        QTest::newRow("Echap dans la grille") << 1;
    }
    void fermetures_reelles()
    {
        // No responder: the window really runs, and is closed as a user would.
        QFETCH(int, maniere);
        choisir(DUPONT, TP1);
        bool ouverte_trop_longtemps = false;
        double pendant = 0;
        QTimer::singleShot(0, page, [&] {
            pendant = slot(1, 1).notes_competences[1];
            if (maniere == 0) {
                page->close();
            } else {
                grille()->setFocus();
                QTest::keyClick(grille(), Qt::Key_Escape);
            }
        });
        QTimer::singleShot(2000, page, [&] {
            if (page->isVisible()) {
                ouverte_trop_longtemps = true;
                page->reject();
            }
        });
        cliquer_bouton("Button3");
        QVERIFY(!ouverte_trop_longtemps);
        QCOMPARE(pendant, 18.0);
        QCOMPARE(slot(1, 1).notes_competences[1], -1.0);
        QCOMPARE(slot(1, 1).note_TP, -1.0);
    }

    // In the program's style and in the Windows one (2-pixel frames), as
    // created and filled with no row, a few, or more than the grid shows at
    // once: every column in view without scrolling sideways, every row within
    // reach, rows of 26 pixels while they all show, the window within a
    // 1024 × 768 screen.
    void tout_se_voit_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("lignes");  // -1: as created
        for (const char* style : {"fusion", "windows"})
            for (int n : {-1, 0, 3, 15, 30})
                QTest::addRow("%s, %d lignes", style, n) << QString::fromLatin1(style) << n;
    }
    void tout_se_voit()
    {
        QFETCH(QString, style);
        QFETCH(int, lignes);
        StyleApplication style_page(style);
        TForm64 f;
        if (lignes >= 0) {
            QList<ligne_grille_epreuve> l;
            for (int i = 1; i <= lignes; ++i)
                l.append({QStringLiteral("C%1").arg(i), 1 + i % 5});
            f.remplir(DUPONT, l);
        }
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* g = f.findChild<GrilleTexte*>(QStringLiteral("grille_1"));
        auto* groupe = f.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
        const int cadre = 2 * g->frameWidth();
        const QSize contenu = g->taille_totale() - QSize(cadre, cadre);
        QVERIFY2(contenu.width() <= g->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(contenu.width()).arg(g->viewport()->width())));
        QCOMPARE(g->largeur_colonne(5), 82);
        const int rangs = g->nombre_lignes();
        if (rangs * 26 <= g->viewport()->height())
            QCOMPARE(g->height() - cadre, rangs * 26);
        g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
        const QRect derniere = g->rectangle_cellule(5, rangs - 1);
        QVERIFY(!derniere.isEmpty() && g->viewport()->rect().contains(derniere));
        QVERIFY(groupe->rect().contains(g->geometry()));
        QVERIFY(f.rect().contains(groupe->geometry()));
        QVERIFY(f.frameGeometry().width() <= 1024 && f.frameGeometry().height() <= 768);
        g->verticalScrollBar()->setValue(0);
        if (const QString captures = qEnvironmentVariable("TESSAVEL_CAPTURES"); !captures.isEmpty())
            QVERIFY(f.grab().save(QStringLiteral("%1/resultats_epreuve_%2_%3.png").arg(captures, style).arg(lignes)));
    }

    void bouton_imprimer_desactive()
    {
        choisir(DUPONT, TP1);
        QVERIFY(!composant_notation<QPushButton>("Button2")->isEnabled());
    }
};

QTEST_MAIN(TestResultatsEpreuve)
#include "tst_resultats_epreuve.moc"
