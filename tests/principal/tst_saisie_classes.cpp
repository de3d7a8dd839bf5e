// The classes and students page, used through its buttons.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstring>
#include <memory>

#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "principal/saisie_classes.h"
#include "core/variables.h"
#include "support/dossier_test.h"
#include "support/repondeur_scripte.h"
#include "support/pages_test.h"

namespace {

// Second confirmation asked by the bulk transfer and deletion commands after their first question.
const QString ATTENTION = QStringLiteral("Attention, toutes les données du fichier vont être modifiées, continuer quand même ?");

// Puts a student in class c at the given place; unless note is false, it also gives TP 1 of every
// semester a title and the note 10 + s, which blocks renaming that student (renommage).
void poser_eleve(int c, int place, const QString& nom, bool note = true)
{
    enregistrement_eleve& e = suivi.eleves[c][place];
    e.nom = nom;
    if (note)
        for (int s = 1; s <= NB_SEMESTRES; ++s) {
            e.resultats[s][1].titre_TP = nom + QStringLiteral(" TP");
            e.resultats[s][1].note_TP = 10.0 + s;
        }
}

// Item texts of a list, in display order.
QStringList textes(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

// Check state of each item, in display order.
QList<bool> coches(const QListWidget* l)
{
    QList<bool> t;
    for (int i = 0; i < l->count(); ++i)
        t << (l->item(i)->checkState() == Qt::Checked);
    return t;
}

}  // namespace

// Each test fills suivi before building and showing the page; class 1 is shown in eleves_2nd,
// class 2 in eleves_1ere and class 3 in eleves_ter.
class TestSaisieClasses : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm16> page;

    template <typename T>
    T* element(const char* nom)
    {
        // A missing widget stops the run with its name, instead of a later null dereference.
        T* w = page->findChild<T*>(QString::fromLatin1(nom));
        if (!w)
            qFatal("composant %s absent", nom);
        return w;
    }
    void cliquer(const char* nom) { QTest::mouseClick(element<QPushButton>(nom), Qt::LeftButton); }
    void choisir(QListWidget* l, int ligne)
    {
        // Sets both the current row and the selection, the two states the page's buttons read.
        l->setCurrentRow(ligne);
        l->item(ligne)->setSelected(true);
    }

private slots:
    void init()
    {
        reinitialiser_globales();
        // The page appends this suffix to its title, giving "Saisie classes - classe.EVA".
        nom_fichier_affiche = QStringLiteral(" - classe.EVA");
    }
    void cleanup() { page.reset(); }

    void ouverture()
    {
        suivi.annee_scolaire = QStringLiteral("2019-2020");
        poser_eleve(1, 1, QStringLiteral("Bob"));
        poser_eleve(1, 2, QStringLiteral("Alice"));
        poser_eleve(3, 1, QStringLiteral("Zoé"));
        // A copy of the whole record, compared byte for byte after the page opens.
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        page = std::make_unique<TForm16>();
        page->show();

        QCOMPARE(page->windowTitle(), QStringLiteral("Saisie classes - classe.EVA"));
        QCOMPARE(element<QComboBox>("ComboBox1")->currentText(), QStringLiteral("2019-2020"));
        // The year list begins at 2013-2014.
        QCOMPARE(element<QComboBox>("ComboBox1")->itemText(0), QStringLiteral("2013-2014"));
        QCOMPARE(textes(element<QListWidget>("eleves_2nd")), (QStringList{"Bob", "Alice"}));
        QCOMPARE(coches(element<QListWidget>("eleves_2nd")), (QList<bool>{true, true}));
        QCOMPARE(element<QListWidget>("eleves_1ere")->count(), 0);
        QCOMPARE(textes(element<QListWidget>("eleves_ter")), QStringList{"Zoé"});
        // Button4 stays disabled until a rename begins.
        QVERIFY(!element<QPushButton>("Button4")->isEnabled());
        QVERIFY(std::memcmp(&suivi, avant.get(), sizeof(fichier_suivi)) == 0);
    }

