// The flood fill of a picture.
#include <QtTest>

#include <QPainter>

#include "ui/remplissage.h"

namespace {

// A white RGB32 picture, the only colour the fill spreads over.
QImage blanche(int l, int h)
{
    QImage i(l, h, QImage::Format_RGB32);
    i.fill(Qt::white);
    return i;
}

// Only the RGB part is compared; the alpha byte is masked out on both sides.
int compter(const QImage& i, QRgb c)
{
    int n = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            n += (i.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF);
    return n;
}

}  // namespace

class TestRemplissage : public QObject {
    Q_OBJECT
private slots:
    void carre_ferme()
    {
        // A black square 10..29 on white: its 18 × 18 inside only.
        QImage i = blanche(50, 40);
        QPainter p(&i);
        p.setPen(Qt::black);
        // A one-pixel pen traces the outline from 10 to 29, which is 20 × 20 in all, leaving an 18
        // × 18 inside from 11 to 28.
        p.drawRect(10, 10, 19, 19);
        p.end();
        QImage dedans = i;
        remplir_zone_blanche(dedans, {15, 15}, Qt::red);
        QCOMPARE(compter(dedans, qRgb(255, 0, 0)), 18 * 18);
        QCOMPARE(dedans.pixel(5, 5), qRgb(255, 255, 255));
        QCOMPARE(dedans.pixel(10, 15), qRgb(0, 0, 0));

        // From outside: everything but the square and its inside.
        QImage dehors = i;
        remplir_zone_blanche(dehors, {0, 0}, Qt::blue);
        // The outside fill covers 2000 pixels less the 20 × 20 block of outline and inside, which
        // is 1600 pixels.
        QCOMPARE(compter(dehors, qRgb(0, 0, 255)), 50 * 40 - 20 * 20);
        QCOMPARE(dehors.pixel(15, 15), qRgb(255, 255, 255));
    }

    void forme_concave()
    {
        // A U-shaped region needs runs seeded both up and down.
        QImage i = blanche(30, 30);
        QPainter p(&i);
        p.fillRect(0, 0, 30, 30, Qt::black);
        p.fillRect(2, 2, 4, 26, Qt::white);
        p.fillRect(24, 2, 4, 26, Qt::white);
        p.fillRect(2, 24, 26, 4, Qt::white);
        p.end();
        // The white pixels are counted first, so the fill must reach every one of them through the
        // bends of the U.
        const int blancs = compter(i, qRgb(255, 255, 255));
        remplir_zone_blanche(i, {3, 3}, Qt::green);
        QCOMPARE(compter(i, qRgb(0, 255, 0)), blancs);
    }

    void rien_a_remplir()
    {
        QImage i = blanche(20, 20);
        i.setPixel(5, 5, qRgb(0, 0, 0));
        const QImage avant = i;
        // The picture must stay unchanged in three cases: a seed on black, a seed outside the
        // picture (-1, and 20, which equals the width) and a fill colour equal to the white.
        remplir_zone_blanche(i, {5, 5}, Qt::red);  // on black
        QCOMPARE(i, avant);
        remplir_zone_blanche(i, {-1, 3}, Qt::red);  // outside
        remplir_zone_blanche(i, {20, 3}, Qt::red);
        QCOMPARE(i, avant);
        remplir_zone_blanche(i, {1, 1}, Qt::white);  // white on white
        QCOMPARE(i, avant);
    }

    void grande_image()
    {
        QImage i = blanche(2000, 2000);
        // 4,000,000 pixels filled from the far corner; every one of them must turn green.
        remplir_zone_blanche(i, {1999, 1999}, QColor(0, 128, 0));
        QCOMPARE(compter(i, qRgb(0, 128, 0)), 2000 * 2000);
    }
};

QTEST_MAIN(TestRemplissage)
#include "tst_remplissage.moc"
