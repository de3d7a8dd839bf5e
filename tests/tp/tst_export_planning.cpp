// "Imprimer avec Word": the planning written into a new document made from the
// shipped template, and the refusals.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "core/tp/calcul_planning.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "tp/export_planning.h"
#include "tp/pages_rotations.h"
#include "ui/automation_document.h"
#include "ui/pages.h"

namespace {

using bloc_rotations = decltype(fichier_suivi::rotations);

// Paths handed to the document opener during a test; init clears it so each test counts only the
// documents its own command opened.
QStringList ouverts;
// Opener installed by init through definir_ouvreur_document: it records the path and reports
// success, so no application is launched and the test can reopen the written file itself.
bool enregistrer_ouverture(const QString& chemin)
{
    ouverts << chemin;
    return true;
}

// Text of cell (r, c) of table t of the document; the tests pass indices starting at 1, so table
// 1, row 1, column 1 is where the rotation name is expected.
QString lire(document_word& d, int t, int r, int c)
{
    return d.tables.item(t).Cell(r, c).Range.Text;
}

}  // namespace

// Each slot runs on globals reset by init, an emptied output folder and a fresh copy of the
// template; the helpers below fill semester 3, rotation 2 for one group and show the editor on it.
class TestExportPlanning : public QObject, public PagesRotations {
    Q_OBJECT

    QTemporaryDir sortie;

    // The "Imprimer avec Word" button, looked up by object name on the editor page.
    QPushButton* bouton_word() { return editeur->findChild<QPushButton*>(QStringLiteral("Button8")); }

    // Copies the template from the source tree into the test folder under MODELE_PLANNING; because
    // init calls it before every test, the template that modele_inutilisable removes or overwrites
    // is restored for the next test.
    void copier_modele()
    {
        QFile source(dossier_sources() + QStringLiteral("/modeles/") + MODELE_PLANNING);
        QVERIFY(source.open(QIODevice::ReadOnly));
        dossier->ecrire(MODELE_PLANNING, source.readAll());
    }

    // Semester 3, rotation 2, group g: `n` pairs, TPs and dates.
    void remplir_groupe(int g, int n)
    {
        // The name is only set on group 1's record; remplissage expects it in the document for
        // group 2 as well, so the export takes the rotation name from group 1.
        suivi.rotations[3][1][2].nom = QStringLiteral("Rotation mars");
        rotation& rec = suivi.rotations[3][g][2];
        for (int k = 1; k <= n; ++k) {
            // First members of group g use pupil slots (g-1)*12+1 onward and second members the
            // slot six further on: for g = 2, k = 3 they are 15 and 21, so the two groups never
            // share a pupil while n stays at most 6.
            const int place = (g - 1) * 12 + k;
            suivi.eleves[2][place].nom = QStringLiteral("Élève %1-%2").arg(g).arg(k);
            suivi.eleves[2][place + 6].nom = QStringLiteral("Autre %1-%2").arg(g).arg(k);
            rec.binomes[k][1] = suivi.eleves[2][place].nom.texte();
            rec.binomes[k][2] = suivi.eleves[2][place + 6].nom.texte();
            // TP titles of group g use semester-3 slots (g-1)*8+k, e.g. g = 2, k = 1 gives slot 9.
            suivi.TP_semestre[3][(g - 1) * 8 + k].titre = QStringLiteral("Titre %1-%2").arg(g).arg(k);
            rec.seances[k].titre_TP = suivi.TP_semestre[3][(g - 1) * 8 + k].titre.texte();
            // The day is built by prefixing 0 to k, so it stays two digits only while k is at most
            // 9; the tests use at most 4.
            rec.seances[k].date = QStringLiteral("0%1/03/2027").arg(k);
        }
    }

    // Selects semester 3, rotation 2 through the globals the editor reads, shows the editor alone,
    // then checks the radio button of the requested group.
    void ouvrir(int g)
    {
        semestre_rotation = 3;
        rotation_editee = 2;
        afficher_seul(editeur);
        (g == 1 ? editeur->grou_1 : editeur->grou_2)->setChecked(true);
    }

    // Only files are listed, so the count reflects documents written, not folders.
    QStringList fichiers_ecrits() { return QDir(sortie.path()).entryList(QDir::Files); }

private slots:
    void initTestCase() { creer_pages(); }
    void cleanupTestCase() { detruire_pages(); }
    // Clears the output folder of the previous test's files, since several tests assert that
    // exactly one file, or none, was written.
    void init()
    {
        reinitialiser_globales();
        ouverts.clear();
        definir_ouvreur_document(&enregistrer_ouverture);
        dossier_documents_sortie = sortie.path();
        for (const QString& f : fichiers_ecrits())
            QFile::remove(sortie.filePath(f));
        copier_modele();
    }
    // Removes the recording opener and the output path so they do not leak into tests that do not
    // set them.
    void cleanup()
    {
        definir_ouvreur_document(nullptr);
        dossier_documents_sortie.clear();
        editeur->hide();
    }

