// What the build puts beside the program, through the build itself: a small
// build folder of this project, configured in a temporary folder, of which only
// the data target is built (nothing is compiled).
//
// The first build brings the bundled Template and the sample centres of
// interest; later builds leave them as the teacher left them, while the help
// and the document models, the program's own files, are refreshed.
#include <QtTest>

#include <QDir>
#include <memory>

#include "support/dossier_test.h"
#include "support/processus_test.h"

namespace {

const QString CIBLE_DONNEES = QStringLiteral("tessavel_data");

}  // namespace

class TestCopieDonnees : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;

    // The build folder, which is also the program's folder.
    QString construction(const QString& relatif = QString()) const
    {
        return dossier->chemin(QStringLiteral("construction/") + relatif);
    }

    // Builds the data target; false, with cmake's output shown, when it fails.
    bool construire() const
    {
        const issue_processus issue =
            executer(QStringLiteral("cmake"), {QStringLiteral("--build"), construction(), QStringLiteral("--target"),
                                               CIBLE_DONNEES});
        if (issue.code != 0)
            qWarning().noquote() << issue.sortie;
        return issue.code == 0;
    }

    // Template/, liste_CI.rtf and CI/ beside the program, file by file.
    QMap<QString, QByteArray> fichiers_enseignant() const
    {
        QMap<QString, QByteArray> fichiers;
        for (const QString& dossier_enseignant : {QStringLiteral("Template"), QStringLiteral("CI")}) {
            const QMap<QString, QByteArray> contenu = contenu_dossier(construction(dossier_enseignant));
            for (auto it = contenu.cbegin(); it != contenu.cend(); ++it)
                fichiers.insert(dossier_enseignant + u'/' + it.key(), it.value());
        }
        if (QFileInfo::exists(construction(QStringLiteral("liste_CI.rtf"))))
            fichiers.insert(QStringLiteral("liste_CI.rtf"), dossier->lire(QStringLiteral("construction/liste_CI.rtf")));
        return fichiers;
    }

    // The same files as the sources bundle them.
    static QMap<QString, QByteArray> fichiers_livres()
    {
        QMap<QString, QByteArray> fichiers;
        const QMap<QString, QByteArray> modele = contenu_dossier(dossier_sources() + QStringLiteral("/Template"));
        for (auto it = modele.cbegin(); it != modele.cend(); ++it)
            fichiers.insert(QStringLiteral("Template/") + it.key(), it.value());
        const QString centres = dossier_sources() + QStringLiteral("/centres_interet");
        const QMap<QString, QByteArray> documents = contenu_dossier(centres + QStringLiteral("/CI"));
        for (auto it = documents.cbegin(); it != documents.cend(); ++it)
            fichiers.insert(QStringLiteral("CI/") + it.key(), it.value());
        fichiers.insert(QStringLiteral("liste_CI.rtf"), contenu_dossier(centres).value(QStringLiteral("liste_CI.rtf")));
        return fichiers;
    }

    // Removes every file under `relatif` of the program folder (a file, or a
    // folder whose subfolders stay, as "Supprimer le template" leaves them).
    void retirer(const QString& relatif) const
    {
        const QString chemin = construction(relatif);
        if (QFileInfo(chemin).isDir()) {
            for (const QString& f : contenu_dossier(chemin).keys())
                QVERIFY(QFile::remove(chemin + u'/' + f));
        } else {
            QVERIFY2(QFile::remove(chemin), qPrintable(chemin));
        }
    }

