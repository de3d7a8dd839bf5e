// The group's letters for one TP (TForm73), opened from the grading page: rows
// and letters, absences, layout from the number of competences, the rotated
// headers and the hover pane; on the smallest screen, the grid scrolls inside
// the window and no cell cuts its text.
#include <QtTest>

#include <QScrollBar>
#include <QTextEdit>
#include <memory>

#include "core/variables.h"
#include "notation/apercu_notes_TP.h"
#include "ui/grille_texte.h"
#include "ui/place_ecran.h"
#include "support/dossier_test.h"
#include "support/fixture_notation.h"
#include "support/outils_test.h"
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
        dossier->ecrire("Template/liste_epreuves_paramatres.txt", "EP1\r\n../E3\r\nEP2\r\n");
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
        // No minimum width; wider than the screen, the window keeps to it and
        // its grid scrolls inside.
        const int client = std::min(largeur + 40, place_sur_ecran(&f).width());
        QCOMPARE(f.largeur_client(), client);
        QCOMPARE(g->width(), client - 40);
        auto* panneau = f.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
        QCOMPARE(panneau->width(), client - 50);
        QCOMPARE(g->x(), 20);
        QCOMPARE(panneau->x(), 25);
        // Later changes of the list leave the layout alone.
        nombre_competences = 4;
        f.preparer({DUPONT}, TP1);
        QCOMPARE(g->nombre_colonnes(), nb + 2);
        f.show();
        QVERIFY(f.frameGeometry().width() <= f.screen()->availableGeometry().width());
    }

    // On the smallest screen, in a style with 1-pixel frames and in one with
    // 2-pixel frames, with 13 and 80 competences, 30 students of the longest
    // names, all absent ("abs" under every competence), and exam names of 10
    // characters: the window lies on the screen with its grid inside it; the
    // grid opens on its first row and column, reaches its last cell with its
    // own scroll bars, scrolls sideways only when the screen is too narrow,
    // and no cell cuts its text. The hover pane still names the competence and
    // the exam under the pointer, the grid scrolled or not.
    void tient_sur_le_petit_ecran_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("nb");
        for (const char* style : {"fusion", "windows"})
            for (int nb : {13, 80})
                QTest::addRow("%s, %d compétences", style, nb) << QString::fromLatin1(style) << nb;
    }
    void tient_sur_le_petit_ecran()
    {
        QFETCH(QString, style);
        QFETCH(int, nb);
        const StyleApplication style_essai(style);
        const QString epreuve(10, u'W');
        memo_competences.clear();
        QStringList epreuves;
        for (int i = 1; i <= nb; ++i) {
            memo_competences << QStringLiteral("C%1-%2 Compétence %3").arg((i - 1) / 8 + 1).arg((i - 1) % 8 + 1).arg(i);
            epreuves << epreuve;
        }
        nombre_competences = nb;
        dossier->ecrire("Template/liste_epreuves_paramatres.txt", lignes_template(epreuves));
        dossier->ecrire("Template/" + epreuve + "-E4.txt", lignes_template({QStringLiteral("Épreuve longue")}));
        enregistrement_TP& tp = suivi.TP_semestre[SEMESTRE][1];
        for (int i = 1; i <= nb; ++i)
            tp.poids_competences[i] = 1.0;
        QStringList eleves;
        for (int i = 1; i <= 30; ++i) {
            const QString nom =
                i % 2 ? QString(50, u'W') : QStringLiteral("ÉLÈVE%1 ").arg(i).leftJustified(50, QChar(u'Ê'));
            suivi.eleves[CLASSE][i].nom = nom;
            for (note_ligne& l : noter(i, 1, TP1, {}).lignes)
                l.note = QStringLiteral("ABS");
            eleves << nom;
        }
        TForm73 f;  // laid out at start-up, with this referential
        f.preparer(eleves, TP1);
        notation->hide();  // the pointer goes to the window under it: this one alone
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The scroll bars show or hide through queued calls.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        auto* g = f.findChild<GrilleTexte*>(QStringLiteral("StringGrid1"));
        auto* panneau = f.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
        QCOMPARE(g->cellule(nb + 1, 31), QStringLiteral("abs"));

        const QRect ecran = f.screen()->availableGeometry();
        QVERIFY(ecran.contains(f.frameGeometry()));
        QVERIFY(f.rect().contains(g->geometry()));
        QVERIFY(f.rect().contains(panneau->geometry()));
        QCOMPARE(g->colonne_gauche(), 0);
        QCOMPARE(g->ligne_haut(), 2);
        QStringList coupes;
        for (int c = 0; c < g->nombre_colonnes(); ++c)
            for (int r = 0; r < g->nombre_lignes(); ++r)
                if (!g->texte_entier(c, r))
                    coupes << QStringLiteral("(%1, %2) %3").arg(c).arg(r).arg(g->style_cellule(c, r).texte);
        QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QStringLiteral(", "))));
        // Sideways scrolling only in a window as wide as the screen allows (a
        // usual frame counted, as the window is laid out before it has one);
        // otherwise the last column shows whole.
        const QRect derniere_colonne = g->rectangle_cellule(nb + 1, 2);
        if (g->horizontalScrollBar()->isVisible())
            QVERIFY(f.frameGeometry().width() >= ecran.width() - 2 * 8);
        else
            QVERIFY(!derniere_colonne.isEmpty() && g->viewport()->rect().contains(derniere_colonne));
        QCOMPARE(g->horizontalScrollBar()->isVisible(), nb == 80);
        QVERIFY(g->verticalScrollBar()->isVisible());
        QVERIFY(
            f.rect().contains(QRect(g->verticalScrollBar()->mapTo(&f, QPoint(0, 0)), g->verticalScrollBar()->size())));

        const auto survoler = [&](int c, int r) {
            QTest::mouseMove(g->viewport(), g->rectangle_cellule(c, r).center());
            return panneau->toPlainText();
        };
        QCOMPARE(survoler(2, 1), memo_competences.first());
        QCOMPARE(survoler(2, 0), QStringLiteral("Épreuve longue"));
        QCOMPARE(survoler(1, 1), QString());
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
        g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
        const QRect derniere = g->rectangle_cellule(nb + 1, 31);
        QVERIFY(!derniere.isEmpty() && g->viewport()->rect().contains(derniere));
        QCOMPARE(survoler(nb + 1, 1), memo_competences.last());
        QCOMPARE(survoler(nb, 0), QStringLiteral("Épreuve longue"));
        QCOMPARE(survoler(nb, 1), memo_competences.at(nb - 2));
        sauver_capture(&f, QStringLiteral("TForm73_%1_%2.png").arg(style).arg(nb));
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

TESSAVEL_MAIN_ECRAN_1024(TestApercuNotesTP)
#include "tst_apercu_notes_TP.moc"
