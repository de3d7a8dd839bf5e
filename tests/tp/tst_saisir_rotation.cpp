// The rotation editor and its calendar: filling from the record, drops between
// the lists, dates, "Valider", "Annuler", "Appliquer".
#include <QtTest>

#include <QCalendarWidget>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/qtestspontaneevent.h>
#include <cstring>
#include <memory>

#include "principal/Ecran_principal.h"
#include "ui/pages.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/repondeur_scripte.h"
#include "tp/pages_rotations.h"
#include "tp/agenda.h"
#include "core/tp/operations_rotations.h"
#include "tp/rotation_TP.h"
#include "tp/saisir_rotation.h"
#include "support/pages_test.h"

namespace {

using bloc_rotations = decltype(fichier_suivi::rotations);

}  // namespace

// The test class reaches the editor, the rotations page, the main window and the calendar through
// members it uses unqualified (editeur, page, principal, calendrier). Each slot starts from the
// globals reset by init, fills suivi, opens the editor, and checks what the editor shows or what
// it writes back.
class TestSaisirRotation : public QObject, public PagesRotations {
    Q_OBJECT

    QListWidget* liste(const QString& nom) { return editeur->findChild<QListWidget*>(nom); }
    // The sixteen pair lists are numbered (group − 1) × 8 + pair. For example, pair 7 of group 2
    // is binome_15, and pair 3 of group 2 is binome_9.
    QListWidget* binome(int n) { return liste(QStringLiteral("binome_%1").arg(n)); }
    // Buttons are found by object name. As these tests use them: 1 and 3 add a date to group 1 and
    // group 2, 4 removes the selected date of group 2, 5 is "Valider", 6 is "Annuler" and 7 is
    // "Appliquer".
    QPushButton* bouton(QWidget* w, int n) { return w->findChild<QPushButton*>(QStringLiteral("Button%1").arg(n)); }

    // Semester and rotation must be set before the show, because a show by the program fills the
    // editor from suivi.rotations[s][group][r] for both groups.
    void ouvrir(int s, int r)
    {
        semestre_rotation = s;
        rotation_editee = r;
        afficher_seul(editeur);
    }

    // Semester 3 (class year 2): five students, four TPs, rotation 1 partly filled.
    void preparer_semestre_3()
    {
        // Class-year 2 students go into slots 1 to 5, since the record's arrays are used from
        // index 1.
        const QStringList eleves{"Chloé", "David", "Emma", "Farid", "Gaël"};
        for (int i = 0; i < eleves.size(); ++i)
            suivi.eleves[2][i + 1].nom = eleves[i];
        // The editor must not offer this student, because it belongs to class year 1 and not to
        // semester 3's class year.
        suivi.eleves[1][1].nom = QStringLiteral("Seconde");  // another class year
        const QStringList tp{"Moteur", "Câblage", "Mesures", "Éclairage"};
        for (int i = 0; i < tp.size(); ++i)
            suivi.TP_semestre[3][i + 1].titre = tp[i];
        // Rotations are indexed [semester][group][rotation], so g1 and g2 are rotation 1 of groups
        // 1 and 2. In binomes[k][m], k is the pair and m its member.
        rotation& g1 = suivi.rotations[3][1][1];
        rotation& g2 = suivi.rotations[3][2][1];
        g1.nom = QStringLiteral("Atelier");
        g1.binomes[1][1] = QStringLiteral("Chloé");
        g1.binomes[1][2] = QStringLiteral("David");
        // Pairs 1 to 6 of group 2 stay empty, so the editor must show Emma in binome_15 and not
        // pack her to the top.
        g2.binomes[7][1] = QStringLiteral("Emma");
        g1.seances[1].titre_TP = QStringLiteral("Mesures");
        g1.seances[1].date = QStringLiteral("05/01/2027");
        g2.seances[1].titre_TP = QStringLiteral("Moteur");
        g2.seances[2].titre_TP = QStringLiteral("Mesures");
    }

private slots:
    void initTestCase() { creer_pages(); }
    void cleanupTestCase() { detruire_pages(); }

    void init()
    {
        // Each slot starts from reset globals, with group 1 current. The file name is appended to
        // the editor's title, as checked in remplissage.
        reinitialiser_globales();
        groupe_courant = 1;
        nom_fichier_affiche = QStringLiteral(" - classe.EVA");
    }