private slots:
    void initTestCase()
    {
        dossier = std::make_unique<DossierTest>();
        const issue_processus issue = executer(
            QStringLiteral("cmake"), {QStringLiteral("-S"), dossier_sources(), QStringLiteral("-B"), construction(),
                                      QStringLiteral("-DTESSAVEL_TESTS=OFF")});
        QVERIFY2(issue.code == 0, qPrintable(issue.sortie));
    }

    void cleanupTestCase() { dossier.reset(); }

    void premiere_construction_livre_les_fichiers()
    {
        QVERIFY(!QFileInfo::exists(construction(QStringLiteral("Template"))));
        QVERIFY(construire());
        QCOMPARE(fichiers_enseignant(), fichiers_livres());
        QVERIFY(QFileInfo(construction(QStringLiteral("Template/Resultats_attendus"))).isDir());
        const QMap<QString, QByteArray> modeles = contenu_dossier(dossier_sources() + QStringLiteral("/modeles"));
        QVERIFY(!modeles.isEmpty());
        for (auto it = modeles.cbegin(); it != modeles.cend(); ++it)
            QCOMPARE(dossier->lire(QStringLiteral("construction/") + it.key()), it.value());
        QCOMPARE(dossier->lire(QStringLiteral("construction/Tessavel.html")),
                 contenu_dossier(dossier_sources() + QStringLiteral("/aide")).value(QStringLiteral("Tessavel.html")));
        // Nothing of the copy's own is left beside the program.
        QCOMPARE(QDir(construction()).entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot)
                     .filter(QStringLiteral("copie")),
                 QStringList());
    }

    // Each case starts from the bundled files, as a first build leaves them.
    void construction_suivante_garde_les_fichiers_de_l_enseignant_data()
    {
        QTest::addColumn<QStringList>("retires");
        QTest::addColumn<QStringList>("ecrits");  // "chemin=texte"
        QTest::newRow("modifié, ajouté, retiré")
            << QStringList{"Template/notation.txt", "Template/Resultats_attendus/C1-2.txt"}
            << QStringList{"Template/titre.txt=Titre saisi hier\r\n", "Template/liste_epreuves.txt=E1 Epreuve\r\n",
                           "Template/E1-E1.txt=C1-1\r\n"};
        QTest::newRow("template supprimé") << QStringList{"Template"} << QStringList{};
        QTest::newRow("template importé")
            << QStringList{"Template"}
            << QStringList{"Template/titre.txt=Autre diplôme\r\n", "Template/liste_competences.txt=C1 Communiquer\r\n",
                           "Template/Resultats_attendus/C1-1.txt=Le dossier est complet\r\n"};
        QTest::newRow("centres d'intérêt de l'école")
            << QStringList{"CI/CI8.rtf"}
            << QStringList{"liste_CI.rtf={\\rtf1\\ansi CI1 Domotique\\par CI9 Photovolta\\'efque\\par}",
                           "CI/CI1.rtf={\\rtf1\\ansi Domotique}", "CI/CI9.rtf={\\rtf1\\ansi Photovolta\\'efque}"};
        QTest::newRow("centres d'intérêt retirés") << QStringList{"liste_CI.rtf", "CI"} << QStringList{};
    }

    void construction_suivante_garde_les_fichiers_de_l_enseignant()
    {
        QFETCH(QStringList, retires);
        QFETCH(QStringList, ecrits);
        for (const char* ancien : {"Template", "CI"})
            QVERIFY(QDir(construction(QString::fromLatin1(ancien))).removeRecursively());
        QFile::remove(construction(QStringLiteral("liste_CI.rtf")));
        QVERIFY(construire());
        QCOMPARE(fichiers_enseignant(), fichiers_livres());

        for (const QString& r : retires) {
            retirer(r);
            if (QTest::currentTestFailed())
                return;
        }
        for (const QString& e : ecrits) {
            const qsizetype egal = e.indexOf(u'=');
            dossier->ecrire(QStringLiteral("construction/") + e.left(egal), e.mid(egal + 1).toUtf8());
        }
        const QMap<QString, QByteArray> laisses = fichiers_enseignant();
        QVERIFY(construire());
        QCOMPARE(fichiers_enseignant(), laisses);
        QVERIFY(QFileInfo(construction(QStringLiteral("Template/Resultats_attendus"))).isDir());
        QVERIFY(construire());
        QCOMPARE(fichiers_enseignant(), laisses);
    }

    void construction_suivante_rafraichit_l_aide_et_les_modeles()
    {
        const QMap<QString, QByteArray> modeles = contenu_dossier(dossier_sources() + QStringLiteral("/modeles"));
        const QString modele = modeles.firstKey();
        dossier->ecrire(QStringLiteral("construction/Tessavel.html"), "<html>ancienne aide</html>");
        dossier->ecrire(QStringLiteral("construction/") + modele, "ancien modèle");
        QVERIFY(construire());
        QCOMPARE(dossier->lire(QStringLiteral("construction/Tessavel.html")),
                 contenu_dossier(dossier_sources() + QStringLiteral("/aide")).value(QStringLiteral("Tessavel.html")));
        QCOMPARE(dossier->lire(QStringLiteral("construction/") + modele), modeles.value(modele));
    }
};

QTEST_GUILESS_MAIN(TestCopieDonnees)
#include "tst_copie_donnees.moc"