    // The fill on the shipped template, read back cell by cell.
    void remplissage_data()
    {
        QTest::addColumn<int>("g");
        QTest::newRow("groupe 1") << 1;
        QTest::newRow("groupe 2") << 2;
    }
    // Fills the template directly, without the page: table 1 holds the name at row 1 and TP lines
    // from row 4, table 2 the group label at (1,1), dates on row 5 from column 2, and pairs from
    // row 6 with both members separated by a paragraph mark.
    void remplissage()
    {
        QFETCH(int, g);
        remplir_groupe(g, 4);
        word_application word;
        document_word& d = word.Documents.Open(dossier->chemin(MODELE_PLANNING), QVariant(), true);
        remplir_planning_word(d, suivi, 3, 2, g, QStringLiteral("Groupe ") + QString::number(g), 4);
        QCOMPARE(lire(d, 1, 1, 1), QStringLiteral("Rotation mars"));
        for (int j = 1; j <= 4; ++j)
            QCOMPARE(lire(d, 1, j + 3, 1), QStringLiteral("TP%1 : Titre %2-%1").arg(j).arg(g));
        // TP lines beyond the group's count keep only their prefix.
        QCOMPARE(lire(d, 1, 8, 1), QStringLiteral("TP5 : "));
        QCOMPARE(lire(d, 1, 9, 1), QStringLiteral("TP6 : "));
        QCOMPARE(lire(d, 2, 1, 1), QStringLiteral("Groupe ") + QString::number(g));
        for (int j = 1; j <= 4; ++j)
            QCOMPARE(lire(d, 2, 5, j + 1), QStringLiteral("0%1/03/2027").arg(j));
        for (int p = 1; p <= 4; ++p)
            QCOMPARE(lire(d, 2, 5 + p, 1), QStringLiteral("Élève %1-%2\rAutre %1-%2").arg(g).arg(p));
        // Pair rows beyond the group's count hold a lone paragraph mark.
        QCOMPARE(lire(d, 2, 10, 1), QStringLiteral("\r"));
        QCOMPARE(lire(d, 2, 11, 1), QStringLiteral("\r"));
        // Pair p starts on TP p and moves on one TP per session, wrapping after n = 4: row p,
        // column c holds TP ((p + c - 2) mod 4) + 1, e.g. p = 3, c = 3 gives TP1.
        const QStringList lignes[4] = {{"TP1", "TP2", "TP3", "TP4"}, {"TP2", "TP3", "TP4", "TP1"},
                                       {"TP3", "TP4", "TP1", "TP2"}, {"TP4", "TP1", "TP2", "TP3"}};
        for (int p = 1; p <= 4; ++p)
            for (int c = 1; c <= 4; ++c)
                QCOMPARE(lire(d, 2, 5 + p, c + 1), lignes[p - 1].at(c - 1));
        // Column 6 lies past the four sessions and stays empty.
        QCOMPARE(lire(d, 2, 6, 6), QString());
    }

    // "Imprimer avec Word": the rotation stored, one new document opened.
    void commande_complete()
    {
        // Drives the whole command through the button for three pairs of group 1.
        remplir_groupe(1, 3);
        ouvrir(1);
        RepondeurScripte r;
        bouton_word()->click();
        // The command leaves impression_standard at 0 and marks the file modified because the
        // rotation is stored before export.
        QCOMPARE(impression_standard, 0);
        QVERIFY(suivi_modifie);
        QCOMPARE(fichiers_ecrits().size(), 1);
        QCOMPARE(ouverts.size(), 1);
        word_application relu;
        document_word& d = relu.Documents.Open(ouverts.first(), QVariant(), true);
        // The group label written is the radio button's own text.
        QCOMPARE(lire(d, 2, 1, 1), editeur->grou_1->text());
        // Row 8 is pair 3 and column 4 is session 3; with n = 3 the rotation gives ((3 + 3 - 2)
        // mod 3) + 1 = TP2.
        QCOMPARE(lire(d, 2, 8, 4), QStringLiteral("TP2"));
        QCOMPARE(lire(d, 1, 1, 1), QStringLiteral("Rotation mars"));
    }

