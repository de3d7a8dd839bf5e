// The lists that exchange rows by drag and drop: only drags of this run of the
// program are taken.
#include <QtTest>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <memory>

#include "core/tp/operations_rotations.h"
#include "ui/liste_glisser.h"

namespace {

constexpr char FORMAT[] = "application/x-tessavel-essai";

class Hote : public HoteGlisser {
public:
    bool accepte(int, int, const QList<int>&) const override { return true; }
    void deposer(int cible, int source, const QList<int>& l, int) override
    {
        depots << QString::number(cible) + QLatin1Char(':') + QString::number(source) + QLatin1Char(':')
                      + QString::number(l.value(0));
    }
    QStringList depots;
};

// A drag entering `cible` with these data, then dropped; false when refused.
bool deposer(ListeGlisser* cible, const QByteArray& octets)
{
    QMimeData donnees;
    donnees.setData(QString::fromLatin1(FORMAT), octets);
    const QPoint point(5, 5);
    QDragEnterEvent entree(point, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible->viewport(), &entree);
    QDropEvent depot(QPointF(point), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible->viewport(), &depot);
    return entree.isAccepted() && depot.isAccepted();
}

}  // namespace

class TestListeGlisser : public QObject {
    Q_OBJECT

private slots:
    void marque_du_programme()
    {
        QVERIFY(jeton_glisser() != 0);
        QCOMPARE(jeton_glisser(), jeton_glisser());
        QCOMPARE(contenu_glisser(marquer_glisser("3 1 2")), std::optional<QByteArray>("3 1 2"));
        QCOMPARE(contenu_glisser(marquer_glisser(QByteArray())), std::optional<QByteArray>(QByteArray()));
        const QByteArray autre = QByteArray::number(jeton_glisser() ^ 1) + " 3 1";
        QVERIFY(!contenu_glisser(autre));
        QVERIFY(!contenu_glisser("3 1"));
        QVERIFY(!contenu_glisser(QByteArray()));
        QVERIFY(!contenu_glisser(" 3 1"));
    }

    // A drop whose data do not bear this run's number comes from another copy
    // of the program, whose rows are another file's: the list refuses it.
    void depot_d_une_autre_copie()
    {
        Hote hote;
        auto fenetre = std::make_unique<QWidget>();
        auto* liste = new ListeGlisser(2, &hote, FORMAT, fenetre.get());
        liste->resize(200, 200);
        fenetre->show();
        QVERIFY(!deposer(liste, coder_glisser(1, {4})));
        QVERIFY(!deposer(liste, QByteArray::number(jeton_glisser() + 1) + ' ' + coder_glisser(1, {4})));
        QVERIFY(hote.depots.isEmpty());
        QVERIFY(deposer(liste, marquer_glisser(coder_glisser(1, {4}))));
        QCOMPARE(hote.depots, QStringList{"2:1:4"});
    }
};

QTEST_MAIN(TestListeGlisser)
#include "tst_liste_glisser.moc"
