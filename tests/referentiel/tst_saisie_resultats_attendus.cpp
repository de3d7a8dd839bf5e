// The expected results editor (TForm71), opened by Interface > "Résultats
// atendus par compétence".
#include <QtTest>

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <memory>

#include "principal/Ecran_principal.h"
#include "referentiel/saisie_resultats_attendus.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/garde_saisie.h"

// Each test rebuilds its globals, temporary folder, main window and editor in init and drops them
// in cleanup, so no test sees another's files or widget state.
class TestSaisieResultatsAttendus : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    // The main window is needed only for its command actions; tests open the editor by triggering
    // one of them, not by calling the editor directly.
    std::unique_ptr<TForm1> principale;
    std::unique_ptr<TForm71> page;

    // Widgets are looked up by object name; findChild returns nullptr when no child has that name,
    // so renaming a widget in the editor makes these helpers crash the test.
    QListWidget* codes() const { return page->findChild<QListWidget*>("ListBox1"); }
    QPlainTextEdit* memo() const { return page->findChild<QPlainTextEdit*>("Memo2"); }
    void memoriser() const { page->findChild<QPushButton*>("Button1")->click(); }
    void choisir(int ligne) const
    {
        QListWidget* l = codes();
        // Clicks the centre of the row's rectangle on the viewport, so the selection goes through
        // the same mouse path as a user's click instead of setting the current row in code.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne)).center());
    }
    // The checks in action and the scripted answers in ensuite are handed to the responder before
    // the menu command fires, so everything the editor will ask must be queued first; what follows
    // ouvrir sees the state the editor left behind.
    void ouvrir(RepondeurScripte& r, std::function<void()> action, std::function<void()> ensuite = {})
    {
        r.jouer(action);
        if (ensuite)
            ensuite();
        principale->commandes().resultats_attendus->trigger();
    }