    void remplissage()
    {
        preparer_semestre_3();
        ouvrir(3, 1);
        QCOMPARE(editeur->windowTitle(), QStringLiteral("Propriétés d'une rotation TP - classe.EVA"));
        QCOMPARE(editeur->size(), QSize(934, 708));
        QCOMPARE(editeur->champ_nom->text(), QStringLiteral("Atelier"));
        QCOMPARE(textes(binome(1)), (QStringList{"Chloé", "David"}));
        QCOMPARE(textes(binome(15)), QStringList{"Emma"});  // pair 7 of group 2
        // Only class-year 2 students not yet in a pair are offered. Chloé, David and Emma are
        // placed, which leaves Farid and Gaël.
        QCOMPARE(textes(liste("liste_eleves")), (QStringList{"Farid", "Gaël"}));
        QCOMPARE(textes(liste("TP_dans_rotation_1")), QStringList{"Mesures"});
        QCOMPARE(textes(liste("TP_dans_rotation_2")), (QStringList{"Moteur", "Mesures"}));
        // Free TPs are the semester's TPs used by neither group. Mesures and Moteur are used,
        // which leaves Câblage and Éclairage in their semester order.
        QCOMPARE(textes(liste("liste_TP")), (QStringList{"Câblage", "Éclairage"}));
        QCOMPARE(textes(editeur->dates_G1), QStringList{"05/01/2027"});
        QCOMPARE(editeur->dates_G2->count(), 0);
        QCOMPARE(editeur->findChild<QGroupBox*>("GroupBox_binomes_2")->title(), QStringLiteral(" Binômes groupe 2 "));
        QCOMPARE(editeur->findChild<QGroupBox*>("GroupBox_dates_1")->title(),
                 QStringLiteral(" Dates des rotation groupe 1 "));
        QCOMPARE(editeur->findChild<QGroupBox*>("GroupBox_TP_2")->title(), QStringLiteral(" TP dans la rotation 2 "));
        QCOMPARE(editeur->grou_2->text(), QStringLiteral("Groupe 2"));
        QVERIFY(editeur->grou_1->isChecked());

        // A new rotation of the same semester offers everything.
        ouvrir(3, 2);
        QVERIFY(editeur->champ_nom->text().isEmpty());
        // Rotation 2 has no pairs and no sessions, so every student and all four TPs are offered
        // and all sixteen pair lists are empty.
        QCOMPARE(textes(liste("liste_eleves")), (QStringList{"Chloé", "David", "Emma", "Farid", "Gaël"}));
        QCOMPARE(liste("liste_TP")->count(), 4);
        for (int n = 1; n <= 16; ++n)
            QCOMPARE(binome(n)->count(), 0);
    }

    void glisser_deposer()
    {
        preparer_semestre_3();
        ouvrir(3, 1);
        QListWidget* eleves = liste("liste_eleves");
        QListWidget* tp1 = liste("TP_dans_rotation_1");
        QListWidget* tp2 = liste("TP_dans_rotation_2");
        QListWidget* libres = liste("liste_TP");

        // Gaël into pair 7 of group 2, before Emma.
        QVERIFY(deposer_sur(binome(15), LISTE_ELEVES, {1}, 0));
        QCOMPARE(textes(binome(15)), (QStringList{"Gaël", "Emma"}));
        QCOMPARE(textes(eleves), QStringList{"Farid"});
        // A full pair refuses a third name; a pair never takes from another pair.
        QVERIFY(!deposer_sur(binome(15), LISTE_ELEVES, {0}, -1));
        // Source id 1 is binome_1, as the next drop shows: it moves David, its row 1, back to the
        // students.
        QVERIFY(!deposer_sur(binome(2), 1, {0}, -1));
        QCOMPARE(textes(eleves), QStringList{"Farid"});
        // Back to the students, dropped below the last one.
        QVERIFY(deposer_sur(eleves, 1, {1}, -1));
        QCOMPARE(textes(eleves), (QStringList{"Farid", "David"}));
        QCOMPARE(textes(binome(1)), QStringList{"Chloé"});

        // A TP of the semester into group 1, above "Mesures".
        QVERIFY(deposer_sur(tp1, LISTE_TP, {1}, 0));
        QCOMPARE(textes(tp1), (QStringList{"Éclairage", "Mesures"}));
        QCOMPARE(textes(libres), QStringList{"Câblage"});
        // From group 2 to group 1: copied, and a title already there is not doubled.
        QVERIFY(deposer_sur(tp1, TP_DANS_ROTATION_2, {0}, -1));
        // Mesures, row 1 of group 2, is already in group 1. The drop is still accepted but adds
        // nothing.
        QVERIFY(deposer_sur(tp1, TP_DANS_ROTATION_2, {1}, -1));
        QCOMPARE(textes(tp1), (QStringList{"Éclairage", "Mesures", "Moteur"}));
        QCOMPARE(textes(tp2), (QStringList{"Moteur", "Mesures"}));
        // Back to the semester's list from group 2 only.
        QVERIFY(deposer_sur(libres, TP_DANS_ROTATION_2, {0}, -1));
        QCOMPARE(textes(tp2), QStringList{"Mesures"});
        QCOMPARE(textes(tp1), (QStringList{"Éclairage", "Mesures", "Moteur"}));
        QCOMPARE(textes(libres), (QStringList{"Câblage", "Moteur"}));
        // A list never takes its own items, nor students into TP lists.
        QVERIFY(!deposer_sur(libres, LISTE_TP, {0}, -1));
        QVERIFY(!deposer_sur(tp2, LISTE_ELEVES, {0}, -1));
        // The content matches what is shown.
        QCOMPARE(editeur->contenu().groupes[1].TP, textes(tp1));
        QCOMPARE(editeur->contenu().eleves, textes(eleves));
    }

