// The sheet page's pickers and activity-type windows, opened from the page as
// the teacher opens them: the tree pickers and their line limit, the centre of
// interest read from "liste_CI.rtf", and the addition and removal of types.
#include <QtTest>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "core/variablesbepseid.h"
#include "fiche/choix_fiche.h"
#include "fiche/fiche.h"
#include "principal/Ecran_principal.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/arbre_fixe.h"

namespace {

// The message a picker shows when its block already has 11 lines.
const QString LIGNES = QStringLiteral("Nombre de lignes maximal dépassé !...");

// The main window, the sheet page and its windows, in a program folder of their own.
struct Programme {
    // Declared first, so the program folder exists before the windows are built and is destroyed
    // after them.
    DossierTest dossier;
    // One of each window the page uses, created in this order.
    std::unique_ptr<TForm1> principal = std::make_unique<TForm1>();
    std::unique_ptr<TForm7> page = std::make_unique<TForm7>();
    std::unique_ptr<TForm8> f8 = std::make_unique<TForm8>();
    std::unique_ptr<TForm9> f9 = std::make_unique<TForm9>();
    std::unique_ptr<TForm10> f10 = std::make_unique<TForm10>();
    std::unique_ptr<TForm11> f11 = std::make_unique<TForm11>();
    std::unique_ptr<TForm12> f12 = std::make_unique<TForm12>();
    std::unique_ptr<TForm38> f38 = std::make_unique<TForm38>();
    Programme()
    {
        // Shows the page, then clears the modified flag so that each test judges only its own
        // actions.
        page->afficher_fiche();
        fiche_modifiee = false;
    }
    ~Programme()
    {
        // The windows are destroyed in reverse order of creation, the main window last.
        f38.reset();
        f12.reset();
        f11.reset();
        f10.reset();
        f9.reset();
        f8.reset();
        page.reset();
        principal.reset();
    }
    // The page's activity-type combo.
    QComboBox* combo() const { return page->type_activite; }
    QStringList items() const
    {
        QStringList t;
        for (int i = 0; i < combo()->count(); ++i)
            t << combo()->itemText(i);
        return t;
    }
    // The teacher picks an item of the activity-type combo.
    void choisir_type(int position) const
    {
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices. It
        // is emitted here by hand so the page reacts as it would to a teacher's pick.
        combo()->setCurrentIndex(position);
        emit combo()->activated(position);
    }
};

// The node of a tree widget reached by the texts from the top.
QTreeWidgetItem* noeud(QTreeWidget* arbre, const QString& texte)
{
    // An exact, recursive search finds a node at any depth; the first match wins, and none gives
    // null.
    const QList<QTreeWidgetItem*> trouves = arbre->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
    return trouves.isEmpty() ? nullptr : trouves.first();
}

void selectionner(QTreeWidget* arbre, const QString& texte)
{
    QTreeWidgetItem* n = noeud(arbre, texte);
    // A missing node fails the test, with its text in the message.
    QVERIFY2(n, qPrintable(texte));
    arbre->setCurrentItem(n);
}

// The texts of a list widget, from top to bottom.
QStringList items_de(const QListWidget* l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}

}  // namespace

class TestChoixFiche : public QObject {
    Q_OBJECT

private slots:
    // Resets all globals before each test function and each data row.
    void init() { reinitialiser_globales(); }

    // Each speed button opens its picker, which appends the chosen node to its
    // block and stays open for more.
    void choix_dans_les_arbres_data()
    {
        // Columns: the page's button; the picker's object name, title and frame size; the block it
        // fills; its number of top-level nodes; whether its tree must have a white base; and the
        // nodes to pick.
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<int>("bloc");
        QTest::addColumn<int>("premiers");
        QTest::addColumn<bool>("blanc");
        QTest::addColumn<QStringList>("choisis");
        QTest::newRow("activités") << "SpeedButton1" << "TForm8" << "Choisir une activité" << QSize(485, 371)
                                   << int(TACHES) << 4 << true
                                   << QStringList{"A1-3 Tester et valider", "F1 - Préparation des équipements"};
        QTest::newRow("savoirs") << "SpeedButton2" << "TForm9" << "Savoirs" << QSize(446, 328) << int(SAVOIRS) << 8
                                 << false
                                 << QStringList{"S1-2 Multimédia", "Les centrales",
                                                "S0-Les systèmes spécifiques : architecture et équipements des "
                                                "domaines applicatifs"};
        QTest::newRow("compétences")
            << "SpeedButton3" << "TForm10" << "Compétences" << QSize(567, 338) << int(COMPETENCES) << 7 << true
            << QStringList{"C2-3 Analyser le fonctionnement de l’installation actuelle en vue de l’intervention"};
    }

