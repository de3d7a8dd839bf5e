// The memos of the referential editors: a loaded text is shown whole, while
// typing, pasting and input methods keep to Windows-1252 and, in a one-line
// memo, to one line and to the limit. And the exact text of a memo.
#include <QtTest>

#include <QClipboard>
#include <QInputMethodEvent>

#include "core/cp1252.h"
#include "support/outils_test.h"
#include "support/repondeur_scripte.h"
#include "ui/memo_texte.h"

namespace {

// Plays steps on the memo: "t:abc" typed key by key, "m:abc" committed by an
// input method (a dead key, a composed character), "c:abc" pasted, "r" Return,
// "b" Backspace, "f" caret to the end.
void jouer(MemoTexte& m, const QStringList& etapes)
{
    // The first two characters give the kind of step and the rest, from index 2, is its text; for
    // the one-letter steps that text is empty and unused.
    for (const QString& etape : etapes) {
        const QString texte = etape.mid(2);
        if (etape.startsWith(u"t:")) {
            taper(&m, texte);
        } else if (etape.startsWith(u"m:")) {
            // A preedit string is sent before the commit so the text arrives as the end of a
            // composition, as with a dead key; the expected results show that the "^" itself never
            // remains in the memo.
            QInputMethodEvent composition(QStringLiteral("^"), {});
            QApplication::sendEvent(&m, &composition);
            QInputMethodEvent validation;
            validation.setCommitString(texte);
            QApplication::sendEvent(&m, &validation);
        } else if (etape.startsWith(u"c:")) {
            // Paste reads the system clipboard, so the clipboard must be set before paste() is
            // called.
            QGuiApplication::clipboard()->setText(texte);
            m.paste();
        } else if (etape == u"r") {
            QTest::keyClick(&m, Qt::Key_Return);
        } else if (etape == u"b") {
            QTest::keyClick(&m, Qt::Key_Backspace);
        } else if (etape == u"f") {
            // A step that matches none of these kinds does nothing.
            m.moveCursor(QTextCursor::End);
        }
    }
}

}  // namespace

