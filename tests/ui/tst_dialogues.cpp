// The dialog layer's own parts that need no user: the French file list of the
// file dialogs.
#include <QtTest>

#include <QAbstractProxyModel>
#include <QFileSystemModel>
#include <QTemporaryDir>

#include "ui/dialogues.h"

class TestDialogues : public QObject {
    Q_OBJECT

private slots:
    void liste_de_fichiers_en_francais()
    {
        // Qt's file system model names a folder "Folder" and writes dates in the
        // system's language: the program's dialogs show them in French.
        QTemporaryDir d;
        QVERIFY(QDir(d.path()).mkdir(QStringLiteral("cours")));
        QFile f(d.filePath(QStringLiteral("Classe.EVA")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QFile g(d.filePath(QStringLiteral("notes")));
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.close();

        QFileSystemModel fichiers;
        QSignalSpy charge(&fichiers, &QFileSystemModel::directoryLoaded);
        const QModelIndex racine = fichiers.setRootPath(d.path());
        QVERIFY(charge.wait(5000) || fichiers.rowCount(racine) == 3);
        QTRY_COMPARE(fichiers.rowCount(racine), 3);
        QAbstractProxyModel* modele = dialogues::creer_modele_fichiers(&fichiers);
        modele->setSourceModel(&fichiers);

        auto ligne = [&](const QString& nom) {
            return modele->mapFromSource(fichiers.index(d.filePath(nom))).row();
        };
        const QModelIndex parent = modele->mapFromSource(racine);
        QCOMPARE(modele->index(ligne("cours"), 2, parent).data().toString(), QStringLiteral("Dossier"));
        QCOMPARE(modele->index(ligne("Classe.EVA"), 2, parent).data().toString(), QStringLiteral("Fichier EVA"));
        QCOMPARE(modele->index(ligne("notes"), 2, parent).data().toString(), QStringLiteral("Fichier"));
        const QDateTime date = QFileInfo(d.filePath(QStringLiteral("Classe.EVA"))).lastModified();
        QCOMPARE(modele->index(ligne("Classe.EVA"), 3, parent).data().toString(),
                 QLocale(QLocale::French, QLocale::France).toString(date, QLocale::ShortFormat));
        // The name column is Qt's.
        QCOMPARE(modele->index(ligne("Classe.EVA"), 0, parent).data().toString(), QStringLiteral("Classe.EVA"));
    }
};

QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
