// The TP organiser page: opened from the TP list, items dragged between
// "Ancien" and "Nouveau", the two questions of "OK", "Annuler" and the close.
#include <QtTest>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <cstring>
#include <memory>

#include "core/tp/organisation_TP.h"
#include "principal/Ecran_principal.h"
#include "support/fixture_TP.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "tp/liste_TP.h"
#include "tp/organiser_TP.h"
#include "ui/couleurs.h"
#include "ui/grille_texte.h"
#include "ui/pages.h"

namespace {

// Width handed to definir_largeur_ecran in initTestCase; fenetre still requires the organiser to
// stay within 1024 x 740 on this much wider screen.
int ecran_large() { return 4000; }

// Collects the item texts from top to bottom, so a list's contents compare as one QStringList; an
// empty list gives an empty QStringList.
QStringList textes(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

}  // namespace

class TestOrganiserTP : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm17> liste_TP;
    // Built once in initTestCase and reused by every test, so the tests rely on each opening from
    // the TP list refilling both lists, as quitter_sans_rien_changer checks at its end.
    std::unique_ptr<TForm48> organiseur;

    // ListBox1 is the "Ancien" list and ListBox2 the "Nouveau" one, matching Label1 and Label2 in
    // fenetre; both are looked up again on each call rather than kept.
    QListWidget* ancien() const { return organiseur->findChild<QListWidget*>(QStringLiteral("ListBox1")); }
    QListWidget* nouveau() const { return organiseur->findChild<QListWidget*>(QStringLiteral("ListBox2")); }
    // findChild gives null when no push button has that object name, and callers dereference the
    // result directly, so every name passed here must exist on the widget.
    QPushButton* bouton(QWidget* w, const char* nom) const
    {
        return w->findChild<QPushButton*>(QString::fromLatin1(nom));
    }

    // "Organiser" on the TP list of semester 1.
    void ouvrir()
    {
        // The TP list is made the page on show before Button4 is clicked, so the two checks below
        // require that one click to hide the list and show the organiser.
        afficher_seul(liste_TP.get());
        bouton(liste_TP.get(), "Button4")->click();
        QVERIFY(organiseur->isVisible());
        QVERIFY(!liste_TP->isVisible());
    }

    // Drags the titled TPs one by one from "Ancien" to the end of "Nouveau".
    void deplacer(const QStringList& titres)
    {
        for (const QString& t : titres) {
            // The row is searched afresh for each title because every move shifts the rows below
            // it; indexOf gives -1 for a title no longer in "Ancien", which the next check
            // rejects.
            const int ligne = int(textes(ancien()).indexOf(t));
            QVERIFY(ligne >= 0);
            // A drop row of -1 appends to the end of "Nouveau", so the titles end up there in the
            // order given, as glisser_deposer shows.
            QVERIFY(deposer_sur(nouveau(), LISTE_ANCIEN, {ligne}, -1));
        }
    }

private slots:
    void initTestCase()
    {
        // The screen width hook is set before the two pages are created, so it is in place from
        // their construction on.
        definir_largeur_ecran(&ecran_large);
        liste_TP = std::make_unique<TForm17>();
        organiseur = std::make_unique<TForm48>();
    }
    void cleanupTestCase()
    {
        // The organiser is released before the TP list, the reverse of their creation order.
        organiseur.reset();
        liste_TP.reset();
    }

    void init()
    {
        // Every test starts from reset globals with semester 1 holding T1 to T5 in slots 1 to 5,
        // plus one TP in semester 2 that valider checks is left untouched.
        reinitialiser_globales();
        semestre_courant = 1;
        for (int i = 1; i <= 5; ++i)
            poser_TP_distinct(1, i, QStringLiteral("T%1").arg(i));
        poser_TP_distinct(2, 1, QStringLiteral("Autre semestre"));
        // T3 and T5 are also named in two rotation sessions and two students' results, so valider
        // can show that deleting or moving TPs leaves those titles as they were.
        suivi.rotations[1][1][1].seances[1].titre_TP = QStringLiteral("T3");
        suivi.rotations[1][2][3].seances[2].titre_TP = QStringLiteral("T5");
        suivi.eleves[1][1].resultats[1][1].titre_TP = QStringLiteral("T3");
        suivi.eleves[1][2].resultats[1][4].titre_TP = QStringLiteral("T5");
    }
    // No page is passed to afficher_seul after each test, so the next test shows its own page
    // through ouvrir.
    void cleanup() { afficher_seul(nullptr); }