    void choix_dans_les_arbres()
    {
        QFETCH(QString, bouton);
        QFETCH(QString, fenetre);
        QFETCH(QString, titre);
        QFETCH(QSize, taille);
        QFETCH(int, bloc);
        QFETCH(int, premiers);
        QFETCH(bool, blanc);
        QFETCH(QStringList, choisis);
        Programme p;
        // The block already holds a line, so picks must be appended after it. The flag is cleared
        // once the line is set.
        MemoFiche* memo = p.page->memos[bloc];
        memo->setPlainText(QStringLiteral("déjà là"));
        fiche_modifiee = false;
        RepondeurScripte r;
        // The script runs while the picker opened by the click below is on screen.
        r.jouer([&] {
            ChoixArbre* f = nullptr;
            // Whichever of the three pickers is visible is the one the button opened.
            for (ChoixArbre* c : {static_cast<ChoixArbre*>(p.f8.get()), static_cast<ChoixArbre*>(p.f9.get()),
                                  static_cast<ChoixArbre*>(p.f10.get())})
                if (c->isVisible())
                    f = c;
            QVERIFY(f);
            QCOMPARE(f->objectName(), fenetre);
            QCOMPARE(f->windowTitle(), titre);
            QCOMPARE(f->frameGeometry().size(), taille);  // frame included
            QTreeWidget* arbre = f->findChild<QTreeWidget*>("TreeView1");
            QVERIFY(arbre);
            QCOMPARE(arbre->topLevelItemCount(), premiers);
            QCOMPARE(arbre->indentation(), 19);
            QCOMPARE(arbre->font().pixelSize(), 13);
            // Only pickers marked blanc are checked for a white base.
            if (blanc)
                QCOMPARE(arbre->palette().color(QPalette::Base), QColor(Qt::white));
            auto* ajouter = f->findChild<QPushButton*>("Button1");
            QCOMPARE(ajouter->text(), QStringLiteral("Ajouter"));
            // The add button sits in a 30-pixel bar along the bottom, and the tree fills the rest
            // of the window.
            QCOMPARE(ajouter->geometry(), QRect(8, 4, 97, 21));
            QCOMPARE(ajouter->parentWidget()->height(), 30);
            QCOMPARE(ajouter->parentWidget()->geometry().bottom(), f->height() - 1);
            QCOMPARE(arbre->geometry(), QRect(0, 0, f->width(), f->height() - 30));
            // No node selected: nothing is added.
            arbre->clearSelection();
            arbre->setCurrentItem(nullptr);
            QTest::mouseClick(ajouter, Qt::LeftButton);
            QVERIFY(!fiche_modifiee);
            for (const QString& c : choisis) {
                selectionner(arbre, c);
                QTest::mouseClick(ajouter, Qt::LeftButton);
                // Each pick leaves the picker open for the next one.
                QVERIFY(f->isVisible());
            }
        });
        QTest::mouseClick(p.page->findChild<QToolButton*>(bouton), Qt::LeftButton);
        // The picks follow the existing line, one per line, in the order chosen.
        QCOMPARE(memo->toPlainText().split(u'\n'), QStringList{"déjà là"} + choisis);
        QVERIFY(fiche_modifiee);
    }

