// "Copier un TP" in the TP editor: the copy chooser, its "OK" and "Annuler",
// then the editor's own "Annuler" and "Valider" after a copy.
#include <QtTest>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstring>
#include <memory>

#include "core/tp/operations_TP.h"
#include "core/tp/organisation_TP.h"
#include "support/dossier_test.h"
#include "support/fixture_TP.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "tp/ajouter_TP.h"
#include "tp/copier_TP.h"
#include "tp/liste_TP.h"
#include "ui/couleurs.h"
#include "ui/pages.h"

namespace {

// Screen width handed to definir_largeur_ecran, so the forms see a 4000-pixel screen.
int ecran_large() { return 4000; }

// Modal handler that accepts any dialog at once.
int fermer(QDialog*) { return QDialog::Accepted; }

// Which chooser list gets a selection: ListBox1 only, ListBox2 only, or one item in each.
enum class Choix { semestre, semestre_associe, les_deux };

}  // namespace

// Registers Choix so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Choix)

class TestCopierTP : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    // The forms are built once in initTestCase and shared by every test; cleanup only hides them.
    std::unique_ptr<TForm17> liste_TP;
    std::unique_ptr<TForm18> editeur;
    std::unique_ptr<TForm52> choix;

    // Finds a child of w by type and object name.
    template <typename T>
    T* dans(QWidget* w, const char* nom) const
    {
        return w->findChild<T*>(QString::fromLatin1(nom));
    }
    QListWidget* liste(const char* nom) const { return dans<QListWidget>(choix.get(), nom); }
    QLineEdit* titre() const { return dans<QLineEdit>(editeur.get(), "Edit2"); }
    QComboBox* ratio() const { return dans<QComboBox>(editeur.get(), "ComboBox4"); }

    // "+" of the TP list at the end of semester 3, or "Voir, modifier" on slot r.
    void nouveau()
    {
        // Copies what the TP list's "+" does: a new slot from ajouter_TP, with the editor's mode
        // flags set to "new".
        TP_edite = ajouter_TP(semestre_courant);
        nouveau_TP = true;
        modification_TP = false;
        TP_copie = false;
        afficher_seul(editeur.get());
    }
    void modifier(int r)
    {
        TP_edite = r;
        nouveau_TP = false;
        modification_TP = true;
        TP_copie = false;
        copier_vers_TP_echange(semestre_courant, r);
        afficher_seul(editeur.get());
    }
    void copier_un_TP()
    {
        // Seeded with 7, so the check for -1 shows that opening the chooser resets it.
        index_TP_copie = 7;
        // Button13 is the editor's "Copier un TP". It shows the chooser in place of the editor.
        dans<QPushButton>(editeur.get(), "Button13")->click();
        QVERIFY(choix->isVisible());
        QVERIFY(!editeur->isVisible());
        QCOMPARE(index_TP_copie, -1);
    }