    void fenetre()
    {
        ouvrir();
        QCOMPARE(organiseur->objectName(), QStringLiteral("TForm48"));
        QCOMPARE(organiseur->windowTitle(), QStringLiteral("Organiser les TP(s)"));
        QCOMPARE(organiseur->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Ancien"));
        QCOMPARE(organiseur->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Nouveau"));
        QCOMPARE(bouton(organiseur.get(), "Button1")->text(), QStringLiteral("OK"));
        QCOMPARE(bouton(organiseur.get(), "Button2")->text(), QStringLiteral("Annuler"));
        QCOMPARE(organiseur->palette().color(QPalette::Window), couleur_bgr(0xFFDFDF));
        QCOMPARE(ancien()->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(nouveau()->selectionMode(), QAbstractItemView::ExtendedSelection);
        // Even with the 4000-pixel screen from initTestCase, the window must fit within 1024 x
        // 740.
        QVERIFY(organiseur->width() <= 1024 && organiseur->height() <= 740);
        // Only semester-1 TPs are listed, in slot order; the semester-2 TP from init does not
        // appear, and "Nouveau" starts empty.
        QCOMPARE(textes(ancien()), (QStringList{"T1", "T2", "T3", "T4", "T5"}));
        QCOMPARE(nouveau()->count(), 0);
    }

    // Each list takes items from the other only; every item keeps its slot.
    void glisser_deposer()
    {
        // A hole between used slots (a foreign file): the items still name their slots.
        suivi.TP_semestre[1][6] = suivi.TP_semestre[1][5];
        // T5 is copied into slot 6 before slot 5 is emptied, leaving a gap; the list must skip the
        // empty slot and store 6 under role_slot_TP for T5.
        suivi.TP_semestre[1][5].titre.vider();
        ouvrir();
        QCOMPARE(textes(ancien()), (QStringList{"T1", "T2", "T3", "T4", "T5"}));
        QCOMPARE(ancien()->item(4)->data(role_slot_TP).toInt(), 6);

        // deposer_sur takes the target list, the source list's id, the source rows and the drop
        // row; here T1 moves from row 0 of "Ancien" to the end of "Nouveau".
        QVERIFY(deposer_sur(nouveau(), LISTE_ANCIEN, {0}, -1));
        // Items 1 and 3 dropped on item 0 of the other list land at 0 and 1, in order.
        QVERIFY(deposer_sur(nouveau(), LISTE_ANCIEN, {3, 1}, 0));
        // Trace: after the first move "Ancien" is T2, T3, T4, T5, so rows {3, 1} are T5 and T3;
        // they land in source-row order, T3 then T5, even though the rows were given as {3, 1}.
        QCOMPARE(textes(nouveau()), (QStringList{"T3", "T5", "T1"}));
        QCOMPARE(textes(ancien()), (QStringList{"T2", "T4"}));
        // Below the last item: appended.
        QVERIFY(deposer_sur(nouveau(), LISTE_ANCIEN, {1}, -1));
        // "Ancien" is now T2, T4, so row 1 is T4, which goes after T1.
        QCOMPARE(textes(nouveau()), (QStringList{"T3", "T5", "T1", "T4"}));
        // A list refuses its own items.
        QVERIFY(!deposer_sur(nouveau(), LISTE_NOUVEAU, {0}, 2));
        QVERIFY(!deposer_sur(ancien(), LISTE_ANCIEN, {0}, -1));
        QCOMPARE(textes(nouveau()), (QStringList{"T3", "T5", "T1", "T4"}));
        // Back to "Ancien".
        QVERIFY(deposer_sur(ancien(), LISTE_NOUVEAU, {1}, 0));
        QCOMPARE(textes(ancien()), (QStringList{"T5", "T2"}));
        // nouveau() and ancien() report slots rather than texts: T3, T1, T4 sit in slots 3, 1, 4,
        // and T5 in slot 6 after the gap, T2 in slot 2.
        QCOMPARE(organiseur->nouveau(), (QList<int>{3, 1, 4}));
        QCOMPARE(organiseur->ancien(), (QList<int>{6, 2}));
        // Each item's stored slot must still hold a TP whose title is that item's text in the data
        // itself.
        for (QListWidget* l : {ancien(), nouveau()})
            for (int i = 0; i < l->count(); ++i)
                QCOMPARE(suivi.TP_semestre[1][l->item(i)->data(role_slot_TP).toInt()].titre.texte(),
                         l->item(i)->text());
    }

    void valider_data()
    {
        QTest::addColumn<QStringList>("ordre");
        QTest::addColumn<QList<int>>("reponses");  // 1 = Oui, 0 = Non
        QTest::addColumn<bool>("deux_questions");
        QTest::addColumn<bool>("applique");
        // tout moves all five TPs, so only one question is asked; partie leaves T3 and T5 in
        // "Ancien", which adds a first question about deleting them.
        const QStringList tout{"T3", "T1", "T5", "T2", "T4"};
        const QStringList partie{"T2", "T4", "T1"};
        QTest::newRow("tout, Oui") << tout << QList<int>{1} << false << true;
        QTest::newRow("tout, Non") << tout << QList<int>{0} << false << false;
        QTest::newRow("deux laissés, Oui Oui") << partie << QList<int>{1, 1} << true << true;
        // A Non to the first question ends the exchange, so only one answer is scripted; Oui then
        // Non reaches the second question but still applies nothing.
        QTest::newRow("deux laissés, Non") << partie << QList<int>{0} << true << false;
        QTest::newRow("deux laissés, Oui Non") << partie << QList<int>{1, 0} << true << false;
    }
    void valider()
    {
        QFETCH(QStringList, ordre);
        QFETCH(QList<int>, reponses);
        QFETCH(bool, deux_questions);
        QFETCH(bool, applique);
        // A heap copy of the whole suivi data taken before opening, compared byte for byte in the
        // cases where nothing may change.
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        ouvrir();
        deplacer(ordre);
        QStringList questions;
        // The expected texts: the deletion warning only when TPs are left behind, then the
        // organise question unless that first answer was Non; with partie and {0} only the warning
        // is expected.
        if (deux_questions)
            questions << message_TP_supprimes();
        if (!deux_questions || reponses == QList<int>{1, 0} || reponses == QList<int>{1, 1})
            questions << message_TP_organises(1);
        {
            // The responder is scoped to the click on OK, so its scripted answers and recorded
            // dialogues cover that click alone.
            RepondeurScripte r;
            for (int oui : reponses)
                r.reponse(oui ? dialogues::Reponse::Oui : dialogues::Reponse::Non);
            bouton(organiseur.get(), "Button1")->click();
            QCOMPARE(r.textes(), questions);
            // Both answers can delete or reorder TPs: they are warnings.
            QCOMPARE(r.genres(), QList<dialogues::Genre>(questions.size(), dialogues::Genre::AvertissementQuestion));
        }
        // Refused at either question: the data, the modified flag and the open organiser all stay
        // as they were.
        if (!applique) {
            QVERIFY(std::memcmp(&suivi, avant.get(), sizeof suivi) == 0);
            QVERIFY(!suivi_modifie);
            QVERIFY(organiseur->isVisible());
            return;
        }
        QVERIFY(suivi_modifie);
        QVERIFY(!organiseur->isVisible());
        QVERIFY(liste_TP->isVisible());
        // Slot k must now hold the bytes of the TP that was k-th in ordre, its old slot read from
        // the title; with tout, "T3" comes first, so slot 1 gets what was in slot 3.
        for (int k = 1; k <= ordre.size(); ++k) {
            const int ancien_slot = ordre[k - 1].mid(1).toInt();
            QVERIFY(memes_octets(suivi.TP_semestre[1][k], avant->TP_semestre[1][ancien_slot]));
        }
        // Slots past the moved TPs are cleared: with partie, slots 4 and 5 must hold an empty TP
        // carrying -1 and 0 markers.
        for (int k = int(ordre.size()) + 1; k <= 5; ++k) {
            const enregistrement_TP& tp = suivi.TP_semestre[1][k];
            QVERIFY(tp.titre.vide());
            QCOMPARE(tp.reserve_entete, -1);
            QCOMPARE(tp.numero, 0);
            QCOMPARE(tp.taches[1].competence, -1);
            QVERIFY(tp.taches[1].remarques.vide());
            QCOMPARE(tp.poids_competences[k], -1.0);
            QCOMPARE(tp.pour_epreuve, u8(0));
            QVERIFY(tp.epreuve.vide());
        }
        // The deleted TPs keep their titles in rotations and graded slots.
        QVERIFY(std::memcmp(&suivi.rotations, &avant->rotations, sizeof suivi.rotations) == 0);
        QVERIFY(std::memcmp(&suivi.eleves, &avant->eleves, sizeof suivi.eleves) == 0);
        // The semester-2 TP is left exactly as it was.
        QVERIFY(memes_octets(suivi.TP_semestre[2][1], avant->TP_semestre[2][1]));
    }

    // "Annuler" and the window-manager close leave everything as it was and go
    // back to the TP list.
    void quitter_sans_rien_changer_data()
    {
        // true closes the window itself; false clicks "Annuler".
        QTest::addColumn<bool>("fermeture");
        QTest::newRow("Annuler") << false;
        QTest::newRow("fermeture") << true;
    }
    void quitter_sans_rien_changer()
    {
        QFETCH(bool, fermeture);
        const auto avant = std::make_unique<fichier_suivi>(suivi);
        ouvrir();
        // Moving T4 and T2 first makes both lists differ from their starting state, so the later
        // check shows they are rebuilt on reopening.
        deplacer({"T4", "T2"});
        {
            // The responder is scoped around the leaving action, with no answers scripted for it.
            RepondeurScripte r;
            if (fermeture)
                organiseur->close();
            else
                bouton(organiseur.get(), "Button2")->click();
        }
        QVERIFY(std::memcmp(&suivi, avant.get(), sizeof suivi) == 0);
        QVERIFY(!suivi_modifie);
        QVERIFY(!organiseur->isVisible());
        QVERIFY(liste_TP->isVisible());
        // Shown again: the lists start afresh.
        ouvrir();
        QCOMPARE(textes(ancien()), (QStringList{"T1", "T2", "T3", "T4", "T5"}));
        QCOMPARE(nouveau()->count(), 0);
    }

    // The TP list shows the new order when the organiser returns.
    void liste_rafraichie()
    {
        ouvrir();
        // Moving all five TPs, in reverse order, means no deletion question, so a single Oui is
        // enough.
        deplacer({"T5", "T4", "T3", "T2", "T1"});
        {
            RepondeurScripte r;
            r.oui();
            bouton(organiseur.get(), "Button1")->click();
        }
        auto* g = liste_TP->findChild<GrilleTexte*>(QStringLiteral("StringGrid1"));
        // nombre_TP_liste must count the five TPs after the organiser returns.
        QCOMPARE(nombre_TP_liste, 5);
        QStringList lignes;
        // Column 1 of StringGrid1, rows 1 to 5, holds the titles in list order; row 0 is not read.
        for (int r = 1; r <= 5; ++r)
            lignes << g->cellule(1, r);
        QCOMPARE(lignes, (QStringList{"T5", "T4", "T3", "T2", "T1"}));
    }
};

QTEST_MAIN(TestOrganiserTP)
#include "tst_organiser_TP.moc"
