// What the build puts beside the program, through the build itself: a small
// build folder of this project, configured in a temporary folder, of which only
// the data target is built (nothing is compiled).
//
// The first build brings the bundled Template, the sample centres of interest
// and the document models; later builds leave them as the teacher left them
// (bringing back a model that is missing), while the help, the program's own
// file, is refreshed. A build stopped halfway is finished by the next one.
#include <QtTest>

#include <QDir>
#include <memory>

#include "support/dossier_test.h"
#include "support/processus_test.h"

namespace {

const QString CIBLE_DONNEES = QStringLiteral("tessavel_data");
// The copy script's test seam: "<set>:<n>" stops the copy of that set right
// after its n-th step.
const char* const ARRET_COPIE = "TESSAVEL_ESSAI_ARRET_COPIE";

}  // namespace

class TestCopieDonnees : public QObject {
    Q_OBJECT

    std::unique_ptr<DossierTest> dossier;

    // The build folder, which is also the program's folder.
    QString construction(const QString& relatif = QString()) const
    {
        return dossier->chemin(QStringLiteral("construction/") + relatif);
    }

    // Builds the data target.
    issue_processus construire_donnees() const
    {
        return executer(QStringLiteral("cmake"),
                        {QStringLiteral("--build"), construction(), QStringLiteral("--target"), CIBLE_DONNEES});
    }

    // Builds the data target; false, with cmake's output shown, when it fails.
    bool construire() const
    {
        const issue_processus issue = construire_donnees();
        if (issue.code != 0)
            qWarning().noquote() << issue.sortie;
        return issue.code == 0;
    }

    // Builds the data target with the copy stopped at `arret` ("<set>:<n>").
    issue_processus construire_arrete(const QString& arret) const
    {
        qputenv(ARRET_COPIE, arret.toUtf8());
        const issue_processus issue = construire_donnees();
        qunsetenv(ARRET_COPIE);
        return issue;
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

    // The document models and the help, as the sources bundle them.
    static QMap<QString, QByteArray> modeles_et_aide_livres()
    {
        QMap<QString, QByteArray> fichiers = contenu_dossier(dossier_sources() + QStringLiteral("/modeles"));
        fichiers.insert(contenu_dossier(dossier_sources() + QStringLiteral("/aide")));
        return fichiers;
    }

    // Every file the build puts beside the program, as it is there now.
    QMap<QString, QByteArray> donnees_a_cote() const
    {
        QMap<QString, QByteArray> fichiers = fichiers_enseignant();
        for (const QString& nom : modeles_et_aide_livres().keys()) {
            if (QFileInfo::exists(construction(nom)))
                fichiers.insert(nom, dossier->lire(QStringLiteral("construction/") + nom));
        }
        return fichiers;
    }

    // The same files as a first build brings them.
    static QMap<QString, QByteArray> donnees_livrees()
    {
        QMap<QString, QByteArray> fichiers = fichiers_livres();
        fichiers.insert(modeles_et_aide_livres());
        return fichiers;
    }

    // What the copy leaves of its own beside the program (staging folders,
    // files under a temporary name): nothing once a build went through.
    QStringList restes_de_copie() const
    {
        return QDir(construction())
            .entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot)
            .filter(QStringLiteral("copie"));
    }

