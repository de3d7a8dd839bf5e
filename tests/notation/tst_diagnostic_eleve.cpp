// The diagnostic chart's title: the student's name, whole however long the
// name a student record holds, in 16 points or less but never below 7: in its
// box, broken between words (after spaces and hyphens) while that fits, else
// broken inside its words too, below the box and left of the legend.
#include <QtTest>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "core/variables.h"
#include "notation/diagnostic_eleve.h"

namespace {

constexpr int LONGUEUR_NOM = decltype(enregistrement_eleve::nom)::capacite;

// The box of the name on the chart, the legend that starts at x = 220, and the
// top of the count above the highest bar (y = 430 - 300 - 15 - 8).
const QRect CADRE(20, 5, 190, 30);
const QRect PLACE(20, 5, 190, 95);

bool encre_bleue(const QColor& c) { return c.blue() - c.red() > 60; }

// The name's ink (blue text on white) above the bars, left of the legend.
QRect encre_du_nom(const QImage& image, int* points = nullptr)
{
    QRect encre;
    int n = 0;
    for (int y = 0; y < 107; ++y)
        for (int x = 0; x < 220; ++x)
            if (encre_bleue(image.pixelColor(x, y))) {
                encre |= QRect(x, y, 1, 1);
                ++n;
            }
    if (points)
        *points = n;
    return encre;
}

// The ink of the name drawn on one line, nothing cut, in that font.
int encre_sur_une_ligne(const QString& nom, const QFont& police)
{
    QImage image(QFontMetrics(police).horizontalAdvance(nom) + 40, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(police);
    p.setPen(Qt::blue);
    p.drawText(QPoint(20, 40), nom);
    p.end();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += encre_bleue(image.pixelColor(x, y));
    return n;
}

}  // namespace

class TestDiagnosticEleve : public QObject {
    Q_OBJECT

private slots:
    void nom_entier_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("taille_16");
        QTest::addColumn<bool>("dans_le_cadre");
        QTest::newRow("court") << QStringLiteral("DUPONT Léa") << true << true;
        QTest::newRow("nom et prénom composé") << QStringLiteral("ÉLÈVE5 Prénom-com") << false << true;
        QTest::newRow("plus long que la saisie")
            << QStringLiteral("DE LA FONTAINE-MARTIN Jean-Baptiste Marie-Éléonore") << false << true;
        QTest::newRow("coupé aux traits d'union")
            << QStringLiteral("MARIE-ÉLÉONORE-JOSÉPHINE-AUGUSTINE") << false << true;
        QString long_nom;
        while (long_nom.size() < LONGUEUR_NOM)
            long_nom += QStringLiteral("ÉLÈVE5 Prénom-com ");
        QTest::newRow("capacité du nom, en mots") << long_nom.left(LONGUEUR_NOM) << false << false;
        QTest::newRow("50 caractères d'un seul mot") << QString(50, u'W') << false << false;
        QTest::newRow("capacité du nom, d'un seul mot") << QString(LONGUEUR_NOM, u'W') << false << false;
    }
    void nom_entier()
    {
        QFETCH(QString, nom);
        QFETCH(bool, taille_16);
        QFETCH(bool, dans_le_cadre);
        QCOMPARE(nom.size() <= LONGUEUR_NOM, true);
        const QImage image = TForm47::dessiner_diagramme(nom, donnees_diagramme{});
        QImage surface(1, 1, image.format());
        const QFont police = TForm47::police_nom(nom, &surface);
        QCOMPARE(police.pointSizeF() == 16.0, taille_16);
        QVERIFY(police.pointSizeF() >= 7.0);
        // Broken between words only, the name lies in its box in that font;
        // otherwise it is as small as it may be.
        const QRect pris = QFontMetrics(police, &surface)
                               .boundingRect(CADRE, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, nom);
        QCOMPARE(CADRE.contains(pris), dans_le_cadre);
        if (!dans_le_cadre)
            QCOMPARE(police.pointSizeF(), 7.0);
        // On the chart, the name's ink stays off the right edge of its place,
        // where a name running on would be cut, and lies in its box when it
        // fits there; all of it is drawn: as much ink as the name on one line.
        int points = 0;
        const QRect encre = encre_du_nom(image, &points);
        QVERIFY(!encre.isEmpty());
        QVERIFY(PLACE.contains(encre));
        QVERIFY(!dans_le_cadre || CADRE.contains(encre));
        QVERIFY2(encre.right() < CADRE.right(), qPrintable(QString::number(encre.right())));
        const int attendus = encre_sur_une_ligne(nom, police);
        QVERIFY2(std::abs(points - attendus) <= attendus / 10,
                 qPrintable(QStringLiteral("%1 points d'encre sur %2").arg(points).arg(attendus)));
        const QString captures = qEnvironmentVariable("TESSAVEL_CAPTURES");
        if (!captures.isEmpty())
            image.copy(0, 0, 450, 110)
                .save(captures + QStringLiteral("/TForm47_nom_%1.png").arg(QString::fromUtf8(QTest::currentDataTag())));
    }
};

QTEST_MAIN(TestDiagnosticEleve)
#include "tst_diagnostic_eleve.moc"
