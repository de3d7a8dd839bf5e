// The document automation layer on small flat OpenDocument templates.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/processus_test.h"
#include "support/repondeur_scripte.h"
#include "ui/automation_document.h"
#include "ui/ouverture_document.h"

namespace {

// Paths the installed opener was asked to open, in call order; init empties it before each test.
QStringList ouverts;
// Opener installed by init. It records each path and reports success, so tests can compare what
// was opened with what was exported.
bool enregistrer_ouverture(const QString& chemin)
{
    ouverts << chemin;
    return true;
}

// Header of a flat OpenDocument text declaring the office, text and table namespaces.
// imbrication_profonde_data edits it by matching " <office:body>", and fidelite looks for its
// exact line breaks, so its layout matters.
const char* const ENTETE = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" office:version="1.2">
 <office:body>
  <office:text>
)";
const char* const PIED = R"(
  </office:text>
 </office:body>
</office:document>
)";

QByteArray document(const QByteArray& corps)
{
    // Wraps a body between ENTETE and PIED, so each template is a complete flat document.
    return QByteArray(ENTETE) + corps + PIED;
}

QByteArray cellule(const QByteArray& contenu, const QByteArray& attributs = QByteArray())
{
    // attributs must begin with a space, since it is pasted right after the element name, e.g. "
    // table:number-columns-spanned=\"2\"".
    return "<table:table-cell" + attributs + ">" + contenu + "</table:table-cell>";
}

// A table of `lignes` rows of `colonnes` cells, each holding one styled paragraph.
QByteArray tableau(int lignes, int colonnes)
{
    // Rows and columns count from 1, as Cell does. For example tableau(2, 2) holds "r1c2" in style
    // P2 at Cell(1, 2).
    QByteArray t = "<table:table>";
    for (int r = 1; r <= lignes; ++r) {
        t += "<table:table-row>";
        for (int c = 1; c <= colonnes; ++c)
            t += cellule("<text:p text:style-name=\"P" + QByteArray::number(c) + "\">r" + QByteArray::number(r) + "c"
                         + QByteArray::number(c) + "</text:p>");
        t += "</table:table-row>";
    }
    return t + "</table:table>";
}

}  // namespace

class TestAutomationDocument : public QObject {
    Q_OBJECT

    QTemporaryDir dossier;

    // Writes into the temporary directory, overwriting a file of the same name. A failed open or
    // short write ends the whole run through qFatal.
    QString ecrire(const QString& nom, const QByteArray& octets)
    {
        const QString chemin = dossier.filePath(nom);
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
            qFatal("écriture impossible");
        return chemin;
    }