    // The page keeps its copy of the record only once a command changes it:
    // "Annuler" after a visit that changed nothing must not bring back an older copy.
    void annuler_sans_changement_garde_le_record()
    {
        poser_eleve(1, 1, QStringLiteral("Alice"));
        // suivi_sauvegarde holds an older record with Alice only; adding Bob afterwards lets the
        // test tell that copy apart from the current record.
        std::memcpy(static_cast<void*>(&suivi_sauvegarde), &suivi, sizeof(fichier_suivi));
        poser_eleve(1, 2, QStringLiteral("Bob"));
        suivi.eleves[1][2].resultats[1][1].titre_TP = QStringLiteral("TP 1");
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        page = std::make_unique<TForm16>();
        page->show();
        // "Annuler" after a visit with no change must leave the record exactly as it was, not
        // replace it with suivi_sauvegarde.
        cliquer("Button26");
        QVERIFY(std::memcmp(&suivi, avant.get(), sizeof(fichier_suivi)) == 0);

        // A second visit that changes the record, then "Annuler": the record of that visit's start.
        page->show();
        RepondeurScripte r;
        // "Yes" confirms the deletion that Button2 asks about.
        r.oui();
        choisir(element<QListWidget>("eleves_2nd"), 0);
        cliquer("Button2");
        QCOMPARE(textes(element<QListWidget>("eleves_2nd")), QStringList{"Bob"});
        cliquer("Button26");
        QVERIFY(std::memcmp(&suivi, avant.get(), sizeof(fichier_suivi)) == 0);
    }

    void annee_hors_liste_data()
    {
        QTest::addColumn<QString>("stockee");
        QTest::addColumn<QString>("affichee");
        QTest::newRow("ancienne") << "2011-2012" << "2011-2012";
        // A year outside the list is shown as stored, an empty one falls back to the list's first
        // entry, and "Valider" (Button27) stores the displayed text.
        QTest::newRow("vide") << "" << "2013-2014";
    }
    void annee_hors_liste()
    {
        QFETCH(QString, stockee);
        QFETCH(QString, affichee);
        suivi.annee_scolaire = stockee;
        page = std::make_unique<TForm16>();
        page->show();
        QCOMPARE(element<QComboBox>("ComboBox1")->currentText(), affichee);
        cliquer("Button27");
        QCOMPARE(suivi.annee_scolaire.texte(), affichee);
    }

    void ajout_par_le_champ()
    {
        poser_eleve(2, 1, QStringLiteral("Alice"));
        page = std::make_unique<TForm16>();
        page->show();
        QLineEdit* champ = element<QLineEdit>("Edit1");
        QListWidget* liste = element<QListWidget>("eleves_1ere");

        // Surrounding spaces are trimmed; the name goes to the end of the list, unchecked, and the
        // field is cleared.
        QTest::keyClicks(champ, QStringLiteral("  Bob  "));
        cliquer("Button9");
        QCOMPARE(textes(liste), (QStringList{"Alice", "Bob"}));
        QCOMPARE(coches(liste), (QList<bool>{true, false}));
        QVERIFY(champ->text().isEmpty());

        RepondeurScripte r;
        r.ok();
        // A duplicate name shows the message, leaves the list as it was and keeps the field text.
        QTest::keyClicks(champ, QStringLiteral("Alice"));
        cliquer("Button9");
        QCOMPARE(r.textes(), QStringList{"Un élève portant ce nom existe déjà !"});
        QCOMPARE(liste->count(), 2);
        QCOMPARE(champ->text(), QStringLiteral("Alice"));
    }

