// The knowledge browser (TForm4): the knowledge tree, the competences of a
// domain, the requirements document of an item and its taxonomic level.
#include <QtTest>

#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>

#include "core/constantes_fixes.h"
#include "principal/Ecran_principal.h"
#include "referentiel/referentiel_savoirs.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/arbre_fixe.h"

namespace {

// The background of an unlit level panel.
const QColor VERT_PALE(192, 220, 192);
// The background of a lit level panel.
const QColor VERT(0, 128, 0);

const QString S0 = QStringLiteral("S0-Les systèmes spécifiques : architecture et équipements des domaines applicatifs");
const QString S0_4 = QStringLiteral("S0-4 Les systèmes électrodomestiques");
const QString S6_2 = QStringLiteral("S6-2 Habilitation électrique (réglementation, publication UTE C 18 510)");
const QString CENTRALES = QStringLiteral("Les centrales");

// A small tree of the browser's shape: a domain, a sub-domain, an item with
// document 12, and a branch whose texts match no domain.
QList<noeud_fixe> arbre_fixture()
{
    // Each node holds its text, a document number, a second number and its children. Document 0,
    // as on S2-3, means the pane is emptied and nothing is read.
    return {
        {QStringLiteral("S2 Acquisition et restitution de l’information"), 0, -1,
         {{QStringLiteral("S2-3 Stockage et mémorisation"), 0, 333333,
           {{QStringLiteral("S2-3.1 Les mémoires"), 12, 111131, {}}, {QStringLiteral("Les disques"), 7, 223441, {}}}}}},
        {QStringLiteral("Câblage structuré"), 0, -1, {{QStringLiteral("Les câbles"), 0, 111111, {}}}},
    };
}

}  // namespace

// Tests of the knowledge browser TForm4, with a main window and a temporary folder rebuilt for
// each test.
class TestReferentielSavoirs : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;
    std::unique_ptr<TForm1> principale;
    std::unique_ptr<TForm4> page;

    QTreeWidget* arbre() const { return page->findChild<QTreeWidget*>(QStringLiteral("TreeView1")); }
    QListWidget* liste() const { return page->findChild<QListWidget*>(QStringLiteral("ListBox1")); }
    QTextEdit* volet() const { return page->findChild<QTextEdit*>(QStringLiteral("RichEdit1")); }
    QRadioButton* bouton(const QString& nom) const { return page->findChild<QRadioButton*>(nom); }
    // The level panels are labels named niveau1 to niveau4.
    QLabel* panneau(int n) const { return page->findChild<QLabel*>(QStringLiteral("niveau%1").arg(n)); }
    // This returns a node only when exactly one node in the whole tree has that text. With no
    // match or several matches it returns null, so selectionner fails instead of picking one.
    QTreeWidgetItem* noeud(const QString& texte) const
    {
        const QList<QTreeWidgetItem*> trouves = arbre()->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
        return trouves.size() == 1 ? trouves.first() : nullptr;
    }
    void selectionner(const QString& texte) const
    {
        QTreeWidgetItem* n = noeud(texte);
        // A failed QVERIFY2 records the failure but only returns from this helper; the calling
        // test then continues.
        QVERIFY2(n, qPrintable(texte));
        arbre()->setCurrentItem(n);
    }
    QStringList lignes() const
    {
        QStringList l;
        for (int i = 0; i < liste()->count(); ++i)
            l << liste()->item(i)->text();
        return l;
    }
    // The panels lit green, from niveau1 up; the others must be pale green.
    int niveaux_allumes() const
    {
        int n = 0;
        for (int i = 1; i <= 4; ++i) {
            const QColor c = panneau(i)->palette().color(QPalette::Window);
            if (c == VERT)
                n = i;
            else if (c != VERT_PALE)
                return -1;
        }
        for (int i = 1; i <= n; ++i)
            if (panneau(i)->palette().color(QPalette::Window) != VERT)
                return -1;
        return n;
    }

