// The fixed exam grids: five pages of one class, shown by afficher_suivi_fixe,
// each with the codes of its exam's competences for the current class.
#include <QtTest>

#include <QAction>
#include <QMenuBar>
#include <memory>

#include "core/variables.h"
#include "notation/suivi_fixe.h"
#include "principal/Ecran_principal.h"
#include "support/dossier_test.h"
#include "support/fixture_notation.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "tp/tableau_correspondance.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

using namespace fixture_notation;

namespace {

// This works like the per-exam helper, but takes the class as an argument and fixes the semester
// to SEMESTRE. The title "TP s" keeps each s a separate TP result.
void noter(int classe, int place, int s, int ligne, double note)
{
    resultat_TP& r = suivi.eleves[classe][place].resultats[SEMESTRE][s];
    r.titre_TP = QStringLiteral("TP %1").arg(s);
    r.notes_competences[ligne] = note;
}

// A competence list of n lines.
void referentiel(int n)
{
    // The lines read "C1-1 Compétence 1", "C2-1 Compétence 2" and so on. nombre_competences is set
    // to the same n so that the list and its count agree.
    memo_competences.clear();
    for (int i = 1; i <= n; ++i)
        memo_competences.append(QStringLiteral("C%1-1 Compétence %1").arg(i));
    nombre_competences = n;
}

// Finds the grid by object name; all five fixed pages are searched by the same name in pages().
GrilleTexte* grille(QWidget* page) { return page->findChild<GrilleTexte*>(QStringLiteral("StringGrid1")); }

// Returns row r's texts from left to right over every column, so a whole row compares in one
// QCOMPARE.
QStringList ligne(GrilleTexte* g, int r)
{
    QStringList l;
    for (int c = 0; c < g->nombre_colonnes(); ++c)
        l.append(g->cellule(c, r));
    return l;
}

}  // namespace

// The main window, the five fixed pages and the correspondence table TForm42 are created once and
// shared by all tests.
class TestSuiviFixe : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> f1;
    std::unique_ptr<TForm43> f43;
    std::unique_ptr<TForm36> f36;
    std::unique_ptr<TForm45> f45;
    std::unique_ptr<TForm34> f34;
    std::unique_ptr<TForm37> f37;
    std::unique_ptr<TForm42> f42;