    void renommage()
    {
        poser_eleve(1, 1, QStringLiteral("Alice"));
        // Bobb has no noted TP, so Bobb alone can be renamed.
        poser_eleve(1, 2, QStringLiteral("Bobb"), false);
        page = std::make_unique<TForm16>();
        page->show();
        QListWidget* liste = element<QListWidget>("eleves_2nd");
        QLineEdit* champ = element<QLineEdit>("nom_eleve");

        {
            RepondeurScripte r;
            r.ok();
            choisir(liste, 0);
            cliquer("Button3");
            QCOMPARE(r.textes(),
                     QStringList{"Impossible de modifier le nom de cet élève puisqu'il a déjà des TP notés !"});
            QVERIFY(element<QPushButton>("Button1")->isEnabled());
        }

        choisir(liste, 1);
        cliquer("Button3");
        QCOMPARE(champ->text(), QStringLiteral("Bobb"));
        // During a rename only Button4 confirms; the class's other buttons and its list are
        // disabled, while buttons for other classes such as Button9 stay enabled.
        QVERIFY(element<QPushButton>("Button4")->isEnabled());
        for (const char* n : {"Button1", "Button2", "Button3", "Button5", "Button6", "Button7", "BitBtn1", "BitBtn2"})
            QVERIFY2(!element<QPushButton>(n)->isEnabled(), n);
        QVERIFY(!liste->isEnabled());
        QVERIFY(element<QPushButton>("Button9")->isEnabled());  // the other classes stay usable

        {
            RepondeurScripte r;
            r.ok();
            // A name already in the class is refused, and the rename stays open.
            champ->setText(QStringLiteral("Alice"));
            cliquer("Button4");
            QCOMPARE(r.textes(), QStringList{"Un élève portant ce nom existe déjà !"});
            QVERIFY(element<QPushButton>("Button4")->isEnabled());
        }

        // The trimmed name replaces Bobb in place, and the class's buttons and list become usable
        // again.
        champ->setText(QStringLiteral(" Bob "));
        cliquer("Button4");
        QCOMPARE(textes(liste), (QStringList{"Alice", "Bob"}));
        QVERIFY(!element<QPushButton>("Button4")->isEnabled());
        QVERIFY(element<QPushButton>("Button1")->isEnabled() && liste->isEnabled());
        QVERIFY(champ->text().isEmpty());
    }

    void annuler_rend_le_fichier_intact()
    {
        poser_eleve(1, 1, QStringLiteral("Émile"));
        poser_eleve(1, 2, QStringLiteral("bob"));
        poser_eleve(1, 3, QStringLiteral("Alice"));
        poser_eleve(2, 1, QStringLiteral("Dan"));
        poser_eleve(2, 2, QStringLiteral("Chloé"));
        // Data outside the student lists, which the copy restored by "Annuler" must also bring
        // back.
        suivi.rotations[3][1][1].binomes[1][1] = QStringLiteral("Dan");
        suivi.rotations[3][1][1].seances[1].date = QStringLiteral("05/10/2026");
        suivi.compteurs_savoirs[2][1][1].texte = QStringLiteral("Loi d'Ohm");
        suivi.donnees_importees = 1;
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        page = std::make_unique<TForm16>();
        page->show();

        RepondeurScripte r;
        // Three "yes" answers, for the three questions listed below, in that order.
        r.oui().oui().oui();
        // Unchecks Chloé, so the transfer moves Dan alone.
        element<QListWidget>("eleves_1ere")->item(1)->setCheckState(Qt::Unchecked);
        cliquer("BitBtn2");  // Dan goes up to terminale
        cliquer("Button6");  // seconde in alphabetical order
        QCOMPARE(textes(element<QListWidget>("eleves_2nd")), (QStringList{"Alice", "bob", "Émile"}));
        choisir(element<QListWidget>("eleves_2nd"), 1);
        cliquer("Button2");
        QCOMPARE(textes(element<QListWidget>("eleves_ter")), QStringList{"Dan"});
        QCOMPARE(r.textes(), (QStringList{"Transférer tous les élèves cochés ?", ATTENTION,
                                          "Attention, la suppression de cet élève entrainera la perte de toutes les "
                                          "données le concernant. Voulez vous continuer ?"}));
        // The questions whose Yes loses data carry the warning sign.
        QCOMPARE(r.genres(), (QList<dialogues::Genre>{dialogues::Genre::Question,
                                                      dialogues::Genre::AvertissementQuestion,
                                                      dialogues::Genre::AvertissementQuestion}));
        // The commands have changed the record before "Annuler".
        QVERIFY(std::memcmp(&suivi, avant.get(), sizeof(fichier_suivi)) != 0);

        // The flag is cleared so that the check after "Annuler" sees only what that command does.
        suivi_modifie = false;
        cliquer("Button26");
        // "Annuler" brings the record back byte for byte, yet still sets the flag.
        QVERIFY(std::memcmp(&suivi, avant.get(), sizeof(fichier_suivi)) == 0);
        QVERIFY(suivi_modifie);  // the lists were changed
        QVERIFY(!page->isVisible());
    }

