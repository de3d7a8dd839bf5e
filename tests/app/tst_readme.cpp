// The README says which commands do nothing yet: every button of a built page
// that opens a window not built yet is named there.
#include <QtTest>

#include <QFile>

class TestReadme : public QObject {
    Q_OBJECT

private slots:
    void boutons_sans_effet_listes_data()
    {
        QTest::addColumn<QString>("bouton");
        QTest::newRow("liste des TP, Organiser") << "\"Organiser\"";
        QTest::newRow("liste des TP, activités") << "\"Activités mobilisées pour le semestre";
        QTest::newRow("liste des TP, compétences") << "\"Compétences évaluées";
        QTest::newRow("éditeur de TP, copie") << "\"Copier un TP\"";
        QTest::newRow("éditeur de TP, tableau croisé") << "\"Tableau croisé compétences/activités\"";
    }
    void boutons_sans_effet_listes()
    {
        QFETCH(QString, bouton);
        QFile f(qEnvironmentVariable("TESSAVEL_SOURCE_DIR") + QStringLiteral("/README.md"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texte = QString::fromUtf8(f.readAll()).simplified();
        const qsizetype section = texte.indexOf(QStringLiteral("## What the program does not do"));
        QVERIFY(section >= 0);
        QVERIFY2(texte.indexOf(bouton, section) > section, qPrintable(bouton));
    }
};

QTEST_GUILESS_MAIN(TestReadme)
#include "tst_readme.moc"
