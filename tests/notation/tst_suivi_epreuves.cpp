// The per-exam follow-up: the exam items of the "Suivi des compétences CCF"
// submenu, the class chooser and the page with the exam's texts and codes.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "notation/choix_classe_epreuve.h"
#include "notation/suivi_epreuves.h"
#include "principal/Ecran_principal.h"
#include "support/dossier_test.h"
#include "support/fixture_notation.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"

using namespace fixture_notation;

namespace {

// Each line is converted with toLatin1 and followed by CR LF, the last one included, so {"A", "B"}
// gives "A\r\nB\r\n". Characters outside Latin-1 do not survive the conversion.
QByteArray cp1252(const QStringList& lignes)
{
    QByteArray b;
    for (const QString& l : lignes)
        b += l.toLatin1() + "\r\n";
    return b;
}

// Writes one mark into the global suivi for the fixture's CLASSE: the student at place, then the
// semester, TP slot s and competence line ligne. The slot also gets the title "TP s", so calls
// with different s make separate TP results on the same line.
void noter(int place, int semestre, int s, int ligne, double note)
{
    resultat_TP& r = suivi.eleves[CLASSE][place].resultats[semestre][s];
    r.titre_TP = QStringLiteral("TP %1").arg(s);
    r.notes_competences[ligne] = note;
}

}  // namespace