    void transfert_refuse_ou_abandonne()
    {
        poser_eleve(1, 1, QStringLiteral("Alice"));
        poser_eleve(2, 1, QStringLiteral("Alice"));
        page = std::make_unique<TForm16>();
        page->show();
        {
            RepondeurScripte r;
            r.ok();
            // BitBtn1 refuses at once, before any question, because Alice is already in première.
            cliquer("BitBtn1");
            QCOMPARE(r.textes(),
                     QStringList{"Transfert impossible : un élève nommé \"Alice\" est déjà en classe de première."});
        }
        {
            RepondeurScripte r;
            r.oui().non();
            // Declining the second warning cancels the transfer.
            cliquer("BitBtn2");
            QCOMPARE(r.textes(), (QStringList{"Transférer tous les élèves cochés ?", ATTENTION}));
        }
        {
            RepondeurScripte r;
            r.oui().non();
            poser_eleve(3, 1, QStringLiteral("Zoé"));
            // Zoé is added directly to the record; hiding and showing the page makes it reread the
            // lists.
            page->hide();
            page->show();
            cliquer("Button25");
            QCOMPARE(r.textes(), (QStringList{"Supprimer tous les élèves cochés ?", ATTENTION}));
            QCOMPARE(r.genres(), (QList<dialogues::Genre>{dialogues::Genre::Question,
                                                          dialogues::Genre::AvertissementQuestion}));
        }
        QCOMPARE(textes(element<QListWidget>("eleves_1ere")), QStringList{"Alice"});
        QCOMPARE(textes(element<QListWidget>("eleves_ter")), QStringList{"Zoé"});
        // No refused or abandoned command changed the lists or set the flag.
        QVERIFY(!suivi_modifie);
    }

    void import_puis_valider()
    {
        DossierTest d;
        initialiser_suivi_import();
        suivi_import.eleves[3][1].nom = QStringLiteral("Xavier");
        suivi_import.eleves[3][2].nom = QStringLiteral("Bob");
        QString erreur;
        // The imported file holds Xavier and Bob in terminale, while the open record holds Alice
        // and Bob.
        QVERIFY(ecrire_fichier_suivi(d.chemin("autre.EVA"), suivi_import, &erreur));
        poser_eleve(3, 1, QStringLiteral("Alice"));
        poser_eleve(3, 2, QStringLiteral("Bob"));
        page = std::make_unique<TForm16>();
        page->show();

        RepondeurScripte r;
        r.chemin(d.chemin("autre.EVA"));
        cliquer("Button21");
        QListWidget* liste = element<QListWidget>("eleves_ter");
        QCOMPARE(textes(liste), (QStringList{"Xavier", "Bob"}));
        // The imported names replace the list, unchecked, and the record is untouched until
        // "Valider".
        QCOMPARE(coches(liste), (QList<bool>{false, false}));
        QVERIFY(!suivi_modifie);
        QCOMPARE(suivi.eleves[3][1].nom.texte(), QStringLiteral("Alice"));  // nothing stored before "Valider"

        element<QComboBox>("ComboBox1")->setCurrentText(QStringLiteral("2020-2021"));
        cliquer("Button27");
        QCOMPARE(suivi.annee_scolaire.texte(), QStringLiteral("2020-2021"));
        // After "Valider", place 1 holds Xavier with no results, and Bob keeps his own results at
        // place 2.
        QCOMPARE(suivi.eleves[3][1].nom.texte(), QStringLiteral("Xavier"));
        QVERIFY(suivi.eleves[3][1].resultats[5][1].titre_TP.vide());  // Alice's results stay with nobody
        QCOMPARE(suivi.eleves[3][2].resultats[5][1].titre_TP.texte(), QStringLiteral("Bob TP"));
        QVERIFY(suivi_modifie);
    }

