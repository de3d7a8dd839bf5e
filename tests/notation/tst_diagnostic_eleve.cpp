// The diagnostic chart's title: the student's name, whole in its box however
// long the name a student record holds.
#include <QtTest>

#include <QFontMetrics>
#include <QImage>

#include "core/variables.h"
#include "notation/diagnostic_eleve.h"

namespace {

constexpr int LONGUEUR_NOM = decltype(enregistrement_eleve::nom)::capacite;

// The box of the name on the chart, and the legend that starts at x = 220.
const QRect CADRE(20, 5, 190, 30);

// The name's ink (blue text on white) in the band of the title, left of the legend.
QRect encre_du_nom(const QImage& image)
{
    QRect encre;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 220; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - c.red() > 60)
                encre |= QRect(x, y, 1, 1);
        }
    return encre;
}

}  // namespace

class TestDiagnosticEleve : public QObject {
    Q_OBJECT

private slots:
    void nom_entier_dans_son_cadre_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("taille_16");
        QTest::newRow("court") << QStringLiteral("DUPONT Léa") << true;
        QTest::newRow("nom et prénom composé") << QStringLiteral("ÉLÈVE5 Prénom-com") << false;
        QTest::newRow("plus long que la saisie") << QStringLiteral("DE LA FONTAINE-MARTIN Jean-Baptiste Marie-Éléonore")
                                                << false;
        QString long_nom;
        while (long_nom.size() < LONGUEUR_NOM)
            long_nom += QStringLiteral("ÉLÈVE5 Prénom-com ");
        QTest::newRow("capacité du nom, en mots") << long_nom.left(LONGUEUR_NOM) << false;
        QTest::newRow("capacité du nom, d'un seul mot") << QString(LONGUEUR_NOM, u'W') << false;
    }
    void nom_entier_dans_son_cadre()
    {
        QFETCH(QString, nom);
        QFETCH(bool, taille_16);
        QCOMPARE(nom.size() <= LONGUEUR_NOM, true);
        const QImage image = TForm47::dessiner_diagramme(nom, donnees_diagramme{});
        QImage surface(1, 1, image.format());
        const QFont police = TForm47::police_nom(nom, &surface);
        QCOMPARE(police.pointSizeF() == 16.0, taille_16);
        // The whole name, as laid out in that font, lies in its box.
        const QRect pris = QFontMetrics(police, &surface)
                               .boundingRect(CADRE, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, nom);
        QVERIFY2(CADRE.contains(pris), qPrintable(QStringLiteral("%1 × %2").arg(pris.width()).arg(pris.height())));
        // On the chart, the name's ink stays off the box's right edge, where a
        // cut name would run into it.
        const QRect encre = encre_du_nom(image);
        QVERIFY(!encre.isEmpty());
        QVERIFY(CADRE.contains(encre));
        QVERIFY2(encre.right() < CADRE.right(), qPrintable(QString::number(encre.right())));
        const QString captures = qEnvironmentVariable("TESSAVEL_CAPTURES");
        if (!captures.isEmpty())
            image.copy(0, 0, 450, 60)
                .save(captures + QStringLiteral("/TForm47_nom_%1.png").arg(QString::fromUtf8(QTest::currentDataTag())));
    }
};

QTEST_MAIN(TestDiagnosticEleve)
#include "tst_diagnostic_eleve.moc"