    // Keys on a tree picker's tree: function keys, Insert and Return leave the
    // window open and add nothing; Escape closes it, the block as it was.
    void touches_dans_un_arbre()
    {
        Programme p;
        MemoFiche* competences = p.page->memos[COMPETENCES];
        competences->setPlainText(QStringLiteral("déjà là"));
        fiche_modifiee = false;
        RepondeurScripte r;
        r.jouer([&] {
            // A node of the competence tree is selected, so any key that added it would show in
            // the block.
            QTreeWidget* arbre = p.f10->arbre;
            selectionner(arbre,
                         QStringLiteral("C2-3 Analyser le fonctionnement de l’installation actuelle en vue de l’intervention"));
            arbre->setFocus();
            // Insert, Return, Enter, and F1 to F12.
            QList<int> touches{Qt::Key_Insert, Qt::Key_Return, Qt::Key_Enter};
            for (int f = Qt::Key_F1; f <= Qt::Key_F12; ++f)
                touches << f;
            for (int t : touches) {
                QTest::keyClick(arbre, Qt::Key(t));
                // Each key must leave the window open; a failure names the key code in
                // hexadecimal.
                QVERIFY2(p.f10->isVisible(), qPrintable(QString::number(t, 16)));
            }
            QCOMPARE(competences->toPlainText(), QStringLiteral("déjà là"));
            QTest::keyClick(arbre, Qt::Key_Escape);
        });
        QTest::mouseClick(p.page->bouton_competences, Qt::LeftButton);
        QVERIFY(!p.f10->isVisible());
        // After Escape, the block is as it was and the sheet is unmodified.
        QCOMPARE(competences->toPlainText(), QStringLiteral("déjà là"));
        QVERIFY(!fiche_modifiee);
    }

    // A block of 10 lines takes one more; at 11 the picker says so and adds nothing.
    void onze_lignes_au_plus()
    {
        Programme p;
        MemoFiche* taches = p.page->memos[TACHES];
        QStringList dix;
        // Ten lines, one under the limit.
        for (int i = 1; i <= 10; ++i)
            dix << QStringLiteral("Tâche %1").arg(i);
        taches->setPlainText(dix.join(u'\n'));
        fiche_modifiee = false;
        RepondeurScripte r;
        r.jouer([&] {
            selectionner(p.f8->arbre, QStringLiteral("A1-3 Tester et valider"));
            QTest::mouseClick(p.f8->bouton_ajouter, Qt::LeftButton);
            // The eleventh line is accepted and marks the sheet modified. The flag is then cleared
            // so the refused pick can be checked on its own.
            QCOMPARE(taches->lignes().size(), 11);
            QCOMPARE(taches->lignes().last(), QStringLiteral("A1-3 Tester et valider"));
            QVERIFY(fiche_modifiee);
            fiche_modifiee = false;
            selectionner(p.f8->arbre, QStringLiteral("A1-2 Intégrer les logiciels"));
            QTest::mouseClick(p.f8->bouton_ajouter, Qt::LeftButton);
        });
        // Answers the limit message with OK.
        r.ok();
        QTest::mouseClick(p.page->bouton_taches, Qt::LeftButton);
        // Exactly one message, the limit one; the block stays at 11 lines, ending with the
        // accepted pick.
        QCOMPARE(r.textes(), QStringList{LIGNES});
        QCOMPARE(taches->lignes().size(), 11);
        QCOMPARE(taches->lignes().last(), QStringLiteral("A1-3 Tester et valider"));
        QVERIFY(!fiche_modifiee);
    }

    void centres_interet_des_paragraphes_data()
    {
        QTest::addColumn<QStringList>("paragraphes");
        QTest::addColumn<QStringList>("items");
        // Only one trailing empty paragraph is removed and empty ones in the middle stay. A
        // document of one empty paragraph gives no item.
        QTest::newRow("dernier vide retiré") << QStringList{"a", "b", ""} << QStringList{"a", "b"};
        QTest::newRow("vides au milieu gardés") << QStringList{"a", "", "b"} << QStringList{"a", "", "b"};
        QTest::newRow("un seul retiré") << QStringList{"a", "", ""} << QStringList{"a", ""};
        QTest::newRow("document vide") << QStringList{""} << QStringList{};
    }

