// List box utilities: exact search, removal of repeats, checking every item.
#include <QListWidget>
#include <QtTest>

#include "ui/outils_listes.h"
#include "support/pages_test.h"

namespace {

// The item texts in row order, so a whole list can be compared in one QCOMPARE.
QStringList textes(const QListWidget& l)
{
    QStringList t;
    for (int i = 0; i < l.count(); ++i)
        t << l.item(i)->text();
    return t;
}

}  // namespace

class TestOutilsListes : public QObject {
    Q_OBJECT

private slots:
    // Globals are reset before each test, so no test sees state left by an earlier one.
    void init() { reinitialiser_globales();    }

    void contient()
    {
        QListWidget l;
        l.addItems({QStringLiteral("C1-1 Analyser"), QStringLiteral("élève")});
        QVERIFY(liste_contient(QStringLiteral("élève"), &l));
        QVERIFY(!liste_contient(QStringLiteral("Élève"), &l));  // case counts
        // The search matches whole item texts exactly and is case-sensitive; an empty text or a
        // null list gives false.
        QVERIFY(!liste_contient(QStringLiteral("C1-1"), &l));   // whole text only
        QVERIFY(!liste_contient(QString(), &l));
        QVERIFY(!liste_contient(QStringLiteral("x"), nullptr));
    }

    void doublons_data()
    {
        QTest::addColumn<QStringList>("avant");
        QTest::addColumn<QStringList>("apres");
        // "a" sits at rows 0 and 2 and "b" at rows 1 and 4; the last copy of each is kept where it
        // stands, giving a, c, b.
        QTest::newRow("dernier garde a sa place") << QStringList{"a", "b", "a", "c", "b"} << QStringList{"a", "c", "b"};
        // Case is ignored when finding repeats, and the surviving copy is the last one, "A".
        QTest::newRow("sans egard a la casse") << QStringList{"a", "A"} << QStringList{"A"};
        QTest::newRow("triple") << QStringList{"x", "x", "x"} << QStringList{"x"};
        // "Élève" and "élève" differ only in case, so they are repeats; "eleve" differs by its
        // accents and stays.
        QTest::newRow("accents") << QStringList{"Élève", "élève", "eleve"} << QStringList{"élève", "eleve"};
        QTest::newRow("vide") << QStringList{} << QStringList{};
    }
    void doublons()
    {
        QFETCH(QStringList, avant);
        QFETCH(QStringList, apres);
        QListWidget l;
        l.addItems(avant);
        supprimer_doublons(&l);
        QCOMPARE(textes(l), apres);
    }

    void cocher()
    {
        QListWidget l;
        for (const char* t : {"TP1", "TP2", "TP3"}) {
            auto* item = new QListWidgetItem(QString::fromLatin1(t), &l);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        // One item is already checked, to show that cocher_tout sets every item whatever its
        // current state.
        l.item(1)->setCheckState(Qt::Checked);
        cocher_tout(true, &l);
        for (int i = 0; i < l.count(); ++i)
            QCOMPARE(l.item(i)->checkState(), Qt::Checked);
        cocher_tout(false, &l);
        for (int i = 0; i < l.count(); ++i)
            QCOMPARE(l.item(i)->checkState(), Qt::Unchecked);
    }
};

QTEST_MAIN(TestOutilsListes)
#include "tst_outils_listes.moc"
