// The dialog layer's own parts: the French file list of the file dialogs, and
// the message boxes themselves, shown for real.
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QFileSystemModel>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <functional>

#include "ui/dialogues.h"

namespace {

// What a message box showed: its text format and the label that holds its text.
struct BoiteVue {
    bool montree = false;
    Qt::TextFormat format = Qt::AutoText;
    QList<Qt::TextFormat> formats_libelle;
};

// Shows one real message box (no responder) and reads it while it is open,
// then leaves it by its escape button.
BoiteVue montrer(const std::function<void()>& afficher, const QString& texte)
{
    BoiteVue vu;
    QMetaObject::invokeMethod(qApp, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite)
            return;
        vu.montree = true;
        vu.format = boite->textFormat();
        for (const QLabel* l : boite->findChildren<QLabel*>())
            if (l->text() == texte)
                vu.formats_libelle << l->textFormat();
        boite->escapeButton()->click();
    }, Qt::QueuedConnection);
    afficher();
    return vu;
}

}  // namespace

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

    void message_montre_le_nom_tel_quel_data()
    {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("texte");
        const QString noms[] = {QStringLiteral("MARTIN <b>Léa"), QStringLiteral("<i>Rot</i>"),
                                QStringLiteral("A & B"), QStringLiteral("x &amp; y")};
        const char* genres[] = {"information", "avertissement", "erreur", "question", "avertissement Oui/Non",
                                "OK/Annuler"};
        for (int g = 0; g < 6; ++g)
            for (const QString& nom : noms)
                QTest::addRow("%s, %s", genres[g], qPrintable(nom))
                    << g << QStringLiteral("L'élève %1 est déjà dans la liste.").arg(nom);
    }
    void message_montre_le_nom_tel_quel()
    {
        // A message naming a student or a file shows the name as typed, tags and
        // entities included.
        QFETCH(int, genre);
        QFETCH(QString, texte);
        const std::function<void()> afficher[] = {
            [&] { dialogues::information(texte); },  [&] { dialogues::avertissement(texte); },
            [&] { dialogues::erreur(texte); },       [&] { dialogues::question(texte); },
            [&] { dialogues::avertissement_question(texte); }, [&] { dialogues::ok_annuler(texte); },
        };
        const BoiteVue vu = montrer(afficher[genre], texte);
        QVERIFY(vu.montree);
        QCOMPARE(vu.format, Qt::PlainText);
        QCOMPARE(vu.formats_libelle, QList<Qt::TextFormat>{Qt::PlainText});
    }
};

QTEST_MAIN(TestDialogues)
#include "tst_dialogues.moc"
