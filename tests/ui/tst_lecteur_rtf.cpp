// The reader of rich-text documents: text, paragraphs and formatting, and
// documents from outside that are broken in every way.
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "ui/lecteur_rtf.h"

namespace {

// Builds an expected segment: format.contains is checked for g, i and s in turn to fill the three
// flags that follow the text, so seg("x", "gs") sets the first and third, and the default empty
// format gives a segment with no flag set.
segment_rtf seg(const QString& texte, const QString& format = {})
{
    return segment_rtf{texte, format.contains(u'g'), format.contains(u'i'), format.contains(u's')};
}

// Turns one paragraph into a string with one "[text|flags]" per segment, kept in order, so a bold
// "gras" followed by a plain "b" gives "[gras|g][b|]"; QCOMPARE can then show exactly where read
// and expected formatting differ.
QString ecrit(const paragraphe_rtf& p)
{
    QStringList t;
    for (const segment_rtf& s : p) {
        QString f;
        if (s.gras)
            f += u'g';
        if (s.italique)
            f += u'i';
        if (s.souligne)
            f += u's';
        // The two-argument arg fills %1 and %2 in a single pass, so a % sign inside the segment's
        // own text is never taken for a placeholder.
        t << QStringLiteral("[%1|%2]").arg(s.texte, f);
    }
    // Segments are joined with no separator, so a paragraph with no segment gives an empty string.
    return t.join(QString());
}

// A rich-text document: the reader parses only what begins with "{\rtf".
QByteArray rtf(const QByteArray& corps) { return "{\\rtf1 " + corps; }

// One string per paragraph, so comparing the lists also checks the paragraph count, empty
// paragraphs included.
QStringList ecrit(const QList<paragraphe_rtf>& ps)
{
    QStringList t;
    for (const paragraphe_rtf& p : ps)
        t << ecrit(p);
    return t;
}

}  // namespace

