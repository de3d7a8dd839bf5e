// The document automation layer on small flat OpenDocument templates.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ui/automation_document.h"
#include "ui/ouverture_document.h"

namespace {

QStringList ouverts;
bool enregistrer_ouverture(const QString& chemin)
{
    ouverts << chemin;
    return true;
}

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
    return QByteArray(ENTETE) + corps + PIED;
}

QByteArray cellule(const QByteArray& contenu, const QByteArray& attributs = QByteArray())
{
    return "<table:table-cell" + attributs + ">" + contenu + "</table:table-cell>";
}

// A table of `lignes` rows of `colonnes` cells, each holding one styled paragraph.
QByteArray tableau(int lignes, int colonnes)
{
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
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        ouverts.clear();
        definir_ouvreur_document(&enregistrer_ouverture);
        dossier_documents_sortie = dossier.filePath(QStringLiteral("sortie"));
        QDir().mkpath(dossier_documents_sortie);
    }
    void cleanup()
    {
        definir_ouvreur_document(nullptr);
        dossier_documents_sortie.clear();
    }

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
        QCOMPARE(QString(t.Cell(1, 1).Range.Text), QStringLiteral("un\rdeux"));
        t.Cell(1, 1).Range.Text = QStringLiteral("a\rb");
        QCOMPARE(t.Cell(1, 1).range.text.valeur(), QStringLiteral("a\rb"));
        t.Cell(1, 2).range.Insertafter(QStringLiteral("Mesures"));
        QCOMPARE(t.Cell(1, 2).Range.Text.valeur(), QStringLiteral("TP1 : Mesures"));
        t.Cell(1, 2).Range.InsertAfter(QStringLiteral("\rsuite"));
        QCOMPARE(t.Cell(1, 2).Range.Text.valeur(), QStringLiteral("TP1 : Mesures\rsuite"));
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
        QTest::newRow("espaces doubles") << "a  b" << "a  b";
        QTest::newRow("début et fin") << " a b " << " a b ";
        QTest::newRow("balisage") << "<&> \"x\"" << "<&> \"x\"";
        QTest::newRow("tabulation") << "a\tb" << "a\tb";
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
        const QString chemin = ecrire(QStringLiteral("modele.fodt"),
                                      document("<table:table><table:table-row table:number-rows-repeated=\"4\">"
                                               + cellule("<text:p>x</text:p>", " table:number-columns-repeated=\"3\"")
                                               + "</table:table-row></table:table>"));
        word_application word;
        document_word& doc = word.Documents.Open(chemin, QVariant(), true);
        doc.tables.item(1).Cell(3, 2).Range.Text = QStringLiteral("ici");
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 3; ++c)
                QCOMPARE(doc.tables.item(1).Cell(r, c).Range.Text.valeur(),
                         r == 3 && c == 2 ? QStringLiteral("ici") : QStringLiteral("x"));
        QVERIFY_THROWS_EXCEPTION(erreur_automation, doc.tables.item(1).Cell(5, 1));
        QVERIFY_THROWS_EXCEPTION(erreur_automation, doc.tables.item(1).Cell(1, 4));
    }

    // What the layer does not touch comes out as it went in; the template's
    // bytes never change.
    void fidelite()
    {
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
        QVERIFY(xml.contains(QStringLiteral("\n  <office:text>\n")));
        const QStringList ecrits = afficher_documents(word, QStringLiteral("Planning"));
        QCOMPARE(lire(chemin), contenu);
        QCOMPARE(ecrits.size(), 1);
        QVERIFY(ecrits.first().startsWith(dossier_documents_sortie + u'/'));
        QCOMPARE(ouverts, ecrits);
    }

    // Two exports: two new files, one opening each; a failed write is an error.
    void deux_exportations()
    {
        const QString chemin = ecrire(QStringLiteral("modele.fodt"), document(tableau(1, 1)));
        QStringList ecrits;
        for (int i = 0; i < 2; ++i) {
            word_application word;
            word.Visible = true;
            word.Documents.Open(chemin, QVariant(), true);
            QCOMPARE(word.Documents.Count(), 1);
            ecrits << afficher_documents(word, QStringLiteral("Planning"));
        }
        QCOMPARE(ecrits.size(), 2);
        QVERIFY(ecrits[0] != ecrits[1]);
        QVERIFY(QFile::exists(ecrits[0]) && QFile::exists(ecrits[1]));
        QCOMPARE(ouverts, ecrits);

        dossier_documents_sortie = dossier.filePath(QStringLiteral("absent/dossier"));
        word_application word;
        word.Documents.Open(chemin, QVariant(), true);
        QVERIFY_THROWS_EXCEPTION(erreur_automation, afficher_documents(word, QStringLiteral("Planning")));
    }
};

QTEST_GUILESS_MAIN(TestAutomationDocument)
#include "tst_automation_document.moc"
