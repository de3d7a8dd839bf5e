// Where a window stands on its screen: centred on the free area, frame
// included, never beyond it.
#include <QtTest>

#include "ui/place_ecran.h"

class TestPlaceEcran : public QObject {
    Q_OBJECT
private slots:
    void place_centree_data()
    {
        QTest::addColumn<QRect>("zone");
        QTest::addColumn<QSize>("voulue");
        QTest::addColumn<QRect>("place");
        // A page of the screen's size fills it from its corner: halves of an
        // even size rounded down put it one pixel off.
        QTest::newRow("page de l'écran") << QRect(0, 0, 1024, 768) << QSize(1024, 768) << QRect(0, 0, 1024, 768);
        QTest::newRow("écran plus grand") << QRect(0, 0, 1280, 1024) << QSize(1024, 768)
                                           << QRect(128, 128, 1024, 768);
        QTest::newRow("écart impair") << QRect(0, 0, 1024, 768) << QSize(1021, 767) << QRect(1, 0, 1021, 767);
        // A task bar takes the bottom of the screen: the page takes what is left.
        QTest::newRow("barre des tâches") << QRect(0, 0, 1024, 728) << QSize(1024, 768) << QRect(0, 0, 1024, 728);
        QTest::newRow("barre à gauche") << QRect(60, 0, 964, 768) << QSize(1024, 768) << QRect(60, 0, 964, 768);
        QTest::newRow("second écran") << QRect(1920, -100, 1280, 1024) << QSize(1024, 768)
                                       << QRect(2048, 28, 1024, 768);
        QTest::newRow("petite fenêtre") << QRect(0, 0, 1024, 768) << QSize(300, 200) << QRect(362, 284, 300, 200);
    }
    void place_centree()
    {
        QFETCH(QRect, zone);
        QFETCH(QSize, voulue);
        QFETCH(QRect, place);
        QCOMPARE(::place_centree(zone, voulue), place);
        QVERIFY(zone.contains(place));
    }
};

QTEST_GUILESS_MAIN(TestPlaceEcran)
#include "tst_place_ecran.moc"