    // Empties the program folder of what the build puts there, as before a first build.
    void repartir_de_rien() const
    {
        QStringList entrees = restes_de_copie();
        entrees << QStringLiteral("Template") << QStringLiteral("CI") << QStringLiteral("liste_CI.rtf")
                << modeles_et_aide_livres().keys();
        for (const QString& e : entrees) {
            const QString chemin = construction(e);
            if (QFileInfo(chemin).isDir())
                QVERIFY(QDir(chemin).removeRecursively());
            else if (QFileInfo::exists(chemin))
                QVERIFY2(QFile::remove(chemin), qPrintable(chemin));
        }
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
        QCOMPARE(donnees_a_cote(), donnees_livrees());
        QVERIFY(QFileInfo(construction(QStringLiteral("Template/Resultats_attendus"))).isDir());
        QVERIFY(!contenu_dossier(dossier_sources() + QStringLiteral("/modeles")).isEmpty());
        QCOMPARE(restes_de_copie(), QStringList());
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

    // The document models hold the school's headings and layout: an edited one
    // is kept, a removed one comes back; the help is refreshed.
    void construction_suivante_garde_les_modeles_et_rafraichit_l_aide_data()
    {
        QTest::addColumn<QString>("modifie");
        QTest::addColumn<QString>("retire");
        QTest::newRow("fiche modifiée, planning retiré")
            << QStringLiteral("Modele_fiche.fodt") << QStringLiteral("modele_planning.fodt");
        QTest::newRow("planning modifié, fiche retirée")
            << QStringLiteral("modele_planning.fodt") << QStringLiteral("Modele_fiche.fodt");
    }

    void construction_suivante_garde_les_modeles_et_rafraichit_l_aide()
    {
        QFETCH(QString, modifie);
        QFETCH(QString, retire);
        const QMap<QString, QByteArray> livres = modeles_et_aide_livres();
        QVERIFY(livres.contains(modifie) && livres.contains(retire));
        QVERIFY(construire());
        const QByteArray entete_ecole = livres.value(modifie).replace("<office:text>", "<office:text>Lycée du Port");
        QVERIFY(entete_ecole != livres.value(modifie));
        dossier->ecrire(QStringLiteral("construction/") + modifie, entete_ecole);
        QVERIFY(QFile::remove(construction(retire)));
        dossier->ecrire(QStringLiteral("construction/Tessavel.html"), "<html>ancienne aide</html>");

        QVERIFY(construire());
        QCOMPARE(dossier->lire(QStringLiteral("construction/") + modifie), entete_ecole);
        QCOMPARE(dossier->lire(QStringLiteral("construction/") + retire), livres.value(retire));
        QCOMPARE(dossier->lire(QStringLiteral("construction/Tessavel.html")), livres.value(QStringLiteral("Tessavel.html")));
        QCOMPARE(restes_de_copie(), QStringList());
    }

    // A build stopped right after a step of the copy (the script's test seam),
    // as a kill or a failing copy or rename would stop it there; the next build
    // ends with the program folder as a first build leaves it, nothing of the
    // copy's own left over. The rows take every step of each set and file: a
    // step past the last one does not stop the build.
    // A folder left by an earlier build stopped between the two moves of the
    // centres of interest (the list beside the program, the documents still
    // in its staging folder) is finished by the next build; a staging folder
    // of that kind stopped before any move is thrown away and the set copied.
    void construction_ancienne_arretee_finie_data()
    {
        QTest::addColumn<bool>("liste_deplacee");
        QTest::newRow("liste déplacée, documents dans l'attente") << true;
        QTest::newRow("rien de déplacé") << false;
    }
    void construction_ancienne_arretee_finie()
    {
        QFETCH(bool, liste_deplacee);
        repartir_de_rien();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(construire());
        const QString attente = construction(QStringLiteral(".copie_donnees_en_cours"));
        QVERIFY(QDir().mkpath(attente));
        QVERIFY(QDir().rename(construction(QStringLiteral("CI")), attente + QStringLiteral("/CI")));
        if (!liste_deplacee)
            QVERIFY(QDir().rename(construction(QStringLiteral("liste_CI.rtf")), attente + QStringLiteral("/liste_CI.rtf")));
        QVERIFY(construire());
        QCOMPARE(donnees_a_cote(), donnees_livrees());
        QCOMPARE(restes_de_copie(), QStringList());
    }

    void construction_arretee_finie_par_la_suivante_data()
    {
        QTest::addColumn<QString>("arret");
        QTest::addColumn<bool>("arrete");
        QTest::newRow("Template copié dans l'attente") << QStringLiteral("Template:1") << true;
        QTest::newRow("Template marqué complet") << QStringLiteral("Template:2") << true;
        QTest::newRow("Template déplacé") << QStringLiteral("Template:3") << true;
        QTest::newRow("Template, marque retirée") << QStringLiteral("Template:4") << true;
        QTest::newRow("Template, pas d'autre étape") << QStringLiteral("Template:5") << false;
        QTest::newRow("liste des CI copiée dans l'attente") << QStringLiteral("CI:1") << true;
        QTest::newRow("documents des CI copiés dans l'attente") << QStringLiteral("CI:2") << true;
        QTest::newRow("CI marqués complets") << QStringLiteral("CI:3") << true;
        QTest::newRow("liste des CI déplacée") << QStringLiteral("CI:4") << true;
        QTest::newRow("documents des CI déplacés") << QStringLiteral("CI:5") << true;
        QTest::newRow("CI, marque retirée") << QStringLiteral("CI:6") << true;
        QTest::newRow("CI, pas d'autre étape") << QStringLiteral("CI:7") << false;
        for (const QString& nom : modeles_et_aide_livres().keys()) {
            QTest::addRow("%s écrit sous un nom provisoire", qPrintable(nom)) << nom + QStringLiteral(":1") << true;
            QTest::addRow("%s, pas d'autre étape", qPrintable(nom)) << nom + QStringLiteral(":2") << false;
        }
    }

    void construction_arretee_finie_par_la_suivante()
    {
        QFETCH(QString, arret);
        QFETCH(bool, arrete);
        repartir_de_rien();
        if (QTest::currentTestFailed())
            return;
        const QByteArray ancienne_aide = "<html>ancienne aide</html>";
        dossier->ecrire(QStringLiteral("construction/Tessavel.html"), ancienne_aide);

        const issue_processus issue = construire_arrete(arret);
        if (arrete) {
            const QString etape = QString(arret).replace(u':', QStringLiteral(", étape "));
            QVERIFY2(issue.code != 0 && issue.sortie.contains(etape), qPrintable(issue.sortie));
        } else {
            QVERIFY2(issue.code == 0, qPrintable(issue.sortie));
        }
        // A model or the help is there whole or not at all, never in part.
        const QMap<QString, QByteArray> livres = modeles_et_aide_livres();
        for (auto it = livres.cbegin(); it != livres.cend(); ++it) {
            if (QFileInfo::exists(construction(it.key()))) {
                const QByteArray octets = dossier->lire(QStringLiteral("construction/") + it.key());
                QVERIFY2(octets == it.value() || octets == ancienne_aide, qPrintable(it.key()));
            }
        }

        QVERIFY(construire());
        QCOMPARE(donnees_a_cote(), donnees_livrees());
        QVERIFY(QFileInfo(construction(QStringLiteral("Template/Resultats_attendus"))).isDir());
        QCOMPARE(restes_de_copie(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestCopieDonnees)
#include "tst_copie_donnees.moc"