    // A seventh or eighth pair in either group refuses the export before anything
    // is stored.
    void plus_de_six_binomes_refuse_data()
    {
        // One extra pair at index binome in group g: 7 or 8 in group 2, or 8 alone in group 1,
        // while group 1 keeps its three pairs.
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("binome");
        QTest::newRow("septième du groupe 2") << 2 << 7;
        QTest::newRow("huitième seul du groupe 1") << 1 << 8;
        QTest::newRow("huitième seul du groupe 2") << 2 << 8;
    }
    void plus_de_six_binomes_refuse()
    {
        QFETCH(int, g);
        QFETCH(int, binome);
        remplir_groupe(1, 3);
        // A pupil named like the extra member, so the pair refers to an existing name.
        suivi.eleves[2][30].nom = QStringLiteral("En trop");
        suivi.rotations[3][g][2].binomes[binome][1] = QStringLiteral("En trop");
        ouvrir(1);
        // Byte copy of the whole rotations block taken before the click, compared afterwards to
        // prove the refusal stored nothing.
        auto avant = std::make_unique<bloc_rotations>();
        std::memcpy(static_cast<void*>(avant.get()), &suivi.rotations, sizeof(bloc_rotations));
        RepondeurScripte r;
        // One OK answers the refusal message.
        r.ok();
        bouton_word()->click();
        QCOMPARE(r.dernier_texte(), MESSAGE_PLUS_DE_SIX_BINOMES);
        QVERIFY(std::memcmp(avant.get(), &suivi.rotations, sizeof(bloc_rotations)) == 0);
        QVERIFY(!suivi_modifie);
        QVERIFY(fichiers_ecrits().isEmpty());
        QVERIFY(ouverts.isEmpty());
    }

    // A missing template, or one with a single table: the message, the rotation stored, no file.
    void modele_inutilisable_data()
    {
        // An empty value means the template file is deleted instead of written.
        QTest::addColumn<QByteArray>("modele");
        QTest::newRow("absent") << QByteArray();
        // A document with one table of nine rows and no second table.
        QTest::newRow("un seul tableau")
            << QByteArray(R"(<?xml version="1.0"?><office:document xmlns:office="o" xmlns:table="t" xmlns:text="x">)"
                          R"(<office:body><office:text><table:table>)"
                          R"(<table:table-row table:number-rows-repeated="9"><table:table-cell><text:p/></table:table-cell>)"
                          R"(</table:table-row></table:table></office:text></office:body></office:document>)");
        // A cell repeated past any table: the sum of the columns would overflow.
        QTest::newRow("cellule répétée sans fin")
            << QByteArray(R"(<?xml version="1.0"?><office:document xmlns:office="o" xmlns:table="t" xmlns:text="x">)"
                          R"(<office:body><office:text><table:table><table:table-row table:number-rows-repeated="9">)"
                          R"(<table:table-cell table:number-columns-repeated="2147483647"><text:p/></table:table-cell>)"
                          R"(</table:table-row></table:table><table:table><table:table-row)"
                          R"( table:number-rows-repeated="11"><table:table-cell table:number-columns-repeated="7">)"
                          R"(<text:p/></table:table-cell></table:table-row></table:table>)"
                          R"(</office:text></office:body></office:document>)");
    }
    void modele_inutilisable()
    {
        // Each case shows the same message, yet the rotation is still stored (suivi_modifie set,
        // session titles kept) and no file is written or opened.
        QFETCH(QByteArray, modele);
        if (modele.isEmpty())
            QFile::remove(dossier->chemin(MODELE_PLANNING));
        else
            dossier->ecrire(MODELE_PLANNING, modele);
        remplir_groupe(1, 2);
        ouvrir(1);
        RepondeurScripte r;
        r.ok();
        bouton_word()->click();
        QCOMPARE(r.dernier_texte(), QStringLiteral("Le programme n'a pas pu ouvrir Word"));
        QVERIFY(suivi_modifie);
        // Session 2 of group 1 keeps the title remplir_groupe set, showing the page stored the
        // rotation before the export failed.
        QCOMPARE(suivi.rotations[3][1][2].seances[2].titre_TP.texte(), QStringLiteral("Titre 1-2"));
        QVERIFY(fichiers_ecrits().isEmpty());
        QVERIFY(ouverts.isEmpty());
    }

    // No application to open the planning: the message says where it was written.
    void aucune_application()
    {
        // Opener that records the path but reports failure, as when no application can open the
        // document.
        definir_ouvreur_document([](const QString& chemin) {
            ouverts << chemin;
            return false;
        });
        remplir_groupe(1, 3);
        ouvrir(1);
        RepondeurScripte r;
        r.ok();
        bouton_word()->click();
        QCOMPARE(fichiers_ecrits().size(), 1);
        QCOMPARE(ouverts.size(), 1);
        // A single message: the base text followed by the written file's path with native
        // separators.
        QCOMPARE(r.textes(), QStringList{QStringLiteral("Le programme n'a pas pu ouvrir Word\n\nLe document a été "
                                                        "enregistré dans le fichier :\n")
                                         + QDir::toNativeSeparators(ouverts.first())});
        word_application relu;
        // The file written before the failed opening is a complete planning that can be read back.
        QCOMPARE(lire(relu.Documents.Open(ouverts.first(), QVariant(), true), 1, 1, 1), QStringLiteral("Rotation mars"));
    }
};

// Runs every private slot, with init and cleanup around each one.
QTEST_MAIN(TestExportPlanning)
#include "tst_export_planning.moc"