    void centres_interet_des_paragraphes()
    {
        QFETCH(QStringList, paragraphes);
        QFETCH(QStringList, items);
        QCOMPARE(centres_interet(paragraphes), items);
    }

    // "CI" lists the paragraphs of liste_CI.rtf, the first selected, and
    // "Ajouter" copies the chosen one whole.
    void centre_interet()
    {
        Programme p;
        const QString long40 = QStringLiteral("CI 3 Installation d'un réseau domestique");
        // 40 characters, to show that the copy is not cut.
        QCOMPARE(long40.size(), 40);
        p.dossier.ecrire(QStringLiteral("liste_CI.rtf"),
                         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 CI 1 Le caf\\'e9\\par\n"
                         "CI 2 L\\u8217?alarme\\par\n" + long40.toLatin1().replace('\xe9', "\\'e9") + "\\par\n}");
        p.page->centre_interet->setText(QStringLiteral("ancien"));
        fiche_modifiee = false;
        // Both openings list the same paragraphs.
        for (int fois = 0; fois < 2; ++fois) {  // the list is filled afresh each time
            RepondeurScripte r;
            r.jouer([&] {
                QCOMPARE(p.f38->windowTitle(), QStringLiteral("Choisir centre d'intérêt"));
                QCOMPARE(p.f38->frameGeometry().size(), QSize(485, 371));
                // The size is fixed: the minimum equals the maximum.
                QCOMPARE(p.f38->minimumSize(), p.f38->maximumSize());
                QCOMPARE(items_de(p.f38->liste),
                         (QStringList{QStringLiteral("CI 1 Le café"), QStringLiteral("CI 2 L’alarme"), long40}));
                // The first paragraph is selected on opening.
                QCOMPARE(p.f38->liste->currentRow(), 0);
                // The first opening only checks the list. The second picks the 40-character line
                // and adds it, which closes the window.
                if (fois == 1) {
                    p.f38->liste->setCurrentRow(2);
                    QTest::mouseClick(p.f38->bouton_ajouter, Qt::LeftButton);
                    QVERIFY(!p.f38->isVisible());
                }
            });
            QTest::mouseClick(p.page->bouton_CI, Qt::LeftButton);
        }
        // The whole line replaces the old text and marks the sheet modified.
        QCOMPARE(p.page->centre_interet->text(), long40);
        QVERIFY(fiche_modifiee);
    }

    // Without the document the list is empty, nothing is said, and "Ajouter"
    // leaves the box as it was.
    void centre_interet_sans_document()
    {
        Programme p;
        p.page->centre_interet->setText(QStringLiteral("ancien"));
        // A file elsewhere in the folder is not read; only liste_CI.rtf fills the list.
        p.dossier.ecrire(QStringLiteral("CI/CI1.rtf"), "{\\rtf1 x}");
        fiche_modifiee = false;
        RepondeurScripte r;
        r.jouer([&] {
            QCOMPARE(p.f38->liste->count(), 0);
            QTest::mouseClick(p.f38->bouton_ajouter, Qt::LeftButton);
            QVERIFY(!p.f38->isVisible());
        });
        QTest::mouseClick(p.page->bouton_CI, Qt::LeftButton);
        // No message is shown when the document is missing.
        QCOMPARE(r.textes(), QStringList{});
        QCOMPARE(p.page->centre_interet->text(), QStringLiteral("ancien"));
        QVERIFY(!fiche_modifiee);
    }