// The main window, the class chooser and the exam page are built once and shared by every test.
// init resets the globals and the Template files before each test function runs.
class TestSuiviEpreuves : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> f1;
    std::unique_ptr<TForm35> f35;
    std::unique_ptr<TForm61> f61;

    // Both helpers find the page's widgets by object name, so they work only once f61 has been
    // built.
    GrilleTexte* grille() const { return f61->findChild<GrilleTexte*>("StringGrid1"); }
    QString memo(const char* nom) const { return f61->findChild<QPlainTextEdit*>(nom)->toPlainText(); }

    // The Template folder: the fixture's competences and these exams.
    void template_avec(const QStringList& competences, const QStringList& epreuves)
    {
        // The files must be written before lire_template runs, because that call rereads the
        // Template folder into the globals.
        dossier->ecrire("Template/liste_competences.txt", cp1252(competences));
        dossier->ecrire("Template/liste_epreuves.txt", cp1252(epreuves));
        f1->lire_template();
    }

    // Classes are numbered from 1 and the combo from 0, so class 3 selects index 2. Button2
    // confirms the choice; Button1 cancels, as classe_vide_et_annulation shows.
    void choisir_classe(int classe)
    {
        QVERIFY(f35->isVisible());
        f35->findChild<QComboBox*>("ComboBox1")->setCurrentIndex(classe - 1);
        QTest::mouseClick(f35->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        dossier = std::make_unique<DossierTest>();
        f1 = std::make_unique<TForm1>();
        f35 = std::make_unique<TForm35>();
        f61 = std::make_unique<TForm61>();
    }

    void cleanupTestCase()
    {
        // The objects are released in the reverse order of their creation, with the test folder
        // last.
        f61.reset();
        f35.reset();
        f1.reset();
        dossier.reset();
    }

    void init()
    {
        reinitialiser_globales();
        preparer();
        // Exam files left by an earlier test are deleted, so each test starts with no E1, E2 or E3
        // file and writes only the ones it needs.
        for (const char* f : {"EP1-E1.txt", "EP1-E2.txt", "EP1-E3.txt", "EP2-E2.txt"})
            QFile::remove(dossier->chemin(QStringLiteral("Template/") + QLatin1String(f)));
        // CCF1 then stands for EP1 and CCF2 for EP2; the tests trigger these through f1->action.
        template_avec(memo_competences, {QStringLiteral("EP1"), QStringLiteral("EP2")});
        afficher_seul(f1.get());
    }

    void epreuve_sans_competences()
    {
        RepondeurScripte r;
        // The scripted responder answers the one expected message box with OK and records its text
        // for r.textes().
        r.ok();
        f1->action("CCF2")->trigger();
        QCOMPARE(r.textes(), QStringList{QStringLiteral("Aucune compétence définie pour cette épreuve.")});
        QVERIFY(!f35->isVisible());
        QVERIFY(f1->isVisible());
        // The current exam is set to EP2 even though the chooser never opens.
        QCOMPARE(epreuve_courante, QStringLiteral("EP2"));
    }

    void nom_refuse()
    {
        // "../secret-E2.txt" exists outside the Template folder: never looked at.
        dossier->ecrire("secret-E2.txt", "C1-1 Analyser\r\n");
        // The template now lists a single exam whose name climbs out of the folder. The message
        // comes from message_nom_refuse, and only the main window is left shown.
        template_avec(memo_competences, {QStringLiteral("../secret")});
        RepondeurScripte r;
        r.ok();
        f1->action("CCF1")->trigger();
        QCOMPARE(r.textes(), QStringList{message_nom_refuse(QStringLiteral("../secret"))});
        QVERIFY(!f35->isVisible());
        QVERIFY(!f61->isVisible());
        QVERIFY(f1->isVisible());
    }

    void classe_vide_et_annulation()
    {
        dossier->ecrire("Template/EP1-E2.txt", "C1-1 Analyser\r\n");
        f1->action("CCF1")->trigger();
        // Three classes are offered. The fixture has no students in the third, and the message
        // below relies on that.
        QCOMPARE(f35->findChild<QComboBox*>("ComboBox1")->count(), 3);
        QCOMPARE(f35->findChild<QComboBox*>("ComboBox1")->itemText(2), QStringLiteral("Classe de terminale"));
        {
            RepondeurScripte r;
            r.ok();
            choisir_classe(3);
            QCOMPARE(r.textes(), QStringList{QStringLiteral("Aucun élève pour cette classe.")});
        }
        QVERIFY(!f35->isVisible());
        QVERIFY(!f61->isVisible());
        QVERIFY(f1->isVisible());

        f1->action("CCF1")->trigger();
        // Button1 cancels: the chooser closes and the main window comes back without any message.
        QTest::mouseClick(f35->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!f35->isVisible());
        QVERIFY(f1->isVisible());

        // Closed by the window manager: the same as "Annuler".
        f1->action("CCF1")->trigger();
        QVERIFY(f35->isVisible());
        f35->close();
        QVERIFY(!f35->isVisible());
        QVERIFY(!f61->isVisible());
        QVERIFY(f1->isVisible());
    }

    void page_de_l_epreuve()
    {
        // E2 in an order of its own, with a line no competence equals.
        dossier->ecrire("Template/EP1-E1.txt", "Epreuve pratique\r\nDur\xE9\x65 4 h\r\n");
        // Hex escapes are greedy, so the letter after \xE9 is written as its own escape. Read as
        // Latin-1, "Dur\xE9\x65" gives the "Durée" expected in Memo1.
        dossier->ecrire("Template/EP1-E2.txt", "C2-1 R\xE9\x61liser\r\nX9-9 Ailleurs\r\nC1-1 Analyser\r\n");
        dossier->ecrire("Template/EP1-E3.txt", "En atelier\r\n");
        // These thresholds sit at index 3, the competence line that MARTIN is marked on below.
        suivi.parametres.seuils.moyenne_mini[3] = 10;
        suivi.parametres.seuils.nb_validations[3] = 2;
        suivi.parametres.seuils.note_validation[3] = 12;
        noter(1, 3, 1, 1, 15.0);
        noter(1, 3, 2, 1, 14.0);
        noter(2, 3, 1, 3, 0.0);
        noter(2, 3, 2, 3, 0.0);
        // The page title checked below ignores this displayed file name.
        nom_fichier_affiche = QStringLiteral(" - essai.EVA");

        f1->action("CCF1")->trigger();
        choisir_classe(CLASSE);
        QVERIFY(f61->isVisible());
        QVERIFY(!f35->isVisible());
        QCOMPARE(f61->windowTitle(), QStringLiteral("Suivi des épreuves - EP1"));
        QCOMPARE(memo("Memo1"), QStringLiteral("Epreuve pratique\nDurée 4 h"));
        // Memo2 keeps the file's order and also keeps the line X9-9, which matches no competence.
        QCOMPARE(memo("Memo2"), QStringLiteral("C2-1 Réaliser\nX9-9 Ailleurs\nC1-1 Analyser"));
        QCOMPARE(memo("Memo3"), QStringLiteral("En atelier"));
        QVERIFY(f61->findChild<QPlainTextEdit*>("Memo2")->isReadOnly());
        QVERIFY(f61->menuBar()->actions().size() > 0);

        GrilleTexte* g = grille();
        // The five columns are the number, the name and one per E2 line, X9-9 included even though
        // its column stays empty. The four rows are the header and three students.
        QCOMPARE(g->nombre_colonnes(), 5);
        QCOMPARE(g->nombre_lignes(), 4);
        QCOMPARE(g->lignes_fixes(), 1);
        const QStringList attendu[] = {
            {"N°", "Elève", "C2-1", "X9-9", "C1-1"},
            {"1", DUPONT, "", "", "AC"},
            {"2", MARTIN, "NA", "", ""},
            {"3", DURAND, "", "", ""},
        };
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(g->cellule(c, r), attendu[r][c]);
        QCOMPARE(g->largeur_colonne(0), 30);
        QCOMPARE(g->largeur_colonne(1), 220);
        QCOMPARE(g->largeur_colonne(2), 50);
        // The grid's width is each code column's width plus one, times their count, plus 277: 3 ×
        // 51 + 277 = 430 here. The largeurs rows check the same rule.
        QCOMPARE(g->width(), 3 * 51 + 277);
        QCOMPARE(g->hauteur_ligne(2), 18);
        // When the page opens, the first student row is current and the grid has focus.
        QCOMPARE(g->ligne_courante(), 1);
        QCOMPARE(f61->focusWidget(), static_cast<QWidget*>(g));

        // An AC cell and an NA cell get their fixed backgrounds, and a cell with no code stays
        // white.
        QCOMPARE(g->style_cellule(4, 1).fond, couleur_bgr(0x63C600));
        QCOMPARE(g->style_cellule(2, 2).fond, couleur_bgr(0x0000FF));
        QCOMPARE(g->style_cellule(3, 3).fond, QColor(Qt::white));
        QCOMPARE(g->style_cellule(1, 3).alignement, Qt::Alignment(Qt::AlignCenter));
        QVERIFY(g->style_cellule(1, 3).police.bold());
        QVERIFY(!g->style_cellule(2, 3).police.bold());
        QVERIFY(g->style_cellule(2, 0).police.bold());
        QCOMPARE(g->style_cellule(2, 3).cadre, QColor(Qt::black));

        // Keys on the grid change nothing.
        for (int k : {Qt::Key_F2, Qt::Key_Insert, Qt::Key_Return, Qt::Key_Escape, Qt::Key_A})
            QTest::keyClick(g, Qt::Key(k));
        // No key starts an edit, the AC text is unchanged and the record is not marked modified.
        QVERIFY(!g->edition_en_cours());
        QCOMPARE(g->cellule(4, 1), QStringLiteral("AC"));
        QVERIFY(!suivi_modifie);

        // Closing the page shows the main window.
        f61->close();
        QVERIFY(!f61->isVisible());
        QVERIFY(f1->isVisible());
    }

    void largeurs_data()
    {
        QTest::addColumn<int>("nb");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("largeur");
        // With 12 code lines the columns stay 50 pixels wide: 12 × 51 + 277 = 889. With 13 they
        // narrow to 30: 13 × 31 + 277 = 680.
        QTest::newRow("12") << 12 << 50 << 889;
        QTest::newRow("13") << 13 << 30 << 680;
    }
    void largeurs()
    {
        QFETCH(int, nb);
        QFETCH(int, w);
        QFETCH(int, largeur);
        QByteArray E2;
        for (int k = 1; k <= nb; ++k)
            E2 += "C1-1 Analyser\r\n";
        // The same line repeated nb times still makes nb columns, because there is one column per
        // file line and duplicates are kept.
        dossier->ecrire("Template/EP1-E2.txt", E2);
        f1->action("CCF1")->trigger();
        choisir_classe(CLASSE);
        QCOMPARE(grille()->nombre_colonnes(), nb + 2);
        QCOMPARE(grille()->largeur_colonne(nb + 1), w);
        QCOMPARE(grille()->width(), largeur);
        // The page must fit a 1024 × 768 screen less 60 pixels of height, and the grid must lie
        // wholly inside it.
        QVERIFY(f61->centralWidget()->width() <= 1024);
        QVERIFY(f61->centralWidget()->height() <= 768 - 60);
        QVERIFY(f61->centralWidget()->rect().contains(grille()->geometry()));
    }

    void code_court()
    {
        QStringList competences = memo_competences;
        competences[0] = QStringLiteral("C0-7 Câbler");
        // Reading this template sets affichage_code_court, which the next check requires.
        template_avec(competences, {QStringLiteral("EP1")});
        QVERIFY(affichage_code_court);
        // As above, \x62 keeps the greedy \xE2 escape from swallowing the "b" of "Câbler".
        dossier->ecrire("Template/EP1-E2.txt", "C0-7 C\xE2\x62ler\r\n");
        noter(1, 3, 1, 1, 16.0);
        noter(1, 3, 2, 1, 16.0);
        f1->action("CCF1")->trigger();
        choisir_classe(CLASSE);
        // With the short-code display on, "C0-7" is shown as "C7" both in Memo2 and in the grid
        // header, and its two 16 marks give AC.
        QCOMPARE(memo("Memo2"), QStringLiteral("C7 Câbler"));
        QCOMPARE(grille()->cellule(2, 0), QStringLiteral("C7"));
        QCOMPARE(grille()->cellule(2, 1), QStringLiteral("AC"));
    }

    void fichiers_absents()
    {
        // Reached with no exam file at all: empty memos, only the two name columns.
        epreuve_courante = QStringLiteral("EP2");
        classe_courante = CLASSE;
        afficher_seul(f61.get());
        QCOMPARE(memo("Memo1"), QString());
        QCOMPARE(memo("Memo2"), QString());
        QCOMPARE(memo("Memo3"), QString());
        QCOMPARE(grille()->nombre_colonnes(), 2);
        QCOMPARE(grille()->cellule(0, 0), QStringLiteral("N°"));
        QCOMPARE(grille()->cellule(1, 0), QStringLiteral("Elève"));
        // The student rows are still filled even with no exam file: row 3 is DURAND.
        QCOMPARE(grille()->cellule(1, 3), DURAND);
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestSuiviEpreuves)
#include "tst_suivi_epreuves.moc"
