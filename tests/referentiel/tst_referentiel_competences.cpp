// The referential viewers: the activity tree (RAP), the competence tree or its
// short list (Certification), and the menu items that show them.
#include <QtTest>

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include "core/variables.h"
#include "principal/Ecran_principal.h"
#include "principal/commandes_template.h"
#include "referentiel/RAP.h"
#include "referentiel/referentiel_competences.h"
#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"

namespace {

// Top nodes with the texts of their children.
QList<QPair<QString, QStringList>> noeuds(const QTreeWidget* arbre)
{
    // Only one level below each top node is collected. Deeper descendants are ignored.
    QList<QPair<QString, QStringList>> n;
    for (int i = 0; i < arbre->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* haut = arbre->topLevelItem(i);
        QStringList enfants;
        for (int k = 0; k < haut->childCount(); ++k)
            enfants << haut->child(k)->text(0);
        n.append({haut->text(0), enfants});
    }
    return n;
}

// The message expected when a referential command finds no list file in the template.
const QString INCOMPLET = QStringLiteral("Le template n'est pas complet");

}  // namespace

// Tests of the activity viewer TForm66 and the competence viewer TForm67, which share the
// VisionneuseReferentiel base, and of the menu commands that open them.
class TestReferentielCompetences : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales(); }

    void arbre_des_activites()
    {
        DossierTest d;
        // The file is in Latin-1 with CRLF line ends. Each literal is split after \xE9 and \xE2
        // because a hex escape keeps consuming hex digits, so "\xE9a" would become a single,
        // different escape.
        d.ecrire("Template/liste_complete_activites.txt",
                 "A1 Pr\xE9""paration\r\nA1-T1 Prendre connaissance\r\nA1-T2 Organiser\r\nA2 R\xE9""alisation\r\n"
                 "A2-T1 C\xE2""bler\r\n");
        TForm66 f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Activités Professionnelles"));
        // Lines whose code has a hyphen, such as A1-T1, become children of the top line before
        // them. The expected texts show é and â decoded.
        QCOMPARE(noeuds(f.arbre()), (QList<QPair<QString, QStringList>>{
                                        {"A1 Préparation", {"A1-T1 Prendre connaissance", "A1-T2 Organiser"}},
                                        {"A2 Réalisation", {"A2-T1 Câbler"}}}));
        QVERIFY(f.findChild<QPlainTextEdit*>("Memo1")->isHidden());
        f.show();
        f.findChild<QPushButton*>("Button1")->click();  // "Tout ouvrir"
        QVERIFY(f.arbre()->topLevelItem(0)->isExpanded() && f.arbre()->topLevelItem(1)->isExpanded());
        f.findChild<QPushButton*>("Button2")->click();  // "Tout fermer"
        QVERIFY(!f.arbre()->topLevelItem(0)->isExpanded() && !f.arbre()->topLevelItem(1)->isExpanded());
        QCOMPARE(f.findChild<QPushButton*>("Button1")->text(), QStringLiteral("Tout ouvrir"));
        QCOMPARE(f.findChild<QPushButton*>("Button2")->text(), QStringLiteral("Tout fermer"));
    }

    // A line wider than the tree shows whole, the tree scrolling sideways to
    // its end, in the activity tree and in the competence tree.
    void lignes_longues_entieres_data()
    {
        QTest::addColumn<bool>("activites");
        QTest::newRow("TForm66") << true;
        QTest::newRow("TForm67") << false;
    }
    void lignes_longues_entieres()
    {
        QFETCH(bool, activites);
        DossierTest d;
        // "A1-2 " is padded with W characters to 255 characters, far wider than the tree.
        const QString longue = QStringLiteral("A1-2 ").leftJustified(255, QChar(u'W'));
        // Only the middle line is long; it sits between two top lines so that it becomes a child
        // of A1.
        QByteArray fichier = "A1 Pr\xE9""paration\r\n" + longue.toLatin1() + "\r\nA2 R\xE9""alisation\r\n";
        std::unique_ptr<VisionneuseReferentiel> f;
        if (activites) {
            d.ecrire("Template/liste_complete_activites.txt", fichier);
            f = std::make_unique<TForm66>();
        } else {
            // replace works in place and turns every uppercase A, which here appears only in the
            // codes, into C, giving C1, C1-2 and C2 for the competence list.
            d.ecrire("Template/liste_complete_competences.txt", fichier.replace('A', 'C'));
            f = std::make_unique<TForm67>();
        }
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        f->findChild<QPushButton*>("Button1")->click();  // "Tout ouvrir"
        QCoreApplication::processEvents();
        QTreeWidget* arbre = f->arbre();
        // No visible line may be cut short; lignes_coupees must return an empty list.
        QCOMPARE(lignes_coupees(arbre), QStringList());
        QTreeWidgetItem* item = arbre->topLevelItem(0)->child(0);
        // The child's rectangle reaches past the viewport, so the horizontal scrollbar is needed.
        QVERIFY(arbre->visualItemRect(item).right() >= arbre->viewport()->width());
        QScrollBar* barre = arbre->horizontalScrollBar();
        QVERIFY(barre->isVisible());
        barre->setValue(barre->maximum());
        // At the scrollbar's maximum the end of the line is inside the viewport, so the whole line
        // can be reached.
        QVERIFY(arbre->visualItemRect(item).right() < arbre->viewport()->width());
    }

    void arbre_construit_une_fois()
    {
        DossierTest d;
        // The viewer is created while no list file exists, so its tree starts empty.
        TForm66 sans_fichier;
        QCOMPARE(sans_fichier.arbre()->topLevelItemCount(), 0);
        d.ecrire("Template/liste_complete_activites.txt", "A1 X\r\n");
        sans_fichier.show();
        QCOMPARE(sans_fichier.arbre()->topLevelItemCount(), 0);  // read at creation only
    }

    void arbre_des_competences_data()
    {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<int>("hauts");
        QTest::addColumn<int>("feuilles_premier");
        // In "groupes", C1 and C2 are the top nodes and C1 has two hyphenated children. In "liste
        // plate", no line has a hyphen, so the three lines are all top nodes.
        QTest::newRow("groupes") << QByteArray("C1 Analyser\r\nC1-1 Lire\r\nC1-2 Mesurer\r\nC2 Réaliser\r\nC2-1 Câbler\r\n")
                                 << 2 << 2;
        QTest::newRow("liste plate") << QByteArray("Compétences\r\nC01 Lire\r\nC02 Câbler\r\n") << 3 << 0;
    }

    void arbre_des_competences()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(int, hauts);
        QFETCH(int, feuilles_premier);
        DossierTest d;
        d.ecrire("Template/liste_complete_competences.txt", fichier);
        TForm67 f;
        f.show();
        QCOMPARE(f.windowTitle(), QStringLiteral("Compétences"));
        // The window has a fixed size of 871x680, which the resize at the end cannot change.
        QCOMPARE(f.size(), QSize(871, 680));
        QCOMPARE(f.arbre()->topLevelItemCount(), hauts);
        QCOMPARE(f.arbre()->topLevelItem(0)->childCount(), feuilles_premier);
        QVERIFY(f.arbre()->isVisible());
        QVERIFY(f.findChild<QPushButton*>("Button1")->isVisible());
        QVERIFY(!f.findChild<QPlainTextEdit*>("Memo2")->isVisible());
        f.resize(400, 300);
        QCOMPARE(f.size(), QSize(871, 680));
    }

    void liste_courte()
    {
        DossierTest d;
        d.ecrire("Template/liste_complete_competences.txt", "C0 Compétences\r\nC0-1 a\r\nC0-12 b\r\n");
        TForm67 f;
        // The flag is set after construction but before show, so the choice between the tree and
        // the short list is made when the window is shown.
        affichage_code_court = true;
        f.show();
        auto* memo = f.findChild<QPlainTextEdit*>("Memo2");
        QVERIFY(memo->isVisible() && memo->isReadOnly());
        // "C0-1 a" becomes "C1 a" and "C0-12 b" becomes "C12 b". The top line "C0 Compétences" is
        // not listed.
        QCOMPARE(memo->toPlainText(), QStringLiteral("C1 a\nC12 b"));
        QVERIFY(!f.arbre()->isVisible());
        QVERIFY(!f.findChild<QPushButton*>("Button1")->isVisible());
        QVERIFY(!f.findChild<QPushButton*>("Button2")->isVisible());
        f.hide();
        affichage_code_court = false;  // the next show gives the tree again
        f.show();
        QVERIFY(!memo->isVisible());
        QVERIFY(f.arbre()->isVisible());
    }

    void menus_sans_fichier()
    {
        DossierTest d;
        TForm1 principale;
        TForm66 rap;
        TForm67 certification;
        // This connects the main window's rap and certification actions to their commands, so
        // trigger reaches the viewers built just above.
        brancher_commandes_template();
        RepondeurScripte r;
        // One OK is scripted for each of the two incomplete-template messages.
        r.ok().ok();
        principale.commandes().rap->trigger();
        principale.commandes().certification->trigger();
        QCOMPARE(r.textes(), (QStringList{INCOMPLET, INCOMPLET}));
        // Exactly two requests were made, both messages, so neither viewer was opened modally.
        QCOMPARE(r.demandes().size(), 2);  // no window shown
    }

    void menus_avec_fichier()
    {
        DossierTest d;
        d.copier_template_livre();
        TForm1 principale;
        TForm66 rap;
        TForm67 certification;
        brancher_commandes_template();
        RepondeurScripte r;
        QStringList montrees;
        QList<int> noeuds_hauts;
        // Each modal viewer is answered by recording its name and its number of top nodes, then
        // rejecting it as a close would.
        const auto fermer = [&](QDialog* f) {
            montrees << f->objectName();
            noeuds_hauts << f->findChild<QTreeWidget*>("TreeView1")->topLevelItemCount();
            return int(QDialog::Rejected);
        };
        // Two modal answers are scripted, one for each triggered command, in trigger order.
        r.modal(fermer).modal(fermer);
        principale.commandes().rap->trigger();
        principale.commandes().certification->trigger();
        QCOMPARE(montrees, (QStringList{"TForm66", "TForm67"}));
        QCOMPARE(noeuds_hauts, (QList<int>{5, 5}));  // the bundled template's activities and groups
        QVERIFY(r.textes().isEmpty());
    }
};

QTEST_MAIN(TestReferentielCompetences)
#include "tst_referentiel_competences.moc"
