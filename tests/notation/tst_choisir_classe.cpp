// The grading choosers: class year, semester and group, then the rotation.
#include <QtTest>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "principal/Ecran_principal.h"
#include "core/variables.h"
#include "ui/pages.h"
#include "notation/choisir_classe.h"
#include "notation/notation_TP.h"
#include "support/fixture_notation.h"
#include "support/repondeur_scripte.h"
#include "support/pages_test.h"

using namespace fixture_notation;

// One main window, one class chooser, one rotation chooser and one grading page are shared by all
// the tests. They are created once and deleted in the reverse order of their creation.
class TestChoisirClasse : public QObject {
    Q_OBJECT

    TForm1* f1 = nullptr;
    TForm25* f25 = nullptr;
    TForm26* f26 = nullptr;
    TForm27* f27 = nullptr;

    // Looks a widget up by its object name. qFatal ends the whole run when the widget is missing,
    // instead of letting the test dereference a null pointer.
    template <typename T>
    T* dans(QWidget* page, const char* nom)
    {
        T* w = page->findChild<T*>(QString::fromLatin1(nom));
        if (!w)
            qFatal("composant introuvable : %s", nom);
        return w;
    }
    QStringList elements(QComboBox* b)
    {
        QStringList l;
        for (int i = 0; i < b->count(); ++i)
            l.append(b->itemText(i));
        return l;
    }
    QStringList elements(QListWidget* b)
    {
        QStringList l;
        for (int i = 0; i < b->count(); ++i)
            l.append(b->item(i)->text());
        return l;
    }
    // Indices are 0-based. The class is set first because changing it rebuilds the group list and
    // resets it to its first entry. Setting the group last keeps the group choice from being lost.
    void choisir(int classe, int semestre, int groupe)
    {
        afficher_seul(f25);
        dans<QComboBox>(f25, "ComboBox1")->setCurrentIndex(classe);
        dans<QComboBox>(f25, "ComboBox2")->setCurrentIndex(semestre);
        dans<QComboBox>(f25, "ComboBox3")->setCurrentIndex(groupe);
    }

private slots:
    void initTestCase()
    {
        f1 = new TForm1();
        f25 = new TForm25();
        f26 = new TForm26();
        f27 = new TForm27();
    }
    void cleanupTestCase()
    {
        delete f27;
        delete f26;
        delete f25;
        delete f1;
    }
    void init()
    {
        reinitialiser_globales();
        preparer();
        // Every page is hidden before each test, so visibility checks start with no page shown.
        for (QWidget* p : {static_cast<QWidget*>(f1), static_cast<QWidget*>(f25), static_cast<QWidget*>(f26),
                           static_cast<QWidget*>(f27)})
            p->hide();
    }

    void libelles_des_groupes()
    {
        suivi.parametres.nom_groupe[1] = QStringLiteral("A");
        suivi.parametres.nom_groupe[2] = QStringLiteral("B");
        f1->action(nom_element_menu(QStringLiteral("Noter les TP d'une rotation")))->trigger();
        QVERIFY(f25->isVisible());
        QCOMPARE(f25->windowTitle(), QStringLiteral("Choisir la classe"));
        auto* classe = dans<QComboBox>(f25, "ComboBox1");
        auto* groupe = dans<QComboBox>(f25, "ComboBox3");
        // For the first class the groups are listed by number. For the other two classes they are
        // listed by the names in nom_groupe, and a class change puts the group selection back on
        // its first entry.
        QCOMPARE(elements(classe), QStringList({"Classe de 2nd", "Classe de première", "Classe de terminale"}));
        QCOMPARE(elements(dans<QComboBox>(f25, "ComboBox2")), QStringList({"Semestre 1", "Semestre 2"}));
        QCOMPARE(classe->currentIndex(), 0);
        QCOMPARE(elements(groupe), QStringList({"1", "2"}));
        classe->setCurrentIndex(1);
        QCOMPARE(elements(groupe), QStringList({"A", "B"}));
        QCOMPARE(groupe->currentIndex(), 0);
        classe->setCurrentIndex(2);
        QCOMPARE(elements(groupe), QStringList({"A", "B"}));
        classe->setCurrentIndex(0);
        QCOMPARE(elements(groupe), QStringList({"1", "2"}));
    }

    void semestre_sans_rotation()
    {
        RepondeurScripte r;
        r.ok();
        choisir(2, 1, 1);
        QTest::mouseClick(dans<QPushButton>(f25, "Button2"), Qt::LeftButton);
        QCOMPARE(r.textes(), QStringList({"Aucune rotation de TP pour ce semestre."}));
        // Indices (2, 1, 1) give class 3, semester 6 and group 2. The semester is 2 × class index
        // + semester index + 1, that is 2 × 2 + 1 + 1 = 6. With no rotation in that semester, a
        // message is shown and the main window comes back.
        QCOMPARE(classe_courante, 3);
        QCOMPARE(semestre_courant, 6);
        QCOMPARE(groupe_courant, 2);
        QVERIFY(!f25->isVisible());
        QVERIFY(!f26->isVisible());
        QVERIFY(f1->isVisible());
    }

