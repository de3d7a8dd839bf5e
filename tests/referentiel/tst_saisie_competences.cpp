// The competence list editor: a list typed with its exams, saved, reopened and
// extended; keys and edits in the grid; colours; refusals and failed writes.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "principal/Ecran_principal.h"
#include "referentiel/grille_liste.h"
#include "referentiel/pilote_editeur_liste.h"
#include "referentiel/saisie_activites.h"
#include "referentiel/saisie_competences.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/noms_pages.h"

namespace {

// Keeps the literal's full length, so the expected contents may hold any byte escape.
QByteArray operator""_o(const char* s, std::size_t n) { return QByteArray(s, qsizetype(n)); }

}  // namespace

// The inherited helpers act on the form stored in editeur by init.
class TestSaisieCompetences : public QObject, public PiloteEditeurListe {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm56> page;

private slots:
    void init()
    {
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        // A fresh form per test; cleanup destroys it before the folder.
        page = std::make_unique<TForm56>();
        editeur = page.get();
        page->show();
        // A failed exposure fails init, and the test function is then skipped.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }
    void cleanup()
    {
        // The form goes first, while the folder it may have written to still exists.
        page.reset();
        dossier.reset();
    }

    void liste_saisie_enregistree_puis_continuee()
    {
        QCOMPARE(page->windowTitle(), QStringLiteral("Saisie des compétences"));
        // Column 0 holds the exam, 1 the code and 2 the definition; an empty form shows one empty
        // row.
        QCOMPARE(colonne(1), QStringList{""});
        QVERIFY(!bouton("Button2")->isEnabled() && !bouton("Button3")->isEnabled() && !bouton("Button5")->isEnabled());
        page->findChild<QComboBox*>("lettre")->setCurrentText(QStringLiteral("B"));
        cliquer("Button1");
        // Once a parent exists, the letter and the "depart" box are locked.
        QVERIFY(!page->findChild<QComboBox*>("lettre")->isEnabled());
        QVERIFY(!page->findChild<QCheckBox*>("depart")->isEnabled());
        saisir(2, 1, QStringLiteral("Analyser"));
        cliquer("Button2");
        saisir(2, 2, QStringLiteral("Lire un schéma"));
        // The exam typed as "e1" on the row of CB1-1 is stored upper-cased, as E1 in the file
        // below.
        saisir(0, 2, QStringLiteral("e1"));
        cliquer("Button2");
        saisir(2, 3, QStringLiteral("Câbler"));
        // In this form Button4 writes the files.
        cliquer("Button4");
        QCOMPARE(dossier->lire("Template/liste_complete_competences.txt"),
                 "CB1 Analyser\r\nCB1-1 Lire un sch\xE9ma\r\nCB1-2 C\xE2"
                 "bler\r\n"_o);
        QCOMPARE(dossier->lire("Template/liste_competences.txt"),
                 "CB1-1 Lire un sch\xE9ma\r\nCB1-2 C\xE2"
                 "bler\r\n"_o);
        // One line per task in list order: CB1-1 has E1 and CB1-2 has none, hence "E1", then an
        // empty line.
        QCOMPARE(dossier->lire("Template/liste_epreuves_paramatres.txt"), "E1\r\n\r\n"_o);

        // Reopened: the same rows, and the next codes carry on without repeats.
        cliquer_cellule(1, 2);
        cliquer("Button6");  // CB1-1 deleted
        // The deletion above was not validated, so reopening shows the saved rows again, CB1-1
        // included.
        rouvrir();
        QCOMPARE(colonne(1), (QStringList{"CB1", "CB1-1", "CB1-2"}));
        QCOMPARE(colonne(0), (QStringList{"", "E1", ""}));
        cliquer_cellule(1, 2);
        cliquer("Button6");
        QCOMPARE(colonne(1), (QStringList{"CB1", "CB1-2"}));
        cliquer("Button2");
        // After CB1-1 is deleted, the new task is CB1-3: numbering goes on past the highest code
        // rather than filling the gap.
        QCOMPARE(colonne(1), (QStringList{"CB1", "CB1-2", "CB1-3"}));
        saisir(2, 3, QStringLiteral("Mesurer"));
        // The definition "Mesurer" typed on the new task lets this parent be added.
        cliquer("Button1");
        QCOMPARE(colonne(1), (QStringList{"CB1", "CB1-2", "CB1-3", "CB2"}));
        cliquer("Button5");  // Défaire
        QCOMPARE(colonne(1), (QStringList{"CB1", "CB1-2", "CB1-3"}));
    }

    void refus_visibles()
    {
        cliquer("Button1");
        // A parent with no intermediate competence yet blocks adding another one.
        QVERIFY(!bouton("Button1")->isEnabled());
        saisir(2, 1, QStringLiteral("a"));
        cliquer("Button2");
        saisir(2, 2, QStringLiteral("b"));
        cliquer("Button1");
        // Without a chosen letter, codes are plain C1, C1-1, C2.
        QCOMPARE(colonne(1), (QStringList{"C1", "C1-1", "C2"}));
        {
            RepondeurScripte r;
            r.ok();
            cliquer("Button1");
            // C2 has no definition, so a new parent is refused.
            QCOMPARE(r.textes(), QStringList{"La compétence n'a pas de définition"});
        }
        saisir(2, 3, QStringLiteral("c"));
        {
            RepondeurScripte r;
            r.ok();
            cliquer("Button1");
            // C2 now has a definition but no intermediate competence, so the press is refused
            // again.
            QCOMPARE(r.textes(), QStringList{"La compétence doit avoir au moins une compétence intermédiaire"});
        }
        QCOMPARE(colonne(1), (QStringList{"C1", "C1-1", "C2"}));
        // Neither refusal changed any code or definition.
        QCOMPARE(colonne(2), (QStringList{"a", "b", "c"}));
    }

    void liste_simple()
    {
        page->findChild<QCheckBox*>("depart")->setChecked(true);
        cliquer("Button1");
        // With "depart" checked, the single parent is created already defined as "Compétences".
        QCOMPARE(grille()->cellule(2, 1), QStringLiteral("Compétences"));
        // In this mode no second parent can be added, before or after saving and reopening.
        QVERIFY(!bouton("Button1")->isEnabled());
        cliquer("Button2");
        saisir(2, 2, QStringLiteral("x"));
        QVERIFY(!bouton("Button1")->isEnabled());
        cliquer("Button4");
        rouvrir();
        QVERIFY(page->findChild<QCheckBox*>("depart")->isChecked());
        QVERIFY(!bouton("Button1")->isEnabled());
        cliquer("Button2");
        // Numbering starts at 0 here: the parent is C0 and its tasks are C0-1, C0-2.
        QCOMPARE(colonne(1), (QStringList{"C0", "C0-1", "C0-2"}));
    }

    void touches_des_colonnes()
    {
        cliquer("Button1");
        saisir(2, 1, QStringLiteral("a"));
        // "Epreuve" of a parent and "Compétence" take no key, nor open an editor.
        saisir(0, 1, QStringLiteral("xy"));
        // Row 1 is a parent, so neither its exam nor its code accepts typing.
        saisir(1, 1, QStringLiteral("xy"));
        // F2 opens no editor on such a cell.
        QTest::keyClick(grille(), Qt::Key_F2);
        QVERIFY(!grille()->edition_en_cours());
        QTest::keyClick(grille(), Qt::Key_Delete);
        // Delete leaves the row in place, and the exam column stays empty.
        QCOMPARE(colonne(1), QStringList{"C1"});
        QCOMPARE(colonne(0), QStringList{""});
        // Enter on a cell that takes no key presses no button of the window.
        QTest::keyClick(grille(), Qt::Key_Return);
        // Still one header row and one data row: Return added nothing.
        QCOMPARE(grille()->nombre_lignes(), 2);
        QVERIFY(page->isVisible());
        cliquer("Button2");
        saisir(0, 2, QStringLiteral("ep2"));
        QCOMPARE(grille()->cellule(0, 2), QStringLiteral("EP2"));
        // The upper-cased exam reaches the list model, not only the grid cell.
        QCOMPARE(page->liste().ligne(2).epreuve, QStringLiteral("EP2"));
        // A paste comes in upper-cased as typing does, on the cell and in the editor.
        RepondeurScripte r;
        saisir(2, 2, QStringLiteral("tension"));
        ajouter("Button2", QStringLiteral("courant"));
        cliquer_cellule(0, 3);
        // The pasted line end is dropped and the text upper-cased, giving "E31" in the editor.
        coller(clavier(), QStringLiteral("e31\r\n"));
        QCOMPARE(grille()->editeur()->text(), QStringLiteral("E31"));
        coller(clavier(), QStringLiteral("b"));
        QTest::keyClick(clavier(), Qt::Key_Return);
        // A second paste is appended to the open edit; Return commits "E31B".
        QCOMPARE(grille()->cellule(0, 3), QStringLiteral("E31B"));
        QCOMPARE(page->liste().ligne(3).epreuve, QStringLiteral("E31B"));
    }

    void touches_pendant_l_edition()
    {
        cliquer("Button1");
        cliquer_cellule(2, 1);
        taper(clavier(), QStringLiteral("abc"));
        QVERIFY(grille()->edition_en_cours());
        const Qt::Key touches[] = {Qt::Key_F1,  Qt::Key_F2,  Qt::Key_F3,    Qt::Key_F4, Qt::Key_F5,
                                   Qt::Key_F6,  Qt::Key_F7,  Qt::Key_F8,    Qt::Key_F9, Qt::Key_F10,
                                   Qt::Key_F11, Qt::Key_F12, Qt::Key_Insert};
        for (Qt::Key t : touches)
            QTest::keyClick(clavier(), t);
        // None of the function keys nor Insert changed the text being edited.
        QCOMPARE(grille()->cellule(2, 1), QStringLiteral("abc"));
        QTest::keyClick(clavier(), Qt::Key_Escape);
        QVERIFY(!grille()->edition_en_cours());
        // Escape closes the editor but keeps what was typed, both in the grid and in the model.
        QCOMPARE(page->liste().ligne(1).definition, QStringLiteral("abc"));
        // Escape again, now on the grid: the editor stays open.
        QTest::keyClick(grille(), Qt::Key_Escape);
        // A second Escape, on the grid, does not close the window.
        QVERIFY(page->isVisible());
        cliquer_cellule(2, 1);
        taper(clavier(), QStringLiteral("d"));
        QTest::keyClick(clavier(), Qt::Key_Return);
        QTest::keyClick(grille(), Qt::Key_Return);
        QVERIFY(page->isVisible());
        QCOMPARE(grille()->nombre_lignes(), 2);
        // Typing "d" on a cell just clicked replaces "abc", and the Return on the grid adds no
        // row.
        QCOMPARE(colonne(2), QStringList{"d"});
    }

    void texte_nettoye_en_fin_d_edition()
    {
        cliquer("Button1");
        cliquer_cellule(2, 1);
        taper(clavier(), QStringLiteral("x"));
        // A text pasted with its control characters.
        grille()->editeur()->setText(QStringLiteral("a\tb\r\n"));
        QTest::keyClick(clavier(), Qt::Key_Return);
        // The tab becomes a space and the trailing CR LF is dropped, so "a\tb\r\n" ends as "a b".
        QCOMPARE(grille()->cellule(2, 1), QStringLiteral("a b"));
        QCOMPARE(page->liste().ligne(1).definition, QStringLiteral("a b"));
        // Typed and not committed: "Valider" still writes it, cleaned.
        cliquer("Button2");
        cliquer_cellule(2, 2);
        taper(clavier(), QStringLiteral("  tension "));
        QVERIFY(grille()->edition_en_cours());
        // Valider takes in the edit still open, trimmed of its spaces.
        cliquer("Button4");
        QCOMPARE(dossier->lire("Template/liste_competences.txt"), "C1-1 tension\r\n"_o);
    }

    void couleurs_des_groupes()
    {
        // Each pass adds one parent and one task, both defined.
        for (int p = 1; p <= 11; ++p) {
            cliquer("Button1");
            saisir(2, grille()->nombre_lignes() - 1, QStringLiteral("p"));
            cliquer("Button2");
            saisir(2, grille()->nombre_lignes() - 1, QStringLiteral("i"));
        }
        // 1 header row + 11 × 2 = 23 rows. Parent p sits on row 2p−1, so parent 10 is on row 19
        // and parent 11 on row 21.
        QCOMPARE(grille()->nombre_lignes(), 23);
        grille()->definir_cellule_courante(2, 1);
        const QColor jaune(255, 255, 193), orange(255, 198, 140), dixieme(70, 163, 255), blanc(Qt::white);
        QCOMPARE(grille()->style_cellule(0, 2).fond, jaune);
        QCOMPARE(grille()->style_cellule(2, 3).fond, orange);
        QCOMPARE(grille()->style_cellule(1, 19).fond, blanc);  // parent 10
        QCOMPARE(grille()->style_cellule(1, 20).fond, blanc);
        QCOMPARE(grille()->style_cellule(1, 21).fond, dixieme);  // parent 11
        QCOMPARE(grille()->style_cellule(2, 22).fond, dixieme);
        // The current cell (2, 1), set above, takes the selection colour instead of its group
        // colour.
        QCOMPARE(grille()->style_cellule(2, 1).fond, QColor(188, 222, 222));  // selected
        QVERIFY(grille()->style_cellule(1, 5).police.bold());
        QVERIFY(!grille()->style_cellule(2, 5).police.bold());
        // The header row uses the button face colour of GrilleTexte and a bold font.
        QCOMPARE(grille()->style_cellule(1, 0).fond, GrilleTexte::couleur_face_bouton());
        QVERIFY(grille()->style_cellule(2, 0).police.bold());
    }

    void tout_supprimer()
    {
        cliquer("Button1");
        saisir(2, 1, QStringLiteral("a"));
        cliquer("Button2");
        {
            RepondeurScripte r;
            r.non();
            cliquer("Button3");
            // non() declines, so the list below is kept.
            QCOMPARE(r.textes(), QStringList{"Etes vous sûr de vouloir tout supprimer ?"});
        }
        QCOMPARE(colonne(1), (QStringList{"C1", "C1-1"}));
        RepondeurScripte r;
        r.oui();
        cliquer("Button3");
        // After confirming, the form is back to its opening state: one empty row, only Button1
        // enabled, the letter unlocked and "depart" unchecked.
        QCOMPARE(colonne(1), QStringList{""});
        QVERIFY(bouton("Button1")->isEnabled());
        QVERIFY(!bouton("Button2")->isEnabled() && !bouton("Button3")->isEnabled() && !bouton("Button5")->isEnabled());
        QVERIFY(page->findChild<QComboBox*>("lettre")->isEnabled());
        QVERIFY(!page->findChild<QCheckBox*>("depart")->isChecked());
    }

    void echec_d_ecriture_signale()
    {
        // Creates a folder at the file's path, so writing that file fails.
        QVERIFY(QDir().mkpath(dossier->chemin("Template/liste_competences.txt")));
        cliquer("Button1");
        saisir(2, 1, QStringLiteral("a"));
        cliquer("Button2");
        RepondeurScripte r;
        r.ok();
        cliquer("Button4");
        // A single error message is shown, and it names the file that failed.
        QCOMPARE(r.demandes().size(), 1);
        QCOMPARE(r.demandes().first().genre, dialogues::Genre::Erreur);
        QVERIFY(r.dernier_texte().contains(QStringLiteral("liste_competences.txt")));
        // The exam file is not created after that failure.
        QVERIFY(!dossier->existe("Template/liste_epreuves_paramatres.txt"));
    }

    void tient_dans_l_ecran()
    {
        QVERIFY(page->width() <= 1024);
        QVERIFY(page->height() <= 768);
        // Equal minimum and maximum sizes keep the window at one fixed size.
        QCOMPARE(page->minimumSize(), page->maximumSize());
    }

    void commandes_du_menu()
    {
        TForm1 principale;
        TForm57 activites;
        brancher_saisie_competences();
        brancher_saisie_activites();
        QStringList ouvertes;
        RepondeurScripte r;
        // Each queued handler takes one modal dialog in turn, records its object name and ends it
        // with 0.
        r.modal([&](QDialog* d) {
            ouvertes << d->objectName();
            return 0;
        });
        r.modal([&](QDialog* d) {
            ouvertes << d->objectName();
            return 0;
        });
        principale.commandes().competences->trigger();
        principale.commandes().activites->trigger();
        // The two menu commands open the competence editor and then the activity editor, in that
        // order.
        QCOMPARE(ouvertes, (QStringList{noms_pages::TForm56, noms_pages::TForm57}));
    }
};

// The .moc include is needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestSaisieCompetences)
#include "tst_saisie_competences.moc"