    void limites_des_depots()
    {
        // The 51-character name is refused for a pair with a message, and the student stays in the
        // list.
        suivi.eleves[1][1].nom = QString(51, u'N');
        suivi.eleves[1][2].nom = QStringLiteral("Ana");
        // Nine TPs against eight places: the first eight drops are accepted, the ninth is refused
        // and TP9 stays free.
        for (int t = 1; t <= 9; ++t)
            suivi.TP_semestre[1][t].titre = QStringLiteral("TP%1").arg(t);
        ouvrir(1, 1);

        {
            // The scripted responder answers the message box with OK and records its text.
            RepondeurScripte r;
            r.ok();
            deposer_sur(binome(3), LISTE_ELEVES, {0}, -1);
            QCOMPARE(r.textes().size(), 1);
            QVERIFY(r.dernier_texte().contains(QStringLiteral("trop long pour un binôme")));
        }
        QCOMPARE(binome(3)->count(), 0);
        QCOMPARE(liste("liste_eleves")->count(), 2);

        for (int i = 0; i < 8; ++i)
            QVERIFY(deposer_sur(liste("TP_dans_rotation_2"), LISTE_TP, {0}, -1));
        QVERIFY(!deposer_sur(liste("TP_dans_rotation_2"), LISTE_TP, {0}, -1));
        QCOMPARE(liste("TP_dans_rotation_2")->count(), 8);
        QCOMPARE(textes(liste("liste_TP")), QStringList{"TP9"});
    }

    // Restored by the window system (after being iconified), the editor keeps
    // what the teacher has done; only a show by the program refills it.
    void retour_de_la_fenetre_garde_les_modifications()
    {
        preparer_semestre_3();
        ouvrir(3, 1);
        QVERIFY(deposer_sur(binome(2), LISTE_ELEVES, {0}, -1));
        editeur->champ_nom->setText(QStringLiteral("En cours"));

        // A spontaneous show event stands for the window system restoring the editor. The editor
        // must not refill on it, or the teacher's unsaved changes would be lost.
        QShowEvent restauree;
        QSpontaneKeyEvent::setSpontaneous(&restauree);
        QCoreApplication::instance()->notify(editeur, &restauree);  // sendEvent would clear the flag
        QCOMPARE(editeur->champ_nom->text(), QStringLiteral("En cours"));
        QCOMPARE(textes(binome(2)), QStringList{"Farid"});
        QCOMPARE(editeur->contenu().groupes[1].binomes[2], QStringList{"Farid"});

        // Shown again by the program: filled from the record.
        editeur->hide();
        ouvrir(3, 1);
        QCOMPARE(editeur->champ_nom->text(), QStringLiteral("Atelier"));
        QCOMPARE(binome(2)->count(), 0);
    }

