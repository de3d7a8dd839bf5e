// The exam definitions (TForm60) and their competence picker (TForm63),
// opened by Interface > "Épreuves", on a small Template.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTreeWidget>
#include <memory>

#include "core/cp1252.h"
#include "principal/Ecran_principal.h"
#include "referentiel/choisir_competence_epreuve.h"
#include "referentiel/saisie_epreuves.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/garde_saisie.h"

namespace {

// Encodes each line with encoder_cp1252 and ends every line, the last included, with CR LF. For
// example {"EP1", "EP2"} gives "EP1\r\nEP2\r\n"; an empty list gives an empty array.
QByteArray fichier(const QStringList& lignes)
{
    QByteArray b;
    for (const QString& l : lignes)
        b += encoder_cp1252(l) + "\r\n";
    return b;
}

// Expected each time the exam list drops down for the first time after an exam is selected.
const QString AVERTISSEMENT = QStringLiteral(
    "Attention, si vous êtes en mode saisie, vous devez valider la saisie avant de choisir un autre CCF");

// Line 1 has a "-" yet is a top node; C2 is a heading without leaves.
const QStringList COMPETENCES{"C1-0 Préparer", "C1-1 Analyser", "C2 Réaliser", "C3 Contrôler", "C3-1 Mesurer"};

// Names of the plain files in Template, sorted by name, so two listings can be compared for
// equality.
QStringList fichiers_template(const DossierTest& d)
{
    return QDir(d.chemin("Template")).entryList(QDir::Files, QDir::Name);
}

}  // namespace

class TestSaisieEpreuves : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    // Each form is created per test in init and destroyed in reverse order in cleanup.
    std::unique_ptr<TForm1> principale;
    std::unique_ptr<TForm60> page;
    std::unique_ptr<TForm63> picker;

    QComboBox* combo() const { return page->findChild<QComboBox*>("ComboBox1"); }
    MemoUneLigne* titre() const { return page->findChild<MemoUneLigne*>("Memo4"); }
    // Memo1 shows the E1 file (definition), Memo2 E2 (competences), Memo3 E3 (passation); the
    // title Memo4 shows E4.
    QPlainTextEdit* memo(const char* nom) const { return page->findChild<QPlainTextEdit*>(QString::fromLatin1(nom)); }
    void cliquer(const char* nom) const { page->findChild<QPushButton*>(QString::fromLatin1(nom))->click(); }
    QTreeWidget* arbre() const { return picker->findChild<QTreeWidget*>("TreeView1"); }

    // Opens the exam definitions from the menu; the action plays the user.
    // ensuite queues the answers of what the action opens.
    void ouvrir(RepondeurScripte& r, std::function<void()> action, std::function<void()> ensuite = {})
    {
        r.jouer(action);
        if (ensuite)
            ensuite();
        // Comes last, because the scripted action and answers must already be queued when the menu
        // command opens the window.
        principale->commandes().epreuves->trigger();
    }
    void associer(const QString& texte) const
    {
        // Searches the whole tree for exactly this text. Fewer or more than one match fails the
        // test before anything is clicked.
        const QList<QTreeWidgetItem*> trouves = arbre()->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(trouves.size(), 1);
        arbre()->setCurrentItem(trouves.first());
        picker->findChild<QPushButton*>("Button1")->click();
    }
    void cliquer_ligne_competence(int ligne) const
    {
        QPlainTextEdit* m = memo("Memo2");
        // Block numbers start at 0, so ligne 1 is the second competence line.
        const QTextCursor c(m->document()->findBlockByNumber(ligne));
        // Clicks 4 pixels right of the caret position at the start of that line.
        QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, m->cursorRect(c).center() + QPoint(4, 0));
    }