    // The command items of ComboBox2 on the design list: what each answer leaves.
    void types_d_activite_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<int>("avant");      // the type selected before
        QTest::addColumn<bool>("ajout");     // "Ajouter", else "Supprimer"
        QTest::addColumn<QString>("saisie");  // Edit1, or the type to remove
        QTest::addColumn<QString>("bouton");  // "Button1" OK, "Button2" Annuler
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("oui");
        QTest::addColumn<QStringList>("apres");
        QTest::addColumn<int>("selection");
        const QStringList d = types_activites_depart();
        const QStringList cmd{"Ajouter", "Supprimer"};
        QStringList avec_visite = d;
        avec_visite << QStringLiteral("Visite");
        QStringList sans_cours = d;
        sans_cours.removeAt(2);
        // Oui inserts Visite before the commands and selects it at 8. Non and Annuler return to
        // the type chosen before, and Annuler and an empty entry ask no question at all.
        QTest::newRow("ajout, Oui") << d << 2 << true << "Visite" << "Button1" << "Ajouter l'activité Visite ?" << true
                                    << avec_visite + cmd << 8;
        QTest::newRow("ajout, Non") << d << 2 << true << "Visite" << "Button1" << "Ajouter l'activité Visite ?"
                                    << false << d + cmd << 2;
        QTest::newRow("ajout, Annuler") << d << 2 << true << "Visite" << "Button2" << "" << false << d + cmd << 2;
        QTest::newRow("ajout, vide") << d << 5 << true << "" << "Button1" << "" << false << d + cmd << 5;
        QTest::newRow("ajout d'un type nommé Ajouter")
            << d << 0 << true << "Ajouter" << "Button1" << "Ajouter l'activité Ajouter ?" << true
            << d + QStringList{"Ajouter"} + cmd << 8;
        // A removal window, confirmed or not, ends on the first type, 0, and on -1 once the last
        // type is gone.
        QTest::newRow("suppression de Cours, Oui") << d << 2 << false << "Cours" << "Button1"
                                                   << "Supprimer l'activité Cours ?" << true << sans_cours + cmd << 0;
        QTest::newRow("suppression, Non") << d << 4 << false << "Cours" << "Button1" << "Supprimer l'activité Cours ?"
                                          << false << d + cmd << 0;
        QTest::newRow("suppression, Annuler") << d << 4 << false << "Cours" << "Button2" << "" << false << d + cmd << 0;
        QTest::newRow("suppression sans choix") << d << 4 << false << "" << "Button1" << "" << false << d + cmd << 0;
        QTest::newRow("suppression du dernier type") << QStringList{"Seul"} << 0 << false << "Seul" << "Button1"
                                                     << "Supprimer l'activité Seul ?" << true << cmd << -1;
    }

    void types_d_activite()
    {
        QFETCH(QStringList, types);
        QFETCH(int, avant);
        QFETCH(bool, ajout);
        QFETCH(QString, saisie);
        QFETCH(QString, bouton);
        QFETCH(QString, question);
        QFETCH(bool, oui);
        QFETCH(QStringList, apres);
        QFETCH(int, selection);
        // Set before the page is built, so the combo is filled from these types.
        types_activites_fiche = types;
        Programme p;
        QCOMPARE(p.items(), types + QStringList({"Ajouter", "Supprimer"}));
        p.choisir_type(avant);
        fiche_modifiee = false;
        // The addition window for Ajouter, the removal window for Supprimer.
        QDialog* fenetre = ajout ? static_cast<QDialog*>(p.f11.get()) : p.f12.get();
        RepondeurScripte r;
        r.jouer([&] {
            if (ajout) {
                p.f11->saisie->setText(saisie);
            } else {
                QCOMPARE(items_de(p.f12->liste), types);
                // The type to remove is picked in the list; an empty saisie picks nothing.
                const QList<QListWidgetItem*> l = p.f12->liste->findItems(saisie, Qt::MatchExactly);
                if (!l.isEmpty())
                    p.f12->liste->setCurrentItem(l.first());
            }
            QTest::mouseClick(fenetre->findChild<QPushButton*>(bouton), Qt::LeftButton);
            QVERIFY(!fenetre->isVisible());
        });
        // A confirmation is answered only in the rows that ask for one.
        if (!question.isEmpty())
            r.reponse(oui ? dialogues::Reponse::Oui : dialogues::Reponse::Non);
        // Ajouter sits right after the types, and Supprimer one further on.
        p.choisir_type(int(types.size()) + (ajout ? 0 : 1));
        QCOMPARE(r.textes(), question.isEmpty() ? QStringList{} : QStringList{question});
        QCOMPARE(p.items(), apres);
        QCOMPARE(p.combo()->currentIndex(), selection);
        // The label beside the combo shows the selected type, or nothing when none is selected.
        QCOMPARE(p.page->libelle_type->text(), selection >= 0 ? apres[selection] : QString());
        // Every row, cancels included, leaves the sheet marked modified.
        QVERIFY(fiche_modifiee);
        // The two last items are still the commands, whatever the types' names.
        if (selection >= 0) {
            p.choisir_type(selection);
            QCOMPARE(p.combo()->currentIndex(), selection);
        }
        // The last item still opens its window, here run with an empty script.
        r.jouer([] {});
        p.choisir_type(p.combo()->count() - 1);
    }

    // The arrow keys on the closed list are the teacher's choice too: a cancel
    // returns to the type chosen just before.
    void types_au_clavier()
    {
        Programme p;
        // Type 7, "Habilitation électrique", is chosen first.
        p.choisir_type(7);
        RepondeurScripte r;
        bool ouverte = false;
        r.jouer([&] {
            ouverte = true;
            QTest::mouseClick(p.f11->bouton_annuler, Qt::LeftButton);
        });
        // Down from 7 lands on 8, the Ajouter command, and opens the addition window, which the
        // script cancels.
        QTest::keyClick(p.combo(), Qt::Key_Down);
        QVERIFY(ouverte);
        // The cancel returns to 7, and the previous-type global keeps 7.
        QCOMPARE(p.combo()->currentIndex(), 7);
        QCOMPARE(index_type_activite_precedent, 7);
        QCOMPARE(p.page->libelle_type->text(), QStringLiteral("Habilitation électrique"));
        // Up from 7 reaches 6, an ordinary type, so no window opens.
        QTest::keyClick(p.combo(), Qt::Key_Up);
        QCOMPARE(p.combo()->currentIndex(), 6);
        QCOMPARE(p.page->libelle_type->text(), QStringLiteral("Organisation"));
    }

    // Selections the program makes never open the windows: after an
    // addition, a new sheet, an open of a sheet whose index names a command.
    void selections_du_programme()
    {
        Programme p;
        RepondeurScripte r;
        p.page->nouvelle_fiche();
        contenu_fiche c;
        c.index_type_activite = 8;
        p.page->montrer_contenu(c);
        // Index 8 names a command, so nothing is selected; index 3 is a type and is selected.
        QCOMPARE(p.combo()->currentIndex(), -1);
        c.index_type_activite = 3;
        p.page->montrer_contenu(c);
        QCOMPARE(p.combo()->currentIndex(), 3);
        // None of these selections asked a question or opened a window.
        QCOMPARE(r.demandes().size(), 0);
    }

    // Edit1 takes a type of at most 255 characters that Windows-1252 can hold.
    void saisie_d_un_type()
    {
        Programme p;
        RepondeurScripte r;
        r.jouer([&] {
            QLineEdit* e = p.f11->findChild<QLineEdit*>("Edit1");
            // At most 255 characters, the length a record text holds.
            QCOMPARE(e->maxLength(), 255);
            e->setFocus();
            taper(e, QStringLiteral("Visite é"));
            // ж is not in Windows-1252, so the keystroke is refused with a message and the text
            // stays as it was.
            taper(e, QStringLiteral("ж"));
            QCOMPARE(e->text(), QStringLiteral("Visite é"));
            // The same from an input method: a compose sequence, a dead key.
            saisir_par_methode(e, QStringLiteral("ŝ"));
            saisir_par_methode(e, QStringLiteral("ê"));
            QCOMPARE(e->text(), QStringLiteral("Visite éê"));
            QTest::mouseClick(p.f11->bouton_annuler, Qt::LeftButton);
        });
        // Two OKs, one for each refusal message.
        r.ok().ok();
        p.choisir_type(8);
        QCOMPARE(r.textes().size(), 2);
        // Each message names the refused character.
        QVERIFY(r.textes().first().contains(QStringLiteral("ж")));
        QVERIFY(r.textes().last().contains(QStringLiteral("ŝ")));
    }

    void dispositions()
    {
        Programme p;
        QCOMPARE(p.f11->windowTitle(), QStringLiteral("Ajouter une activité"));
        // Fixed-size windows, with positions and sizes checked to the pixel.
        QCOMPARE(p.f11->size(), QSize(336, 87));
        QCOMPARE(p.f11->minimumSize(), p.f11->maximumSize());
        QCOMPARE(p.f11->saisie->geometry().topLeft(), QPoint(8, 24));
        QCOMPARE(p.f11->saisie->width(), 313);
        QCOMPARE(p.f11->bouton_ok->text(), QStringLiteral("OK"));
        QCOMPARE(p.f11->bouton_annuler->text(), QStringLiteral("Annuler"));
        QVERIFY(p.f11->findChild<QLabel*>()->text() == QStringLiteral("Ajouter une activité :"));
        QCOMPARE(p.f12->windowTitle(), QStringLiteral("Supprimer activité"));
        QCOMPARE(p.f12->size(), QSize(220, 219));
        QCOMPARE(p.f12->minimumSize(), p.f12->maximumSize());
        QCOMPARE(p.f12->liste->geometry(), QRect(16, 24, 185, 153));
        QVERIFY(p.f12->findChild<QLabel*>()->text() == QStringLiteral("Supprimer une activité :"));
        // Every button of every window must end inside its window's rectangle.
        for (QWidget* w : std::initializer_list<QWidget*>{p.f8.get(), p.f9.get(), p.f10.get(), p.f11.get(), p.f12.get(),
                                                          p.f38.get()})
            for (const QPushButton* b : w->findChildren<QPushButton*>())
                QVERIFY2(w->rect().contains(b->mapTo(w, b->rect().bottomRight())), qPrintable(w->objectName()));
    }

    // The windows, grabbed for a look.
    void captures()
    {
        Programme p;
        p.dossier.ecrire(QStringLiteral("liste_CI.rtf"), "{\\rtf1 CI 1 La s\\'e9curit\\'e9 des biens\\par CI 2 Le son\\par}");
        // The captures go to the folder named by TESSAVEL_CAPTURES, or else to the temporary
        // folder.
        const QString dossier = qEnvironmentVariable("TESSAVEL_CAPTURES", QDir::tempPath());
        RepondeurScripte r;
        // Scripts the grab of a window, run while the next click or choice shows it.
        const auto capturer = [&](QWidget* f, const char* nom) {
            r.jouer([f, nom, &dossier] {
                // Tree pickers get their first node expanded and its first child selected, so the
                // capture shows a selection.
                if (auto* a = f->findChild<QTreeWidget*>("TreeView1")) {
                    a->expandItem(a->topLevelItem(0));
                    a->setCurrentItem(a->topLevelItem(0)->child(0));
                }
                // Pending events are processed so the window is drawn before the grab.
                QCoreApplication::processEvents();
                QVERIFY(f->grab().save(dossier + u'/' + QLatin1String(nom) + QStringLiteral(".png")));
            });
        };
        capturer(p.f8.get(), "choix_activite");
        QTest::mouseClick(p.page->bouton_taches, Qt::LeftButton);
        capturer(p.f9.get(), "choix_savoir");
        QTest::mouseClick(p.page->bouton_savoirs, Qt::LeftButton);
        capturer(p.f10.get(), "choix_competence");
        QTest::mouseClick(p.page->bouton_competences, Qt::LeftButton);
        capturer(p.f38.get(), "choix_centre_interet");
        QTest::mouseClick(p.page->bouton_CI, Qt::LeftButton);
        capturer(p.f11.get(), "ajouter_type");
        // In the starting list, position 8 is Ajouter and 9 is Supprimer, so these choices open
        // the addition and removal windows.
        p.choisir_type(8);
        capturer(p.f12.get(), "supprimer_type");
        p.choisir_type(9);
    }
};

// A full application main, since these tests show widgets.
QTEST_MAIN(TestChoixFiche)
#include "tst_choix_fiche.moc"