    void dates_et_calendrier()
    {
        // Semester 2 has no rotations filled, so both date lists start empty.
        ouvrir(2, 1);
        // "+" of group 2: the calendar's date goes to group 2's list.
        RepondeurScripte r;
        // The responder plays these handlers in order, one for each modal dialog opened. Button2
        // of the calendar accepts it, and result() tells the editor whether to add the date.
        r.modal([](QDialog* d) {
            auto* cal = d->findChild<QCalendarWidget*>("calendrier");
            cal->setSelectedDate(QDate(2027, 3, 15));
            d->findChild<QPushButton*>("Button2")->click();
            return d->result();
        });
        r.modal([](QDialog* d) {
            d->findChild<QCalendarWidget*>("calendrier")->setSelectedDate(QDate(2027, 4, 1));
            d->findChild<QPushButton*>("Button1")->click();  // "Annuler"
            return d->result();
        });
        r.modal([](QDialog* d) {
            d->findChild<QCalendarWidget*>("calendrier")->setSelectedDate(QDate(2027, 1, 4));
            d->findChild<QPushButton*>("Button2")->click();
            return d->result();
        });
        // The three modal calls match the clicks: + of group 2 adds 15/03/2027, + of group 2 again
        // is cancelled, and + of group 1 adds 04/01/2027. Each + also sets groupe_courant.
        bouton(editeur, 3)->click();
        QCOMPARE(groupe_courant, 2);
        bouton(editeur, 3)->click();
        bouton(editeur, 1)->click();
        QCOMPARE(groupe_courant, 1);
        QCOMPARE(textes(editeur->dates_G2), QStringList{"15/03/2027"});
        QCOMPARE(textes(editeur->dates_G1), QStringList{"04/01/2027"});

        // "-" without a selection does nothing; with one it removes that date.
        bouton(editeur, 4)->click();
        QCOMPARE(editeur->dates_G2->count(), 1);
        editeur->dates_G2->setCurrentRow(0);
        bouton(editeur, 4)->click();
        QCOMPARE(editeur->dates_G2->count(), 0);
        QCOMPARE(editeur->dates_G1->count(), 1);
    }

