// Whole-folder work on a Template: counting, deleting, exporting, the import's
// gate and copy, and the short competence list.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "core/referentiel/gestion_template.h"
#include "core/variables.h"
#include "support/dossier_test.h"
#include "support/globales_test.h"

// Checks the whole-folder operations on a Template folder. compter_fichiers and effacer_fichiers
// count and empty one level. copier_template copies a folder into a Template folder under a
// destination. chemin_dans_dossier decides containment, which lets a copy into its own source be
// refused. template_importable and dossier_est_template gate an import, importer_fichiers_template
// copies its files, and liste_competences_courte shortens a competence list. Each test builds its
// files in a fresh DossierTest, so no test sees another's files.
class TestGestionTemplate : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function, so each one starts from the data globals as
    // reinitialiser_globales_donnees leaves them.
    void init() { reinitialiser_globales_donnees(); }

    void compter_et_effacer()
    {
        DossierTest d;
        d.ecrire("Template/a.txt", "a");
        d.ecrire("Template/.cache", "caché");
        d.ecrire("Template/Resultats_attendus/C1-1.txt", "r");
        QVERIFY(QFile::link(d.chemin("Template/absent.txt"), d.chemin("Template/lien.txt")));  // dangling
        // Files, the hidden one, the dangling link and the subfolder.
        QCOMPARE(compter_fichiers(d.chemin("Template")), 4);
        // A trailing separator gives the same count, and a folder that does not exist counts 0
        // rather than failing.
        QCOMPARE(compter_fichiers(d.chemin("Template/")), 4);
        QCOMPARE(compter_fichiers(d.chemin("rien")), 0);

        // The return value is the number of entries removed: 3 of the 4, because the subfolder
        // Resultats_attendus and its file are kept.
        QCOMPARE(effacer_fichiers(d.chemin("Template/")), 3);
        QCOMPARE(compter_fichiers(d.chemin("Template")), 1);  // the folder stays, with its content
        QVERIFY(d.existe("Template/Resultats_attendus/C1-1.txt"));
        // Called on the subfolder itself, it empties it but leaves the folder in place.
        QCOMPARE(effacer_fichiers(d.chemin("Template/Resultats_attendus")), 1);
        QVERIFY(QFileInfo(d.chemin("Template/Resultats_attendus")).isDir());
        QCOMPARE(effacer_fichiers(d.chemin("rien")), 0);
    }

    void copie_du_template()
    {
        DossierTest d;
        d.copier_template_livre();
        // A hidden file holding a NUL, a 0xFF and CRLF bytes shows that the copy includes hidden
        // files and keeps every byte.
        d.ecrire("Template/.cache", QByteArray("\x00\xff\r\n", 4));
        QVERIFY(QDir().mkpath(d.chemin("export/nom")));
        // The copy is compared with d.chemin("Template"), so the source reached through
        // dossier_programme must hold those same files.
        QVERIFY(copier_template(dossier_programme + "Template", d.chemin("export/nom")));
        const QMap<QString, QByteArray> source = contenu_dossier(d.chemin("Template"));
        QVERIFY(source.contains("Resultats_attendus/C1-1.txt"));
        // The copy lands in a Template folder made under the destination, not in the destination
        // itself.
        QCOMPARE(contenu_dossier(d.chemin("export/nom/Template")), source);
        // Again into the same place: files replaced, still equal.
        QVERIFY(copier_template(d.chemin("Template/"), d.chemin("export/nom/")));
        QCOMPARE(contenu_dossier(d.chemin("export/nom/Template")), source);
    }

    void copie_refusee_data()
    {
        QTest::addColumn<QString>("destination");
        // Every destination here lies inside the source, even one that does not exist yet
        // (Template/x/y), and each must be refused.
        QTest::newRow("dans la source") << "Template/Resultats_attendus";
        QTest::newRow("la source") << "Template";
        QTest::newRow("sous un nouveau dossier de la source") << "Template/x/y";
    }

    void copie_refusee()
    {
        QFETCH(QString, destination);
        DossierTest d;
        d.ecrire("Template/a.txt", "a");
        d.ecrire("Template/Resultats_attendus/b.txt", "b");
        const auto avant = contenu_dossier(d.chemin("Template"));
        // The refusal comes before any write: the source is unchanged and no Template/x folder is
        // created.
        QVERIFY(!copier_template(d.chemin("Template"), d.chemin(destination)));
        QCOMPARE(contenu_dossier(d.chemin("Template")), avant);
        QVERIFY(!d.existe("Template/x"));
    }

    void copie_en_echec()
    {
        DossierTest d;
        d.ecrire("Template/a.txt", "a");
        // A dangling link in the source cannot be copied, so the whole copy reports failure; a
        // source that does not exist fails too.
        QVERIFY(QFile::link(d.chemin("Template/absent.txt"), d.chemin("Template/b.txt")));
        QVERIFY(QDir().mkpath(d.chemin("export")));
        QVERIFY(!copier_template(d.chemin("Template"), d.chemin("export")));
        QVERIFY(!copier_template(d.chemin("pas_de_source"), d.chemin("export")));
    }

    void dossier_dans_dossier()
    {
        DossierTest d;
        QVERIFY(QDir().mkpath(d.chemin("Template/R")));
        // raccourci is a symlink to Template, used to check a path that goes through a link.
        QVERIFY(QFile::link(d.chemin("Template"), d.chemin("raccourci")));
        QVERIFY(chemin_dans_dossier(d.chemin("Template/R/nouveau"), d.chemin("Template")));
        // A path through the link, a trailing separator on the folder and a .. step all count as
        // inside Template, and the path itself need not exist (nouveau).
        QVERIFY(chemin_dans_dossier(d.chemin("raccourci/nouveau"), d.chemin("Template/")));
        QVERIFY(chemin_dans_dossier(d.chemin("autre/../Template/n"), d.chemin("Template")));
        // Template2 starts with the same characters but is not inside, so a plain text-prefix test
        // would not give these results.
        QVERIFY(!chemin_dans_dossier(d.chemin("Template2/n"), d.chemin("Template")));
        QVERIFY(!chemin_dans_dossier(d.chemin("n"), d.chemin("Template")));
    }

    void porte_importation_data()
    {
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QStringList>("dossiers");
        QTest::addColumn<bool>("sans_template");
        QTest::addColumn<bool>("permise");
        // Import is allowed only when the target holds nothing or just an empty Resultats_attendus
        // folder, or when the folder does not exist at all.
        QTest::newRow("Resultats_attendus vide seul") << QStringList{} << QStringList{"Resultats_attendus"} << false
                                                      << true;
        QTest::newRow("rien") << QStringList{} << QStringList{} << false << true;
        QTest::newRow("pas de dossier") << QStringList{} << QStringList{} << true << true;
        QTest::newRow("un fichier") << QStringList{"a.txt"} << QStringList{} << false << false;
        // A hidden file counts as content and blocks the import.
        QTest::newRow("un fichier caché") << QStringList{".a"} << QStringList{} << false << false;
        QTest::newRow("un résultat attendu") << QStringList{"Resultats_attendus/C1-1.txt"} << QStringList{} << false
                                             << false;
        QTest::newRow("deux entrées") << QStringList{} << QStringList{"Resultats_attendus", "autre"} << false
                                      << false;
        QTest::newRow("un autre dossier") << QStringList{} << QStringList{"autre"} << false << false;
        // A file named Resultats_attendus is not the folder, so it blocks the import.
        QTest::newRow("Resultats_attendus fichier") << QStringList{"Resultats_attendus"} << QStringList{} << false
                                                    << false;
    }

    void porte_importation()
    {
        QFETCH(QStringList, fichiers);
        QFETCH(QStringList, dossiers);
        QFETCH(bool, sans_template);
        QFETCH(bool, permise);
        DossierTest d;
        for (const QString& f : fichiers)
            d.ecrire("Template/" + f, "x");
        for (const QString& r : dossiers)
            QVERIFY(QDir().mkpath(d.chemin("Template/" + r)));
        // The folder is removed only after the entries were made, so this row tests a Template
        // folder that is absent.
        if (sans_template)
            QVERIFY(QDir(d.chemin("Template")).removeRecursively());
        QCOMPARE(template_importable(d.chemin("Template")), permise);
    }

    void nom_de_template_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("accepte");
        // A path is accepted when its last part ends in Template with that exact case, with or
        // without a trailing separator: MonTemplate passes, template and Templates do not.
        QTest::newRow("Template") << "/home/prof/Template" << true;
        QTest::newRow("séparateur final") << "/home/prof/Template/" << true;
        QTest::newRow("suffixe") << "/home/prof/MonTemplate" << true;
        QTest::newRow("minuscules") << "/home/prof/template" << false;
        QTest::newRow("autre") << "/home/prof/Templates" << false;
    }

    void nom_de_template()
    {
        QFETCH(QString, chemin);
        QFETCH(bool, accepte);
        QCOMPARE(dossier_est_template(chemin), accepte);
    }

    void copie_importation()
    {
        DossierTest d;
        // The source's top level and its Resultats_attendus get the same four entries: a lowercase
        // .txt, an uppercase .TXT, an .rtf, and a folder named like a .txt.
        for (const QString& dossier : {QStringLiteral("source/Template/"), QStringLiteral("source/Template/Resultats_attendus/")}) {
            d.ecrire(dossier + "a.txt", "texte a");
            d.ecrire(dossier + "a.TXT", "majuscules");
            d.ecrire(dossier + "a.rtf", "rtf");
            d.ecrire(dossier + "sous.txt/c.txt", "dans un dossier");
        }
        QVERIFY(QDir().mkpath(d.chemin("Template/Resultats_attendus")));
        // When every file is copied, the returned list of failures is empty.
        QCOMPARE(importer_fichiers_template(d.chemin("source/Template"), d.chemin("Template")), QStringList());
        // Only the two lowercase .txt files arrive; .TXT, .rtf and the folder sous.txt are
        // skipped, and nothing below Resultats_attendus is copied.
        const QMap<QString, QByteArray> attendu{{"a.txt", "texte a"}, {"Resultats_attendus/a.txt", "texte a"}};
        QCOMPARE(contenu_dossier(d.chemin("Template")), attendu);
        QCOMPARE(compter_fichiers(d.chemin("Template")), 2);
    }

    void copie_importation_en_echec()
    {
        DossierTest d;
        d.ecrire("source/Template/a.txt", "a");
        QVERIFY(QFile::link(d.chemin("source/absent"), d.chemin("source/Template/b.txt")));
        QVERIFY(QDir().mkpath(d.chemin("Template/Resultats_attendus")));
        const QStringList echecs = importer_fichiers_template(d.chemin("source/Template"), d.chemin("Template"));
        // Each file that could not be copied is reported by its full source path, here the
        // dangling b.txt.
        QCOMPARE(echecs, QStringList{QDir(d.chemin("source/Template")).filePath("b.txt")});
        // One failure does not stop the others: a.txt is still copied.
        QCOMPARE(d.lire("Template/a.txt"), QByteArray("a"));
    }

    void liste_courte_data()
    {
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<QStringList>("attendu");
        // When the first line is numbered 0, the heading is dropped and the short codes lose the 0
        // part, so C0-12 becomes C12.
        QTest::newRow("liste numérotée de 0") << QStringList{"C0 Compétences", "C0-1 a", "C0-12 b"}
                                              << QStringList{"C1 a", "C12 b"};
        // A heading with no code is dropped, and the other lines are kept as written.
        QTest::newRow("liste plate") << QStringList{"Compétences", "C01 Câbler", "C02 Mesurer"}
                                     << QStringList{"C01 Câbler", "C02 Mesurer"};
        // A heading alone, or no lines at all, gives an empty list.
        QTest::newRow("titre seul") << QStringList{"C0 Compétences"} << QStringList{};
        QTest::newRow("vide") << QStringList{} << QStringList{};
    }

    void liste_courte()
    {
        QFETCH(QStringList, lignes);
        QFETCH(QStringList, attendu);
        // affichage_code_court is turned on before the call; these expected results hold under
        // that setting.
        affichage_code_court = true;
        QCOMPARE(liste_competences_courte(lignes), attendu);
    }
};

QTEST_GUILESS_MAIN(TestGestionTemplate)
#include "tst_gestion_template.moc"