class TestMemoTexte : public QObject {
    Q_OBJECT

private slots:
    // Examples: at limit 5, typing "defg" after "abc" keeps only "de", giving "abcde". At limit 4,
    // committing "êï" in one go would make 5 characters, so the whole commit is dropped rather
    // than cut. A loaded "abcdef" over limit 3 is kept whole, but four Backspaces leave "ab", and
    // "xyz" then adds only "x".
    void saisie_bornee_data()
    {
        QTest::addColumn<int>("limite");  // 0: a memo of free lines
        QTest::addColumn<QString>("charge");
        QTest::addColumn<QStringList>("etapes");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QStringList>("refuses");  // the characters warnings name
        QTest::newRow("touches sous la limite") << 6 << "abc" << QStringList{"f", "t:dé"} << "abcdé" << QStringList{};
        QTest::newRow("touches au-delà") << 5 << "abc" << QStringList{"f", "t:defg"} << "abcde" << QStringList{};
        QTest::newRow("méthode d'entrée") << 5 << "abc" << QStringList{"f", "m:ê", "m:ï"} << "abcêï" << QStringList{};
        QTest::newRow("méthode d'entrée au-delà") << 4 << "abc" << QStringList{"f", "m:ê", "m:ï"} << "abcê" << QStringList{};
        QTest::newRow("méthode d'entrée trop longue") << 4 << "abc" << QStringList{"f", "m:êï"} << "abc" << QStringList{};
        // The euro sign is in Windows-1252 and is accepted; Ω is not, so only Ω raises a warning.
        QTest::newRow("hors Windows-1252") << 10 << "abc" << QStringList{"f", "m:Ω", "t:€"} << "abc€" << QStringList{"Ω"};
        // The emoji is a surrogate pair outside Windows-1252: the whole paste is refused, "x"
        // included, and the warning names the emoji once.
        QTest::newRow("hors Windows-1252, paire") << 10 << "abc" << QStringList{"f", "c:x😀"} << "abc" << QStringList{"😀"};
        // In a one-line memo, Return inserts nothing, so the typed "d" lands right after "abc".
        QTest::newRow("Entrée") << 10 << "abc" << QStringList{"f", "r", "t:d"} << "abcd" << QStringList{};
        // A two-line paste into a one-line memo is refused whole, and no warning is raised.
        QTest::newRow("collage de deux lignes") << 10 << "abc" << QStringList{"f", "c:x\ny"} << "abc" << QStringList{};
        QTest::newRow("collage au-delà") << 5 << "abc" << QStringList{"f", "c:xyz"} << "abc" << QStringList{};
        QTest::newRow("chargé plus long, entier") << 3 << "abcdef\nghi" << QStringList{} << "abcdef\nghi" << QStringList{};
        QTest::newRow("chargé plus long, ne grandit pas")
            << 3 << "abcdef" << QStringList{"f", "t:x", "m:é"} << "abcdef" << QStringList{};
        QTest::newRow("chargé plus long, raccourci") << 3 << "abcdef" << QStringList{"f", "b", "b", "b", "b", "t:xyz"}
                                                    << "abx" << QStringList{};
        // From the end of "ab\ncd", three Backspaces remove "d", "c" and the line break, leaving
        // "ab"; Return then adds nothing.
        QTest::newRow("chargé sur deux lignes, ligne ôtée")
            << 20 << "ab\ncd" << QStringList{"f", "b", "b", "b", "r", "t:x"} << "abx" << QStringList{};
        // A foreign character that was loaded stays in place; only new input is checked.
        QTest::newRow("caractère étranger chargé") << 10 << "aΩ" << QStringList{"f", "t:b"} << "aΩb" << QStringList{};
        // Limit 0 builds a plain MemoTexte: length and line breaks are free there, from typing and
        // from pasting alike.
        QTest::newRow("lignes libres") << 0 << QString(300, u'a') << QStringList{"f", "r", "t:bc", "c:d\ne"}
                                       << QString(300, u'a') + "\nbcd\ne" << QStringList{};
        // Even a free memo filters out text outside Windows-1252: Ω from the input method and ω
        // from the paste each raise their own warning.
        QTest::newRow("lignes libres, hors Windows-1252")
            << 0 << "a" << QStringList{"f", "m:Ω", "c:ω", "t:é"} << "aé" << QStringList{"Ω", "ω"};
    }
    void saisie_bornee()
    {
        QFETCH(int, limite);
        QFETCH(QString, charge);
        QFETCH(QStringList, etapes);
        QFETCH(QString, attendu);
        QFETCH(QStringList, refuses);
        // Both kinds of memo are held through the base type, so the same steps and checks serve
        // both.
        std::unique_ptr<MemoTexte> memo;
        if (limite > 0)
            memo = std::make_unique<MemoUneLigne>(limite);
        else
            memo = std::make_unique<MemoTexte>();
        MemoTexte& m = *memo;
        m.show();
        m.setFocus();
        m.charger(charge);
        // One scripted OK is queued for each expected warning before the steps play, so every
        // warning dialog is answered; its texts and kinds are then compared in order.
        RepondeurScripte r;
        for (int i = 0; i < refuses.size(); ++i)
            r.ok();
        jouer(m, etapes);
        QCOMPARE(texte_memo(&m), attendu);
        QStringList messages;
        for (const QString& c : refuses)
            messages << message_caractere_refuse(c);
        QCOMPARE(r.textes(), messages);
        QCOMPARE(r.genres(), QList<dialogues::Genre>(refuses.size(), dialogues::Genre::Avertissement));
    }

    void texte_exact()
    {
        // No-break spaces, as French puts before ":", stay what they are.
        MemoUneLigne m(100);
        const QString texte = QStringLiteral("Épreuve\u00A0: EP2\nsuite");
        m.charger(texte);
        QCOMPARE(texte_memo(&m), texte);
        QPlainTextEdit libre;
        libre.setPlainText(texte);
        QCOMPARE(texte_memo(&libre), texte);
        // A one-line memo asks for less than two line spacings of height.
        QVERIFY(m.sizeHint().height() < 2 * m.fontMetrics().lineSpacing());
    }
};

QTEST_MAIN(TestMemoTexte)
#include "tst_memo_texte.moc"
