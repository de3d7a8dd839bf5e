// The TP editor page: a TP typed row by row, its competences chosen in the
// pickers, its ratio, "Valider" and "Annuler", on a small Template.
#include <QtTest>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <cstring>
#include <memory>

#include "ui/couleurs.h"
#include "core/cp1252.h"
#include "ui/grille_texte.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/repondeur_scripte.h"
#include "tp/ajouter_TP.h"
#include "tp/choix_competence.h"
#include "tp/liste_TP.h"
#include "core/tp/operations_TP.h"
#include "tp/resultats_attendus.h"
#include "core/tp/validation_TP.h"
#include "support/pages_test.h"
#include "support/pilote_ajouter_TP.h"

using namespace pilote_TP;

namespace {

// The user's part in a tree picker: choose the node whose text starts with `debut`.
std::function<int(QDialog*)> choisir_noeud(const QString& debut)
{
    // The node is found recursively by text prefix, made current, and Button1 is clicked; the
    // function returns whatever result the dialog holds after that click, or Rejected without
    // touching the dialog when no node matches.
    return [debut](QDialog* d) {
        QTreeWidget* arbre = d->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
        // A trailing space in `debut` tells a group from its members: "C2 " matches "C2 Réaliser"
        // but not "C2-3 Réaliser".
        const QList<QTreeWidgetItem*> trouves = arbre->findItems(debut, Qt::MatchStartsWith | Qt::MatchRecursive);
        if (trouves.isEmpty())
            return int(QDialog::Rejected);
        arbre->setCurrentItem(trouves.first());
        d->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        return d->result();
    };
}

// Accepts any modal window at once, such as the report that "Valider" and "Voir" show.
int fermer(QDialog*) { return QDialog::Accepted; }

// Screen width handed to definir_largeur_ecran in depuis_la_liste_des_TP.
int ecran_large() { return 4000; }

}  // namespace

