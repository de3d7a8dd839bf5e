/*
 * Checks the conversion between a packed BGR integer and a QColor in both directions, and the
 * colour each acquisition code is given.
 */
#include <QtTest>

#include "ui/couleurs.h"
#include "support/pages_test.h"

class TestCouleurs : public QObject {
    Q_OBJECT
private slots:
    void init() { reinitialiser_globales();    }

    void couleurs()
    {
        // The low byte is red and the high byte blue: 0x63C600 gives red 0x00, green 0xC6, blue
        // 0x63.
        const QColor c = couleur_bgr(0x63C600);
        QCOMPARE(c.red(), 0x00);
        QCOMPARE(c.green(), 0xC6);
        QCOMPARE(c.blue(), 0x63);
        QCOMPARE(valeur_bgr(couleur_bgr(0xFFDFDF)), std::uint32_t(0xFFDFDF));
        QCOMPARE(valeur_bgr(couleur_code_acquisition("AC")), std::uint32_t(0x63C600));
        QCOMPARE(valeur_bgr(couleur_code_acquisition("EC")), std::uint32_t(0x80FFFF));
        // "NA" and "ED" share one colour; an empty code gets an invalid colour.
        QCOMPARE(valeur_bgr(couleur_code_acquisition("NA")), std::uint32_t(0x0000FF));
        QCOMPARE(valeur_bgr(couleur_code_acquisition("ED")), std::uint32_t(0x0000FF));
        QVERIFY(!couleur_code_acquisition("").isValid());
    }
};

QTEST_GUILESS_MAIN(TestCouleurs)
#include "tst_couleurs.moc"
