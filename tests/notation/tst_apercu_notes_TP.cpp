// The group's letters for one TP (TForm73), opened from the grading page: rows
// and letters, absences, layout from the number of competences, the rotated
// headers and the hover pane.
#include <QtTest>

#include <QTextEdit>
#include <memory>

#include "core/variables.h"
#include "notation/apercu_notes_TP.h"
#include "ui/grille_texte.h"
#include "support/dossier_test.h"
#include "support/fixture_notation.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "pilote_notation.h"

using namespace fixture_notation;

namespace {

QStringList ligne(GrilleTexte* g, int r)
{
    QStringList l;
    for (int c = 0; c < g->nombre_colonnes(); ++c)
        l.append(g->cellule(c, r));
    return l;
}

}  // namespace

class TestApercuNotesTP : public QObject, public PiloteNotation {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm73> page;
    GrilleTexte* grille() { return page->findChild<GrilleTexte*>(QStringLiteral("StringGrid1")); }
    QTextEdit* panneau() { return page->findChild<QTextEdit*>(QStringLiteral("RichEdit1")); }

private slots:
    void initTestCase()
    {
        dossier = std::make_unique<DossierTest>();
        creer_notation();
    }
    void cleanupTestCase()
    {
        page.reset();
        detruire_notation();
        dossier.reset();
    }
    void init()
    {
        reinitialiser_globales();
        preparer();
        // Laid out once, from the competence list known at creation.
        page = std::make_unique<TForm73>();
        dossier->ecrire("Template/liste_epreuves_paramatres.txt", "EP1\r\n../secret\r\nEP2\r\n");
        dossier->ecrire("Template/EP1-E4.txt", "Analyse d'un syst\xE8me\r\nsuite\r\n");
        montrer_notation();
    }

    void lettres_du_groupe()
    {
        resultat_TP& d = noter(1, 1, TP1, {});
        for (note_ligne& l : d.lignes)
            l.note = QStringLiteral("ABS");
        resultat_TP& m = noter(2, 1, TP1, {"4", "1", "2"});
        m.notes_competences[1] = 12.0;
        m.notes_competences[2] = 12.5;
        m.notes_competences[3] = 4.0;
        m.notes_competences[4] = 100.0;
        choisir(QString(), TP1);
        RepondeurScripte r;
        QString montre;
        QStringList rangs;
        r.modal([&](QDialog* f) {
            montre = f->windowTitle();
            for (int k = 0; k < grille()->nombre_lignes(); ++k)
                rangs.append(ligne(grille(), k).join(u'|'));
            return QDialog::Accepted;
        });
        cliquer_bouton("Button8");
        QCOMPARE(montre, "Résultats du TP " + TP1 + " pour tout le groupe");
        QCOMPARE(rangs.size(), 5);
        QCOMPARE(rangs[1], QStringLiteral("|Elève||||"));
        // Dupont is absent: "abs" where TP1 weighs the competence (lines 1..3).
        QCOMPARE(rangs[2], "1|" + DUPONT + "|abs|abs|abs|");
        QCOMPARE(rangs[3], "2|" + MARTIN + "|C|B|E|");
        QCOMPARE(rangs[4], "3|" + DURAND + "||||");
        QCOMPARE(grille()->lignes_fixes(), 2);
        QCOMPARE(grille()->ligne_courante(), 2);
        QVERIFY(!suivi_modifie);
    }

    void sans_TP_choisi_rien()
    {
        choisir(DUPONT, QString());
        RepondeurScripte r;
        cliquer_bouton("Button8");
        QVERIFY(r.demandes().isEmpty());
    }

    void liste_vide()
    {
        page->preparer({}, TP1);
        QCOMPARE(grille()->nombre_lignes(), 3);
        QCOMPARE(ligne(grille(), 2).join(QString()), QString());
    }