    void vers_le_choix_de_rotation()
    {
        // Rotations 1, 2 and 4 named: the list carries their record numbers.
        suivi.rotations[SEMESTRE][1][2].nom = QStringLiteral("Rotation B");
        suivi.rotations[SEMESTRE][1][4].nom = QStringLiteral("Rotation D");
        suivi.rotations[SEMESTRE][2][4].binomes[3][1] = DURAND;
        choisir(1, 0, 1);
        QTest::mouseClick(dans<QPushButton>(f25, "Button2"), Qt::LeftButton);
        // By the same rule, indices (1, 0, 1) give 2 × 1 + 0 + 1 = 3.
        QCOMPARE(classe_courante, 2);
        QCOMPARE(semestre_courant, 3);
        QCOMPARE(groupe_courant, 2);
        QVERIFY(f26->isVisible());
        QVERIFY(!f25->isVisible());
        QCOMPARE(f26->windowTitle(), QStringLiteral("Noter un TP"));
        QCOMPARE(dans<QGroupBox>(f26, "GroupBox1")->title(), QStringLiteral(" Semestre 3 "));
        QCOMPARE(dans<QLabel>(f26, "Label1")->text(), QStringLiteral("Classe de 1ère"));
        auto* liste = dans<QListWidget>(f26, "ListBox1");
        QCOMPARE(elements(liste), QStringList({"Rotation A", "Rotation B", "Rotation D"}));

        // Row 2 holds record 4, because record 3 has no name and so no entry. The rotation number
        // comes from the record, not from the row. The pair placed in group 2 of record 4 lets the
        // grading page open.
        liste->setCurrentRow(2);
        QTest::mouseClick(dans<QPushButton>(f26, "Button1"), Qt::LeftButton);
        QCOMPARE(rotation_courante, 4);
        QVERIFY(f27->isVisible());
        QVERIFY(!f26->isVisible());
    }

    void rotation_sans_eleves()
    {
        semestre_courant = SEMESTRE;
        groupe_courant = 2;  // group 2 of rotation A has no pair
        afficher_seul(f26);
        auto* liste = dans<QListWidget>(f26, "ListBox1");
        auto* ok = dans<QPushButton>(f26, "Button1");
        {
            // A responder with no answers scripted: clicking OK with no rotation selected must not
            // ask anything.
            RepondeurScripte rien;  // no rotation selected: nothing happens
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        RepondeurScripte r;
        r.ok();
        liste->setCurrentRow(0);
        QTest::mouseClick(ok, Qt::LeftButton);
        // Record 1 has no pair in group 2, so a warning is shown, the chooser stays open and the
        // grading page does not appear.
        QCOMPARE(r.textes(), QStringList({"Pas d'élèves pour ce groupe, veillez modifier la rotation"}));
        QCOMPARE(rotation_courante, 1);
        QVERIFY(f26->isVisible());
        QVERIFY(!f27->isVisible());
    }

    void rotation_nommee_dans_le_groupe_2_seulement()
    {
        suivi.rotations[4][2][1].nom = QStringLiteral("Orpheline");
        // Indices (1, 1, 0) give semester 2 × 1 + 1 + 1 = 4 and group 1. A name set only on group
        // 2's record 1 adds no entry to the list.
        choisir(1, 1, 0);
        QTest::mouseClick(dans<QPushButton>(f25, "Button2"), Qt::LeftButton);
        QVERIFY(f26->isVisible());
        QCOMPARE(dans<QListWidget>(f26, "ListBox1")->count(), 0);
    }

    void fermeture_comme_annuler()
    {
        afficher_seul(f25);
        QVERIFY(f25->isVisible());
        // Closing with the close box acts like the Button1 cancel: the chooser is hidden and the
        // main window is shown again. Showing a page alone hides the main window.
        f25->close();
        QVERIFY(!f25->isVisible());
        QVERIFY(f1->isVisible());
        afficher_seul(f25);
        QVERIFY(!f1->isVisible());
        QTest::mouseClick(dans<QPushButton>(f25, "Button1"), Qt::LeftButton);
        QVERIFY(!f25->isVisible());
        QVERIFY(f1->isVisible());

        // The rotation chooser's close box and the grading page's "Fermer" lead back too.
        afficher_seul(f26);
        f26->close();
        QVERIFY(f1->isVisible());
        afficher_seul(f27);
        QTest::mouseClick(dans<QPushButton>(f27, "Button7"), Qt::LeftButton);
        QVERIFY(!f27->isVisible());
        QVERIFY(f1->isVisible());
        afficher_seul(f27);
        // Button10 leads back to the rotation chooser rather than to the main window.
        QTest::mouseClick(dans<QPushButton>(f27, "Button10"), Qt::LeftButton);
        QVERIFY(f26->isVisible());
    }
};

QTEST_MAIN(TestChoisirClasse)
#include "tst_choisir_classe.moc"