private slots:
    void init()
    {
        // Globals are reset before any window is built, so state from an earlier test cannot reach
        // the new ones.
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        // The list keeps file order, not sorted order. Its third entry, "../x", holds a path step
        // and is the row code_refuse selects. The literal is split after \xE9 because a following
        // "a" would otherwise be read as part of the hex escape.
        dossier->ecrire("Template/liste_competences.txt",
                        "C2-1 R\xE9"
                        "aliser\r\nC1-2 Identifier\r\n../x Ailleurs\r\nC1-1 Analyser\r\n");
        principale = std::make_unique<TForm1>();
        page = std::make_unique<TForm71>();
    }
    void cleanup()
    {
        // Objects are released in the reverse order of init: the editor and main window go before
        // the folder they read from.
        page.reset();
        principale.reset();
        dossier.reset();
    }

    // Rows keep the file's order (C2-1 before C1-2) and show only the code, without the words
    // after it. A code with no file gives an empty memo, and text saved for one code comes back
    // after switching away and returning.
    void saisie_et_relecture()
    {
        dossier->ecrire("Template/Resultats_attendus/C2-1.txt", "Mesurer\r\nRelever\r\n");
        RepondeurScripte r;
        ouvrir(r, [&] {
            // The "../x" entry is still listed, giving four rows.
            QCOMPARE(codes()->count(), 4);
            QCOMPARE(codes()->item(0)->text(), QStringLiteral("C2-1"));
            QCOMPARE(codes()->item(1)->text(), QStringLiteral("C1-2"));
            QCOMPARE(codes()->item(3)->text(), QStringLiteral("C1-1"));
            QCOMPARE(memo()->toPlainText(), QString());
            memoriser();  // nothing selected: nothing written
            choisir(1);
            QCOMPARE(memo()->toPlainText(), QString());
            memo()->setPlainText(QStringLiteral("Identifier les risques\nÉnoncer"));
            memoriser();
            choisir(0);
            QCOMPARE(memo()->toPlainText(), QStringLiteral("Mesurer\nRelever"));
            choisir(1);
            QCOMPARE(memo()->toPlainText(), QStringLiteral("Identifier les risques\nÉnoncer"));
            // The whole session raises no message.
            QVERIFY(r.textes().isEmpty());
        });
        // Each newline in the memo is written as CRLF and a CRLF is added after the last line, so
        // two memo lines give two CRLF-ended lines.
        QCOMPARE(dossier->lire("Template/Resultats_attendus/C1-2.txt"),
                 QByteArray("Identifier les risques\r\n\xC9noncer\r\n"));
    }

    // The list takes the focus at show and its first row becomes current, yet
    // nothing is chosen: the memo stays empty and "Mémoriser" writes nothing.
    void rien_de_choisi_a_l_ouverture()
    {
        // Bare LF line ends load the same memo text as CRLF ones.
        dossier->ecrire("Template/Resultats_attendus/C2-1.txt", "Mesurer\nRelever\n");
        // A snapshot of the whole Template tree; comparing it at the end proves that neither
        // Mémoriser nor the visit to C1-2 created or changed any file.
        const auto avant = contenu_dossier(dossier->chemin("Template"));
        RepondeurScripte r;
        ouvrir(r, [&] {
            page->activateWindow();
            codes()->setFocus();
            QCoreApplication::processEvents();
            QVERIFY(codes()->hasFocus());
            QVERIFY(codes()->selectedItems().isEmpty());
            QCOMPARE(memo()->toPlainText(), QString());
            memoriser();
            memo()->setPlainText(QStringLiteral("tapé sans code choisi"));
            memoriser();
            // Chosen from the keyboard, the code loads its file.
            QTest::keyClick(codes(), Qt::Key_Down);
            // Down reaches C1-2 and Up returns to row 0, which is then selected and loads C2-1's
            // file; the text typed with no code chosen is discarded.
            QTest::keyClick(codes(), Qt::Key_Up);
            QCOMPARE(codes()->selectedItems().size(), 1);
            QCOMPARE(memo()->toPlainText(), QStringLiteral("Mesurer\nRelever"));
        });
        QCOMPARE(contenu_dossier(dossier->chemin("Template")), avant);
    }

    // "Mémoriser" on a file only looked at leaves it byte for byte.
    void fichier_non_modifie_garde()
    {
        // UTF-8 bytes with no line end at the end of the file.
        const QByteArray utf8("R\xC3\xA9sultat\xC2\xA0: mesurer\nsans fin de ligne");
        dossier->ecrire("Template/Resultats_attendus/C2-1.txt", utf8);
        RepondeurScripte r;
        ouvrir(r, [&] {
            choisir(0);
            memoriser();
            QCOMPARE(dossier->lire("Template/Resultats_attendus/C2-1.txt"), utf8);
            // Appending a line changes the text, so this second Mémoriser must rewrite the file.
            memo()->setPlainText(texte_memo(memo()) + "\nsuite");
            memoriser();
        });
        // Once rewritten, the multi-byte sequences of the input come back as single bytes, and
        // every line, including the last, ends with CRLF.
        QCOMPARE(dossier->lire("Template/Resultats_attendus/C2-1.txt"),
                 QByteArray("R\xE9sultat\xA0: mesurer\r\nsans fin de ligne\r\nsuite\r\n"));
    }

    // The Resultats_attendus folder does not exist beforehand; saving creates it along with the
    // file.
    void dossier_cree()
    {
        QVERIFY(!QFileInfo::exists(dossier->chemin("Template/Resultats_attendus")));
        RepondeurScripte r;
        ouvrir(r, [&] {
            choisir(3);
            memo()->setPlainText(QStringLiteral("Analyser"));
            memoriser();
        });
        QCOMPARE(dossier->lire("Template/Resultats_attendus/C1-1.txt"), QByteArray("Analyser\r\n"));
    }

    // Row 2 is "../x". Choosing it raises one message naming the code and loads nothing; saving
    // afterwards raises a second message. The two ok answers close them. No file is written at
    // either resolved location, and not even the results folder is created.
    void code_refuse()
    {
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                choisir(2);
                QCOMPARE(r.textes().size(), 1);
                QVERIFY(r.dernier_texte().contains("../x"));
                QCOMPARE(memo()->toPlainText(), QString());
                memo()->setPlainText(QStringLiteral("texte"));
                memoriser();
                QCOMPARE(r.textes().size(), 2);
            },
            [&] { r.ok().ok(); });
        QVERIFY(!QFile::exists(dossier->chemin("Template/x.txt")));
        QVERIFY(!QFile::exists(dossier->chemin("x.txt")));
        QVERIFY(!dossier->existe("Template/Resultats_attendus"));
    }

    void ecriture_impossible_signalee()
    {
        // A file placed under C1-1.txt makes that path a folder, so writing C1-1.txt fails.
        dossier->ecrire("Template/Resultats_attendus/C1-1.txt/bloque", "x");
        RepondeurScripte r;
        ouvrir(
            r,
            [&] {
                choisir(3);
                memo()->setPlainText(QStringLiteral("Analyser"));
                memoriser();
                QCOMPARE(r.demandes().constLast().genre, dialogues::Genre::Erreur);
            },
            [&] { r.ok(); });
        QVERIFY(r.dernier_texte().contains("C1-1.txt"));
    }

    // Without the competence list, triggering the command raises exactly one request with that
    // text. The ok is queued directly because there is no editor state to check.
    void sans_liste_des_competences()
    {
        QFile::remove(dossier->chemin("Template/liste_competences.txt"));
        RepondeurScripte r;
        r.ok();
        principale->commandes().resultats_attendus->trigger();
        QCOMPARE(r.textes(), QStringList{"Le fichier des compétences est introuvable."});
        QCOMPARE(r.demandes().size(), 1);
    }
};

QTEST_MAIN(TestSaisieResultatsAttendus)
#include "tst_saisie_resultats_attendus.moc"