private slots:
    // The main window is built before the page and destroyed after it, and the folder is released
    // last.
    void init()
    {
        reinitialiser_globales();
        dossier = std::make_unique<DossierTest>();
        principale = std::make_unique<TForm1>();
        page = std::make_unique<TForm4>();
    }
    void cleanup()
    {
        page.reset();
        principale.reset();
        dossier.reset();
    }

    void disposition()
    {
        // The global Form4 must be this page, because afficher_referentiel_savoirs shows the page
        // through it.
        QCOMPARE(Form4, page.get());
        afficher_referentiel_savoirs();
        QVERIFY(page->isVisible());
        QCoreApplication::processEvents();
        QCOMPARE(page->frameGeometry(), QRect(0, 0, 1024, 768));  // the whole screen
        QCOMPARE(page->minimumSize(), page->maximumSize());
        QCOMPARE(page->windowTitle(), QStringLiteral("Bac Pro Systèmes Electroniques Numériques - Savoirs"));
        QStringList textes;
        for (QLabel* l : page->findChildren<QLabel*>())
            textes << l->text();
        for (const char* b : {"  Savoirs", "  Limite de connaissances ( Exigences)", "  Niveau taxonomique",
                              " Compétences associées au savoir"})
            QVERIFY2(textes.contains(QString::fromUtf8(b)), b);

        // The built-in tree has eight domains, with S0 first.
        QCOMPARE(arbre()->topLevelItemCount(), 8);
        QCOMPARE(arbre()->topLevelItem(0)->text(0), S0);
        QVERIFY(volet()->isReadOnly());
        QCOMPARE(volet()->palette().color(QPalette::Base), QColor(192, 220, 192));
        QCOMPARE(liste()->palette().color(QPalette::Base), QColor(216, 228, 248));

        // The six fields in screen order, AVM checked.
        const QStringList noms{"avm", "avp", "asi", "tr", "eie", "ed"};
        const QStringList libelles{"AVM", "AVP", "ASI", "TR", "EIE", "ED"};
        // Starting at -1 lets the first button pass. Each following button must lie strictly to
        // the right, which checks the screen order.
        int x = -1;
        for (int i = 0; i < 6; ++i) {
            QRadioButton* b = bouton(noms[i]);
            QVERIFY(b);
            QCOMPARE(b->text(), libelles[i]);
            QCOMPARE(b->isChecked(), i == 0);
            const int xb = b->mapTo(page.get(), QPoint()).x();
            QVERIFY(xb > x);
            x = xb;
        }
        // The level panels, 4 on top, with their hints; nothing selected: level 0.
        const QStringList conseils{"Je sais de quoi je parle", "Je sais en parler", "Je sais faire",
                                   "Je sais choisir"};
        for (int n = 1; n <= 4; ++n) {
            QCOMPARE(panneau(n)->text(), QString::number(n));
            QCOMPARE(panneau(n)->toolTip(), conseils[n - 1]);
            QVERIFY(panneau(n)->font().bold());
            QCOMPARE(panneau(n)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
            QVERIFY(panneau(n)->isVisible());
            if (n > 1)
                QVERIFY(panneau(n)->mapTo(page.get(), QPoint()).y() < panneau(n - 1)->mapTo(page.get(), QPoint()).y());
        }
        QCOMPARE(niveaux_allumes(), 0);
        QCOMPARE(liste()->count(), 0);
        // The first show has cleared premier_passage.
        QVERIFY(!premier_passage);

        // The tree on the left, the pane on its right, the list under both.
        const auto pos = [this](QWidget* w) { return w->mapTo(page.get(), QPoint(0, 0)); };
        QVERIFY(pos(volet()).x() > pos(arbre()).x() + arbre()->width());
        QVERIFY(pos(panneau(4)).y() > pos(volet()).y() + volet()->height());
        QVERIFY(pos(liste()).y() > pos(arbre()).y() + arbre()->height());
        QVERIFY(liste()->height() > 100 && volet()->height() > 100 && arbre()->height() > 300);
        for (const char* nom : {"SplitterPanel1", "SplitterPanel2", "SplitterPanel3"}) {
            auto* barre = page->findChild<TSplitterPanel*>(QString::fromLatin1(nom));
            QVERIFY2(barre && barre->ControlFirst(), nom);
        }
    }

    // The competences of the selected node's domain; the first show lists
    // those of the node's own two characters, once.
    void competences_du_domaine_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QString>("premiere");
        // Each row gives a node, the expected number of listed competences and the first
        // competence, taken from the fixed table.
        QTest::newRow("domaine S0") << S0 << 31 << intitules_competences_tableau().first();
        QTest::newRow("S1-2 Multimédia") << QStringLiteral("S1-2 Multimédia") << 17
                                         << intitules_competences_tableau()[2];
        QTest::newRow("S2-3") << QStringLiteral("S2-3 Stockage et mémorisation") << 13
                              << intitules_competences_tableau()[2];
        QTest::newRow("S3-1") << QStringLiteral("S3-1 Supports physiques") << 23 << intitules_competences_tableau()[0];
        QTest::newRow("S5-3 Maintenance corrective") << QStringLiteral("S5-3 Maintenance corrective") << 23
                                                     << intitules_competences_tableau()[0];
        // "Les centrales" matches no domain by its own characters, so its list comes from its
        // parent and gives 31 entries.
        QTest::newRow("Les centrales, par son parent") << CENTRALES << 31 << intitules_competences_tableau()[0];
    }
    void competences_du_domaine()
    {
        QFETCH(QString, texte);
        QFETCH(int, nombre);
        QFETCH(QString, premiere);
        afficher_referentiel_savoirs();
        selectionner(texte);
        QCOMPARE(liste()->count(), nombre);
        QCOMPARE(liste()->item(0)->text(), premiere);
        int remplis = 0;
        // competences_savoir must hold exactly as many non-empty entries as the list shows.
        for (const QString& c : page->competences_savoir)
            remplis += c.isEmpty() ? 0 : 1;
        QCOMPARE(remplis, nombre);
        // Selecting a domain then the item again gives the same list.
        selectionner(QStringLiteral("S7 Communication - relation clientèle - ressources documentaires"));
        // The S7 domain lists all 31 competences, which replaces the item's list until the item is
        // selected again.
        QCOMPARE(liste()->count(), 31);
        selectionner(texte);
        QCOMPARE(liste()->count(), nombre);
    }

    void premier_affichage_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("au_premier_affichage");
        QTest::addColumn<int>("apres_reselection");
        // Its own two characters are no domain, and the first show skips the parent rule.
        QTest::newRow("Les centrales") << CENTRALES << 0 << 31;
        QTest::newRow("S2-3") << QStringLiteral("S2-3 Stockage et mémorisation") << 13 << 13;
        QTest::newRow("aucun noeud") << QString() << 0 << 0;
    }
    void premier_affichage()
    {
        QFETCH(QString, texte);
        QFETCH(int, au_premier_affichage);
        QFETCH(int, apres_reselection);
        // premier_passage is still set here because init reset the globals and nothing has shown
        // the page yet.
        QVERIFY(premier_passage);
        if (!texte.isEmpty()) {
            selectionner(texte);
            // Before the first show a selection lists nothing.
            QCOMPARE(liste()->count(), 0);
        }
        afficher_referentiel_savoirs();
        QVERIFY(!premier_passage);
        // For "Les centrales" the first show lists 0; only a later reselection applies the parent
        // rule and gives 31.
        QCOMPARE(liste()->count(), au_premier_affichage);
        if (texte.isEmpty())
            return;
        selectionner(QStringLiteral("S1-2 Multimédia"));
        QCOMPARE(liste()->count(), 17);
        selectionner(texte);
        QCOMPARE(liste()->count(), apres_reselection);
        // Later shows leave the list alone.
        page->hide();
        afficher_referentiel_savoirs();
        // The second show, after hide, leaves the current list untouched.
        QCOMPARE(liste()->count(), apres_reselection);
    }

    void niveaux_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<int>("niveau");
        QTest::newRow("S0-4 ED") << S0_4 << "ed" << 3;
        QTest::newRow("S0-4 AVM") << S0_4 << "avm" << 1;
        QTest::newRow("S0-4 EIE") << S0_4 << "eie" << 1;
        QTest::newRow("S0-1 ASI") << QStringLiteral("S0-1 Les systèmes électroniques d'alarme, sécurité, incendie")
                                  << "asi" << 3;
        QTest::newRow("S3-2 TR") << QStringLiteral("S3-2 Réseaux") << "tr" << 3;
        QTest::newRow("S3-2 AVP") << QStringLiteral("S3-2 Réseaux") << "avp" << 2;
        QTest::newRow("S6-2 AVP") << S6_2 << "avp" << 4;
        QTest::newRow("domaine") << S0 << "ed" << 0;
        QTest::newRow("S1-2 Multimédia") << QStringLiteral("S1-2 Multimédia") << "ed" << 0;
        QTest::newRow("aucun noeud") << QString() << "ed" << 0;
    }
    void niveaux()
    {
        QFETCH(QString, texte);
        QFETCH(QString, champ);
        QFETCH(int, niveau);
        afficher_referentiel_savoirs();
        // A level lit by an earlier node goes out with the new one.
        selectionner(S6_2);
        QCOMPARE(niveaux_allumes(), 4);
        if (texte.isEmpty())
            arbre()->setCurrentItem(nullptr);
        else
            selectionner(texte);
        bouton(champ)->click();
        QCOMPARE(niveaux_allumes(), niveau);
        // After a field button is clicked, focus is back in the tree.
        QCOMPARE(page->focusWidget(), arbre());
        // Back to AVM and again: the level follows the button.
        bouton(QStringLiteral("avm"))->click();
        bouton(champ)->click();
        QCOMPARE(niveaux_allumes(), niveau);
    }

    void document_de_l_item()
    {
        // The built-in tree is replaced by the fixture, so the document numbers 12 and 7 are
        // known.
        remplir_arbre_fixe(arbre(), arbre_fixture());
        afficher_referentiel_savoirs();
        // In this RTF, \'e9 gives é and \par a line break, as the expected plain text shows.
        dossier->ecrire(QStringLiteral("Savoirs/Exigences/12.rtf"),
                        "{\\rtf1\\ansi Les m\\'e9moires {\\b vives}\\par et de masse}");
        RepondeurScripte r;
        bouton(QStringLiteral("ed"))->click();
        selectionner(QStringLiteral("S2-3.1 Les mémoires"));
        QCOMPARE(volet()->toPlainText(), QStringLiteral("Les mémoires vives\net de masse"));
        // 13 entries, the same count the S2-3 row of competences_du_domaine expects for "S2-3
        // Stockage et mémorisation".
        QCOMPARE(liste()->count(), 13);
        QCOMPARE(niveaux_allumes(), 3);
        QVERIFY(r.textes().isEmpty());

        // Document 7 is missing: its message, an empty pane; the list and the
        // level still follow the node.
        r.ok();
        selectionner(QStringLiteral("Les disques"));
        QCOMPARE(r.textes(),
                 QStringList{message_document_illisible(chemin_document(QStringLiteral("Savoirs/Exigences/7.rtf")))});
        QCOMPARE(volet()->toPlainText(), QString());
        QCOMPARE(liste()->count(), 13);
        QCOMPARE(niveaux_allumes(), 4);

        // A node without a document empties the pane and reads nothing.
        selectionner(QStringLiteral("S2-3.1 Les mémoires"));
        QVERIFY(!volet()->toPlainText().isEmpty());
        selectionner(QStringLiteral("S2-3 Stockage et mémorisation"));
        QCOMPARE(volet()->toPlainText(), QString());
        // The count is still 1: the node without a document raised no new message.
        QCOMPARE(r.textes().size(), 1);

        // Document 12 removed since: the message names it, the pane stays empty.
        QVERIFY(QFile::remove(dossier->chemin(QStringLiteral("Savoirs/Exigences/12.rtf"))));
        r.ok();
        selectionner(QStringLiteral("S2-3.1 Les mémoires"));
        QCOMPARE(r.textes().size(), 2);
        QCOMPARE(r.textes().last(),
                 message_document_illisible(chemin_document(QStringLiteral("Savoirs/Exigences/12.rtf"))));
        // The message contains the file name of the removed document.
        QVERIFY(r.textes().last().contains(QStringLiteral("12.rtf")));
        QCOMPARE(volet()->toPlainText(), QString());
        QCOMPARE(niveaux_allumes(), 3);

        // A leaf whose text and parent match no domain lists nothing.
        selectionner(QStringLiteral("Les câbles"));
        // "Câblage structuré" is no domain, so neither the leaf nor its parent yields any
        // competence.
        QCOMPARE(liste()->count(), 0);
        QCOMPARE(niveaux_allumes(), 1);
    }

    void copie_du_noeud()
    {
        afficher_referentiel_savoirs();
        selectionner(S0_4);
        // The clipboard is cleared first, so its text can only come from the release below.
        QGuiApplication::clipboard()->clear();
        const QRect r = arbre()->visualItemRect(noeud(S0_4));
        // Only a right-button release on the node is sent, and it copies the node's text.
        QTest::mouseRelease(arbre()->viewport(), Qt::RightButton, {}, r.center());
        QCOMPARE(QGuiApplication::clipboard()->text(), S0_4);
    }

    // Keys pressed in the tree change nothing but the tree's own navigation.
    void touches()
    {
        afficher_referentiel_savoirs();
        selectionner(S0_4);
        bouton(QStringLiteral("ed"))->click();
        RepondeurScripte r;
        // Escape, Return, Enter, Insert and F2 to F12 must neither close the page nor change the
        // selection, the list or the level.
        for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Insert, Qt::Key_F2, Qt::Key_F3,
                          Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F10,
                          Qt::Key_F11, Qt::Key_F12}) {
            QTest::keyClick(arbre(), k);
            QVERIFY(page->isVisible());
            QCOMPARE(page->noeud_selectionne(), noeud(S0_4));
            // 31 entries for S0-4, whose domain is S0, and level 3 under ED.
            QCOMPARE(liste()->count(), 31);
            QCOMPARE(niveaux_allumes(), 3);
        }
        QVERIFY(r.textes().isEmpty());
        // The arrows move the selection, and everything follows it.
        QTest::keyClick(arbre(), Qt::Key_Down);
        QCOMPARE(page->noeud_selectionne()->text(0), QStringLiteral("S0-5 Les systèmes télécommunications et réseaux"));
        QCOMPARE(niveaux_allumes(), 1);
    }

    void fermeture()
    {
        afficher_referentiel_savoirs();
        // With the tracking file marked as modified, closing asks whether to save.
        suivi_modifie = true;
        RepondeurScripte r;
        // Refusing to save and refusing to quit leaves the close refused, so the page stays
        // visible.
        r.non().non();
        QVERIFY(!page->close());
        QVERIFY(page->isVisible());
        QCOMPARE(r.textes(), (QStringList{QStringLiteral("Voulez vous enregistrer les modifications apportées au fichier ?"),
                                          QStringLiteral("Fermer l'application ?")}));
    }

    void capture()
    {
        // When TESSAVEL_CAPTURES is unset or empty, the checks still run but no image is written.
        const QString sortie = qEnvironmentVariable("TESSAVEL_CAPTURES");
        afficher_referentiel_savoirs();
        QTreeWidgetItem* n = noeud(S0_4);
        QVERIFY(n);
        // The parent is expanded so that the selected node is visible in the capture.
        arbre()->expandItem(n->parent());
        arbre()->setCurrentItem(n);
        bouton(QStringLiteral("ed"))->click();
        QCOMPARE(niveaux_allumes(), 3);
        QCoreApplication::processEvents();
        if (!sortie.isEmpty())
            page->grab().save(sortie + "/TForm4.png");
    }
};

// The page tests expect a 1024x768 screen, which disposition checks against the frame.
TESSAVEL_MAIN_ECRAN_1024(TestReferentielSavoirs)
#include "tst_referentiel_savoirs.moc"