    void import_refuse_garde_la_liste_data()
    {
        QTest::addColumn<QString>("choisi");
        QTest::addColumn<QString>("message");
        QTest::newRow("fichier ouvert") << "classe.EVA" << "Vous ne pouvez pas importer un fichier déjà ouvert";
        QTest::newRow("fichier tronqué") << "court.EVA" << "taille incorrecte";
    }
    void import_refuse_garde_la_liste()
    {
        QFETCH(QString, choisi);
        QFETCH(QString, message);
        DossierTest d;
        // A file of 4096 zero bytes is refused as having the wrong size for a record.
        d.ecrire("court.EVA", QByteArray(4096, '\0'));
        // Setting chemin_fichier makes classe.EVA count as the open file.
        chemin_fichier = d.chemin("classe.EVA");
        poser_eleve(1, 1, QStringLiteral("Alice"));
        poser_eleve(1, 2, QStringLiteral("Bob"));
        page = std::make_unique<TForm16>();
        page->show();
        QListWidget* liste = element<QListWidget>("eleves_2nd");
        // Bob is unchecked so the test also proves that a refused import keeps the check states.
        liste->item(1)->setCheckState(Qt::Unchecked);

        RepondeurScripte r;
        r.chemin(d.chemin(choisi)).ok();
        // Button5 imports into seconde; the path answers the file dialog and ok dismisses the
        // single refusal message.
        cliquer("Button5");

        QCOMPARE(r.textes().size(), 1);
        QVERIFY2(r.textes().first().contains(message), qPrintable(r.textes().first()));
        QCOMPARE(textes(liste), (QStringList{"Alice", "Bob"}));
        QCOMPARE(coches(liste), (QList<bool>{true, false}));
        QVERIFY(!suivi_modifie);
    }

    void fermeture_par_la_fenetre_vaut_annuler()
    {
        poser_eleve(1, 1, QStringLiteral("Alice"));
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        page = std::make_unique<TForm16>();
        page->show();
        RepondeurScripte r;
        r.oui();
        choisir(element<QListWidget>("eleves_2nd"), 0);
        cliquer("Button2");
        // Closing the window restores the record just as "Annuler" does.
        page->close();
        QVERIFY(std::memcmp(&suivi, avant.get(), sizeof(fichier_suivi)) == 0);
    }

    void depuis_le_menu_principal()
    {
        DossierTest d;
        d.copier_template_livre();
        TForm1 principale;
        // Form1 points at a window on the stack, so it is cleared before that window is destroyed,
        // and the page is released first.
        Form1 = &principale;
        page = std::make_unique<TForm16>();
        poser_eleve(2, 1, QStringLiteral("Alice"));

        // The menu action is found through the name that nom_element_menu gives for its label.
        principale.action(nom_element_menu(QStringLiteral("Saisie des élèves")))->trigger();
        QVERIFY(page->isVisible());
        QCOMPARE(textes(element<QListWidget>("eleves_1ere")), QStringList{"Alice"});
        cliquer("Button27");
        QVERIFY(!page->isVisible());
        QVERIFY(principale.isVisible());
        page.reset();
        Form1 = nullptr;
    }
};

QTEST_MAIN(TestSaisieClasses)
#include "tst_saisie_classes.moc"