private slots:
    void initTestCase()
    {
        dossier = std::make_unique<DossierTest>();
        f1 = std::make_unique<TForm1>();
        f43 = std::make_unique<TForm43>();
        f36 = std::make_unique<TForm36>();
        f45 = std::make_unique<TForm45>();
        f34 = std::make_unique<TForm34>();
        f37 = std::make_unique<TForm37>();
        f42 = std::make_unique<TForm42>();
    }

    void cleanupTestCase()
    {
        f42.reset();
        f37.reset();
        f34.reset();
        f45.reset();
        f36.reset();
        f43.reset();
        f1.reset();
        dossier.reset();
    }

    void init()
    {
        reinitialiser_globales();
        preparer();
        // Every test starts with 24 competence lines and the same thresholds on each: average 10,
        // two validations and a validation mark of 12. The fixture's CLASSE is the current class.
        referentiel(24);
        for (int l = 1; l <= 24; ++l) {
            suivi.parametres.seuils.moyenne_mini[l] = 10;
            suivi.parametres.seuils.nb_validations[l] = 2;
            suivi.parametres.seuils.note_validation[l] = 12;
        }
        classe_courante = CLASSE;
        afficher_seul(f1.get());
    }

    void pages_data()
    {
        QTest::addColumn<int>("membre");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QStringList>("entetes");
        QTest::addColumn<QList<int>>("largeurs");
        QTest::addColumn<QList<int>>("lignes");  // the competence line under each header
        QTest::newRow("E21") << 0 << "TForm43" << QStringList{"N°", "Elève", "C1.1", "C1.2", "C2.1"}
                             << QList<int>{30, 220, 60, 60, 60} << QList<int>{1, 2, 3};
        QTest::newRow("E22") << 1 << "TForm36" << QStringList{"N°", "Elève", "C2.2", "C2.3", "C2.4", "C2.5"}
                             << QList<int>{30, 220, 60, 60, 60, 60} << QList<int>{4, 5, 6, 7};
        QTest::newRow("E31") << 2 << "TForm45"
                             << QStringList{"N°", "Elève", "C3.1", "C3.2", "C3.13", "C3.14", "C4.1", "C4.2", "C4.3"}
                             << QList<int>{30, 220, 50, 50, 50, 50, 50, 50, 50}
                             << QList<int>{8, 9, 20, 21, 22, 23, 24};
        QTest::newRow("E32") << 3 << "TForm34"
                             << QStringList{"N°", "Elève", "C3.3", "C3.4", "C3.6", "C3.7", "C3.8", "C3.9", "C3.10",
                                            "C3.11"}
                             << QList<int>{30, 220, 50, 50, 50, 50, 50, 50, 50, 50}
                             << QList<int>{10, 11, 13, 14, 15, 16, 17, 18};
        // E33 is the one page whose name column is 190 pixels wide instead of 220.
        QTest::newRow("E33") << 4 << "TForm37"
                             << QStringList{"N°", "Elève", "C3.3", "C3.4", "C3.5", "C3.6", "C3.7", "C3.8", "C3.12"}
                             << QList<int>{30, 190, 50, 50, 50, 50, 50, 50, 50}
                             << QList<int>{10, 11, 12, 13, 14, 15, 19};
    }
    void pages()
    {
        QFETCH(int, membre);
        QFETCH(QString, nom);
        QFETCH(QStringList, entetes);
        QFETCH(QList<int>, largeurs);
        QFETCH(QList<int>, lignes);
        // DUPONT acquires every line of the member; MARTIN has marks of 0 elsewhere only.
        for (int l : lignes) {
            // Two marks of 15 on each of the member's lines give AC in every code column of
            // DUPONT's row.
            noter(CLASSE, 1, 1, l, 15.0);
            noter(CLASSE, 1, 2, l, 15.0);
        }
        noter(CLASSE, 2, 1, lignes.contains(1) ? 4 : 1, 0.0);

        // membre turns the row's index, 0 to 4, into the member, E21 to E33.
        const auto m = membre_suivi_fixe(membre);
        afficher_suivi_fixe(m);
        QWidget* page = page_suivi_fixe(m);
        QVERIFY(page);
        QCOMPARE(page->objectName(), nom);
        QVERIFY(page->isVisible());
        // Showing a fixed page hides the main window.
        QVERIFY(!f1->isVisible());
        QCOMPARE(page->windowTitle(), description_membre(m).titre);
        QVERIFY(static_cast<QMainWindow*>(page)->menuBar()->actions().size() > 0);
        QVERIFY(page->width() <= 1021 && page->height() <= 768);
        // Equal minimum and maximum sizes make the page fixed-size.
        QCOMPARE(page->minimumSize(), page->maximumSize());

        GrilleTexte* g = grille(page);
        QCOMPARE(g->nombre_colonnes(), entetes.size());
        QCOMPARE(g->lignes_fixes(), 1);
        QCOMPARE(g->nombre_lignes(), 4);
        QCOMPARE(ligne(g, 0), entetes);
        for (int c = 0; c < largeurs.size(); ++c)
            QCOMPARE(g->largeur_colonne(c), largeurs[c]);
        QStringList dupont{"1", DUPONT};
        for (int k = 0; k < lignes.size(); ++k)
            dupont.append(QStringLiteral("AC"));
        QCOMPARE(ligne(g, 1), dupont);
        // QStringList(n) holds n empty strings, one per code column.
        QStringList vide(entetes.size() - 2);
        QCOMPARE(ligne(g, 2), QStringList({"2", MARTIN}) + vide);
        QCOMPARE(ligne(g, 3), QStringList({"3", DURAND}) + vide);

        // Drawn as the per-exam page: codes in their colours, bold numbers and names.
        QCOMPARE(g->style_cellule(2, 1).fond, couleur_bgr(COULEUR_AC));
        QVERIFY(g->style_cellule(1, 2).police.bold());
        QVERIFY(!g->style_cellule(2, 2).police.bold());
        QCOMPARE(g->style_cellule(3, 2).fond, QColor(Qt::white));
        QCOMPARE(g->style_cellule(3, 2).cadre, QColor(Qt::black));
        QVERIFY(g->style_cellule(3, 2).alignement & Qt::AlignHCenter);
    }

    void codes_de_E31()
    {
        // Line 8 (C3.1): 12, 12, 6 acquired; MARTIN 12, 12, 0 not; DURAND one 6 on
        // line 20 (C3.13). Line 9 (C3.2) never evaluated.
        for (int s = 1; s <= 3; ++s) {
            noter(CLASSE, 1, s, 8, s < 3 ? 12.0 : 6.0);
            noter(CLASSE, 2, s, 8, s < 3 ? 12.0 : 0.0);
        }
        noter(CLASSE, 3, 1, 20, 6.0);
        afficher_suivi_fixe(membre_suivi_fixe::E31);
        GrilleTexte* g = grille(f45.get());
        QCOMPARE(ligne(g, 1), (QStringList{"1", DUPONT, "AC", "", "", "", "", "", ""}));
        QCOMPARE(ligne(g, 2), (QStringList{"2", MARTIN, "NA", "", "", "", "", "", ""}));
        QCOMPARE(ligne(g, 3), (QStringList{"3", DURAND, "", "", "ED", "", "", "", ""}));
        // MARTIN's NA uses COULEUR_ED_NA, the same constant that is named for ED.
        QCOMPARE(g->style_cellule(2, 2).fond, couleur_bgr(COULEUR_ED_NA));
    }

    void referentiel_de_20_lignes()
    {
        referentiel(20);
        for (int l : {8, 20, 21, 24})
            noter(CLASSE, 1, 1, l, 15.0);
        afficher_suivi_fixe(membre_suivi_fixe::E31);
        QCOMPARE(ligne(grille(f45.get()), 1), (QStringList{"1", DUPONT, "EC", "", "EC", "", "", "", ""}));
    }

    void aucun_eleve()
    {
        // Class 3 has no students, yet the grid keeps a header and one blank row of five empty
        // cells.
        classe_courante = 3;
        afficher_suivi_fixe(membre_suivi_fixe::E21);
        GrilleTexte* g = grille(f43.get());
        QCOMPARE(g->nombre_lignes(), 2);
        QCOMPARE(ligne(g, 1), QStringList(5));
    }

    void seconde_classe_sans_reste()
    {
        // Class 2 shown first fills every column of row 1; then class 1, whose
        // only student has no counted mark, leaves no code behind.
        for (int l = 10; l <= 18; ++l)
            noter(CLASSE, 1, 1, l, 15.0);
        afficher_suivi_fixe(membre_suivi_fixe::E32);
        GrilleTexte* g = grille(f34.get());
        QCOMPARE(ligne(g, 1).mid(2), QStringList(8, QStringLiteral("EC")));
        // The same grid object is reused. Shown again for class 1, it shrinks to two rows and its
        // earlier codes are cleared.
        suivi.eleves[1][1].nom = QStringLiteral("PETIT Marc");
        classe_courante = 1;
        afficher_suivi_fixe(membre_suivi_fixe::E32);
        QCOMPARE(g->nombre_lignes(), 2);
        QCOMPARE(ligne(g, 1), (QStringList{"1", "PETIT Marc", "", "", "", "", "", "", "", ""}));
    }

    void fermer_demande_la_fermeture_du_programme()
    {
        // Closing a fixed page asks whether to quit. Answering no keeps the program running and
        // brings the main window back.
        afficher_suivi_fixe(membre_suivi_fixe::E33);
        RepondeurScripte r;
        r.non();
        f37->close();
        QCOMPARE(r.textes(), QStringList{QStringLiteral("Fermer l'application ?")});
        QVERIFY(!application_terminee());
        QVERIFY(f1->isVisible());
    }

    // E31 carries an action that no menu, button or key offers; triggered, it
    // shows the correspondence table modally over the page.
    void action_du_tableau_de_correspondance()
    {
        afficher_suivi_fixe(membre_suivi_fixe::E31);
        auto* action = f45->findChild<QAction*>(QStringLiteral("Action1"));
        QVERIFY(action);
        QCOMPARE(f45->action_tableau_correspondance(), action);
        QVERIFY(action->shortcut().isEmpty());
        // No menu, toolbar or widget holds the action and no shortcut reaches it, so only a direct
        // trigger runs it.
        QVERIFY(action->associatedObjects().isEmpty());
        for (QWidget* w : f45->findChildren<QWidget*>())
            QVERIFY(!w->actions().contains(action));
        QVERIFY(!f45->actions().contains(action));

        RepondeurScripte r;
        bool visible = false;
        // jouer is given a callback that records f42's visibility; the check below expects it to
        // have seen the table shown.
        r.jouer([&] { visible = f42->isVisible(); });
        action->trigger();
        // There is exactly one modal request, for TForm42, and the E31 page is still shown
        // afterwards.
        QCOMPARE(r.demandes().size(), 1);
        QCOMPARE(r.demandes().first().genre, dialogues::Genre::Modal);
        QCOMPARE(r.demandes().first().nom_fenetre, QString(noms_pages::TForm42));
        QVERIFY(visible);
        QVERIFY(f45->isVisible());
        // The other pages of the family carry no such action.
        for (QWidget* page : {static_cast<QWidget*>(f43.get()), static_cast<QWidget*>(f36.get()),
                              static_cast<QWidget*>(f34.get()), static_cast<QWidget*>(f37.get())})
            QVERIFY(!page->findChild<QAction*>(QStringLiteral("Action1")));
    }

    void cle_de_grille_sans_edition()
    {
        // The grid edits nothing: keys on a cell change no text and the record stays unmodified.
        noter(CLASSE, 1, 1, 8, 15.0);
        afficher_suivi_fixe(membre_suivi_fixe::E31);
        GrilleTexte* g = grille(f45.get());
        g->setFocus();
        for (int touche : {int(Qt::Key_F2), int(Qt::Key_Return), int(Qt::Key_Insert), int(Qt::Key_Escape),
                           int(Qt::Key_A), int(Qt::Key_Delete)})
            QTest::keyClick(g, Qt::Key(touche));
        QVERIFY(!g->edition_en_cours());
        QCOMPARE(g->cellule(2, 1), QStringLiteral("EC"));
        QVERIFY(!suivi_modifie);
    }
};

// The moc include below is needed for the Q_OBJECT class defined in this file.
QTEST_MAIN(TestSuiviFixe)
#include "tst_suivi_fixe.moc"
