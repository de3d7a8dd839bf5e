// The rotations page: lists with record numbers, "+", "-", "Voir", the students
// check of the class year, and the way back to the main window.
#include <QtTest>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstring>
#include <memory>

#include "principal/Ecran_principal.h"
#include "ui/pages.h"
#include "support/dossier_test.h"
#include "support/repondeur_scripte.h"
#include "tp/pages_rotations.h"
#include "tp/agenda.h"
#include "core/tp/operations_rotations.h"
#include "tp/rotation_TP.h"
#include "tp/saisir_rotation.h"
#include "support/pages_test.h"

namespace {

using bloc_rotations = decltype(fichier_suivi::rotations);

// Names rotations 1 onward of semester s in group 1 and gives each matching group-2 record a
// first-session TP title, so suppression can check that group-2 data moves with the names.
void nommer(int s, const QStringList& noms)
{
    for (int r = 1; r <= noms.size(); ++r) {
        suivi.rotations[s][1][r].nom = noms[r - 1];
        suivi.rotations[s][2][r].seances[1].titre_TP = QStringLiteral("TP de ") + noms[r - 1];
    }
}

// Stops the whole run with qFatal when the button is absent, instead of failing later on a null
// pointer.
QPushButton* bouton(QWidget* page, int n)
{
    auto* b = page->findChild<QPushButton*>(QStringLiteral("Button%1").arg(n));
    if (!b)
        qFatal("Button%d introuvable", n);
    return b;
}

// Buttons of semester s: "+", "-", "Voir".
int numero_plus(int s) { return 3 * (s - 1) + 1; }
// With three buttons per semester, semester 6 gives Buttons 16, 17 and 18, the "+", "-" and "Voir"
// checked in composants.
int numero_moins(int s) { return 3 * (s - 1) + 2; }
int numero_voir(int s) { return 3 * (s - 1) + 3; }

}  // namespace

// creer_pages builds the pages used here once for all tests, and detruire_pages releases them at
// the end.
class TestRotationTP : public QObject, public PagesRotations {
    Q_OBJECT

    QListWidget* liste(int s) { return page->findChild<QListWidget*>(QStringLiteral("ListBox%1").arg(s)); }

private slots:
    void initTestCase() { creer_pages(); }
    void cleanupTestCase() { detruire_pages(); }

    void init()
    {
        // Class year 1 with no rotation or semester set, so each test can tell what its click
        // changed.
        reinitialiser_globales();
        classe_courante = 1;
        rotation_editee = 0;
        semestre_rotation = 0;
        afficher_seul(page);
    }

    void composants()
    {
        QCOMPARE(page->windowTitle(), QStringLiteral("Rotations des TP"));
        QCOMPARE(page->size(), QSize(352, 632));
        QCOMPARE(page->findChild<QGroupBox*>("MonGroupBox2")->title(), QStringLiteral(" Classe de première "));
        QCOMPARE(page->findChild<QGroupBox*>("GroupBox6")->title(), QStringLiteral(" Semestre 2 "));
        QCOMPARE(bouton(page, 16)->text(), QStringLiteral("+"));
        QCOMPARE(bouton(page, 17)->text(), QStringLiteral("-"));
        QCOMPARE(bouton(page, 18)->text(), QStringLiteral("Voir"));
        // The semester boxes hold their own buttons.
        QCOMPARE(bouton(page, 10)->parentWidget()->objectName(), QStringLiteral("GroupBox4"));
    }

    void menu_et_listes()
    {
        nommer(1, {"Automne", "Hiver"});
        // Record 1 of semester 4 is left empty, so the one line for "Seule" must carry record
        // number 2.
        suivi.rotations[4][1][2].nom = QStringLiteral("Seule");  // record 1 free: a gap from another file
        // Only group-1 names are listed, so this group-2 name leaves semester 6 empty.
        suivi.rotations[6][2][1].nom = QStringLiteral("Groupe 2");  // not listed
        afficher_seul(principal);
        principal->action(nom_element_menu("Rotation, ajouter, modifier"))->trigger();
        QVERIFY(page->isVisible());
        QVERIFY(!principal->isVisible());
        QCOMPARE(textes(liste(1)), (QStringList{"Automne", "Hiver"}));
        QCOMPARE(textes(liste(4)), QStringList{"Seule"});
        QCOMPARE(liste(4)->item(0)->data(role_numero_rotation).toInt(), 2);
        for (int s : {2, 3, 5, 6})
            QCOMPARE(liste(s)->count(), 0);

        // Closing the page brings the main window back.
        page->close();
        QVERIFY(!page->isVisible());
        QVERIFY(principal->isVisible());
    }