    void calendrier_seul()
    {
        // The calendar dialog is also checked without the editor.
        QCOMPARE(calendrier->windowTitle(), QStringLiteral("Calendrier"));
        auto* cal = calendrier->findChild<QCalendarWidget*>("calendrier");
        QCOMPARE(cal->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
        cal->setSelectedDate(QDate(2020, 1, 1));
        // Showing the dialog replaces any earlier selection with today's date.
        calendrier->show();  // shown: today's date
        QCOMPARE(cal->selectedDate(), QDate::currentDate());
        calendrier->close();  // a window-manager close is "Annuler"
        QCOMPARE(calendrier->result(), int(QDialog::Rejected));
        // Dates are written day/month/year with leading zeros, so 6 September 2027 gives
        // 06/09/2027.
        QCOMPARE(TForm24::texte_date(QDate(2027, 9, 6)), QStringLiteral("06/09/2027"));
    }

    void valider()
    {
        preparer_semestre_3();
        afficher_seul(page);
        ouvrir(3, 1);
        // The whole rotations block is copied byte for byte, so the check can tell whether
        // anything at all was written to the record.
        auto avant = std::make_unique<bloc_rotations>();
        std::memcpy(avant.get(), &suivi.rotations, sizeof(bloc_rotations));

        // With an empty name, Valider shows the message and returns. The editor stays open, the
        // record is unchanged and suivi_modifie stays false.
        editeur->champ_nom->clear();
        {
            RepondeurScripte r;
            r.ok();
            bouton(editeur, 5)->click();
            QCOMPARE(r.textes(), QStringList{"Vous devez donner un nom à la rotation"});
        }
        QVERIFY(editeur->isVisible());
        QVERIFY(std::memcmp(avant.get(), &suivi.rotations, sizeof(bloc_rotations)) == 0);
        QVERIFY(!suivi_modifie);

        // Farid joins pair 4 of group 1 (pairs 2 and 3 empty): stored as pair 2.
        QVERIFY(deposer_sur(binome(4), LISTE_ELEVES, {0}, -1));
        // Câblage, row 0 of the free list, follows Mesures in group 1 and becomes session 2, which
        // has no date.
        QVERIFY(deposer_sur(liste("TP_dans_rotation_1"), LISTE_TP, {0}, -1));
        // Twenty-four characters are typed, and only the first 20, "Rotation de janvier ", reach
        // the record.
        QTest::keyClicks(editeur->champ_nom, QStringLiteral("Rotation de janvier 2027"));
        bouton(editeur, 5)->click();

        QVERIFY(suivi_modifie);
        QVERIFY(!editeur->isVisible());
        QVERIFY(principal->isVisible());
        const rotation& g1 = suivi.rotations[3][1][1];
        QCOMPARE(g1.nom.texte(), QStringLiteral("Rotation de janvier "));
        QCOMPARE(g1.binomes[2][1].texte(), QStringLiteral("Farid"));
        QVERIFY(g1.binomes[4][1].vide());
        QCOMPARE(g1.seances[2].titre_TP.texte(), QStringLiteral("Câblage"));
        QVERIFY(g1.seances[2].date.vide());
        // Group 2's only pair, shown in pair 7, is packed to pair 1.
        QCOMPARE(suivi.rotations[3][2][1].binomes[1][1].texte(), QStringLiteral("Emma"));
        QVERIFY(suivi.rotations[3][2][1].binomes[7][1].vide());
        // The rotations page shows the new name.
        QCOMPARE(page->liste(3)->item(0)->text(), QStringLiteral("Rotation de janvier "));
    }

    void annuler_et_fermer()
    {
        preparer_semestre_3();
        // One snapshot serves both runs, since neither Annuler nor closing the window may change
        // the record.
        auto avant = std::make_unique<bloc_rotations>();
        std::memcpy(avant.get(), &suivi.rotations, sizeof(bloc_rotations));
        for (bool fermer : {false, true}) {
            ouvrir(3, 1);
            QVERIFY(deposer_sur(binome(2), LISTE_ELEVES, {0}, -1));
            editeur->champ_nom->setText(QStringLiteral("Autre"));
            if (fermer)
                editeur->close();
            else
                bouton(editeur, 6)->click();
            QVERIFY(!editeur->isVisible());
            QVERIFY(principal->isVisible());
            QVERIFY(std::memcmp(avant.get(), &suivi.rotations, sizeof(bloc_rotations)) == 0);
            QVERIFY(!suivi_modifie);
        }
    }

    void appliquer()
    {
        preparer_semestre_3();
        // Rotations 1 to 5 of group 1 get names R1 to R5, which Appliquer must keep.
        for (int r = 1; r <= 5; ++r)
            suivi.rotations[3][1][r].nom = QStringLiteral("R%1").arg(r);
        // This leftover member of pair 5 in rotation 4 of group 2 must be cleared by Appliquer.
        suivi.rotations[3][2][4].binomes[5][2] = QStringLiteral("Ancien");
        ouvrir(3, 2);
        // Row 2 of the five offered students is Emma, placed in binome_9, pair 3 of group 2.
        QVERIFY(deposer_sur(binome(9), LISTE_ELEVES, {2}, -1));  // pair 3 of group 2
        const QString place = QStringLiteral("Emma");
        QCOMPARE(textes(binome(9)), QStringList{place});
        auto avant = std::make_unique<bloc_rotations>();
        std::memcpy(avant.get(), &suivi.rotations, sizeof(bloc_rotations));

        {
            RepondeurScripte r;
            r.non();
            // Answering "non" to the warning question leaves the record and the modified flag
            // untouched.
            bouton(editeur, 7)->click();
            QCOMPARE(r.textes(), QStringList{"Appliquer aux autres rotations du semestre ?"});
            QCOMPARE(r.genres(), QList<dialogues::Genre>{dialogues::Genre::AvertissementQuestion});
        }
        QVERIFY(std::memcmp(avant.get(), &suivi.rotations, sizeof(bloc_rotations)) == 0);
        QVERIFY(!suivi_modifie);

        {
            RepondeurScripte r;
            r.oui();
            bouton(editeur, 7)->click();
        }
        QVERIFY(suivi_modifie);
        QVERIFY(editeur->isVisible());
        // After "oui", rotations 1 and 2 of both groups stay byte for byte as they were, and the
        // editor stays open. Rotations 3 to 5 keep their names, but their pairs become the
        // editor's pairs, packed: only Emma, as pair 1 of group 2, and "Ancien" is gone.
        for (int g = 1; g <= 2; ++g) {
            for (int r = 1; r <= 2; ++r)
                QVERIFY(std::memcmp(&suivi.rotations[3][g][r], &(*avant)[3][g][r], sizeof(rotation)) == 0);
            for (int r = 3; r <= 5; ++r) {
                QCOMPARE(suivi.rotations[3][1][r].nom.texte(), QStringLiteral("R%1").arg(r));
                for (int k = 1; k <= 8; ++k)
                    for (int m = 1; m <= 2; ++m) {
                        const QString attendu = (g == 2 && k == 1 && m == 1) ? place : QString();
                        QCOMPARE(suivi.rotations[3][g][r].binomes[k][m].texte(), attendu);
                    }
            }
        }
    }
};

QTEST_MAIN(TestSaisirRotation)
#include "tst_saisir_rotation.moc"