    QByteArray lire(const QString& chemin)
    {
        QFile f(chemin);
        // An unreadable file yields an empty array, so a comparison against expected bytes fails
        // instead of throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // Runs before every test: each one starts with an empty record, the recording opener and an
    // existing output directory.
    void init()
    {
        ouverts.clear();
        definir_ouvreur_document(&enregistrer_ouverture);
        // Exports go to a subdirectory of the temporary directory; fidelite checks that written
        // paths start with it.
        dossier_documents_sortie = dossier.filePath(QStringLiteral("sortie"));
        QDir().mkpath(dossier_documents_sortie);
    }
    void cleanup()
    {
        // Undoes init's settings, so an opener or output directory set by one test does not reach
        // the next.
        definir_ouvreur_document(nullptr);
        dossier_documents_sortie.clear();
    }

    // Each row names a table, row and column, counted from 1, that cannot be written. Index 0 is
    // out of range, a spanned cell hides the covered column 2, and the last two rows are files
    // that Open itself must reject.
    void erreurs_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::newRow("tableau 3 sur 2") << document(tableau(2, 2) + tableau(2, 2)) << 3 << 1 << 1;
        QTest::newRow("ligne 12 de 11") << document(tableau(11, 7)) << 1 << 12 << 1;
        QTest::newRow("colonne 8 de 7") << document(tableau(11, 7)) << 1 << 1 << 8;
        QTest::newRow("position 0") << document(tableau(2, 2)) << 1 << 0 << 1;
        QTest::newRow("cellule couverte")
            << document("<table:table><table:table-row>"
                        + cellule("<text:p/>", " table:number-columns-spanned=\"2\"")
                        + "<table:covered-table-cell/></table:table-row></table:table>")
            << 1 << 1 << 2;
        // A table inside a cell is not the document's second table.
        QTest::newRow("tableau imbriqué")
            << document("<table:table><table:table-row>" + cellule(tableau(1, 1)) + "</table:table-row></table:table>")
            << 2 << 1 << 1;
        QTest::newRow("fichier mal formé") << QByteArray("<office:document><office:body>") << 1 << 1 << 1;
        QTest::newRow("pas un texte") << QByteArray("<?xml version=\"1.0\"?><racine/>") << 1 << 1 << 1;
    }
    // Open and the write share one try block, so the row's error may come from either step. It
    // must be an erreur_automation with a non-empty description.
    void erreurs()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(int, table);
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        const QString chemin = ecrire(QStringLiteral("modele.fodt"), contenu);
        word_application word;
        bool erreur = false;
        try {
            word.Documents.Open(chemin, QVariant(), true);
            word.Documents.item(1).tables.item(table).Cell(ligne, colonne).Range.Text = QStringLiteral("x");
        } catch (const erreur_automation& e) {
            erreur = true;
            QVERIFY(!e.description().isEmpty());
        }
        QVERIFY(erreur);
    }

    // After a failed Open, item(1) also throws: a template that could not be read leaves no
    // document behind.
    void modele_absent()
    {
        word_application word;
        QVERIFY_THROWS_EXCEPTION(erreur_automation,
                                 word.Documents.Open(dossier.filePath(QStringLiteral("absent.fodt")), QVariant(), true));
        QVERIFY_THROWS_EXCEPTION(erreur_automation, word.Documents.item(1));
    }

    // Text replaces the paragraphs in the style of the first; InsertAfter keeps
    // the label in front; CR starts a paragraph in the same style.
    void ecriture_et_lecture()
    {
        const QString chemin = ecrire(QStringLiteral("modele.fodt"),
                                      document("<table:table><table:table-row>"
                                               + cellule("<text:p text:style-name=\"A\">un</text:p>"
                                                         "<text:p text:style-name=\"B\">deux</text:p>")
                                               + cellule("<text:p text:style-name=\"L\">TP1 :<text:s/></text:p>")
                                               + "</table:table-row></table:table>"));
        word_application word;
        document_word& doc = word.Documents.Open(chemin, QVariant(), true);
        tableau_word t = doc.tables.item(1);
        // Reading joins a cell's paragraphs with \r: "un" and "deux" read as "un\rdeux".
        QCOMPARE(QString(t.Cell(1, 1).Range.Text), QStringLiteral("un\rdeux"));
        // Writing "a\rb" replaces both paragraphs with two in style A, the first paragraph's
        // style; the saved XML is checked for this below.
        t.Cell(1, 1).Range.Text = QStringLiteral("a\rb");
        // The lowercase range.text path reads the same value as Range.Text.
        QCOMPARE(t.Cell(1, 1).range.text.valeur(), QStringLiteral("a\rb"));
        // The text is appended after the existing label, whose text:s element reads as one space:
        // "TP1 : " becomes "TP1 : Mesures".
        t.Cell(1, 2).range.Insertafter(QStringLiteral("Mesures"));
        QCOMPARE(t.Cell(1, 2).Range.Text.valeur(), QStringLiteral("TP1 : Mesures"));
        // A leading \r opens a new paragraph, which takes style L like the cell's paragraph.
        t.Cell(1, 2).Range.InsertAfter(QStringLiteral("\rsuite"));
        QCOMPARE(t.Cell(1, 2).Range.Text.valeur(), QStringLiteral("TP1 : Mesures\rsuite"));
        // enregistrer returns the document's bytes without writing any file, which is enough to
        // inspect the XML.
        const QString xml = QString::fromUtf8(doc.enregistrer());
        QVERIFY2(xml.contains(QStringLiteral("<text:p text:style-name=\"A\">a</text:p><text:p text:style-name=\"A\">b</text:p>")),
                 qPrintable(xml));
        QVERIFY(!xml.contains(QStringLiteral("deux")));
        QVERIFY(xml.contains(QStringLiteral("<text:p text:style-name=\"L\">suite</text:p>")));
    }

    // Spaces of every kind, markup characters and characters XML cannot hold.
    void textes_exacts_data()
    {
        QTest::addColumn<QString>("ecrit");
        QTest::addColumn<QString>("lu");
        // Each row pairs the text written with the text expected after a save and a fresh read.
        QTest::newRow("espaces doubles") << "a  b" << "a  b";
        QTest::newRow("début et fin") << " a b " << " a b ";
        QTest::newRow("balisage") << "<&> \"x\"" << "<&> \"x\"";
        QTest::newRow("tabulation") << "a\tb" << "a\tb";
        // 0x01 cannot appear in XML 1.0, so it is dropped: "a", 0x01, "b" reads back as "ab".
        QTest::newRow("caractère de contrôle") << QString("a") + QChar(0x01) + "b" << "ab";
        QTest::newRow("accents") << "Câblage € élève" << "Câblage € élève";
    }
    void textes_exacts()
    {
        QFETCH(QString, ecrit);
        QFETCH(QString, lu);
        const QString chemin = ecrire(QStringLiteral("modele.fodt"), document(tableau(1, 1)));
        word_application word;
        word.Documents.Open(chemin, QVariant(), true);
        word.Documents.item(1).tables.item(1).Cell(1, 1).Range.Text = ecrit;
        // Written out and read again: the same text.
        const QString sortie = ecrire(QStringLiteral("sortie.fodt"), word.Documents.item(1).enregistrer());
        word_application relu;
        relu.Documents.Open(sortie, QVariant(), true);
        QCOMPARE(relu.Documents.item(1).tables.item(1).Cell(1, 1).Range.Text.valeur(), lu);
    }

    // A repeated row is split: the cell written stands alone, its twins keep
    // their text, and the grid positions stay the same.
    void repetitions()
    {
        // A single row element repeated 4 times, holding one cell repeated 3 times: a 4 by 3 grid
        // of "x" from one element of each.
        const QString chemin = ecrire(QStringLiteral("modele.fodt"),
                                      document("<table:table><table:table-row table:number-rows-repeated=\"4\">"
                                               + cellule("<text:p>x</text:p>", " table:number-columns-repeated=\"3\"")
                                               + "</table:table-row></table:table>"));
        word_application word;
        document_word& doc = word.Documents.Open(chemin, QVariant(), true);
        // Writing Cell(3, 2) has to split both repeats. The loop then checks that only that
        // position changed and that the other eleven still read "x".
        doc.tables.item(1).Cell(3, 2).Range.Text = QStringLiteral("ici");
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(doc.tables.item(1).Cell(r, c).Range.Text.valeur(),
                         r == 3 && c == 2 ? QStringLiteral("ici") : QStringLiteral("x"));
        // The repeats define the grid's bounds: row 5 and column 4 are outside it.
        QVERIFY_THROWS_EXCEPTION(erreur_automation, doc.tables.item(1).Cell(5, 1));
        QVERIFY_THROWS_EXCEPTION(erreur_automation, doc.tables.item(1).Cell(1, 4));
    }

    // Repeat counts past what a table can hold are the template's error: it is
    // refused when opened, whatever the cell asked for; up to the limits the
    // template is used.
    void repetitions_demesurees_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<bool>("refuse");
        // Builds one row; repetition is an attribute string with a leading space, or empty.
        const auto ligne = [](const QByteArray& repetition, const QByteArray& cellules) {
            return "<table:table-row" + repetition + ">" + cellules + "</table:table-row>";
        };
        const QByteArray simple = cellule("<text:p>x</text:p>");
        // The largest 32-bit signed int, written as text.
        const QByteArray max_int = "2147483647";
        QTest::newRow("lignes sans fin")
            << document("<table:table>" + ligne(" table:number-rows-repeated=\"" + max_int + "\"", simple)
                        + "</table:table>")
            << 2 << 1 << true;
        QTest::newRow("cellules sans fin")
            << document("<table:table>"
                        + ligne({}, cellule("<text:p>x</text:p>", " table:number-columns-repeated=\"" + max_int + "\""))
                        + "</table:table>")
            << 1 << 2 << true;
        // The count does not fit in an int, and it must still be refused, not wrapped.
        QTest::newRow("au-delà des entiers")
            << document("<table:table>" + ligne(" table:number-rows-repeated=\"99999999999\"", simple)
                        + "</table:table>")
            << 1 << 1 << true;
        // Two rows of 60000 each are refused together, as the row name says, so the counts are
        // summed over the table.
        QTest::newRow("deux lignes qui débordent ensemble")
            << document("<table:table>" + ligne(" table:number-rows-repeated=\"60000\"", simple)
                        + ligne(" table:number-rows-repeated=\"60000\"", simple) + "</table:table>")
            << 1 << 1 << true;
        // Rows inside header rows within a row group still count toward the table.
        QTest::newRow("dans un groupe de lignes")
            << document("<table:table><table:table-row-group><table:table-header-rows>"
                        + ligne(" table:number-rows-repeated=\"" + max_int + "\"", simple)
                        + "</table:table-header-rows></table:table-row-group></table:table>")
            << 1 << 1 << true;
        // The oversized repeat sits in a table nested in a cell, yet opening is refused even
        // though the cell asked for is in the outer table.
        QTest::newRow("dans un tableau imbriqué")
            << document("<table:table>"
                        + ligne({}, cellule("<table:table>" + ligne(" table:number-rows-repeated=\"" + max_int + "\"",
                                                                    simple)
                                            + "</table:table>"))
                        + "</table:table>")
            << 1 << 1 << true;
        // Exactly LIGNES_MAX_TABLEAU by COLONNES_MAX_TABLEAU is accepted, and the far corner cell
        // can be written.
        QTest::newRow("aux limites")
            << document("<table:table>"
                        + ligne(" table:number-rows-repeated=\"" + QByteArray::number(LIGNES_MAX_TABLEAU) + "\"",
                                cellule("<text:p>x</text:p>", " table:number-columns-repeated=\""
                                                                  + QByteArray::number(COLONNES_MAX_TABLEAU) + "\""))
                        + "</table:table>")
            << LIGNES_MAX_TABLEAU << COLONNES_MAX_TABLEAU << false;
    }
    void repetitions_demesurees()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(int, ligne);
        QFETCH(int, colonne);
        QFETCH(bool, refuse);
        // When accepted, the written cell and Cell(1, 1) must hold their own texts, and the export
        // must give one document.
        const QString chemin = ecrire(QStringLiteral("modele.fodt"), contenu);
        word_application word;
        word.Visible = true;
        try {
            word.Documents.Open(chemin, QVariant(), true).tables.item(1).Cell(ligne, colonne).Range.Text =
                QStringLiteral("ici");
            QVERIFY(!refuse);
            QCOMPARE(word.Documents.item(1).tables.item(1).Cell(ligne, colonne).Range.Text.valeur(),
                     QStringLiteral("ici"));
            QCOMPARE(word.Documents.item(1).tables.item(1).Cell(1, 1).Range.Text.valeur(), QStringLiteral("x"));
            QCOMPARE(afficher_documents(word, QStringLiteral("Planning")).size(), 1);
        } catch (const erreur_automation& e) {
            QVERIFY2(refuse, qPrintable(e.description()));
            // A refused template is not kept: the document list is still empty after the
            // exception.
            QCOMPARE(word.Documents.Count(), 0);
        }
    }

    // However deep a template nests its elements (before the body, in a cell,
    // in row groups), it is opened, filled, copied, written and freed.
    void imbrication_profonde_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("lu");
        // Each nesting level is one element pair, 100000 deep.
        const int profondeur = 100000;
        QByteArray ouvertures, fermetures;
        for (int i = 0; i < profondeur; ++i) {
            ouvertures += "<text:span>";
            fermetures += "</text:span>";
        }
        QByteArray avant = ENTETE;
        // A meta block holding the nested spans is put in front of the body by text replacement in
        // the header.
        avant.replace(" <office:body>", " <office:meta>" + ouvertures + fermetures + "</office:meta>\n <office:body>");
        QTest::newRow("avant le corps") << avant + tableau(2, 2) + PIED << QStringLiteral("r1c1");
        // The row is repeated twice, so writing Cell(2, 2) splits the repeat and copies the deeply
        // nested cell.
        QTest::newRow("dans une cellule")
            << document("<table:table><table:table-row table:number-rows-repeated=\"2\">"
                        + cellule("<text:p>" + ouvertures + "fond" + fermetures + "</text:p>")
                        + cellule("<text:p>b</text:p>") + "</table:table-row></table:table>")
            << QStringLiteral("fond");
        QByteArray groupes, fins;
        for (int i = 0; i < profondeur; ++i) {
            groupes += "<table:table-row-group>";
            fins += "</table:table-row-group>";
        }
        QByteArray lignes = tableau(2, 2);
        // tableau holds a single table element, so each replace matches once and wraps all its
        // rows in the 100000 row groups.
        lignes.replace("<table:table>", "<table:table>" + groupes).replace("</table:table>", fins + "</table:table>");
        QTest::newRow("groupes de lignes") << document(lignes) << QStringLiteral("r1c1");
    }
    void imbrication_profonde()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, lu);
        const QString chemin = ecrire(QStringLiteral("modele.fodt"), contenu);
        word_application word;
        word.Visible = true;
        tableau_word t = word.Documents.Open(chemin, QVariant(), true).tables.item(1);
        QCOMPARE(t.Cell(1, 1).Range.Text.valeur(), lu);
        t.Cell(2, 2).Range.Text = QStringLiteral("écrit");  // splits a repeated row: a deep copy
        // Appends to a cell of the split row, so both the copy and the original are edited.
        t.Cell(1, 2).range.Insertafter(QStringLiteral(" suite"));
        // Returns the path of each exported document, one per open document.
        const QStringList ecrits = afficher_documents(word, QStringLiteral("Planning"));
        QCOMPARE(ecrits.size(), 1);
        word_application relu;
        // The exported file is opened by a new instance, so reading back parses the deep nesting
        // again.
        tableau_word r = relu.Documents.Open(ecrits.first(), QVariant(), true).tables.item(1);
        QCOMPARE(r.Cell(1, 1).Range.Text.valeur(), lu);
        QCOMPARE(r.Cell(2, 2).Range.Text.valeur(), QStringLiteral("écrit"));
        QVERIFY(r.Cell(1, 2).Range.Text.valeur().endsWith(QStringLiteral(" suite")));
    }

    // What the layer does not touch comes out as it went in; the template's
    // bytes never change.
    void fidelite()
    {
        // Spans, the space between them and the XML comment are left untouched by the write to the
        // cell, so they must come out byte for byte.
        const QByteArray contenu = document("<text:p text:style-name=\"P\"><text:span>a</text:span> "
                                            "<text:span>b</text:span></text:p><!-- note -->"
                                            + tableau(1, 1));
        const QString chemin = ecrire(QStringLiteral("modele.fodt"), contenu);
        word_application word;
        word.Visible = true;
        word.Documents.Open(chemin, QVariant(), true).tables.item(1).Cell(1, 1).Range.Text = QStringLiteral("y");
        const QString xml = QString::fromUtf8(word.Documents.item(1).enregistrer());
        QVERIFY2(xml.contains(QStringLiteral("<text:span>a</text:span> <text:span>b</text:span>")), qPrintable(xml));
        QVERIFY(xml.contains(QStringLiteral("<!-- note -->")));
        // The header's line breaks and indentation are kept in the saved text.
        QVERIFY(xml.contains(QStringLiteral("\n  <office:text>\n")));
        const QStringList ecrits = afficher_documents(word, QStringLiteral("Planning"));
        // The template file still holds its original bytes after the export, which wrote
        // elsewhere.
        QCOMPARE(lire(chemin), contenu);
        QCOMPARE(ecrits.size(), 1);
        QVERIFY(ecrits.first().startsWith(dossier_documents_sortie + u'/'));
        // The opener was called once per exported file, in the same order.
        QCOMPARE(ouverts, ecrits);
    }

    // Two exports: two new files, one opening each; a failed write is an error.
    void deux_exportations()
    {
        const QString chemin = ecrire(QStringLiteral("modele.fodt"), document(tableau(1, 1)));
        QStringList ecrits;
        // A new word_application each pass. A count of 1 shows that the first pass's document does
        // not carry over.
        for (int i = 0; i < 2; ++i) {
            word_application word;
            word.Visible = true;
            word.Documents.Open(chemin, QVariant(), true);
            QCOMPARE(word.Documents.Count(), 1);
            ecrits << afficher_documents(word, QStringLiteral("Planning"));
        }
        QCOMPARE(ecrits.size(), 2);
        // The same title "Planning" twice still gives two different files, both still on disk.
        QVERIFY(ecrits[0] != ecrits[1]);
        QVERIFY(QFile::exists(ecrits[0]) && QFile::exists(ecrits[1]));
        QCOMPARE(ouverts, ecrits);

        // The nested directory is never created, so writing the export fails and
        // afficher_documents throws.
        dossier_documents_sortie = dossier.filePath(QStringLiteral("absent/dossier"));
        word_application word;
        word.Documents.Open(chemin, QVariant(), true);
        QVERIFY_THROWS_EXCEPTION(erreur_automation, afficher_documents(word, QStringLiteral("Planning")));
    }

    // The message of a failed export names the document only when one was
    // written and could not be opened.
    void message_d_echec()
    {
        // With no path, the message is only the sentence. With one, two line breaks, a second
        // sentence and the path in native separators follow.
        const QString echec = QStringLiteral("Le programme n'a pas pu ouvrir Word");
        QCOMPARE(message_echec_export(), echec);
        const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("sortie/Planning.fodt"));
        QCOMPARE(message_echec_export(chemin), echec + QStringLiteral("\n\nLe document a été enregistré dans le fichier :\n")
                                                   + QDir::toNativeSeparators(chemin));
    }

    // Documents no application opens are written all the same, and each
    // brings the message with its own path, whether the opener says so at
    // once or xdg-open ends with a failure after the export has returned.
    void documents_qu_aucune_application_n_ouvre_data()
    {
        QTest::addColumn<bool>("xdg_open");
        QTest::newRow("refus immédiat") << false;
        QTest::newRow("xdg-open en échec") << true;
    }
    void documents_qu_aucune_application_n_ouvre()
    {
        QFETCH(bool, xdg_open);
        const QString modele = ecrire(QStringLiteral("modele.fodt"), document(tableau(1, 1)));
        // Records the path and reports at once that the document could not be opened.
        const OuvreurDocument refus = [](const QString& c) {
            ouverts << c;
            return false;
        };
        // The nullptr row is the one run with FauxXdgOpen, where failure comes from the xdg-open
        // process.
        definir_ouvreur_document(xdg_open ? nullptr : refus);
        FauxXdgOpen faux(xdg_open ? 4 : 0);
        word_application word;
        word.Visible = true;
        word.Documents.Open(modele, QVariant(), true);
        // Opened twice, so two documents are exported and two failure messages are expected.
        word.Documents.Open(modele, QVariant(), true);
        RepondeurScripte r;
        // Two answers are scripted, one for each failure message; r.textes() later holds the texts
        // shown.
        r.ok().ok();
        const QStringList ecrits = afficher_documents(word, QStringLiteral("Planning"));
        QCOMPARE(ecrits.size(), 2);
        QVERIFY(QFile::exists(ecrits[0]) && QFile::exists(ecrits[1]));
        if (xdg_open) {
            // With xdg-open, no message has appeared yet when the export returns; QTRY waits until
            // no opening is still pending.
            QVERIFY(r.textes().isEmpty());
            QTRY_COMPARE(ouvertures_en_cours(), 0);
        } else {
            // A refusing opener was still asked once for each exported file, in order.
            QCOMPARE(ouverts, ecrits);
        }
        // The two xdg-open may end in either order.
        QStringList textes = r.textes();
        QStringList attendus{message_echec_export(ecrits[0]), message_echec_export(ecrits[1])};
        // Both lists are sorted, so the comparison ignores the order in which the messages
        // arrived.
        textes.sort();
        attendus.sort();
        QCOMPARE(textes, attendus);
    }
};

QTEST_GUILESS_MAIN(TestAutomationDocument)
#include "tst_automation_document.moc"