    void sans_eleves_data()
    {
        QTest::addColumn<int>("s");
        QTest::addColumn<bool>("voir");
        // Each semester is tried with "+" and with "Voir".
        for (int s = 1; s <= 6; ++s) {
            QTest::addRow("+ semestre %d", s) << s << false;
            QTest::addRow("Voir semestre %d", s) << s << true;
        }
    }
    void sans_eleves()
    {
        QFETCH(int, s);
        QFETCH(bool, voir);
        // Semester s belongs to class year (s+1)/2: semesters 1 and 2 to year 1, 3 and 4 to year
        // 2, 5 and 6 to year 3.
        const int c = (s + 1) / 2;
        // Students in the two other class years only.
        for (int autre = 1; autre <= 3; ++autre)
            if (autre != c)
                suivi.eleves[autre][1].nom = QStringLiteral("Élève");
        nommer(s, {"Existante"});
        afficher_seul(page);
        // A row is selected so that "Voir" goes on to the students check rather than stopping for
        // lack of a selection, as it does in voir.
        liste(s)->setCurrentRow(0);

        RepondeurScripte r;
        r.ok();
        bouton(page, voir ? numero_voir(s) : numero_plus(s))->click();
        // Without students in that year: one message, the class year is still set, and the main
        // window returns with nothing edited.
        QCOMPARE(r.textes(), QStringList{"Pas d'élèves pour ce semestre."});
        QCOMPARE(classe_courante, c);
        QVERIFY(principal->isVisible());
        QVERIFY(!page->isVisible());
        QVERIFY(!editeur->isVisible());
        QCOMPARE(rotation_editee, 0);
        QVERIFY(!suivi_modifie);
    }

    void ajout()
    {
        // A student in class year 2 lets semester 4 be edited.
        suivi.eleves[2][4].nom = QStringLiteral("Farid");
        nommer(4, {"Un", "Deux"});
        // Pairs written in advance by "Appliquer" into the next record.
        suivi.rotations[4][1][3].binomes[1][1] = QStringLiteral("Farid");
        afficher_seul(page);

        bouton(page, numero_plus(4))->click();
        QCOMPARE(classe_courante, 2);
        QCOMPARE(semestre_rotation, 4);
        QCOMPARE(rotation_editee, 3);
        QVERIFY(editeur->isVisible());
        QVERIFY(!page->isVisible());
        QVERIFY(editeur->champ_nom->text().isEmpty());
        QCOMPARE(editeur->liste(1)->item(0)->text(), QStringLiteral("Farid"));

        // Five rotations: "+" does nothing at all, without a message.
        nommer(4, {"Un", "Deux", "Trois", "Quatre", "Cinq"});
        rotation_editee = 0;
        semestre_rotation = 0;
        classe_courante = 1;
        afficher_seul(page);
        bouton(page, numero_plus(4))->click();
        QVERIFY(page->isVisible());
        QVERIFY(!editeur->isVisible());
        QCOMPARE(rotation_editee, 0);
        QCOMPARE(semestre_rotation, 0);
        // The class year is still set to 2 even though the full list stops the click from opening
        // anything.
        QCOMPARE(classe_courante, 2);
    }

    void voir()
    {
        suivi.eleves[3][1].nom = QStringLiteral("Zoé");
        suivi.rotations[5][1][1].nom = QStringLiteral("Premier");
        suivi.rotations[5][1][3].nom = QStringLiteral("Troisième");
        afficher_seul(page);

        // No selection: the class year and semester are set, nothing opens.
        bouton(page, numero_voir(5))->click();
        QCOMPARE(classe_courante, 3);
        QCOMPARE(semestre_rotation, 5);
        QVERIFY(page->isVisible());

        // The second line stands for record 3.
        liste(5)->setCurrentRow(1);
        bouton(page, numero_voir(5))->click();
        QCOMPARE(rotation_editee, 3);
        QVERIFY(editeur->isVisible());
        QCOMPARE(editeur->champ_nom->text(), QStringLiteral("Troisième"));
    }

    void suppression()
    {
        nommer(2, {"A", "B", "C", "D"});
        afficher_seul(page);

        // Without a selection nothing is asked.
        bouton(page, numero_moins(2))->click();

        // Row 1 is B, record 2.
        liste(2)->setCurrentRow(1);
        auto avant = std::make_unique<bloc_rotations>();
        std::memcpy(avant.get(), &suivi.rotations, sizeof(bloc_rotations));
        {
            RepondeurScripte r;
            r.non();
            bouton(page, numero_moins(2))->click();
            QCOMPARE(r.textes(), QStringList{"Etes vous sûr de vouloir supprimer la rotation ?"});
        }
        // After Non, the rotations are byte for byte as before and the list keeps its four lines.
        QVERIFY(std::memcmp(avant.get(), &suivi.rotations, sizeof(bloc_rotations)) == 0);
        QVERIFY(!suivi_modifie);
        QCOMPARE(liste(2)->count(), 4);

        {
            RepondeurScripte r;
            r.oui();
            bouton(page, numero_moins(2))->click();
        }
        QVERIFY(suivi_modifie);
        // B is removed; C and D move up to records 2 and 3, with their group-2 sessions, and
        // record 4 is cleared in both groups.
        QCOMPARE(textes(liste(2)), (QStringList{"A", "C", "D"}));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(liste(2)->item(i)->data(role_numero_rotation).toInt(), i + 1);
        QCOMPARE(suivi.rotations[2][2][2].seances[1].titre_TP.texte(), QStringLiteral("TP de C"));
        QVERIFY(suivi.rotations[2][2][4].seances[1].titre_TP.vide());
        QVERIFY(suivi.rotations[2][1][4].nom.vide());

        // The last one.
        liste(2)->setCurrentRow(2);
        {
            RepondeurScripte r;
            r.oui();
            bouton(page, numero_moins(2))->click();
        }
        QCOMPARE(textes(liste(2)), (QStringList{"A", "C"}));
    }
};

QTEST_MAIN(TestRotationTP)
#include "tst_rotation_TP.moc"
