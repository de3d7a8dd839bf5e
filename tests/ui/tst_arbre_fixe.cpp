// A fixed tree shown in a tree widget: same shape, texts and numbers.
#include <QTreeWidget>
#include <QtTest>

#include "ui/arbre_fixe.h"

// Each test slot fills a QTreeWidget through remplir_arbre_fixe and reads the items back by
// position.
class TestArbreFixe : public QObject {
    Q_OBJECT

private slots:
    void remplir()
    {
        QTreeWidget arbre;
        // A stale top-level item is added first. The count of 2 checked after filling shows that
        // the fill replaces what the tree held instead of appending to it.
        arbre.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("ancien")}));
        // Each node is given as text, number, state and children, in that order. The comparisons
        // below read them back through text(0), ROLE_NUMERO and ROLE_ETAT.
        const QList<noeud_fixe> noeuds{
            {QStringLiteral("A"), 0, -1, {{QStringLiteral("A1"), 11, 113111, {{QStringLiteral("A1a"), 5, -1, {}}}},
                                          {QStringLiteral("A2"), 12, -1, {}}}},
            {QStringLiteral("B"), 0, 333333, {}},
        };
        remplir_arbre_fixe(&arbre, noeuds);
        QCOMPARE(arbre.topLevelItemCount(), 2);
        QTreeWidgetItem* a = arbre.topLevelItem(0);
        QCOMPARE(a->text(0), QStringLiteral("A"));
        QCOMPARE(a->childCount(), 2);
        QCOMPARE(a->child(0)->text(0), QStringLiteral("A1"));
        QCOMPARE(a->child(0)->data(0, ROLE_NUMERO).toInt(), 11);
        QCOMPARE(a->child(0)->data(0, ROLE_ETAT).toInt(), 113111);
        QCOMPARE(a->child(0)->child(0)->text(0), QStringLiteral("A1a"));
        QCOMPARE(a->child(0)->child(0)->data(0, ROLE_NUMERO).toInt(), 5);
        QCOMPARE(a->child(1)->text(0), QStringLiteral("A2"));
        QCOMPARE(arbre.topLevelItem(1)->data(0, ROLE_ETAT).toInt(), 333333);

        // The program's trees, with every node of their data.
        remplir_arbre_fixe(&arbre, arbre_competences());
        QCOMPARE(arbre.topLevelItemCount(), 7);
        int total = 0;
        // QTreeWidgetItemIterator visits items at every depth, not only top-level ones, so total
        // counts every node of the seven trees.
        for (QTreeWidgetItemIterator it(&arbre); *it; ++it)
            ++total;
        QCOMPARE(total, 38);
        QCOMPARE(arbre.topLevelItem(1)->child(2)->data(0, ROLE_NUMERO).toInt(), 23);
        // Filling the same widget again replaces the competences trees; the check reaches the
        // fourth level of the first tree.
        remplir_arbre_fixe(&arbre, arbre_savoirs());
        QCOMPARE(arbre.topLevelItem(0)->child(0)->child(0)->child(0)->text(0), QStringLiteral("Les centrales"));
    }
};

QTEST_MAIN(TestArbreFixe)
#include "tst_arbre_fixe.moc"
