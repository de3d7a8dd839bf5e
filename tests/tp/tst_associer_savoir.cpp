// The knowledge picker (Tfiche_savoirs): the fixed knowledge tree, opened and
// closed whole.
#include <QtTest>

#include <QPushButton>
#include <QTreeWidget>
#include <memory>

#include "core/constantes_fixes.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "tp/associer_savoir.h"
#include "ui/noms_pages.h"

namespace {

// Returns every node that has at least one child, at any depth, and skips leaves. An empty tree
// gives an empty list.
QList<QTreeWidgetItem*> noeuds_parents(QTreeWidget* arbre)
{
    QList<QTreeWidgetItem*> parents;
    QList<QTreeWidgetItem*> a_voir;
    for (int i = 0; i < arbre->topLevelItemCount(); ++i)
        a_voir << arbre->topLevelItem(i);
    // a_voir works as a queue: nodes are taken from the front and their children are appended at
    // the back, so the parents come out level by level, top-level domains first.
    while (!a_voir.isEmpty()) {
        QTreeWidgetItem* n = a_voir.takeFirst();
        if (n->childCount() > 0)
            parents << n;
        for (int i = 0; i < n->childCount(); ++i)
            a_voir << n->child(i);
    }
    return parents;
}

}  // namespace

class TestAssocierSavoir : public QObject {
    Q_OBJECT

    std::unique_ptr<Tfiche_savoirs> page;

    // Takes the first QTreeWidget found under the page; the tests rely on the page holding a
    // single tree.
    QTreeWidget* arbre() const { return page->findChild<QTreeWidget*>(); }
    // Finds a button by its object name ("Button1", "Button2", "Button3").
    QPushButton* bouton(const char* nom) const { return page->findChild<QPushButton*>(QString::fromLatin1(nom)); }

private slots:
    void init()
    {
        // Resets the shared globals before each page is built, so fiche_savoirs, checked in
        // fenetre, points at this test's page.
        reinitialiser_globales();
        page = std::make_unique<Tfiche_savoirs>();
    }
    void cleanup() { page.reset(); }

    void fenetre()
    {
        // Building the page stores it in the global fiche_savoirs.
        QCOMPARE(fiche_savoirs, page.get());
        QCOMPARE(page->objectName(), QString(noms_pages::Tfiche_savoirs));
        QCOMPARE(page->windowTitle(), QStringLiteral("Associer un savoir"));
        QCOMPARE(bouton("Button1")->text(), QStringLiteral("Associer le savoir"));
        QCOMPARE(bouton("Button2")->text(), QStringLiteral("Tout ouvrir"));
        QCOMPARE(bouton("Button3")->text(), QStringLiteral("Tout réduire"));
        RepondeurScripte r;
        afficher_associer_savoir();
        QVERIFY(page->isVisible());
        // Frame included, whatever is asked.
        QCOMPARE(page->frameGeometry().size(), QSize(696, 480));
        page->resize(900, 700);
        QCOMPARE(page->frameGeometry().size(), QSize(696, 480));
        page->resize(300, 200);
        QCOMPARE(page->frameGeometry().size(), QSize(696, 480));
    }

    void arbre_des_savoirs()
    {
        const QList<noeud_fixe>& savoirs = arbre_savoirs();
        // The top level mirrors arbre_savoirs() one for one: same count and order, the same text,
        // and the same number of direct children.
        QCOMPARE(arbre()->topLevelItemCount(), int(savoirs.size()));
        for (int i = 0; i < int(savoirs.size()); ++i) {
            QCOMPARE(arbre()->topLevelItem(i)->text(0), savoirs[i].texte);
            QCOMPARE(arbre()->topLevelItem(i)->childCount(), int(savoirs[i].enfants.size()));
        }
    }

    void tout_ouvrir_tout_reduire()
    {
        RepondeurScripte r;
        afficher_associer_savoir();
        const QList<QTreeWidgetItem*> parents = noeuds_parents(arbre());
        // More parents than top-level domains means some parents sit deeper, so "Tout ouvrir" and
        // "Tout réduire" must reach below the first level.
        QVERIFY(parents.size() > int(arbre_savoirs().size()));  // nodes below the domains too
        QTest::mouseClick(bouton("Button2"), Qt::LeftButton);
        for (QTreeWidgetItem* n : parents)
            QVERIFY2(n->isExpanded(), qPrintable(n->text(0)));
        QTest::mouseClick(bouton("Button3"), Qt::LeftButton);
        for (QTreeWidgetItem* n : parents)
            QVERIFY2(!n->isExpanded(), qPrintable(n->text(0)));
        // "Associer le savoir" does nothing, with or without a node chosen.
        arbre()->setCurrentItem(parents.last());
        QTest::mouseClick(bouton("Button1"), Qt::LeftButton);
        QVERIFY(page->isVisible());
    }
};

QTEST_MAIN(TestAssocierSavoir)
#include "tst_associer_savoir.moc"