// Each slot ending in _data fills rows that the slot of the same name without the suffix runs once
// per row, reading them back through QFETCH.
class TestLecteurRtf : public QObject {
    Q_OBJECT

private slots:
    void texte_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("attendu");
        // The expected texts with accents are read from the source as UTF-8.
        const auto L = [](const char* s) { return QString::fromUtf8(s); };
        QTest::newRow("paragraphes") << QByteArray("{\\rtf1\\ansi Bonjour\\par Monde}") << QStringList{"Bonjour", "Monde"};
        // A \par at the very end still opens a last paragraph, which stays empty, so "a\par "
        // reads as two entries.
        QTest::newRow("texte après le dernier \\par") << QByteArray("{\\rtf1 a\\par }") << QStringList{"a", ""};
        // An empty input still gives one empty paragraph, never an empty list.
        QTest::newRow("document vide") << QByteArray() << QStringList{""};
        QTest::newRow("\\line") << QByteArray("{\\rtf1 a\\line b\\par\\par c}") << QStringList{"a", "b", "", "c"};
        QTest::newRow("\\'e9") << QByteArray("{\\rtf1\\ansi caf\\'e9}") << QStringList{L("café")};
        QTest::newRow("\\'92") << QByteArray("{\\rtf1\\ansi l\\'92eau}") << QStringList{L("l’eau")};
        QTest::newRow("\\u8217?") << QByteArray("{\\rtf1 l\\u8217?eau}") << QStringList{L("l’eau")};
        QTest::newRow("\\uc2 saute deux") << QByteArray("{\\rtf1\\uc2 a\\u233\\'65\\'65 b}") << QStringList{L("aé b")};
        QTest::newRow("\\uc0") << QByteArray("{\\rtf1\\uc0\\u233 x}") << QStringList{L("éx")};
        QTest::newRow("\\uc du groupe") << QByteArray("{\\rtf1{\\uc0 a}\\u233?b}") << QStringList{L("aéb")};
        // Negative values are taken as 16-bit units: -10179 + 65536 and -8704 + 65536 form a
        // surrogate pair, which joins into one character.
        QTest::newRow("\\u négatif, paire") << QByteArray("{\\rtf1\\u-10179?\\u-8704?}") << QStringList{L("😀")};
        QTest::newRow("mots caractères") << QByteArray("{\\rtf1 a\\tab b\\~c\\rquote\\emdash}")
                                         << QStringList{L("a\tb\u00A0c’—")};
        // The escaped backslash and braces come out as characters, while \- disappears and joins x
        // and y.
        QTest::newRow("symboles") << QByteArray("{\\rtf1 \\\\ \\{ \\} x\\-y}") << QStringList{"\\ { } xy"};
        QTest::newRow("table des polices") << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times;}}\\f0 Texte}")
                                           << QStringList{"Texte"};
        QTest::newRow("couleurs, styles, info, image")
            << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}"
                          "{\\info{\\title Titre}{\\author X}}A{\\pict\\pngblip 89504e47}B}")
            << QStringList{"AB"};
        QTest::newRow("groupe {\\*") << QByteArray("{\\rtf1 a{\\*\\generator Writer{\\x y};}b}") << QStringList{"ab"};
        // \bin3 skips the three bytes "}{x" after its delimiting space as raw data, so their
        // braces do not count; the next "}" closes the starred group.
        QTest::newRow("\\bin saute ses octets") << QByteArray("{\\rtf1 a{\\*\\blipuid\\bin3 }{x}b}") << QStringList{"ab"};
        QTest::newRow("retours du fichier") << QByteArray("{\\rtf1 a\r\nb}") << QStringList{"ab"};
        // A backslash directly before a line feed acts as \par.
        QTest::newRow("barre et retour = \\par") << QByteArray("{\\rtf1 a\\\nb}") << QStringList{"a", "b"};
        QTest::newRow("octets de contrôle") << QByteArray("{\\rtf1 a\x01\x1f" "b\\u0?c}", 17) << QStringList{"abc"};
        // Broken documents: the reader keeps what it has read.
        QTest::newRow("accolade non fermée") << QByteArray("{\\rtf1 {\\b gras") << QStringList{"gras"};
        // Extra closing braces are ignored, and a group still open at the end loses nothing.
        QTest::newRow("accolades en trop") << rtf("a}}}b{") << QStringList{"ab"};
        QTest::newRow("\\' tronqué") << rtf("caf\\'e") << QStringList{"caf"};
        QTest::newRow("\\' final") << rtf("a\\'") << QStringList{"a"};
        // A \' with no hex digits after it is dropped, while the letters that follow are kept.
        QTest::newRow("\\' non hexadécimal") << rtf("a\\'zzb") << QStringList{"azzb"};
        QTest::newRow("barre finale") << rtf("a\\") << QStringList{"a"};
        QTest::newRow("paramètre énorme")
            << rtf("a\\b99999999999999999999999999 gras\\b0 x\\fs-99999999999999999999 y") << QStringList{"agrasxy"};
        QTest::newRow("\\u énorme") << rtf("\\u99999999999999999999?a") << QStringList{QStringLiteral("\uFFFD") + "a"};
        // The huge skip count swallows the space-delimited "abc" but stops at the group brace, so
        // d is kept.
        QTest::newRow("\\uc énorme") << rtf("\\uc99999999999999999999\\u233 abc{}d") << QStringList{L("éd")};
        QTest::newRow("\\bin énorme") << rtf("a\\bin99999999999999999999 bcd") << QStringList{"a"};
        // A control word of 100000 letters is dropped together with its delimiting space.
        QTest::newRow("mot de contrôle sans fin") << rtf("a\\") + QByteArray(100000, 'x') + " b"
                                                  << QStringList{"ab"};
        QTest::newRow("100000 groupes imbriqués")
            << rtf(QByteArray(100000, '{')) + "profond" + QByteArray(100000, '}') + "fin" << QStringList{"profondfin"};
        // Groups left open at the end do not stop \par from splitting the text.
        QTest::newRow("100000 groupes ouverts") << rtf(QByteArray(100000, '{')) + "x\\par y" << QStringList{"x", "y"};
    }

    void texte()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, attendu);
        QCOMPARE(paragraphes_rtf(document), attendu);
    }

    // A document that is not rich text is read as it is written: Windows-1252,
    // one paragraph per line, backslashes and braces kept, no formatting.
    void texte_simple_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("attendu");
        const auto L = [](const char* s) { return QString::fromUtf8(s); };
        QTest::newRow("trois lignes CR LF") << QByteArray("CI1 Un\r\nCI2 C:\\dossier\\{x}\r\nCI3 \\b fin}")
                                            << QStringList{"CI1 Un", "CI2 C:\\dossier\\{x}", "CI3 \\b fin}"};
        QTest::newRow("LF et CR seuls") << QByteArray("a\nb\rc") << QStringList{"a", "b", "c"};
        QTest::newRow("retour final") << QByteArray("a\r\n") << QStringList{"a", ""};
        QTest::newRow("ligne vide") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("Windows-1252") << QByteArray("caf\xe9 \x80 l\x92" "eau") << QStringList{L("café € l’eau")};
        QTest::newRow("octets de contrôle") << QByteArray("a\x01" "b\tc") << QStringList{"ab\tc"};
        // Only "{\rtf" at the very first byte switches to rich text; a leading space makes the
        // whole line plain text.
        QTest::newRow("{\\rtf plus loin") << QByteArray(" {\\rtf1 {\\b x}}") << QStringList{" {\\rtf1 {\\b x}}"};
        QTest::newRow("{\\rtf au début") << QByteArray("{\\rtf1 {\\b x}}") << QStringList{"x"};
    }

    void texte_simple()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, attendu);
        QCOMPARE(paragraphes_rtf(document), attendu);
        // Plain text carries no formatting.
        for (const paragraphe_rtf& p : lire_rtf(document))
            for (const segment_rtf& s : p)
                QVERIFY(document.startsWith("{\\rtf") || (!s.gras && !s.italique && !s.souligne));
    }

    // Documents of random bytes rich in braces, escapes and control words: the
    // reader always ends and gives at least one paragraph.
    void documents_quelconques()
    {
        // Braces, backslashes and quotes appear more than once so that random picks land on them
        // more often.
        static const char lettres[] = "{}{}\\\\\\'''ucbinpar0123456789-*abcdefghijklm \r\n\xe9\x92";
        // sizeof counts the terminating null, which is removed so it is never picked.
        const QByteArray alphabet(lettres, sizeof lettres - 1);
        // The fixed seed draws the same 500 documents on every run, so a failure can be repeated.
        QRandomGenerator alea(37);
        for (int essai = 0; essai < 500; ++essai) {
            QByteArray document;
            // bounded excludes its upper end, so lengths run from 1 to 1999.
            const int n = alea.bounded(1, 2000);
            for (int i = 0; i < n; ++i)
                document.append(alphabet[alea.bounded(int(alphabet.size()))]);
            QVERIFY(!lire_rtf(document).isEmpty());
            // The same bytes are read a second time behind the rich-text prefix, so they also go
            // through the rich-text parser.
            QVERIFY(!lire_rtf(rtf(document)).isEmpty());
        }
    }

    void page_de_code_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("attendu");
        // With no \ansicpg the \' escapes are decoded as Windows-1252.
        QTest::newRow("1252 par défaut") << QByteArray("{\\rtf1 \\'c0\\'80}") << QStringLiteral("À€");
        QTest::newRow("\\ansicpg1252") << QByteArray("{\\rtf1\\ansi\\ansicpg1252 \\'c0}") << QStringLiteral("À");
        QTest::newRow("\\ansicpg1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e0}") << QStringLiteral("Аа");
        // With 65001 the escaped bytes combine as UTF-8, two of them giving one é.
        QTest::newRow("\\ansicpg65001") << QByteArray("{\\rtf1\\ansicpg65001 \\'c3\\'a9t\\'c3\\'a9}") << QStringLiteral("été");
        // An unknown code page falls back to the default one.
        QTest::newRow("page inconnue") << QByteArray("{\\rtf1\\ansicpg424242 \\'e9}") << QStringLiteral("é");
    }

    void page_de_code()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, attendu);
        QCOMPARE(paragraphes_rtf(document), QStringList{attendu});
    }

    void formats_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QList<paragraphe_rtf>>("attendu");
        QTest::newRow("groupe gras") << QByteArray("{\\rtf1 a{\\b gras}b}")
                                     << QList<paragraphe_rtf>{{seg("a"), seg("gras", "g"), seg("b")}};
        // The first space only ends \b0, so the second one begins " maigre".
        QTest::newRow("\\b0") << QByteArray("{\\rtf1 \\b gras\\b0  maigre}")
                              << QList<paragraphe_rtf>{{seg("gras", "g"), seg(" maigre")}};
        // \plain turns off all three flags at once.
        QTest::newRow("\\plain") << QByteArray("{\\rtf1 \\b\\i\\ul tout\\plain rien}")
                                 << QList<paragraphe_rtf>{{seg("tout", "gis"), seg("rien")}};
        // Closing a nested group brings back the outer formatting, bold without italic.
        QTest::newRow("italique dans gras") << QByteArray("{\\rtf1{\\b g{\\i gi}g}n}")
                                            << QList<paragraphe_rtf>{{seg("g", "g"), seg("gi", "gi"), seg("g", "g"), seg("n")}};
        QTest::newRow("gras non fermé") << QByteArray("{\\rtf1 a{\\b gras")
                                        << QList<paragraphe_rtf>{{seg("a"), seg("gras", "g")}};
        QTest::newRow("\\i0, \\ul0, \\ulnone") << rtf("{\\i i\\i0 n\\ul s\\ul0 n\\ul s\\ulnone n}")
                                               << QList<paragraphe_rtf>{{seg("i", "i"), seg("n"), seg("s", "s"), seg("n"),
                                                                         seg("s", "s"), seg("n")}};
        // \b1 acts like \b, and neighbouring segments that share a format merge into one.
        QTest::newRow("\\b1 et suite fusionnée") << rtf("{\\b1 a}{\\b b}")
                                                 << QList<paragraphe_rtf>{{seg("ab", "g")}};
        // Formatting set in a group carries over a \par inside it; the trailing \par leaves an
        // empty paragraph with no segment.
        QTest::newRow("d'un paragraphe à l'autre") << rtf("{\\b a\\par b}\\par")
                                                   << QList<paragraphe_rtf>{{seg("a", "g")}, {seg("b", "g")}, {}};
        // A \b inside the font table does not reach the text after it.
        QTest::newRow("table des polices sans effet") << QByteArray("{\\rtf1{\\fonttbl{\\f0\\b x;}}y}")
                                                      << QList<paragraphe_rtf>{{seg("y")}};
    }

    void formats()
    {
        QFETCH(QByteArray, document);
        QFETCH(QList<paragraphe_rtf>, attendu);
        // Both sides go through ecrit, so the comparison covers text, flags and paragraph
        // boundaries.
        QCOMPARE(ecrit(lire_rtf(document)), ecrit(attendu));
    }

    void fichiers()
    {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString chemin = dossier.filePath(QStringLiteral("doc.rtf"));
        // Both outputs start filled, which shows that a failed read empties them.
        QList<paragraphe_rtf> lus{{seg("ancien")}};
        QStringList textes{QStringLiteral("ancien")};
        QVERIFY(!lire_document_rtf(chemin, lus));
        QVERIFY(lus.isEmpty());
        QVERIFY(!lire_paragraphes_rtf(chemin, textes));
        QVERIFY(textes.isEmpty());
        // Reading a folder path also fails.
        QVERIFY(!lire_paragraphes_rtf(dossier.path(), textes));  // a folder is unreadable

        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 {\\b Un}\\par deux}");
        f.close();
        QVERIFY(lire_document_rtf(chemin, lus));
        QCOMPARE(ecrit(lus), ecrit(QList<paragraphe_rtf>{{seg("Un", "g")}, {seg("deux")}}));
        QVERIFY(lire_paragraphes_rtf(chemin, textes));
        QCOMPARE(textes, (QStringList{"Un", "deux"}));
    }

    void affichage()
    {
        QTextEdit volet;
        volet.setPlainText(QStringLiteral("ancien texte"));
        // The reader's paragraphs replace the text already in the pane.
        afficher_rtf(&volet, lire_rtf("{\\rtf1 n{\\b g}{\\i i}{\\ul s}\\par\\par fin}"));
        // Each \par becomes a block break, so two in a row leave an empty line.
        QCOMPARE(volet.toPlainText(), QStringLiteral("ngis\n\nfin"));
        const QTextBlock bloc = volet.document()->firstBlock();
        const auto format_a = [&](int position) {
            QTextCursor c(volet.document());
            c.setPosition(position + 1);  // the format of the character before the cursor
            return c.charFormat();
        };
        // Positions 0 to 3 hold n, g, i and s, one per formatting case.
        QVERIFY(format_a(0).fontWeight() != QFont::Bold);
        QCOMPARE(format_a(1).fontWeight(), int(QFont::Bold));
        QVERIFY(format_a(2).fontItalic());
        QVERIFY(format_a(2).fontWeight() != QFont::Bold);
        QVERIFY(format_a(3).fontUnderline());
        QVERIFY(!format_a(3).fontItalic());
        QCOMPARE(bloc.text(), QStringLiteral("ngis"));
        // The cursor is left at the start of the document.
        QCOMPARE(volet.textCursor().position(), 0);
    }
};

// QTEST_MAIN creates the application object and runs every slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLecteurRtf)
#include "tst_lecteur_rtf.moc"