private slots:
    void initTestCase()
    {
        // Set before any form is built.
        definir_largeur_ecran(&ecran_large);
        dossier = std::make_unique<DossierTest>();
        liste_TP = std::make_unique<TForm17>();
        editeur = std::make_unique<TForm18>();
        choix = std::make_unique<TForm52>();
    }
    void cleanupTestCase()
    {
        // Destroys the forms in the reverse order of their creation, then the test folder.
        choix.reset();
        editeur.reset();
        liste_TP.reset();
        dossier.reset();
    }

    // Semester 3 holds T1..T4, its paired semester 4 U1..U3.
    void init()
    {
        reinitialiser_globales();
        memo_competences = QStringList{"C1-1 Analyser", "C1-2 Identifier"};
        nombre_competences = 2;
        prefixe_competence = QStringLiteral("C");
        semestre_courant = 3;
        // Gives each slot distinct content with the titles T1..T4 and U1..U3, so byte comparisons
        // can tell slots apart.
        for (int i = 1; i <= 4; ++i)
            poser_TP_distinct(3, i, QStringLiteral("T%1").arg(i));
        for (int i = 1; i <= 3; ++i)
            poser_TP_distinct(4, i, QStringLiteral("U%1").arg(i));
    }
    void cleanup() { afficher_seul(nullptr); }

    void fenetre()
    {
        nouveau();
        copier_un_TP();
        QCOMPARE(choix->objectName(), QStringLiteral("TForm52"));
        QCOMPARE(choix->windowTitle(), QStringLiteral("Choisir un TP à copier"));
        QCOMPARE(dans<QLabel>(choix.get(), "Label1")->text(), QStringLiteral("Semestre 3"));
        QCOMPARE(dans<QLabel>(choix.get(), "Label2")->text(), QStringLiteral("Semestre 4"));
        QCOMPARE(liste("ListBox1")->count(), 4);
        QCOMPARE(liste("ListBox2")->count(), 3);
        QCOMPARE(liste("ListBox2")->item(2)->text(), QStringLiteral("U3"));
        // Each item carries its slot number under role_slot_TP. Slots start at 1, so the third
        // item (U3) holds 3.
        QCOMPARE(liste("ListBox2")->item(2)->data(role_slot_TP).toInt(), 3);
        QCOMPARE(dans<QPushButton>(choix.get(), "Button1")->text(), QStringLiteral("OK"));
        QCOMPARE(dans<QPushButton>(choix.get(), "Button2")->text(), QStringLiteral("Annuler"));
        // The expected window colour is given as a BGR value through couleur_bgr.
        QCOMPARE(choix->palette().color(QPalette::Window), couleur_bgr(0xFFDFDF));
        // The chooser has no close, minimise or maximise buttons.
        QVERIFY(!(choix->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QVERIFY(choix->width() <= 1024 && choix->height() <= 740);

        // A click in one list clears the choice in the other.
        liste("ListBox1")->item(1)->setSelected(true);
        QListWidget* l2 = liste("ListBox2");
        // A real mouse click rather than setSelected, because the other list is cleared in answer
        // to the click.
        QTest::mouseClick(l2->viewport(), Qt::LeftButton, {}, l2->visualItemRect(l2->item(0)).center());
        QVERIFY(liste("ListBox1")->selectedItems().isEmpty());
        QCOMPARE(l2->selectedItems().size(), 1);
    }

    // The chosen TP over the edited slot, then the editor's "Annuler" undoes it.
    void copier_data()
    {
        QTest::addColumn<bool>("nouveau_mode");
        QTest::addColumn<Choix>("choix_fait");
        QTest::addColumn<int>("semestre_source");
        QTest::addColumn<int>("slot_source");
        for (bool n : {true, false}) {
            const char* mode = n ? "nouveau" : "modification";
            // ListBox1 item 2 is semester 3 slot 3, and ListBox2 item 1 is semester 4 slot 2. With
            // both lists set, the expected source is ListBox2 item 0 (semester 4 slot 1), so the
            // paired semester's choice wins.
            QTest::addRow("%s, ListBox1", mode) << n << Choix::semestre << 3 << 3;
            QTest::addRow("%s, ListBox2", mode) << n << Choix::semestre_associe << 4 << 2;
            QTest::addRow("%s, les deux", mode) << n << Choix::les_deux << 4 << 1;
        }
    }
    void copier()
    {
        QFETCH(bool, nouveau_mode);
        QFETCH(Choix, choix_fait);
        QFETCH(int, semestre_source);
        QFETCH(int, slot_source);
        // Snapshot taken before the editor opens, to check the editor's "Annuler" later.
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        if (nouveau_mode)
            nouveau();
        else
            modifier(2);
        const int slot = TP_edite;
        // Snapshot taken after the editor opens. In "nouveau" mode it already holds the slot added
        // by ajouter_TP, and the source record is read from it.
        const auto ouvert = std::make_unique<fichier_suivi>(suivi);
        copier_un_TP();
        if (choix_fait != Choix::semestre_associe)
            liste("ListBox1")->item(2)->setSelected(true);
        if (choix_fait != Choix::semestre)
            liste("ListBox2")->item(choix_fait == Choix::les_deux ? 0 : 1)->setSelected(true);
        dans<QPushButton>(choix.get(), "Button1")->click();

        // The expected result is the source record with its title emptied, compared byte for byte
        // with the edited slot of semester 3.
        enregistrement_TP attendu = ouvert->TP_semestre[semestre_source][slot_source];
        attendu.titre.vider();
        QVERIFY(memes_octets(suivi.TP_semestre[3][slot], attendu));
        QCOMPARE(index_TP_copie, slot_source);
        QVERIFY(TP_copie);
        QVERIFY(suivi_modifie);
        QCOMPARE(nouveau_TP, nouveau_mode);
        QCOMPARE(modification_TP, !nouveau_mode);
        QVERIFY(editeur->isVisible());
        QVERIFY(!choix->isVisible());
        QCOMPARE(titre()->text(), QString());
        // The ratio shown is the copied one: 30, 20 or 10 for source slots 3, 2 and 1.
        QCOMPARE(ratio()->currentText(), QString::number(10 * slot_source));

        // The editor's "Annuler": the semester as it was before the editor opened.
        dans<QPushButton>(editeur.get(), "Button3")->click();
        // After "Annuler" semester 3 holds 4 TPs again, even in "nouveau" mode where a fifth slot
        // had been added.
        QCOMPARE(nombre_TP(3), 4);
        for (int i = 1; i <= 4; ++i)
            QVERIFY2(memes_octets(suivi.TP_semestre[3][i], avant->TP_semestre[3][i]), qPrintable(QString::number(i)));
        QVERIFY(suivi.TP_semestre[3][5].titre.vide());
        // Semester 4, the copy's source, is byte-identical to how it was.
        QVERIFY(std::memcmp(&suivi.TP_semestre[4], &avant->TP_semestre[4], sizeof suivi.TP_semestre[4]) == 0);
        QVERIFY(liste_TP->isVisible());
    }

    // After "+" inserted a TP at row 2, the third item copies the TP it shows.
    void copie_apres_insertion()
    {
        // Inserting at row 2 pushes T2..T4 down one slot, so T3 now sits in slot 4. The chooser's
        // third item shows T3, and index_TP_copie must hold 4, not 3.
        TP_edite = inserer_TP(3, 2);
        QCOMPARE(TP_edite, 2);
        nouveau_TP = true;
        modification_TP = false;
        TP_copie = false;
        afficher_seul(editeur.get());
        const auto ouvert = std::make_unique<fichier_suivi>(suivi);
        copier_un_TP();
        QCOMPARE(liste("ListBox1")->item(2)->text(), QStringLiteral("T3"));
        liste("ListBox1")->item(2)->setSelected(true);
        dans<QPushButton>(choix.get(), "Button1")->click();
        enregistrement_TP attendu = ouvert->TP_semestre[3][4];
        QCOMPARE(attendu.titre.texte(), QStringLiteral("T3"));
        attendu.titre.vider();
        QVERIFY(memes_octets(suivi.TP_semestre[3][2], attendu));
        QCOMPARE(index_TP_copie, 4);
    }

    // "OK" with no choice does nothing.
    void ok_sans_choix()
    {
        nouveau();
        const auto ouvert = std::make_unique<fichier_suivi>(suivi);
        // Cleared so the later check shows that "OK" with no choice marks nothing as modified.
        suivi_modifie = false;
        copier_un_TP();
        dans<QPushButton>(choix.get(), "Button1")->click();
        QVERIFY(choix->isVisible());
        // The whole suivi record is byte-identical: nothing was written.
        QVERIFY(std::memcmp(&suivi, ouvert.get(), sizeof suivi) == 0);
        QVERIFY(!suivi_modifie);
        QCOMPARE(index_TP_copie, -1);
        QVERIFY(!TP_copie);
    }

    // "Annuler" (or the window-manager close) brings the editor back as the
    // teacher left it: nothing stored yet is lost, the slot is untouched.
    void annuler_garde_la_saisie_data()
    {
        QTest::addColumn<bool>("fermeture");
        QTest::newRow("Annuler") << false;
        QTest::newRow("fermeture") << true;
    }
    void annuler_garde_la_saisie()
    {
        QFETCH(bool, fermeture);
        nouveau();
        titre()->setText(QStringLiteral("Mon titre"));
        // Index 6 shows "60".
        ratio()->setCurrentIndex(6);
        dans<QListWidget>(editeur.get(), "ListBox4")->addItem(QStringLiteral("A1-1 Préparer"));
        // Taken after the typing, which is not yet stored in suivi, so the comparison shows that
        // cancelling writes nothing.
        const auto ouvert = std::make_unique<fichier_suivi>(suivi);
        copier_un_TP();
        liste("ListBox2")->item(0)->setSelected(true);
        // close() takes the window-manager path; the other row clicks Button2 ("Annuler").
        if (fermeture)
            choix->close();
        else
            dans<QPushButton>(choix.get(), "Button2")->click();
        QVERIFY(editeur->isVisible());
        QVERIFY(!choix->isVisible());
        QCOMPARE(titre()->text(), QStringLiteral("Mon titre"));
        QCOMPARE(ratio()->currentText(), QStringLiteral("60"));
        QCOMPARE(dans<QListWidget>(editeur.get(), "ListBox4")->count(), 1);
        QVERIFY(std::memcmp(&suivi, ouvert.get(), sizeof suivi) == 0);
        QVERIFY(!TP_copie);
    }

    // A copy into a new TP keeps the copied ratio, and "Valider" stores it.
    void ratio_copie()
    {
        // U2 is semester 4 slot 2, listed as ListBox2 item 1.
        suivi.TP_semestre[4][2].ratio = QStringLiteral("50");
        nouveau();
        QCOMPARE(ratio()->currentText(), QStringLiteral("20"));
        copier_un_TP();
        liste("ListBox2")->item(1)->setSelected(true);
        dans<QPushButton>(choix.get(), "Button1")->click();
        QCOMPARE(ratio()->currentText(), QStringLiteral("50"));
        titre()->setText(QStringLiteral("Copie de U2"));
        {
            RepondeurScripte r;
            // Accepts any modal dialog that "Valider" raises.
            r.modal(fermer);
            dans<QPushButton>(editeur.get(), "Button1")->click();
        }
        // The new TP follows T1..T4, in slot 5.
        const enregistrement_TP& tp = suivi.TP_semestre[3][5];
        QCOMPARE(tp.titre.texte(), QStringLiteral("Copie de U2"));
        QCOMPARE(tp.ratio.texte(), QStringLiteral("50"));
        // The copied tasks' competences are stored along with the title and ratio.
        QCOMPARE(tp.taches[1].competence, suivi.TP_semestre[4][2].taches[1].competence);
        QVERIFY(liste_TP->isVisible());
    }
};

QTEST_MAIN(TestCopierTP)
#include "tst_copier_TP.moc"