    void disposition_data()
    {
        QTest::addColumn<int>("nb");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("largeur");
        QTest::newRow("4") << 4 << 22 << 373;
        QTest::newRow("35") << 35 << 22 << 1086;
        QTest::newRow("40") << 40 << 18 << 1041;
    }
    void disposition()
    {
        QFETCH(int, nb);
        QFETCH(int, colonne);
        QFETCH(int, largeur);
        for (int i = 5; i <= nb; ++i)
            memo_competences.append(QStringLiteral("C9-%1 Autre").arg(i));
        nombre_competences = nb;
        TForm73 f;
        auto* g = f.findChild<GrilleTexte*>(QStringLiteral("StringGrid1"));
        QCOMPARE(f.largeur_colonne(), colonne);
        QCOMPARE(g->nombre_colonnes(), nb + 2);
        QCOMPARE(g->largeur_colonne(nb + 1), colonne);
        QCOMPARE(g->largeur_colonne(1), 220);
        QCOMPARE(g->hauteur_ligne(1), 50);
        QCOMPARE(g->width(), largeur);
        QCOMPARE(f.largeur_client(), largeur + 40);  // no minimum width
        auto* panneau = f.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
        QCOMPARE(panneau->width(), largeur + 40 - 50);
        QCOMPARE(g->x(), 20);
        QCOMPARE(panneau->x(), 25);
        // Later changes of the list leave the layout alone.
        nombre_competences = 4;
        f.preparer({DUPONT}, TP1);
        QCOMPARE(g->nombre_colonnes(), nb + 2);
        // The window keeps within the screen; its client area scrolls.
        f.show();
        QVERIFY(f.width() <= f.screen()->availableGeometry().width());
    }

    void entetes_tournes()
    {
        page->preparer({DUPONT}, TP1);
        const StyleCellule code = grille()->style_cellule(2, 1);
        QCOMPARE(code.texte, QStringLiteral("C1-1"));
        QVERIFY(code.texte_tourne);
        QCOMPARE(grille()->style_cellule(2, 0).texte, QStringLiteral("EP1"));
        QCOMPARE(grille()->style_cellule(0, 1).texte, QStringLiteral("Fiche"));
        QCOMPARE(grille()->style_cellule(4, 0).texte, QStringLiteral("EP2"));
        QCOMPARE(grille()->style_cellule(5, 0).texte, QString());  // no 4th line in the exam list
        QCOMPARE(grille()->style_cellule(0, 0).cadre, QColor(223, 223, 255));
        QCOMPARE(grille()->style_cellule(3, 2).cadre, QColor(Qt::black));
        QCOMPARE(grille()->style_cellule(1, 2).alignement, Qt::AlignLeft | Qt::AlignVCenter);
    }

    void panneau_de_survol()
    {
        page->preparer({DUPONT, MARTIN}, TP1);
        notation->hide();  // the pointer goes to the window under it: this one alone
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QWidget* vue = grille()->viewport();
        const auto survoler = [&](int x, int y) {
            QTest::mouseMove(vue, QPoint(x, y));
            return panneau()->toPlainText();
        };
        // The competence line as the list holds it.
        QCOMPARE(survoler(254, 75), QStringLiteral("C1-1 Analyser"));
        QCOMPARE(survoler(254 + 23, 99), QStringLiteral("C1-2 Choisir"));
        QCOMPARE(survoler(10, 75), QString());  // no hint zone here
        QCOMPARE(survoler(254, 51), QStringLiteral("C1-1 Analyser"));
        QCOMPARE(survoler(254, 50), QString());
        QCOMPARE(survoler(260, 47), QStringLiteral("Analyse d'un système"));
        QCOMPARE(survoler(260, 48), QString());
        QCOMPARE(survoler(260, 6), QStringLiteral("Analyse d'un système"));
        QCOMPARE(survoler(260 + 23, 20), QString());          // an exam name that is not a plain file name
        QCOMPARE(survoler(260 + 46, 20), QString());          // no title file
        QCOMPARE(survoler(300, 130), QString());              // a student row
        QCOMPARE(survoler(253 + 23 * 4 + 1, 75), QString());  // past the last column

        // A double-click does nothing.
        RepondeurScripte r;
        QTest::mouseDClick(vue, Qt::LeftButton, {}, grille()->rectangle_cellule(1, 2).center());
        QVERIFY(r.demandes().isEmpty());
        page->hide();
    }
};

QTEST_MAIN(TestApercuNotesTP)
#include "tst_apercu_notes_TP.moc"