class TestAjouterTP : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from the start-up globals, since Editeur and the pages write into suivi and
    // the editing flags.
    void init() { reinitialiser_globales();    }

    void un_TP_complet()
    {
        Editeur e;
        // A new TP in semester 1 opens with ratio 20, and items stay disabled until a question
        // exists.
        e.nouveau();
        QCOMPARE(e.page->windowTitle(), QStringLiteral("Ajouter, modifier un TP - Semestre 1"));
        QCOMPARE(e.combo("ComboBox4")->currentText(), QStringLiteral("20"));
        QVERIFY(!e.bouton("ajouter_item")->isEnabled());

        {
            // No title yet: no activity.
            RepondeurScripte r;
            // The responder is scoped to this block: its destructor at the closing brace fails the
            // test if the OK goes unused.
            r.ok();
            e.bouton("ajouter_question")->click();
            QCOMPARE(r.dernier_texte(),
                     QStringLiteral("Impossible d'ajouter une question, pas d'intitulé pour la question !"));
        }
        e.titre()->setText(QStringLiteral("  Mesures sur un tableau électrique  "));
        e.bouton("ajouter_question")->click();
        e.bouton("ajouter_item")->click();
        e.bouton("ajouter_item")->click();
        e.bouton("ajouter_question")->click();
        // Automatic labels: questions get letters and items get the question's letter plus a
        // number, so rows 1 to 4 are A, A1, A2 and B.
        QCOMPARE(e.colonne(1), (QStringList{"A", "A1", "A2", "B"}));
        // The manual-label choice is disabled once rows exist.
        QVERIFY(!e.page->findChild<QRadioButton*>(QStringLiteral("manu"))->isEnabled());

        // Column 2 is points and column 3 is remarks: row 2 (A1) gets 4 and a remark, row 3 (A2)
        // 2.5, row 4 (B) 1.
        e.saisir(2, 2, QStringLiteral("4"));
        e.saisir(3, 2, QStringLiteral("Relever U"));
        e.saisir(2, 3, QStringLiteral("2.5"));
        e.saisir(2, 4, QStringLiteral("1"));
        // Each key went into the slot at once.
        QCOMPARE(e.slot().taches[2].bareme.texte(), QStringLiteral("4"));
        QCOMPARE(e.slot().taches[2].remarques.texte(), QStringLiteral("Relever U"));
        QCOMPARE(e.slot().taches[3].bareme.texte(), QStringLiteral("2.5"));
        QVERIFY(suivi_modifie);

        {
            // No activity for the TP: the competence tree. A group is refused, then C2-3 chosen.
            RepondeurScripte r;
            // One modal window plays two choices in the same picker: the group "C2 " is refused
            // with a message (the queued OK) and the picker stays open, then C2-3 is accepted.
            r.modal([](QDialog* d) {
                 choisir_noeud(QStringLiteral("C2 "))(d);
                 return choisir_noeud(QStringLiteral("C2-3"))(d);
             }).ok();
            // A click in column 0 of a task row opens the competence picker.
            e.cliquer(0, 2);
            QCOMPARE(r.textes(), QStringList{QStringLiteral("Vous devez choisir une compétence bien définie !")});
            r.modal(choisir_noeud(QStringLiteral("C3-1")));
            e.cliquer(0, 3);
            r.modal(choisir_noeud(QStringLiteral("C1-1")));
            e.cliquer(0, 4);  // B is an activity without tasks: it takes a competence
        }
        // The competence is stored as its code's digits: C2-3 gives 23 and C3-1 gives 31, shown in
        // column 0 as "C23" and "C31".
        QCOMPARE(e.slot().taches[2].competence, 23);
        QCOMPARE(e.slot().taches[3].competence, 31);
        QCOMPARE(e.colonne(0), (QStringList{"", "C23", "C31", "C11"}));
        // C1-1 was chosen last, yet it comes first in ListBox2.
        QCOMPARE(e.liste("ListBox2")->item(0)->text(), QStringLiteral("C1-1 Analyser"));

        {
            // An activity row followed by its tasks opens no picker and takes no key.
            RepondeurScripte r;
            // Row 1 is activity A, which has tasks A1 and A2: the empty demandes() shows the click
            // opened no dialog, and the cell below shows the typed 3 was dropped.
            e.cliquer(0, 1);
            e.saisir(2, 1, QStringLiteral("3"));
            QVERIFY(r.demandes().isEmpty());
        }
        QCOMPARE(e.grille()->cellule(2, 1), QString());

        {
            // Valider: the report, then the TP stored with its weights.
            RepondeurScripte r;
            // "Valider" shows one modal report, closed by fermer, and then hides the page.
            r.modal(fermer);
            e.bouton("Button1")->click();
        }
        QVERIFY(!e.page->isVisible());
        // The new TP sits in slot 1 of semester 1, because the reset left the semester empty.
        const enregistrement_TP& tp = suivi.TP_semestre[1][1];
        QCOMPARE(tp.titre.texte(), QStringLiteral("Mesures sur un tableau électrique"));
        QCOMPARE(tp.ratio.texte(), QStringLiteral("20"));
        QCOMPARE(tp.taches[4].repere.texte(), QStringLiteral("B"));
        // 4, 2.5 and 1 points at ratio 20: C2-3 and C3-1 are key (1/4 >= 0.2 too), total 7.5.
        QCOMPARE(tp.poids_competences[3], 11.0);  // round(4 / 7.5 * 20) = round(10.67)
        QCOMPARE(tp.poids_competences[4], 7.0);   // round(6.67)
        QCOMPARE(tp.poids_competences[1], 3.0);   // round(2.67)
        // Index k is line k of liste_competences.txt (C1-1 1, C1-2 2, C2-3 3, C3-1 4); C1-2 was
        // never chosen, so it has no weight, -1.
        QCOMPARE(tp.poids_competences[2], -1.0);
        // The modification flag is cleared once the TP is stored.
        QVERIFY(!modification_TP);
    }

    void dessin_du_tableau()
    {
        Editeur e;
        e.nouveau_avec_une_tache();
        GrilleTexte* g = e.grille();
        // The rows are A (an activity) on row 1 and A1 (a task) on row 2, so the styles below
        // compare a header, an activity row and a task row.
        QVERIFY(g->definir_cellule_courante(2, 2));
        QCOMPARE(g->style_cellule(0, 1).fond, GrilleTexte::couleur_face_bouton());
        QVERIFY(g->style_cellule(0, 1).police.bold());
        QCOMPARE(g->style_cellule(1, 2).fond, couleur_bgr(0xAEFFFF));  // labels fixed in automatic mode
        QCOMPARE(g->style_cellule(2, 2).fond, couleur_bgr(0xDEDEBC));
        QCOMPARE(g->style_cellule(2, 2).couleur_texte, QColor(Qt::black));
        QCOMPARE(g->style_cellule(3, 1).couleur_texte, couleur_bgr(0xFF0000));
        QCOMPARE(g->style_cellule(3, 1).alignement, Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(g->style_cellule(2, 1).alignement, Qt::AlignCenter);
        QCOMPARE(g->style_cellule(3, 0).alignement, Qt::AlignCenter);
        // Data cells are drawn at 8 points.
        QCOMPARE(g->style_cellule(2, 1).police.pointSize(), 8);
    }

    void saisie_par_colonne()
    {
        Editeur e;
        e.nouveau_avec_une_tache();
        // The points cell holds at most four characters: 12.55 keeps 12.5, as 12345 keeps 1234 in
        // the paste cases below.
        e.saisir(2, 2, QStringLiteral("12.55"));
        QCOMPARE(e.grille()->cellule(2, 2), QStringLiteral("12.5"));
        // Only digits and a single dot are kept: 1 kept, a and the comma dropped, the dot kept, 2
        // kept, the second dot dropped, giving 1.2.
        e.saisir(2, 2, QStringLiteral("1a,.2."));
        QCOMPARE(e.grille()->cellule(2, 2), QStringLiteral("1.2"));
        // A remark holds at most 50 characters.
        e.saisir(3, 2, QString(55, u'r'));
        QCOMPARE(e.grille()->cellule(3, 2), QString(50, u'r'));
        // A full remark does not block the points of the same row.
        e.saisir(2, 2, QStringLiteral("7"));
        QCOMPARE(e.slot().taches[2].bareme.texte(), QStringLiteral("7"));
        QCOMPARE(e.slot().taches[2].remarques.texte(), QString(50, u'r'));

        // A paste into "Remarques" is cleaned and cut.
        QApplication::clipboard()->setText(QStringLiteral("  ligne 1\r\nligne 2\t") + QString(60, u'x'));
        QVERIFY(e.grille()->definir_cellule_courante(3, 2));
        QVERIFY(e.grille()->ouvrir_editeur());
        // Selecting all makes the paste replace the 50 r's instead of being cut to nothing after
        // them.
        e.grille()->editeur()->selectAll();
        QTest::keyClick(e.grille()->editeur(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(cible(e.grille()), Qt::Key_Return);
        // The CR LF and the tab become spaces and the leading spaces go: "ligne 1 ligne 2 " is 16
        // characters, then 34 x's reach the 50-character limit.
        const QString attendu = (QStringLiteral("ligne 1 ligne 2 ") + QString(60, u'x')).left(50);
        QCOMPARE(e.grille()->cellule(3, 2), attendu);
        QCOMPARE(e.slot().taches[2].remarques.texte(), attendu);

        // Pasted on a cell that is not being edited: the cleaned text replaces it;
        // pasted after typed text: cut to what the cell still holds.
        QApplication::clipboard()->setText(QStringLiteral("\tmesure\r\n"));
        QVERIFY(e.grille()->definir_cellule_courante(3, 2));
        // The key goes to the grid itself, not to an editor, so the cleaned "mesure" replaces the
        // whole cell.
        QTest::keyClick(e.grille(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e.grille()->cellule(3, 2), QStringLiteral("mesure"));
        QApplication::clipboard()->setText(QString(60, u'y'));
        // Appended after "mesure" (6 characters), the 60 y's are cut to the 44 that still fit in
        // 50.
        QTest::keyClick(cible(e.grille()), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(cible(e.grille()), Qt::Key_Return);
        QCOMPARE(e.grille()->cellule(3, 2), QStringLiteral("mesure") + QString(44, u'y'));
        QCOMPARE(e.slot().taches[2].remarques.texte(), QStringLiteral("mesure") + QString(44, u'y'));
    }

    // What a paste brings into the points or a remark, by Ctrl+V or by the
    // grid's coller() (the way of a middle-click of the X selection): one
    // line, cut to the stored length, then the column's own rules; written
    // into the TP at once.
    void coller_dans_le_tableau_data()
    {
        // Each case below runs twice, once through Ctrl+V and once through the grid's coller().
        QTest::addColumn<bool>("ctrl_v");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QString>("refuse");  // the message shown
        const struct {
            const char* nom;
            int colonne;
            QString avant, colle, attendu, refuse;
        } cas[] = {
            {"points sur une ligne", 2, "", "1.5\r\n", "1.5", ""},
            {"points coupés", 2, "", "12345", "1234", ""},
            {"lettres dans les points", 2, "2", "abc", "2", message_collage_refuse()},
            {"remarque de deux lignes", 3, "", "Ligne un\r\nLigne deux", "Ligne un Ligne deux", ""},
            {"remarque tabulée", 3, "", "a\tb", "a b", ""},
            {"remarque rognée", 3, "", "  mesure \r", "mesure", ""},
            {"remarque coupée", 3, QString(45, u'r'), "  " + QString(10, u'y'), QString(45, u'r') + QString(5, u'y'), ""},
            {"remarque hors Windows-1252", 3, "r", "Ω😀", "r", message_caractere_refuse(QStringLiteral("Ω"))},
        };
        // "remarque coupée": 45 r's are typed first, the pasted "  " plus 10 y's is trimmed to 10
        // y's, and only 5 of them fit before the 50-character limit.
        for (const auto& c : cas) {
            QTest::addRow("%s, Ctrl+V", c.nom) << true << c.colonne << c.avant << c.colle << c.attendu << c.refuse;
            QTest::addRow("%s, coller()", c.nom) << false << c.colonne << c.avant << c.colle << c.attendu << c.refuse;
        }
    }
    void coller_dans_le_tableau()
    {
        QFETCH(bool, ctrl_v);
        QFETCH(int, colonne);
        QFETCH(QString, avant);
        QFETCH(QString, colle);
        QFETCH(QString, attendu);
        QFETCH(QString, refuse);
        Editeur e;
        e.nouveau_avec_une_tache();
        // The text before the paste is typed and validated first, so a refused paste is seen to
        // leave it in place.
        if (!avant.isEmpty())
            e.saisir(colonne, 2, avant);
        GrilleTexte* g = e.grille();
        QVERIFY(g->definir_cellule_courante(colonne, 2));
        QVERIFY(g->ouvrir_editeur());
        // The cursor goes to the end without selecting anything, so the paste adds to the existing
        // text instead of replacing it.
        g->editeur()->end(false);
        RepondeurScripte r;
        // A refused paste shows one message, answered OK; any other dialog fails the test.
        if (!refuse.isEmpty())
            r.ok();
        // coller() here is the test helper acting on the open editor; g->coller() is the grid's
        // own entry point.
        if (ctrl_v)
            coller(g->editeur(), colle);
        else
            g->coller(colle);
        QCOMPARE(g->cellule(colonne, 2), attendu);
        QCOMPARE(r.textes(), refuse.isEmpty() ? QStringList() : QStringList{refuse});
        const tache_TP& t = e.slot().taches[2];
        // The slot holds the same text right after the paste, with no Enter pressed.
        QCOMPARE(colonne == 2 ? t.bareme.texte() : t.remarques.texte(), attendu);
    }

    void lignes_inserees_et_supprimees()
    {
        Editeur e;
        // Rows are now A, A1, A2 and B, with 5 points on A2 (row 3) and 6 on B (row 4).
        e.nouveau_avec_une_tache();
        e.bouton("ajouter_item")->click();
        e.bouton("ajouter_question")->click();
        e.saisir(2, 3, QStringLiteral("5"));
        e.saisir(2, 4, QStringLiteral("6"));

        e.cliquer(2, 3);
        e.bouton("Button4")->click();
        // Button4 inserts a task above the current row: a new A2 appears on row 3, the old A2
        // becomes A3, and its 5 points move down with it.
        QCOMPARE(e.colonne(1), (QStringList{"A", "A1", "A2", "A3", "B"}));
        QCOMPARE(e.colonne(2), (QStringList{"", "", "", "5", "6"}));

        // Row 5 is B; Button5 deletes the current row.
        e.cliquer(2, 5);
        e.bouton("Button5")->click();
        QCOMPARE(e.colonne(1), (QStringList{"A", "A1", "A2", "A3"}));
        QCOMPARE(e.liste("ListBox1")->count(), 4);

        {
            // Above the first activity: refused, nothing moves.
            RepondeurScripte r;
            r.ok();
            // Inserting above row 1, the first activity, is refused with a message and nothing
            // moves.
            e.cliquer(2, 1);
            e.bouton("Button4")->click();
            QCOMPARE(r.dernier_texte(), message_tache_avant_activite());
        }
        QCOMPARE(e.colonne(1), (QStringList{"A", "A1", "A2", "A3"}));

        // Deleting the only activity empties every row.
        e.cliquer(2, 1);
        // Deleting A, the only activity, clears every row; the grid keeps one empty row and the
        // slot's tasks are emptied too.
        e.bouton("Button5")->click();
        QCOMPARE(e.colonne(1), QStringList{QString()});
        QCOMPARE(e.slot().taches[4].bareme.texte(), QString());
    }

    void labels_manuels()
    {
        Editeur e;
        e.nouveau();
        e.titre()->setText(QStringLiteral("Câblage"));
        // In manual mode questions are not added by button: labels are typed into column 1.
        e.page->findChild<QRadioButton*>(QStringLiteral("manu"))->click();
        QVERIFY(!e.bouton("ajouter_question")->isEnabled());
        e.saisir(1, 1, QStringLiteral("Q"));
        // Once a label is typed, the automatic mode can no longer be chosen.
        QVERIFY(!e.page->findChild<QRadioButton*>(QStringLiteral("automatic"))->isEnabled());
        // Enter in the last row opens the next one.
        QCOMPARE(e.grille()->nombre_lignes(), 3);
        // Three rows means the header, row 1 and the empty row opened by Enter on the last row.
        e.saisir(1, 2, QStringLiteral("Q1abc"));
        e.saisir(2, 2, QStringLiteral("3"));
        // A manual label such as Q1abc is stored exactly as typed.
        QCOMPARE(e.liste("ListBox1")->count(), 2);
        QCOMPARE(e.slot().taches[2].repere.texte(), QStringLiteral("Q1abc"));
        RepondeurScripte r;
        r.modal(fermer);
        e.bouton("Button1")->click();
        QCOMPARE(suivi.TP_semestre[1][1].taches[1].repere.texte(), QStringLiteral("Q"));
        QCOMPARE(suivi.TP_semestre[1][1].taches[2].bareme.texte(), QStringLiteral("3"));
    }

    void label_manuel_qui_fait_une_activite()
    {
        // "Q", "Q1a", "Q1b", then "Q1a" edited down to "Q": that row becomes an
        // activity with tasks, and its label can still be corrected.
        Editeur e;
        e.nouveau();
        e.titre()->setText(QStringLiteral("Câblage"));
        e.page->findChild<QRadioButton*>(QStringLiteral("manu"))->click();
        e.saisir(1, 1, QStringLiteral("Q"));
        e.saisir(1, 2, QStringLiteral("Q1a"));
        e.saisir(1, 3, QStringLiteral("Q1b"));
        GrilleTexte* g = e.grille();
        QVERIFY(g->definir_cellule_courante(1, 2));
        // F2 opens the editor on "Q1a"; two Backspaces leave "Q", the label of the row above.
        QTest::keyClick(g, Qt::Key_F2);
        QTest::keyClick(cible(g), Qt::Key_Backspace);
        QTest::keyClick(cible(g), Qt::Key_Backspace);
        QTest::keyClick(cible(g), Qt::Key_Return);
        QCOMPARE(g->cellule(1, 2), QStringLiteral("Q"));
        QVERIFY(g->definir_cellule_courante(1, 2));
        // One Backspace on "Q" leaves an empty editor, and "Q2" is typed in its place.
        QTest::keyClick(g, Qt::Key_F2);
        QTest::keyClick(cible(g), Qt::Key_Backspace);
        taper(cible(g), QStringLiteral("Q2"));
        QTest::keyClick(cible(g), Qt::Key_Return);
        QCOMPARE(g->cellule(1, 2), QStringLiteral("Q2"));
        QCOMPARE(e.slot().taches[2].repere.texte(), QStringLiteral("Q2"));
    }

    void liste_guidee_et_resultats_attendus()
    {
        Editeur e;
        e.nouveau();
        e.titre()->setText(QStringLiteral("Mise en service"));
        {
            // Activities chosen in their tree; a heading is refused; a repeat is not added.
            RepondeurScripte r;
            // The activity tree: the heading A1 is refused with a message (the queued OK), A1-2 is
            // added once despite being chosen twice, then A1-1 is added; Rejected closes the
            // picker.
            r.modal([](QDialog* d) {
                 choisir_noeud(QStringLiteral("A1 "))(d);
                 choisir_noeud(QStringLiteral("A1-2"))(d);
                 choisir_noeud(QStringLiteral("A1-2"))(d);
                 choisir_noeud(QStringLiteral("A1-1"))(d);
                 return int(QDialog::Rejected);
             }).ok();
            e.page->findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
            QCOMPARE(r.textes(), QStringList{QStringLiteral("Vous devez choisir une activité bien définie !")});
        }
        // A1-1 was chosen last, yet it is listed first.
        QCOMPARE(e.liste("ListBox4")->count(), 2);
        QCOMPARE(e.liste("ListBox4")->item(0)->text(), QStringLiteral("A1-1 Préparer le chantier"));

        e.bouton("ajouter_question")->click();
        e.bouton("ajouter_item")->click();
        QStringList proposees;
        QString caption;
        QStringList resultats;
        {
            RepondeurScripte r;
            // The competences offered come from tableau_croise.txt, one character per activity of
            // liste_activites.txt: A1-1 crosses C1-1 ("100") and C2-3 ("110"), A1-2 crosses C1-2
            // ("010") and C2-3; C3-1's short line "0" crosses neither.
            r.modal([&](QDialog* d) {
                QListWidget* l = d->findChild<QListWidget*>(QStringLiteral("ListBox1"));
                for (int i = 0; i < l->count(); ++i)
                    proposees << l->item(i)->text();
                // Row 2 is C2-3; Button3 opens its expected results (the second queued modal), and
                // Button1 confirms the choice.
                l->setCurrentRow(2);
                d->findChild<QPushButton*>(QStringLiteral("Button3"))->click();
                d->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
                return d->result();
            });
            // The results window is titled after the code, and its memo shows the lines of
            // Resultats_attendus/C2-3.txt.
            r.modal([&](QDialog* d) {
                caption = d->windowTitle();
                resultats = d->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText().split(u'\n');
                return int(QDialog::Accepted);
            });
            e.cliquer(0, 2);
        }
        QCOMPARE(proposees, (QStringList{"C1-1 Analyser", "C1-2 Identifier", "C2-3 Réaliser"}));
        QCOMPARE(caption, QStringLiteral("C2-3 - Résultats attendus"));
        QCOMPARE(resultats, (QStringList{"Mesurer une tension", "Relever un courant"}));
        QCOMPARE(e.slot().taches[2].competence, 23);

        // A competence whose expected results are missing.
        RepondeurScripte r;
        // C1-1 has no results file: Button3 shows the missing-file message (the queued OK), and
        // the picker is rejected.
        r.modal([](QDialog* d) {
             QListWidget* l = d->findChild<QListWidget*>(QStringLiteral("ListBox1"));
             l->setCurrentRow(0);
             d->findChild<QPushButton*>(QStringLiteral("Button3"))->click();
             return int(QDialog::Rejected);
         }).ok();
        e.cliquer(0, 2);
        QCOMPARE(r.dernier_texte(), QStringLiteral("Le fichier ") +
                                        e.dossier.chemin(QStringLiteral("Template/Resultats_attendus/C1-1.txt")) +
                                        QStringLiteral(" est introuvable"));
        // The rejected picker leaves the competence chosen before.
        QCOMPARE(e.slot().taches[2].competence, 23);
    }

    void vingt_activites_au_plus()
    {
        Editeur e;
        QStringList lignes{QStringLiteral("A1 Activité")};
        // 21 leaves under one heading, one more than a TP may take.
        for (int i = 1; i <= 21; ++i)
            lignes << QStringLiteral("A1-%1 Tâche %1").arg(i);
        e.dossier.ecrire("Template/liste_complete_activites.txt", lignes_template(lignes));
        e.nouveau();
        e.titre()->setText(QStringLiteral("Mise en service"));
        RepondeurScripte r;
        // The 21st choice is refused with a message, answered by the queued OK.
        r.modal([](QDialog* d) {
             for (int i = 1; i <= 21; ++i)
                 choisir_noeud(QStringLiteral("A1-%1 ").arg(i))(d);
             return int(QDialog::Rejected);
         }).ok();
        e.page->findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
        QCOMPARE(e.liste("ListBox4")->count(), 20);
        QCOMPARE(r.dernier_texte(), QStringLiteral("Un TP ne peut pas mobiliser plus de 20 activités !"));
        // No modal is queued, so a report here would fail the test.
        e.bouton("Button1")->click();  // no rows: no report
        // The 20 kept codes sort as strings: A1-1, A1-10 to A1-19, A1-2, A1-20, then A1-3 to A1-9,
        // so the 20th is A1-9 (the space after A1-1 sorts before the 0 of A1-10).
        QCOMPARE(suivi.TP_semestre[1][1].activites[20].texte(), QStringLiteral("A1-9 Tâche 9"));  // sorted order
    }

    void resultats_attendus_d_un_code_refuse()
    {
        // A code that cannot be a file name reads nothing and is reported as missing.
        DossierTest d;
        ecrire_template(d);
        // A file one folder above Resultats_attendus, where "../C2" would lead.
        d.ecrire("Template/C2.txt", lignes_template({"hors du dossier"}));
        RepondeurScripte r;
        r.ok().ok();
        // Only the code before the space is used: "../C2" here, C9-9 below; both are reported
        // missing with the joined path.
        afficher_resultats_attendus(QStringLiteral("../C2 Réaliser"));
        afficher_resultats_attendus(QStringLiteral("C9-9 Absente"));
        QCOMPARE(r.textes(),
                 (QStringList{QStringLiteral("Le fichier ") + d.chemin("Template/Resultats_attendus/../C2.txt") +
                                  QStringLiteral(" est introuvable"),
                              QStringLiteral("Le fichier ") + d.chemin("Template/Resultats_attendus/C9-9.txt") +
                                  QStringLiteral(" est introuvable")}));
    }

    void valider_refuse()
    {
        Editeur e;
        // The title is taken in semester 2 while the editor works in semester 1.
        suivi.TP_semestre[2][1].titre = QStringLiteral("Mesure");
        e.nouveau();
        RepondeurScripte r;
        r.ok().ok().ok();
        e.bouton("Button1")->click();
        // " Mesure " is refused as existing: titles are compared trimmed, across semesters.
        e.titre()->setText(QStringLiteral(" Mesure "));
        e.bouton("Button1")->click();
        e.titre()->setText(QStringLiteral("Dépannage"));
        e.page->findChild<QCheckBox*>(QStringLiteral("TP_epreuve"))->click();
        // The exam box is checked with no exam selected, which gives the third refusal.
        e.combo("epreuve")->setCurrentIndex(-1);
        e.bouton("Button1")->click();
        QCOMPARE(r.textes(), (QStringList{message_titre_vide(), message_titre_existant(), message_epreuve_manquante()}));
        QVERIFY(e.page->isVisible());
        // After the three refusals the page stays open and nothing is stored.
        QVERIFY(e.slot().titre.vide());

        // An exam chosen, then unchecked again: an ordinary TP.
        e.page->findChild<QCheckBox*>(QStringLiteral("TP_epreuve"))->click();
        e.page->findChild<QCheckBox*>(QStringLiteral("TP_epreuve"))->click();
        // Checking the box again selects the first exam, E2; the next click unchecks it.
        QCOMPARE(e.combo("epreuve")->currentText(), QStringLiteral("E2"));
        e.page->findChild<QCheckBox*>(QStringLiteral("TP_epreuve"))->click();
        e.bouton("Button1")->click();  // no rows: no report
        QCOMPARE(suivi.TP_semestre[1][1].titre.texte(), QStringLiteral("Dépannage"));
        // The unchecked box stores the TP as an ordinary one.
        QCOMPARE(suivi.TP_semestre[1][1].pour_epreuve, u8(0));
    }

    void annuler_restaure_le_TP()
    {
        Editeur e;
        enregistrement_TP& tp = suivi.TP_semestre[1][1];
        tp.titre = QStringLiteral("Mesure");
        tp.ratio = QStringLiteral("50");
        tp.taches[1].repere = QStringLiteral("A");
        tp.taches[2].repere = QStringLiteral("A1");
        tp.taches[2].bareme = QStringLiteral("3");
        tp.taches[2].competence = 23;
        // The whole remark array is filled with raw bytes, so the memcmp below checks that Annuler
        // brings back every byte, not just the text.
        std::memset(tp.taches[2].remarques.octets, 'z', sizeof tp.taches[2].remarques.octets);
        const enregistrement_TP avant = tp;
        e.ouvrir(1);
        QCOMPARE(e.combo("ComboBox4")->currentText(), QStringLiteral("50"));
        QCOMPARE(e.page->ratio_TP(), 50);
        e.saisir(2, 2, QStringLiteral("9"));
        e.saisir(3, 2, QStringLiteral("bien"));
        QCOMPARE(tp.taches[2].bareme.texte(), QStringLiteral("9"));
        e.bouton("Button3")->click();
        // Button3 is "Annuler": the slot is byte for byte what it was before opening.
        QVERIFY(std::memcmp(&tp, &avant, sizeof tp) == 0);

        // A new TP after one at 50 %: 20 %.
        e.nouveau();
        // The ratio of the previous TP does not carry over: a new TP starts at 20 again.
        QCOMPARE(e.combo("ComboBox4")->currentText(), QStringLiteral("20"));
        QCOMPARE(e.page->ratio_TP(), 20);
        // Closed by the window manager: cancelled, the new slot removed.
        e.page->close();
        // Closing the window cancels the new TP, and semester 1 is back to one TP.
        QCOMPARE(nombre_TP(1), 1);
        QVERIFY(suivi.TP_semestre[1][2].titre.vide());
    }

    void ratio_par_defaut_et_deja_evalue()
    {
        Editeur e;
        // The TP has no ratio of its own, so the editor shows this default of 30.
        suivi.parametres.ratio_defaut = 30;
        suivi.TP_semestre[1][1].titre = QStringLiteral("Mesure");
        // A student's result carries the TP's title, which makes the TP already graded, so
        // changing its ratio asks first.
        suivi.eleves[1][1].resultats[1][1].titre_TP = QStringLiteral("Mesure");
        e.ouvrir(1);
        QCOMPARE(e.combo("ComboBox4")->currentText(), QStringLiteral("30"));
        QCOMPARE(e.page->ratio_TP(), 30);

        RepondeurScripte r;
        // The first change is answered No and the second Yes.
        r.non().oui();
        QComboBox* c = e.combo("ComboBox4");
        // The entries go by tens (index 7 is 70, index 1 is 10), so index 6 would have been 60.
        c->setCurrentIndex(6);
        // setCurrentIndex does not emit activated, so the test emits it as a user's choice would.
        emit c->activated(6);
        QCOMPARE(c->currentText(), QStringLiteral("30"));
        QCOMPARE(e.page->ratio_TP(), 30);
        c->setCurrentIndex(7);
        emit c->activated(7);
        QCOMPARE(e.page->ratio_TP(), 70);
        QVERIFY(r.dernier_texte().startsWith(QStringLiteral("Attention, ce TP a déjà été évalué.")));
        QCOMPARE(r.genres().last(), dialogues::Genre::AvertissementQuestion);

        // With no title there is no question (an empty title matches every free graded slot).
        e.titre()->clear();
        c->setCurrentIndex(1);
        emit c->activated(1);
        // With the title cleared, the change to 10 goes through with no answer queued.
        QCOMPARE(e.page->ratio_TP(), 10);
    }

    void depuis_la_liste_des_TP()
    {
        // The screen width is replaced before the pages are built.
        definir_largeur_ecran(&ecran_large);
        Editeur e;
        TForm17 liste;
        liste.show();
        // "+" opens the editor on a new slot 1 and hides the list.
        liste.findChild<QPushButton*>(QStringLiteral("Button2"))->click();  // "+"
        QVERIFY(e.page->isVisible());
        QVERIFY(!liste.isVisible());
        QCOMPARE(TP_edite, 1);
        e.titre()->setText(QStringLiteral("Mesure"));
        e.bouton("ajouter_question")->click();
        e.bouton("ajouter_item")->click();
        e.saisir(2, 2, QStringLiteral("3"));
        RepondeurScripte r;
        // The Valider report is accepted only if it holds the Memo1 text box.
        r.modal([](QDialog* d) {
            QPlainTextEdit* evaluees = d->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
            return evaluees ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        e.bouton("Button1")->click();
        QVERIFY(liste.isVisible());
        QVERIFY(!e.page->isVisible());
        GrilleTexte* g = liste.findChild<GrilleTexte*>(QStringLiteral("StringGrid1"));
        QCOMPARE(g->cellule(1, 1), QStringLiteral("Mesure"));

        // "Voir, modifier" opens it again; "Annuler" goes back with nothing changed.
        const enregistrement_TP avant = suivi.TP_semestre[1][1];
        // "Voir, modifier" reopens slot 1 with its title and rows.
        liste.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        QVERIFY(e.page->isVisible());
        QCOMPARE(e.titre()->text(), QStringLiteral("Mesure"));
        QCOMPARE(e.colonne(1), (QStringList{"A", "A1"}));
        e.saisir(2, 2, QStringLiteral("8"));
        e.bouton("Button3")->click();
        QVERIFY(liste.isVisible());
        // After Annuler the 8 typed points have left no trace in the slot.
        QVERIFY(std::memcmp(&suivi.TP_semestre[1][1], &avant, sizeof avant) == 0);
    }

    // Weights shown by "Voir" are not what "Valider" stores: rows deleted after it
    // must not leave a weight behind.
    void valider_recalcule_les_poids()
    {
        Editeur e;
        enregistrement_TP& tp = suivi.TP_semestre[1][1];
        tp.titre = QStringLiteral("Mesure");
        // Row A is an activity (code -1, no points); A1 is C2-3 and A2 is C3-1, each with 4
        // points.
        const char* reperes[] = {"A", "A1", "A2"};
        const int codes[] = {-1, 23, 31};
        for (int i = 1; i <= 3; ++i) {
            tp.taches[i].repere = QString::fromLatin1(reperes[i - 1]);
            tp.taches[i].competence = codes[i - 1];
            tp.taches[i].bareme = i > 1 ? QStringLiteral("4") : QString();
        }
        tp.poids_competences[1] = 20.0;  // left by an older version of the TP

        e.ouvrir(1);
        {
            RepondeurScripte r;
            r.modal(fermer);
            // "Voir" reports on all three rows before A2 is deleted.
            e.bouton("Button6")->click();  // "Voir": C2-3 and C3-1 are key
            e.cliquer(2, 3);
            e.bouton("Button5")->click();  // the C3-1 row goes
            r.modal(fermer);
            e.bouton("Button1")->click();
            // Two modal windows: the "Voir" report and the "Valider" report.
            QCOMPARE(r.demandes().size(), 2);
        }
        // Recomputed at "Valider" from the rows left: C2-3 alone has all 4 points, 4/4 × 20 = 20;
        // C3-1 and the stale C1-1 weight drop to -1.
        QCOMPARE(tp.poids_competences[3], 20.0);
        QCOMPARE(tp.poids_competences[4], -1.0);
        QCOMPARE(tp.poids_competences[1], -1.0);

        // Every row deleted after "Voir": no report, no weight at all.
        e.ouvrir(1);
        {
            // Deleting row 1, the only activity, empties every row.
            RepondeurScripte r;
            r.modal(fermer);
            e.bouton("Button6")->click();
            e.cliquer(2, 1);
            e.bouton("Button5")->click();
            e.bouton("Button1")->click();
            // Only the "Voir" report: with no rows left, "Valider" shows none.
            QCOMPARE(r.demandes().size(), 1);
        }
        QCOMPARE(tp.titre.texte(), QStringLiteral("Mesure"));
        QVERIFY(tp.taches[1].repere.vide());
        // Every competence index, up to the largest the TP can hold, is left without a weight.
        for (int ligne = 1; ligne <= NB_COMPETENCES_MAX; ++ligne)
            QCOMPARE(tp.poids_competences[ligne], -1.0);
    }

    // A leaf of the competence tree whose code has no digit is no competence.
    void arbre_refuse_un_titre_sans_numero()
    {
        Editeur e;
        // The leaf "Référentiel du diplôme" has no digit in its code.
        e.dossier.ecrire("Template/liste_complete_competences.txt",
                         lignes_template({"Référentiel du diplôme", "C2 Réaliser", "C2-3 Réaliser"}));
        e.nouveau_avec_une_tache();
        RepondeurScripte r;
        // If the heading has children, the window is accepted with no message, and the OK left
        // queued fails the test.
        r.modal([](QDialog* d) {
             QTreeWidget* arbre = d->findChild<QTreeWidget*>(QStringLiteral("TreeView1"));
             if (arbre->topLevelItem(0)->childCount() != 0)
                 return int(QDialog::Accepted);  // the heading must be a leaf here
             return choisir_noeud(QStringLiteral("Référentiel"))(d);
         }).ok();
        e.cliquer(0, 2);
        QCOMPARE(r.textes(), QStringList{QStringLiteral("Vous devez choisir une compétence bien définie !")});
        // The refused choice leaves the task without a competence, and its cell empty.
        QCOMPARE(e.slot().taches[2].competence, -1);
        QCOMPARE(e.grille()->cellule(0, 2), QString());
    }

    // The rename goes by the title the TP had when it was opened, even when the
    // slot's own title was emptied since (as a copy over it does).
    void renommage_depuis_le_titre_a_l_ouverture()
    {
        Editeur e;
        semestre_courant = 3;
        suivi.TP_semestre[3][1].titre = QStringLiteral("Mesure");
        suivi.eleves[2][4].resultats[3][1].titre_TP = QStringLiteral("Mesure");
        suivi.rotations[3][1][2].seances[5].titre_TP = QStringLiteral("Mesure");
        e.ouvrir(1);
        // Emptying the slot's title leaves the title read at opening as the only record of
        // "Mesure".
        e.slot().titre.vider();
        e.titre()->setText(QStringLiteral("Mesure de courant"));
        // No answer is queued: any dialog during the rename fails the test.
        RepondeurScripte r;
        // The student result and the rotation session carrying "Mesure" in semester 3 take the new
        // title.
        e.bouton("Button1")->click();
        QCOMPARE(suivi.TP_semestre[3][1].titre.texte(), QStringLiteral("Mesure de courant"));
        QCOMPARE(suivi.eleves[2][4].resultats[3][1].titre_TP.texte(), QStringLiteral("Mesure de courant"));
        QCOMPARE(suivi.rotations[3][1][2].seances[5].titre_TP.texte(), QStringLiteral("Mesure de courant"));
    }

    void renommage_en_modification()
    {
        Editeur e;
        semestre_courant = 3;
        suivi.TP_semestre[3][1].titre = QStringLiteral("Mesure");
        suivi.TP_semestre[3][2].titre = QStringLiteral("Câblage");
        suivi.eleves[2][4].resultats[3][1].titre_TP = QStringLiteral("Mesure");
        suivi.rotations[3][2][1].seances[3].titre_TP = QStringLiteral("Mesure");
        e.ouvrir(1);
        RepondeurScripte r;
        // The OK answers the refusal of "Câblage", which is slot 2's title in the same semester.
        r.ok();
        e.titre()->setText(QStringLiteral("Câblage"));
        e.bouton("Button1")->click();
        QCOMPARE(r.dernier_texte(), message_titre_existant());
        e.titre()->setText(QStringLiteral("Mesure de tension"));
        // After the refusal a free title goes through and renames every reference, in the results
        // and in the rotations.
        e.bouton("Button1")->click();
        QCOMPARE(suivi.TP_semestre[3][1].titre.texte(), QStringLiteral("Mesure de tension"));
        QCOMPARE(suivi.eleves[2][4].resultats[3][1].titre_TP.texte(), QStringLiteral("Mesure de tension"));
        QCOMPARE(suivi.rotations[3][2][1].seances[3].titre_TP.texte(), QStringLiteral("Mesure de tension"));
    }
};

// QTEST_MAIN creates the application object itself; the .moc include provides the Q_OBJECT code
// for a class declared in a .cpp file.
QTEST_MAIN(TestAjouterTP)
#include "tst_ajouter_TP.moc"
