// "Exporter dans Word": the sheet written into a new document made from the
// shipped template, and the refusals.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "core/variablesbepseid.h"
#include "fiche/export_fiche_word.h"
#include "fiche/fiche.h"
#include "principal/Ecran_principal.h"
#include "support/dossier_test.h"
#include "support/pages_test.h"
#include "support/processus_test.h"
#include "support/repondeur_scripte.h"
#include "ui/automation_document.h"
#include "ui/ouverture_document.h"

namespace {

// Tests the export of the sheet page to a word-processor document. The shipped template is read
// from the sources and the page is filled. The export runs through the main window's command or
// exporter_fiche_Word, and the written file is reopened with word_application so its cells can be
// read back. Through definir_ouvreur_document a recording opener takes the place of the desktop's
// document opener, so ouverts lists each path the export asked to open. init resets the globals,
// that list and the output folder before each test; cleanup removes the opener and the
// output-folder setting. Other tests clear the opener and use FauxXdgOpen, and damaged templates
// must give the failure message with no file.
const QString CR = QStringLiteral("\r");
// Start of the failure message; when the document was written but could not be opened, the tests
// expect it followed by a blank line and the saved path in native separators.
const QString ECHEC = QStringLiteral("Le programme n'a pas pu ouvrir Word");

// Every path handed to either opener below, in call order; init clears it so each test counts only
// its own openings.
QStringList ouverts;
// Opener that records the path and reports success, so the export carries on as if the document
// had been opened.
bool enregistrer_ouverture(const QString& chemin)
{
    ouverts << chemin;
    return true;
}

// Opener that records the path but reports failure, which drives the message naming where the
// document was saved.
bool refuser_ouverture(const QString& chemin)
{
    ouverts << chemin;
    return false;
}

// Reads the template from the sources' modeles folder; if it cannot be opened the result is an
// empty array, which modele_livre_conforme rejects first.
QByteArray modele_livre()
{
    QFile source(dossier_sources() + QStringLiteral("/modeles/") + MODELE_FICHE);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    return source.readAll();
}

// Owns a test program folder and both windows. The destructor resets the page before the main
// window, and the folder, declared first, goes last.
struct Programme {
    DossierTest dossier;
    std::unique_ptr<TForm1> principal = std::make_unique<TForm1>();
    std::unique_ptr<TForm7> page = std::make_unique<TForm7>();
    ~Programme()
    {
        page.reset();
        principal.reset();
    }
};

// Fills each field the export reads back. Index 3 of the professional field comes out as "ED" and
// activity index 1 as "Travaux dirigés". The two prerequisites and one evaluation line check the
// padding with empty lines, and the 11 task lines fill the tasks cell to its end.
void remplir_page(TForm7& page)
{
    contenu_fiche c;
    c.repere = QStringLiteral("R7");
    c.niveau = QStringLiteral("Seconde");
    c.index_champ_professionnel = 3;
    // The double space must come back unchanged in cell (5, 1), so runs of spaces survive the
    // export.
    c.systeme = QStringLiteral("Alarme  intrusion");
    c.lieu = QStringLiteral("Atelier B");
    c.temps_prevu = QStringLiteral("3 h");
    c.centre_interet = QStringLiteral("CI 2");
    c.index_type_activite = 1;
    c.blocs[PREREQUIS] << QStringLiteral("P1") << QStringLiteral("P2");
    for (int i = 1; i <= 11; ++i)
        c.blocs[TACHES] << QStringLiteral("T%1").arg(i);
    c.blocs[EVALUATION] << QStringLiteral("E1");
    page.montrer_contenu(c);
}

}  // namespace

class TestExportFicheWord : public QObject {
    Q_OBJECT

    QTemporaryDir sortie;

