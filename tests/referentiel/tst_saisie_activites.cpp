// The activity list editor: activities and tasks typed, saved, reopened and
// extended without a repeated code; keys, enabled commands and colours.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "referentiel/grille_liste.h"
#include "referentiel/pilote_editeur_liste.h"
#include "referentiel/saisie_activites.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"

namespace {

// Builds a QByteArray from the literal with its given length, so the byte escapes in the expected
// file contents are kept as written and files can be compared byte for byte.
QByteArray operator""_o(const char* s, std::size_t n) { return QByteArray(s, qsizetype(n)); }

}  // namespace

// editeur is not declared in this class; the helpers called unqualified below, such as ajouter,
// cliquer, saisir, colonne and grille, come from PiloteEditeurListe.
class TestSaisieActivites : public QObject, public PiloteEditeurListe {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    // A new form is created for every test in init and destroyed in cleanup, so no row or setting
    // carries over from one test to the next.
    std::unique_ptr<TForm57> page;

private slots:
    void init()
    {
        // Runs before the folder and the form are built, so both start from the reset globals.
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        page = std::make_unique<TForm57>();
        // Points the inherited helpers at this form; it must be set before any helper is called.
        editeur = page.get();
        page->show();
        // If the window is not exposed in time, init fails and Qt Test skips the test function.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }
    void cleanup()
    {
        // The form goes before the test folder, the reverse of the order init builds them in.
        page.reset();
        dossier.reset();
    }

    void taches_numerotees_a_la_suite()
    {
        QCOMPARE(page->windowTitle(), QStringLiteral("Saisie des activités"));
        // As the form opens: "Ajouter tâche", "Tout supprimer" and "Valider" off.
        QVERIFY(!bouton("Button2")->isEnabled() && !bouton("Button3")->isEnabled() && !bouton("Button5")->isEnabled());
        // Of the buttons checked here, only Button4 starts enabled.
        QVERIFY(bouton("Button4")->isEnabled());
        // The starting number is 1 until the user changes it.
        QCOMPARE(page->findChild<QComboBox*>("depart")->currentText(), QStringLiteral("1"));
        page->findChild<QComboBox*>("lettre")->setCurrentText(QStringLiteral("B"));
        page->findChild<QComboBox*>("suffixe")->setCurrentText(QStringLiteral("T"));
        page->findChild<QComboBox*>("depart")->setCurrentText(QStringLiteral("0"));
        page->findChild<QCheckBox*>("incrementer")->setChecked(true);
        // The first parent is added; from then on the letter, suffix and start boxes are locked
        // (checked just below).
        ajouter("Button1", QStringLiteral("Installer"));
        QVERIFY(!page->findChild<QComboBox*>("lettre")->isEnabled()
                && !page->findChild<QComboBox*>("suffixe")->isEnabled()
                && !page->findChild<QComboBox*>("depart")->isEnabled());
        ajouter("Button2", QStringLiteral("Tirer les câbles"));
        ajouter("Button2", QStringLiteral("Raccorder"));
        ajouter("Button1", QStringLiteral("Mettre en service"));
        ajouter("Button2", QStringLiteral("Contrôler"));
        // Parents are numbered from the chosen start (B0, B1). With incrementer checked, tasks are
        // numbered across the whole list, so the task under B1 is T-3, not T-1.
        QCOMPARE(colonne(0), (QStringList{"B0", "T-1", "T-2", "B1", "T-3"}));
        // Button5 is "Valider", which writes the three files checked below, with CR LF line ends.
        cliquer("Button5");
        QCOMPARE(dossier->lire("Template/liste_complete_activites.txt"),
                 "B0 Installer\r\nT-1 Tirer les c\xE2"
                 "bles\r\nT-2 Raccorder\r\nB1 Mettre en service\r\nT-3 Contr\xF4ler\r\n"_o);
        // Only the task rows are written here, without their parents.
        QCOMPARE(dossier->lire("Template/liste_activites.txt"),
                 "T-1 Tirer les c\xE2"
                 "bles\r\nT-2 Raccorder\r\nT-3 Contr\xF4ler\r\n"_o);
        QCOMPARE(dossier->lire("Template/incrementer.txt"), "true\r\n"_o);

        page->hide();
        page->findChild<QCheckBox*>("incrementer")->setChecked(false);
        page->show();
        // Showing the form again restores the saved settings. The box unchecked while hidden comes
        // back checked, and the three boxes keep B, T and 0 and stay locked.
        QVERIFY(page->findChild<QCheckBox*>("incrementer")->isChecked());
        QCOMPARE(page->findChild<QComboBox*>("lettre")->currentText(), QStringLiteral("B"));
        QCOMPARE(page->findChild<QComboBox*>("suffixe")->currentText(), QStringLiteral("T"));
        QCOMPARE(page->findChild<QComboBox*>("depart")->currentText(), QStringLiteral("0"));
        QVERIFY(!page->findChild<QComboBox*>("lettre")->isEnabled());
        cliquer_cellule(0, 2);
        cliquer("Button6");  // T-1 deleted
        cliquer("Button2");
        // T-1 is gone and its number is not reused: the new task gets T-4, one past the highest
        // number.
        QCOMPARE(colonne(0), (QStringList{"B0", "T-2", "B1", "T-3", "T-4"}));
    }

    void refus_et_touches()
    {
        ajouter("Button1", QStringLiteral("a"));
        // A parent without a task blocks adding another parent.
        QVERIFY(!bouton("Button1")->isEnabled());
        ajouter("Button2", QStringLiteral("b"));
        ajouter("Button1", QStringLiteral("c"));
        {
            RepondeurScripte r;
            // ok() answers the next message; textes() gives the texts shown.
            r.ok();
            cliquer("Button1");
            QCOMPARE(r.textes(), QStringList{"L'activité doit avoir au moins une tâche"});
        }
        // Adds a task with an empty definition, so both presses below are refused.
        cliquer("Button2");
        {
            RepondeurScripte r;
            r.ok().ok();
            cliquer("Button2");
            cliquer("Button1");
            QCOMPARE(r.textes(), (QStringList{"L'activité n'a pas de définition", "L'activité n'a pas de définition"}));
        }
        // With no letter chosen and the default start, the codes are A1 and A2; neither refusal
        // added a row.
        QCOMPARE(colonne(0), (QStringList{"A1", "A1-1", "A2", "A2-1"}));
        // "Activité" takes no key.
        saisir(0, 2, QStringLiteral("zz"));
        QCOMPARE(colonne(0), (QStringList{"A1", "A1-1", "A2", "A2-1"}));
        // The single empty row keeps its typed definition when it gets its code.
        RepondeurScripte r;
        // oui() confirms the "Tout supprimer" question raised by Button3.
        r.oui();
        cliquer("Button3");
        QVERIFY(!bouton("Button5")->isEnabled());
        saisir(1, 1, QStringLiteral("Installer"));
        cliquer("Button1");
        QCOMPARE(colonne(0), QStringList{"A1"});
        QCOMPARE(grille()->cellule(1, 1), QStringLiteral("Installer"));
    }

    void couleurs_et_ecran()
    {
        ajouter("Button1", QStringLiteral("a"));
        ajouter("Button2", QStringLiteral("b"));
        ajouter("Button1", QStringLiteral("c"));
        // Cell arguments are column, then row; row 0 is the header, so rows 1 to 3 hold A1, A1-1
        // and A2.
        grille()->definir_cellule_courante(1, 3);
        QCOMPARE(grille()->style_cellule(1, 2).fond, QColor(255, 255, 193));
        QCOMPARE(grille()->style_cellule(0, 3).fond, QColor(255, 198, 140));
        // The code of a task row is bold, but its definition is not and is set in 8 points.
        QVERIFY(grille()->style_cellule(0, 2).police.bold());
        QVERIFY(!grille()->style_cellule(1, 2).police.bold());
        QCOMPARE(grille()->style_cellule(1, 2).police.pointSize(), 8);
        QVERIFY(page->width() <= 1024 && page->height() <= 768);
    }
};

// QTEST_MAIN provides main and runs each private slot between init and cleanup. The .moc include
// is needed because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestSaisieActivites)
#include "tst_saisie_activites.moc"