private slots:
    void init()
    {
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        // "../x" is a third entry whose name points outside Template.
        dossier->ecrire("Template/liste_epreuves.txt", fichier({"EP1", "EP2", "../x"}));
        // Files for an exam are its name plus -E1 to -E4. EP2 has only E1, so its other memos open
        // empty.
        dossier->ecrire("Template/EP1-E1.txt", fichier({"Définition de EP1", "deuxième ligne"}));
        dossier->ecrire("Template/EP1-E2.txt", fichier({"C1-1 Analyser", "C2 Réaliser", "C3-1 Mesurer"}));
        dossier->ecrire("Template/EP1-E3.txt", fichier({"Passation de EP1"}));
        dossier->ecrire("Template/EP1-E4.txt", fichier({"Titre de EP1", "ligne ignorée"}));
        dossier->ecrire("Template/EP2-E1.txt", fichier({"Définition de EP2"}));
        dossier->ecrire("Template/liste_complete_competences.txt", fichier(COMPETENCES));
        principale = std::make_unique<TForm1>();
        page = std::make_unique<TForm60>();
        picker = std::make_unique<TForm63>();
    }
    void cleanup()
    {
        // Forms are released before the main window and the folder, in reverse order of creation.
        picker.reset();
        page.reset();
        principale.reset();
        dossier.reset();
    }

    void menu_sans_liste_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("contenu");
        // Absent, empty and blank-lines-only list files are all treated as "no list".
        QTest::newRow("absente") << false << QByteArray();
        QTest::newRow("vide") << true << QByteArray();
        QTest::newRow("lignes blanches") << true << QByteArray("\r\n  \r\n");
    }
    void menu_sans_liste()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, contenu);
        // Removed first so the "absente" row really has no file, then rewritten for the others.
        QFile::remove(dossier->chemin("Template/liste_epreuves.txt"));
        if (present)
            dossier->ecrire("Template/liste_epreuves.txt", contenu);
        RepondeurScripte r;
        r.ok();
        principale->commandes().epreuves->trigger();
        QCOMPARE(r.textes(), QStringList{"La liste des épreuves n'a pas été saisie"});
        QCOMPARE(r.demandes().size(), 1);
        // The message alone is shown; the definitions page stays hidden.
        QVERIFY(!page->isVisible());
    }

    void changement_d_epreuve_et_avertissement()
    {
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                QCOMPARE(combo()->count(), 3);
                QCOMPARE(combo()->currentText(), QStringLiteral("EP1"));
                QVERIFY(!combo()->isEditable());
                // The title shows both lines of its file, though only the first counts.
                QCOMPARE(titre()->toPlainText(), QStringLiteral("Titre de EP1\nligne ignorée"));
                QCOMPARE(memo("Memo1")->toPlainText(), QStringLiteral("Définition de EP1\ndeuxième ligne"));
                QCOMPARE(memo("Memo2")->toPlainText(), QStringLiteral("C1-1 Analyser\nC2 Réaliser\nC3-1 Mesurer"));
                QCOMPARE(memo("Memo3")->toPlainText(), QStringLiteral("Passation de EP1"));
                combo()->showPopup();
                combo()->hidePopup();
                combo()->showPopup();
                // Two drop-downs of the same exam raise a single warning.
                combo()->hidePopup();
                QCOMPARE(r.textes(), QStringList{AVERTISSEMENT});
                combo()->setCurrentIndex(1);
                QCOMPARE(titre()->toPlainText(), QString());
                QCOMPARE(memo("Memo1")->toPlainText(), QStringLiteral("Définition de EP2"));
                // EP2 has no E2, E3 or E4 file, so these memos are emptied rather than keeping the
                // values of EP1.
                QCOMPARE(memo("Memo2")->toPlainText(), QString());
                QCOMPARE(memo("Memo3")->toPlainText(), QString());
                combo()->showPopup();
                combo()->hidePopup();
                // Selecting EP2 re-arms the warning: the next drop-down shows it again.
                QCOMPARE(r.textes(), (QStringList{AVERTISSEMENT, AVERTISSEMENT}));
            },
            [&] { r.ok().ok(); });
    }

    void valider_passation_videe_supprime_le_fichier()
    {
        const QByteArray e1 = dossier->lire("Template/EP1-E1.txt");
        RepondeurScripte r;
        ouvrir(r, [&] {
            memo("Memo3")->clear();
            titre()->setPlainText(QStringLiteral("Nouveau titre"));
            cliquer("Button1");
            QVERIFY(page->isVisible());
            QVERIFY(r.demandes().size() == 1);  // the window alone, no message
        });
        // Clearing the passation and validating deletes its file instead of writing it empty.
        QVERIFY(!dossier->existe("Template/EP1-E3.txt"));
        QCOMPARE(dossier->lire("Template/EP1-E4.txt"), QByteArray("Nouveau titre\r\n"));
        // The unchanged definition file keeps its exact bytes.
        QCOMPARE(dossier->lire("Template/EP1-E1.txt"), e1);
        QVERIFY(dossier->existe("Template/EP1-E2.txt"));
    }

    void titre_lu_en_entier_saisie_bornee()
    {
        // 100 characters on one line bind what is typed, not what the file holds.
        dossier->ecrire("Template/EP1-E4.txt", fichier({QString(150, u'T'), "suite"}));
        RepondeurScripte r;
        ouvrir(r, [&] {
            // The limit binds typing only: a 150-character first line from the file is shown
            // whole.
            QCOMPARE(titre()->limite(), 100);
            QCOMPARE(titre()->toPlainText(), QString(150, u'T') + "\nsuite");
            titre()->moveCursor(QTextCursor::End);
            taper(titre(), QStringLiteral("x"));
            // At or over the limit, the typed "x" is refused.
            QCOMPARE(titre()->toPlainText(), QString(150, u'T') + "\nsuite");
            titre()->setPlainText(QString(99, u'T'));
            titre()->moveCursor(QTextCursor::End);
            taper(titre(), QStringLiteral("éè"));
            // 99 + 1 = 100: the "é" fills the last place and the "è" is refused.
            QCOMPARE(titre()->toPlainText(), QString(99, u'T') + "é");
            cliquer("Button1");
        });
        QCOMPARE(dossier->lire("Template/EP1-E4.txt"), fichier({QString(99, u'T') + "é"}));
    }

    // A title copied from a text file with its line end: the line is taken
    // without it; a line break inside it is a space.
    void titre_colle_avec_fin_de_ligne_data()
    {
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("CR LF final") << "Épreuve pratique\r\n" << "Épreuve pratique";
        QTest::newRow("LF final") << "Épreuve pratique\n" << "Épreuve pratique";
        QTest::newRow("deux lignes") << "Épreuve\r\npratique\r\n" << "Épreuve pratique";
        QTest::newRow("tabulation") << "Épreuve\tpratique" << "Épreuve pratique";
        // Beyond the one-line title's 100 characters, what fits is kept.
        QTest::newRow("trop long") << QString(130, u'é') << QString(100, u'é');
    }
    void titre_colle_avec_fin_de_ligne()
    {
        QFETCH(QString, colle);
        QFETCH(QString, attendu);
        RepondeurScripte r;
        ouvrir(r, [&] {
            // Ctrl+A selects the whole title, so the paste replaces it.
            QTest::keyClick(titre(), Qt::Key_A, Qt::ControlModifier);
            coller(titre(), colle);
            QCOMPARE(texte_memo(titre()), attendu);
            cliquer("Button1");
        });
        QCOMPARE(dossier->lire("Template/EP1-E4.txt"), fichier({attendu}));
        // No message is shown for a cleaned paste.
        QCOMPARE(r.textes(), QStringList());
    }

    void caractere_refuse_a_la_saisie()
    {
        // Definition and passation keep to what their files can hold, as they are typed.
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                for (const char* nom : {"Memo1", "Memo3"}) {
                    QPlainTextEdit* m = memo(nom);
                    const QString avant = m->toPlainText();
                    m->moveCursor(QTextCursor::End);
                    taper(m, QStringLiteral("Ωé"));
                    QCOMPARE(m->toPlainText(), avant + "é");
                }
                // Each memo refuses "Ω" and keeps "é", and each shows one message made by
                // message_caractere_refuse.
                QCOMPARE(r.textes(), QStringList(2, message_caractere_refuse(QStringLiteral("Ω"))));
            },
            [&] { r.ok().ok(); });
    }

    // "Valider" on an exam only looked at leaves its files byte for byte, however
    // they are written; a memo changed rewrites its own file alone.
    void fichiers_non_modifies_gardes_data()
    {
        QTest::addColumn<QString>("change");  // the memo changed, none when empty
        QTest::newRow("rien de changé") << "";
        QTest::newRow("passation changée") << "Memo3";
        QTest::newRow("titre changé") << "Memo4";
    }
    void fichiers_non_modifies_gardes()
    {
        QFETCH(QString, change);
        const QMap<QString, QByteArray> fichiers{
            {"Template/EP1-E4.txt", fichier({QString(120, u'T') + "é", "seconde ligne"})},
            {"Template/EP1-E1.txt", "D\xC3\xA9" "finition\xC2\xA0: en UTF-8\nfins de ligne LF\n\n"},
            {"Template/EP1-E2.txt", "C1-1 Analyser\rC3-1 Mesurer"},
            {"Template/EP1-E3.txt", "Passation\xA0!\r\n\r\n"},
        };
        for (auto it = fichiers.begin(); it != fichiers.end(); ++it)
            dossier->ecrire(it.key(), it.value());
        RepondeurScripte r;
        ouvrir(r, [&] {
            if (change == "Memo3")
                memo("Memo3")->setPlainText(QStringLiteral("Nouvelle passation"));
            else if (change == "Memo4")
                titre()->setPlainText(QStringLiteral("Nouveau titre"));
            cliquer("Button1");
            // Validating twice still rewrites nothing new and shows no message.
            cliquer("Button1");
            QCOMPARE(r.textes(), QStringList());
        });
        const QMap<QString, QByteArray> nouveaux{{"Memo3", fichier({"Nouvelle passation"})},
                                                 {"Memo4", fichier({"Nouveau titre"})}};
        for (auto it = fichiers.begin(); it != fichiers.end(); ++it) {
            // Only the file of the changed memo is rewritten. With "Memo3" just the key ending in
            // E3.txt expects new content; with "" none does.
            const bool ecrit = !change.isEmpty() && it.key().endsWith(change == "Memo3" ? "E3.txt" : "E4.txt");
            QCOMPARE(dossier->lire(it.key()), ecrit ? nouveaux.value(change) : it.value());
        }
    }

    void nom_refuse_ne_touche_aucun_fichier()
    {
        const QStringList avant = fichiers_template(*dossier);
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                // Index 2 is "../x": selecting it shows one message that names it.
                combo()->setCurrentIndex(2);
                QCOMPARE(r.textes().size(), 1);
                QVERIFY(r.dernier_texte().contains("../x"));
                memo("Memo1")->setPlainText(QStringLiteral("texte"));
                cliquer("Button1");
                QCOMPARE(r.textes().size(), 2);
                // Validating with that name shows an error instead of writing.
                QCOMPARE(r.demandes().constLast().genre, dialogues::Genre::Erreur);
            },
            [&] { r.ok().ok(); });
        QCOMPARE(fichiers_template(*dossier), avant);
        // "Template/../x-E1.txt" would land at the folder root; it must not exist there either.
        QVERIFY(!QFile::exists(dossier->chemin("x-E1.txt")));
    }

    void ecriture_impossible_signalee()
    {
        // Writing a file inside the path leaves a folder where EP2-E3.txt should go, so the
        // passation write fails.
        dossier->ecrire("Template/EP2-E3.txt/bloque", "x");  // a folder in place of the file
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                combo()->setCurrentIndex(1);
                memo("Memo3")->setPlainText(QStringLiteral("Passation"));
                cliquer("Button1");
                // The window stays open after the error, and the message names the file.
                QVERIFY(page->isVisible());
                QCOMPARE(r.demandes().constLast().genre, dialogues::Genre::Erreur);
                QVERIFY(r.dernier_texte().contains("EP2-E3.txt"));
            },
            [&] { r.ok(); });
    }

    void supprimer_la_ligne()
    {
        RepondeurScripte r;
        ouvrir(r, [&] {
            // With no line clicked, Button4 removes nothing.
            cliquer("Button4");  // no line clicked yet
            QCOMPARE(memo("Memo2")->toPlainText(), QStringLiteral("C1-1 Analyser\nC2 Réaliser\nC3-1 Mesurer"));
            cliquer_ligne_competence(1);
            // A click selects the whole line under it.
            QCOMPARE(memo("Memo2")->textCursor().selectedText(), QStringLiteral("C2 Réaliser"));
            cliquer("Button4");
            QCOMPARE(memo("Memo2")->toPlainText(), QStringLiteral("C1-1 Analyser\nC3-1 Mesurer"));
            cliquer("Button4");  // the line clicked is gone: the one below it stays
            QCOMPARE(memo("Memo2")->toPlainText(), QStringLiteral("C1-1 Analyser\nC3-1 Mesurer"));
            cliquer_ligne_competence(0);
            // Button5 empties the whole competence memo; Button4 then has nothing to remove.
            cliquer("Button5");
            QCOMPARE(memo("Memo2")->toPlainText(), QString());
            cliquer("Button4");
            QCOMPARE(memo("Memo2")->toPlainText(), QString());
        });
    }

    void arbre_du_choix()
    {
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                combo()->setCurrentIndex(1);
                cliquer("Button3");
                // C2 is added once, and the second C3-1 is not added again.
                QCOMPARE(memo("Memo2")->toPlainText(), QStringLiteral("C2 Réaliser\nC3-1 Mesurer"));
            },
            [&] {
                r.jouer([&] {
                    QCOMPARE(picker->frameGeometry().size(), QSize(696, 480));  // frame included
                    picker->resize(900, 700);
                    // The picker keeps its fixed outer size, frame included, even when asked to
                    // resize.
                    QCOMPARE(picker->frameGeometry().size(), QSize(696, 480));
                    // C1-0 is a top node despite its "-", with C1-1 below it. C2 has no children,
                    // and C3 holds C3-1.
                    QCOMPARE(arbre()->topLevelItemCount(), 3);
                    QCOMPARE(arbre()->topLevelItem(0)->text(0), QStringLiteral("C1-0 Préparer"));
                    QCOMPARE(arbre()->topLevelItem(0)->childCount(), 1);
                    QCOMPARE(arbre()->topLevelItem(1)->childCount(), 0);
                    QCOMPARE(arbre()->topLevelItem(2)->child(0)->text(0), QStringLiteral("C3-1 Mesurer"));
                    picker->findChild<QPushButton*>("Button3")->click();
                    // Button3 of the picker collapses the nodes and Button2 expands them.
                    QVERIFY(!arbre()->topLevelItem(2)->isExpanded());
                    picker->findChild<QPushButton*>("Button2")->click();
                    QVERIFY(arbre()->topLevelItem(2)->isExpanded());
                    arbre()->clearSelection();
                    // With nothing selected, Button1 adds nothing and shows no message.
                    picker->findChild<QPushButton*>("Button1")->click();  // nothing selected
                    associer(QStringLiteral("C2 Réaliser"));
                    associer(QStringLiteral("C3-1 Mesurer"));
                    associer(QStringLiteral("C3-1 Mesurer"));
                    associer(QStringLiteral("C3 Contrôler"));
                    // Only the heading C3, which has a child, is refused. C2, a heading without
                    // leaves, was accepted.
                    QCOMPARE(r.textes(), QStringList{"Vous devez choisir une compétence bien définie !"});
                });
                // Answers that single refusal.
                r.ok();
            });
    }

    void arbre_suit_la_liste_enregistree()
    {
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                // Rewritten after the page is open but before the picker is; the tree below shows
                // C3-2, so the picker reads the list when it opens.
                dossier->ecrire("Template/liste_complete_competences.txt",
                                fichier(QStringList(COMPETENCES) << "C3-2 Régler"));
                cliquer("Button3");
                QCOMPARE(memo("Memo2")->toPlainText(),
                         QStringLiteral("C1-1 Analyser\nC2 Réaliser\nC3-1 Mesurer\nC3-2 Régler"));
                cliquer("Button1");
            },
            [&] {
                r.jouer([&] {
                    QCOMPARE(arbre()->topLevelItem(2)->childCount(), 2);
                    associer(QStringLiteral("C3-2 Régler"));
                });
            });
        // The chosen line is appended to the existing three and saved with "Valider".
        QCOMPARE(dossier->lire("Template/EP1-E2.txt"),
                 fichier({"C1-1 Analyser", "C2 Réaliser", "C3-1 Mesurer", "C3-2 Régler"}));
    }

    void captures()
    {
        // Screenshots are saved only when this variable names an output folder.
        const QString sortie = qEnvironmentVariable("TESSAVEL_CAPTURES");
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                QVERIFY(page->width() <= 1024 && page->height() <= 768);
                if (!sortie.isEmpty())
                    page->grab().save(sortie + "/TForm60.png");
                cliquer("Button3");
            },
            [&] {
                r.jouer([&] {
                    if (!sortie.isEmpty())
                        picker->grab().save(sortie + "/TForm63.png");
                });
            });
    }
};

// The .moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestSaisieEpreuves)
#include "tst_saisie_epreuves.moc"