    // Names of the plain files now in the temporary output folder; the tests use their count as
    // the number of documents written.
    QStringList fichiers_ecrits() { return QDir(sortie.path()).entryList(QDir::Files); }

private slots:
    // sortie lives as long as the test object, so files from earlier tests are removed here, after
    // the export is pointed at that folder.
    void init()
    {
        reinitialiser_globales();
        ouverts.clear();
        definir_ouvreur_document(&enregistrer_ouverture);
        dossier_documents_sortie = sortie.path();
        for (const QString& f : fichiers_ecrits())
            QFile::remove(sortie.filePath(f));
    }
    // Puts the opener back to the default and drops the output-folder setting so later code sees
    // neither.
    void cleanup()
    {
        definir_ouvreur_document(nullptr);
        dossier_documents_sortie.clear();
    }

    // The shipped template: 11 rows of 2 columns, its labels, A4 portrait.
    void modele_livre_conforme()
    {
        // An empty array means the template could not be read, so nothing after this check would
        // mean anything.
        const QByteArray octets = modele_livre();
        QVERIFY(!octets.isEmpty());
        QVERIFY(octets.contains(R"(fo:page-width="21cm" fo:page-height="29.7cm")"));
        // The bytes are written to a fresh temporary folder under the template's own name and
        // opened from there.
        QTemporaryDir d;
        QFile f(d.filePath(MODELE_FICHE));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size());
        f.close();
        word_application word;
        document_word& doc = word.Documents.Open(f.fileName(), QVariant(), true);
        QCOMPARE(doc.tables.Count(), 1);
        tableau_word t = doc.tables.item(1);
        // Rows 7 to 9 hold the empty cells the export fills; CR separates the paragraphs inside
        // one cell, as Range.Text gives them.
        const QList<std::tuple<int, int, QString>> libelles = {
            {1, 1, "Bac Pro Systèmes Electroniques Numériques"},
            {2, 1, "Champ professionnel : "},
            {3, 1, "Fiche de travaux liés à des activités de : "},
            {4, 1, "CI : "},
            {5, 1, "Système ou sous-système : "},
            {5, 2, "Lieu d'activité : "},
            {6, 1, "Définition des tâches confiées à l'élève à l'occasion" + CR + "de la séquence de :"},
            {6, 2, "Enoncé des objectifs de formation" + CR + "associés aux tâches définies :"},
            {7, 1, ""}, {7, 2, ""}, {8, 2, ""}, {9, 2, ""},
            {10, 1, "Evaluation proposée par le professeur :"},
            {11, 1, "Nom de l'élève :"},
            {11, 2, "Note de l'élève :"},
        };
        for (const auto& [r, c, texte] : libelles)
            QCOMPARE(QString(t.Cell(r, c).Range.Text), texte);
        // Rows 2 to 4 span the page; the left blocks' cell spans rows 7 to 9.
        for (int r : {2, 3, 4, 8, 9})
            QVERIFY_THROWS_EXCEPTION(erreur_automation, t.Cell(r, r < 8 ? 2 : 1));
        // Row 12 and column 3 lie outside the 11-row, 2-column grid, so addressing either one must
        // throw too.
        QVERIFY_THROWS_EXCEPTION(erreur_automation, t.Cell(12, 1));
        QVERIFY_THROWS_EXCEPTION(erreur_automation, t.Cell(1, 3));
    }

    // The command: the page copied, the document written and opened once, read back.
    void export_complet()
    {
        Programme p;
        p.dossier.ecrire(MODELE_FICHE, modele_livre());
        p.principal->Fiche1Click();
        remplir_page(*p.page);
        {
            // No answers are queued, and the responder lives only around the command.
            RepondeurScripte r;
            p.principal->ExporterdansWord1Click();
        }
        // The command copies the page into fiche_courante before it writes anything.
        QCOMPARE(fiche_courante.repere.texte(), QStringLiteral("R7"));
        QCOMPARE(fichiers_ecrits().size(), 1);
        QCOMPARE(ouverts.size(), 1);
        QVERIFY(ouverts.first().startsWith(sortie.path()));
        // The template file in the program folder is byte for byte the same after the export.
        QCOMPARE(p.dossier.lire(MODELE_FICHE), modele_livre());
        if (!qEnvironmentVariableIsEmpty("TESSAVEL_CAPTURES"))
            QFile::copy(ouverts.first(), qEnvironmentVariable("TESSAVEL_CAPTURES") + QStringLiteral("/fiche_export.fodt"));

        word_application relu;
        // The path the export asked to open is also the file it wrote, so it is reopened here to
        // read its first table.
        tableau_word t = relu.Documents.Open(ouverts.first(), QVariant(), true).tables.item(1);
        auto cellule = [&](int r, int c) { return QString(t.Cell(r, c).Range.Text); };
        // Repère and niveau share cell (1, 2) as two paragraphs joined by CR.
        QCOMPARE(cellule(1, 2), "Repère : R7" + CR + "Niveau : Seconde");
        QCOMPARE(cellule(2, 1), QStringLiteral("Champ professionnel : ED"));
        QCOMPARE(cellule(3, 1), QStringLiteral("Fiche de travaux liés à des activités de : Travaux dirigés"));
        QCOMPARE(cellule(4, 1), QStringLiteral("CI : CI 2"));
        QCOMPARE(cellule(5, 1), QStringLiteral("Système ou sous-système : Alarme  intrusion"));
        QCOMPARE(cellule(5, 2), QStringLiteral("Lieu d'activité : Atelier B"));
        // Four headings and 7 + 7 + 7 + 11 lines, then the paragraph the last CR opened.
        const QStringList gauche = cellule(7, 1).split(CR);
        // Headings sit at indices 0, 8, 16 and 24 (each heading plus its 7 lines). The criteria's
        // 11 lines take 25 to 35, and the empty paragraph takes 36, for 37 in all.
        QCOMPARE(gauche.size(), 4 + 32 + 1);
        // P1 and P2 are followed by five empty lines, so the prerequisites still take their 7
        // lines.
        QCOMPARE(gauche.mid(0, 8), QStringList({"1 - PREREQUIS :", "P1", "P2", "", "", "", "", ""}));
        QCOMPARE(gauche.at(8), QStringLiteral("2 - EN AYANT A VOTRE DISPOSITION :"));
        QCOMPARE(gauche.at(16), QStringLiteral("3 - ON VOUS DEMANDE :"));
        QCOMPARE(gauche.at(24), QStringLiteral("4 - CRITERES D'EVALUATION :"));
        QCOMPARE(gauche.last(), QString());
        const QStringList taches = cellule(7, 2).split(CR);
        QCOMPARE(taches.first(), QStringLiteral("FONCTIONS ET TACHES :"));
        // All 11 tasks appear in order right after the heading, none cut.
        QCOMPARE(taches.mid(1, 11).join(u','), QStringLiteral("T1,T2,T3,T4,T5,T6,T7,T8,T9,T10,T11"));
        QCOMPARE(cellule(8, 2).split(CR).first(), QStringLiteral("SAVOIRS ASSOCIES :"));
        // Cell (9, 2) holds 13 paragraphs (1 + 11 + 1) even though no lines were given for its
        // block.
        QCOMPARE(cellule(9, 2).split(CR).size(), 1 + 11 + 1);
        QCOMPARE(cellule(10, 1).split(CR).mid(0, 3),
                 QStringList({"Evaluation proposée par le professeur :", "E1", ""}));
        // The evaluation heading, E1 padded to 7 lines, then the trailing empty paragraph: 9 in
        // all.
        QCOMPARE(cellule(10, 1).split(CR).size(), 1 + 7 + 1);
        // The planned time, an empty paragraph, then the spent-time label with its trailing space.
        QCOMPARE(cellule(10, 2), "Temps prévu : 3 h" + CR + CR + "Temps passé : ");
        QCOMPARE(cellule(11, 1), QStringLiteral("Nom de l'élève :"));
        // The cell keeps its trailing space as the format's space element.
        const QByteArray xml = relu.Documents.item(1).enregistrer();
        QVERIFY(xml.contains("Temps passé :<text:s/></text:p>"));
    }

    // Two exports: two files, each opened once.
    void deux_exports()
    {
        Programme p;
        p.dossier.ecrire(MODELE_FICHE, modele_livre());
        p.principal->Fiche1Click();
        remplir_page(*p.page);
        RepondeurScripte r;
        // Each call returns the one path it wrote.
        QCOMPARE(exporter_fiche_Word(p.principal.get()).size(), 1);
        QCOMPARE(exporter_fiche_Word(p.principal.get()).size(), 1);
        QCOMPARE(fichiers_ecrits().size(), 2);
        QCOMPARE(ouverts.size(), 2);
        // Distinct paths, so the second export does not overwrite the first.
        QVERIFY(ouverts.at(0) != ouverts.at(1));
        QCOMPARE(p.dossier.lire(MODELE_FICHE), modele_livre());
    }

    // No application to open the document: the same message, not a success,
    // and where the document was written, so the teacher can open it.
    void aucune_application()
    {
        Programme p;
        p.dossier.ecrire(MODELE_FICHE, modele_livre());
        // Set after init's recording opener, so this test's only opening reports failure.
        definir_ouvreur_document(&refuser_ouverture);
        p.principal->Fiche1Click();
        remplir_page(*p.page);
        RepondeurScripte r;
        // Acknowledges the one message the failed opening brings.
        r.ok();
        const QStringList ecrits = exporter_fiche_Word(p.principal.get());
        QCOMPARE(ouverts.size(), 1);
        // The returned list is exactly the path that was handed to the opener.
        QCOMPARE(ecrits, ouverts);
        QCOMPARE(fichiers_ecrits().size(), 1);
        QCOMPARE(r.textes(), QStringList{ECHEC + QStringLiteral("\n\nLe document a été enregistré dans le fichier :\n")
                                         + QDir::toNativeSeparators(ouverts.first())});
        // Even though opening failed, the written document is complete and readable.
        word_application relu;
        QCOMPARE(QString(relu.Documents.Open(ouverts.first(), QVariant(), true).tables.item(1).Cell(2, 1).Range.Text),
                 QStringLiteral("Champ professionnel : ED"));
    }

    // With the desktop's own opener: xdg-open gets the document's path as its
    // one argument, and only its failure, after the command has returned,
    // brings the message with the path.
    void export_par_xdg_open_data()
    {
        // Exit status of the faked xdg-open: 0 opens the document, 3 and 4 are the failures named
        // in the rows.
        QTest::addColumn<int>("code");
        QTest::newRow("ouvert") << 0;
        QTest::newRow("aucune application (3)") << 3;
        QTest::newRow("aucune application (4)") << 4;
    }
    void export_par_xdg_open()
    {
        QFETCH(int, code);
        Programme p;
        p.dossier.ecrire(MODELE_FICHE, modele_livre());
        // With no opener set, the export falls back to running xdg-open, here the faked one built
        // with this row's code.
        definir_ouvreur_document(nullptr);
        FauxXdgOpen xdg_open(code);
        p.principal->Fiche1Click();
        remplir_page(*p.page);
        RepondeurScripte r;
        // An acknowledgement is queued only for the rows where a message is expected.
        if (code != 0)
            r.ok();
        p.principal->ExporterdansWord1Click();
        // Right after the command returns, no message has been shown yet; the opener's outcome
        // arrives later.
        QVERIFY(r.textes().isEmpty());
        // Processes events until no opening is pending, which is when any failure message has
        // appeared.
        QTRY_COMPARE(ouvertures_en_cours(), 0);
        const QStringList ecrits = fichiers_ecrits();
        QCOMPARE(ecrits.size(), 1);
        const QString document = sortie.filePath(ecrits.first());
        QCOMPARE(xdg_open.arguments(), QStringList{document});
        QCOMPARE(r.textes(),
                 code == 0 ? QStringList()
                           : QStringList{ECHEC + QStringLiteral("\n\nLe document a été enregistré dans le fichier :\n")
                                         + QDir::toNativeSeparators(document)});
    }

    // The window that exported is gone when xdg-open fails: no message, and
    // xdg-open was left to end by itself.
    void export_echoue_apres_la_fenetre()
    {
        Programme p;
        p.dossier.ecrire(MODELE_FICHE, modele_livre());
        definir_ouvreur_document(nullptr);
        // With the second argument, the faked xdg-open waits for reprendre before it ends with
        // status 4.
        FauxXdgOpen xdg_open(4, true);
        p.principal->Fiche1Click();
        remplir_page(*p.page);
        RepondeurScripte r;  // no message
        // A plain widget rather than the main window, so it can be destroyed while the opening is
        // still pending.
        auto fenetre = std::make_unique<QWidget>();
        QCOMPARE(exporter_fiche_Word(fenetre.get()).size(), 1);
        // Waits until the faked xdg-open has been started with its argument.
        QTRY_VERIFY(!xdg_open.arguments().isEmpty());
        fenetre.reset();
        xdg_open.reprendre();
        QTRY_VERIFY(xdg_open.a_repris());
        // The pending opening still ends and the count drops to zero; the responder has nothing
        // queued, so any message would show in r.
        QTRY_COMPARE(ouvertures_en_cours(), 0);
    }

    // A template missing, unreadable or without a cell the export writes: the
    // message, no file, nothing opened.
    void modele_inutilisable_data()
    {
        // Each row gives the template's bytes; an empty array means no template file is written at
        // all.
        QTest::addColumn<QByteArray>("modele");
        QTest::newRow("absent") << QByteArray();
        // An XML start whose elements are never closed.
        QTest::newRow("illisible") << QByteArray("<office:document><office:body>");
        QByteArray sans_10_2 = modele_livre();
        // The paragraph opening with "Temps prévu :" lies inside cell (10, 2) of the shipped
        // template.
        const qsizetype debut = sans_10_2.indexOf("<text:p text:style-name=\"Texte\">Temps prévu :");
        QVERIFY(debut > 0);
        // The last cell start before that paragraph opens the cell that holds it.
        const qsizetype cellule = sans_10_2.lastIndexOf("<table:table-cell", debut);
        const qsizetype fin = sans_10_2.indexOf("</table:table-cell>", debut) + qsizetype(strlen("</table:table-cell>"));
        // The whole cell, from its start tag through its end tag, is removed, so row 10 keeps only
        // its first cell.
        sans_10_2.remove(cellule, fin - cellule);
        QTest::newRow("sans cellule (10, 2)") << sans_10_2;
        QByteArray repetee = modele_livre();
        const qsizetype ligne = repetee.indexOf("<table:table-row");
        QVERIFY(ligne > 0);
        // The first row is marked as repeated 2147483647 times; the export must give the failure
        // message for it.
        repetee.insert(ligne + qsizetype(strlen("<table:table-row")), " table:number-rows-repeated=\"2147483647\"");
        QTest::newRow("ligne répétée sans fin") << repetee;
    }
    void modele_inutilisable()
    {
        QFETCH(QByteArray, modele);
        Programme p;
        if (!modele.isEmpty())
            p.dossier.ecrire(MODELE_FICHE, modele);
        p.principal->Fiche1Click();
        remplir_page(*p.page);
        RepondeurScripte r;
        // Acknowledges the failure message.
        r.ok();
        p.principal->ExporterdansWord1Click();
        // Only the bare failure text, with no path, since nothing was written.
        QCOMPARE(r.textes(), QStringList{ECHEC});
        QVERIFY(fichiers_ecrits().isEmpty());
        QVERIFY(ouverts.isEmpty());
        // The page was still copied into fiche_courante although the export stopped.
        QCOMPARE(fiche_courante.repere.texte(), QStringLiteral("R7"));
    }
};

QTEST_MAIN(TestExportFicheWord)
#include "tst_export_fiche_word.moc"
