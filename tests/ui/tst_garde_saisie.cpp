// The guard of a text field: what a change may bring in (Windows-1252, the
// field's length, the length of a stored line), checked on the text itself
// whether the change came from a key, an input method, a paste or a drop. The
// memos of the referential editors built on it: a loaded text is shown whole,
// while typing, pasting and input methods keep to Windows-1252 and, in a
// one-line memo, to one line and to the limit. Undo that stays with the text
// loaded last. And the exact text of a memo.
#include <QtTest>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <memory>

#include "core/cp1252.h"
#include "support/outils_test.h"
#include "support/pages_test.h"
#include "support/repondeur_scripte.h"
#include "ui/garde_saisie.h"

namespace {

// Plays one step of the user on a field: "t:abc" typed key by key,
// "m:abc" committed by an input method after a dead key's "^", "c:abc"
// pasted with Ctrl+V, "d:abc" dropped, "r" Return, "b" Backspace, "f" caret
// to the end, "s" Ctrl+A (the whole text selected), "z" Ctrl+Z, "y" Ctrl+Y,
// "Z" Ctrl+Shift+Z. False for a step of another kind.
bool jouer(QWidget* w, const QString& etape)
{
    const QString texte = etape.mid(2);
    if (etape.startsWith(u"t:"))
        taper(w, texte);
    else if (etape.startsWith(u"m:"))
        saisir_par_methode(w, texte, QStringLiteral("^"));
    else if (etape.startsWith(u"c:"))
        coller(w, texte);
    else if (etape.startsWith(u"d:"))
        deposer_texte(w, texte);
    else if (etape == u"r")
        QTest::keyClick(w, Qt::Key_Return);
    else if (etape == u"b")
        QTest::keyClick(w, Qt::Key_Backspace);
    else if (etape == u"f" && qobject_cast<QLineEdit*>(w))
        qobject_cast<QLineEdit*>(w)->end(false);
    else if (etape == u"f")
        qobject_cast<QPlainTextEdit*>(w)->moveCursor(QTextCursor::End);
    else if (etape == u"s")
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    else if (etape == u"z")
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    else if (etape == u"y")
        QTest::keyClick(w, Qt::Key_Y, Qt::ControlModifier);
    else if (etape == u"Z")
        QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    else
        return false;
    return true;
}

// A guarded field of one kind: "ligne" a line box of 6 characters, "memo" a
// memo of 10, "une_ligne" a one-line memo of 5 (a change beyond it cut),
// "long" a one-line memo of 3 loaded with "abcdef".
struct ChampEssai {
    std::unique_ptr<QWidget> widget;
    GardeSaisie* garde = nullptr;
    QLineEdit* ligne = nullptr;
    QPlainTextEdit* memo = nullptr;

    explicit ChampEssai(const QString& genre)
    {
        if (genre == u"ligne") {
            ligne = new QLineEdit;
            garde = new GardeSaisie(ligne, {6, 0});
            widget.reset(ligne);
        } else if (genre == u"memo") {
            memo = new QPlainTextEdit;
            garde = new GardeSaisie(memo, {10, 0});
            widget.reset(memo);
        } else {
            auto* m = new MemoUneLigne(genre == u"long" ? 3 : 5);
            if (genre == u"long")
                m->charger(QStringLiteral("abcdef"));
            memo = m;
            garde = m->garde();
            widget.reset(m);
        }
        widget->show();
        widget->setFocus();
        fin();
    }
    void fin()
    {
        if (ligne)
            ligne->end(false);
        else
            memo->moveCursor(QTextCursor::End);
    }
    int curseur() const { return ligne ? ligne->cursorPosition() : memo->textCursor().position(); }
    // A change the program makes: a line added at the end, or a text loaded.
    void ajouter(const QString& t)
    {
        if (ligne) {
            ligne->setText(ligne->text() + t);
            return;
        }
        garde->sans_controle([this, &t] {
            QTextCursor c(memo->document());
            c.movePosition(QTextCursor::End);
            c.insertText(t);
        });
    }
    // A record's text loaded, as the pages load theirs.
    void charger(const QString& t) { garde->charger(t); }
    void lecture_seule(bool oui)
    {
        if (ligne)
            ligne->setReadOnly(oui);
        else
            memo->setReadOnly(oui);
    }
};

// The context menu of a field, as a right click opens it.
QMenu* menu_de(QWidget* w)
{
    QWidget* cible = w;
    if (auto* zone = qobject_cast<QAbstractScrollArea*>(w))
        cible = zone->viewport();
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), cible->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(cible, &e);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

}  // namespace

class TestGardeSaisie : public QObject {
    Q_OBJECT

private slots:
    void init() { reinitialiser_globales(); }

    void texte_retenu_data()
    {
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<int>("limite");
        QTest::addColumn<int>("limite_ligne");
        QTest::addColumn<QString>("retenu");
        QTest::addColumn<QString>("refuse");
        const QString sept = QStringLiteral("abcdefg");
        QTest::newRow("accent") << "ab" << "aêb" << 10 << 0 << "aêb" << "";
        QTest::newRow("euro, insécable, tiret") << "" << "€\u00A0—" << 10 << 0 << "€\u00A0—" << "";
        QTest::newRow("hors code page") << "ab" << "aŝĉ∑b" << 10 << 0 << "ab" << "ŝ";
        QTest::newRow("hors code page, sans limite") << "ab" << "ab∑" << 0 << 0 << "ab" << "∑";
        QTest::newRow("hors du plan de base") << "a" << "a😀" << 0 << 0 << "a" << "😀";
        QTest::newRow("coupé à la limite") << "abc" << "abXYZc" << 5 << 0 << "abXYc" << "";
        QTest::newRow("champ plein") << "abcde" << "abcdef" << 5 << 0 << "abcde" << "";
        QTest::newRow("sélection remplacée") << "abcd" << "aXYZd" << 4 << 0 << "aXYd" << "";
        QTest::newRow("effacement") << "abcde" << "ace" << 5 << 0 << "ace" << "";
        QTest::newRow("trop long, rétrécit") << sept << "abcdeg" << 5 << 0 << "abcdeg" << "";
        QTest::newRow("trop long, ne grandit pas") << sept << sept + "h" << 5 << 0 << sept << "";
        QTest::newRow("trop long, remplacement égal") << sept << "abXdefg" << 5 << 0 << "abXdefg" << "";
        QTest::newRow("sans limite") << "" << QString(1000, u'x') << 0 << 0 << QString(1000, u'x') << "";
        QTest::newRow("ligne coupée") << "aa\nbb" << "aa\nbbXYZ" << 0 << 4 << "aa\nbbXY" << "";
        QTest::newRow("lignes jointes trop longues") << "aaa\nbbb" << "aaabbb" << 0 << 4 << "aaa\nbbb" << "";
        QTest::newRow("nouvelle ligne") << "aaaa" << "aa\naa" << 0 << 4 << "aa\naa" << "";
    }
    void texte_retenu()
    {
        QFETCH(QString, avant);
        QFETCH(QString, apres);
        QFETCH(int, limite);
        QFETCH(int, limite_ligne);
        QFETCH(QString, retenu);
        QFETCH(QString, refuse);
        QString refus;
        QCOMPARE(::texte_retenu(avant, apres, {limite, limite_ligne}, &refus), retenu);
        QCOMPARE(refus, refuse);
    }

    // A line box: every way of bringing text in meets the same rule; the
    // previous text and cursor come back; only kept changes are announced.
    void champ_data()
    {
        QTest::addColumn<QString>("moyen");  // "methode", "collage", "touche"
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<int>("curseur");
        QTest::addColumn<QString>("refuse");
        QTest::newRow("méthode, accent") << "methode" << "ê" << "abêcd" << 3 << "";
        QTest::newRow("méthode, hors code page") << "methode" << "ŝĉ∑" << "abcd" << 2 << "ŝ";
        QTest::newRow("méthode, trop long") << "methode" << "123456" << "ab12cd" << 4 << "";
        QTest::newRow("collage, hors code page") << "collage" << "x∑" << "abcd" << 2 << "∑";
        QTest::newRow("collage, trop long") << "collage" << "123456" << "ab12cd" << 4 << "";
        QTest::newRow("touche, hors code page") << "touche" << "ж" << "abcd" << 2 << "ж";
        QTest::newRow("touche, champ plein") << "touche" << "12z" << "ab12cd" << 4 << "";
    }
    void champ()
    {
        QFETCH(QString, moyen);
        QFETCH(QString, saisi);
        QFETCH(QString, apres);
        QFETCH(int, curseur);
        QFETCH(QString, refuse);
        QLineEdit e;
        auto* garde = new GardeSaisie(&e, {6, 0});
        e.setText(QStringLiteral("abcd"));
        e.setCursorPosition(2);
        QSignalSpy modifie(garde, &GardeSaisie::modifie);
        RepondeurScripte r;
        if (!refuse.isEmpty())
            r.ok();
        if (moyen == "methode") {
            saisir_par_methode(&e, saisi);
        } else if (moyen == "collage") {
            QApplication::clipboard()->setText(saisi);
            e.paste();
        } else {
            taper(&e, saisi);
        }
        QCOMPARE(r.textes(), refuse.isEmpty() ? QStringList() : QStringList{message_caractere_refuse(refuse)});
        QCOMPARE(e.text(), apres);
        QCOMPARE(e.cursorPosition(), curseur);
        QVERIFY(apres == "abcd" ? modifie.isEmpty() : !modifie.isEmpty());
    }

    // The program's own texts are taken whole, and announced.
    void textes_du_programme()
    {
        QLineEdit e;
        auto* garde_champ = new GardeSaisie(&e, {3, 0});
        QSignalSpy champ_modifie(garde_champ, &GardeSaisie::modifie);
        e.setText(QStringLiteral("abcdef"));
        QCOMPARE(e.text(), QStringLiteral("abcdef"));
        QCOMPARE(champ_modifie.size(), 1);
        e.setCursorPosition(6);
        taper(&e, QStringLiteral("g"));
        QCOMPARE(e.text(), QStringLiteral("abcdef"));
        e.backspace();
        QCOMPARE(e.text(), QStringLiteral("abcde"));

        QPlainTextEdit m;
        auto* garde_memo = new GardeSaisie(&m, {3, 0});
        QSignalSpy memo_modifie(garde_memo, &GardeSaisie::modifie);
        garde_memo->sans_controle([&m] { m.setPlainText(QStringLiteral("abcdef")); });
        QCOMPARE(m.toPlainText(), QStringLiteral("abcdef"));
        QCOMPARE(memo_modifie.size(), 1);
        m.moveCursor(QTextCursor::End);
        saisir_par_methode(&m, QStringLiteral("g"));
        QCOMPARE(m.toPlainText(), QStringLiteral("abcdef"));
        QCOMPARE(memo_modifie.size(), 1);
    }

    void memo_data()
    {
        QTest::addColumn<QString>("moyen");  // "methode", "collage", "depot", "touche"
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<QString>("refuse");
        QTest::newRow("méthode, composition") << "methode" << "ô" << "un\ndôeux" << "";
        QTest::newRow("méthode, hors code page") << "methode" << "ŝĉ∑" << "un\ndeux" << "ŝ";
        QTest::newRow("méthode, trop long") << "methode" << "12345" << "un\nd1234eux" << "";
        QTest::newRow("collage, lignes") << "collage" << "a\nb" << "un\nda\nbeux" << "";
        QTest::newRow("collage, hors code page") << "collage" << "a\n∑" << "un\ndeux" << "∑";
        QTest::newRow("dépôt, accent") << "depot" << "é" << "éun\ndeux" << "";
        QTest::newRow("dépôt, hors code page") << "depot" << "ж" << "un\ndeux" << "ж";
        QTest::newRow("touche, hors code page") << "touche" << "Ω" << "un\ndeux" << "Ω";
        QTest::newRow("touche, trop long") << "touche" << "abcdef" << "un\ndabcdeux" << "";
    }
    void memo()
    {
        QFETCH(QString, moyen);
        QFETCH(QString, saisi);
        QFETCH(QString, apres);
        QFETCH(QString, refuse);
        QPlainTextEdit m;
        auto* garde = new GardeSaisie(&m, {11, 8});
        m.setPlainText(QStringLiteral("un\ndeux"));
        QTextCursor c = m.textCursor();
        c.setPosition(4);
        m.setTextCursor(c);
        QSignalSpy modifie(garde, &GardeSaisie::modifie);
        RepondeurScripte r;
        if (!refuse.isEmpty())
            r.ok();
        if (moyen == "methode") {
            saisir_par_methode(&m, saisi);
        } else if (moyen == "collage") {
            QApplication::clipboard()->setText(saisi);
            m.paste();
        } else if (moyen == "depot") {
            deposer_texte(&m, saisi);
        } else {
            taper(&m, saisi);
        }
        QCOMPARE(r.textes(), refuse.isEmpty() ? QStringList() : QStringList{message_caractere_refuse(refuse)});
        QCOMPARE(garde->texte(), apres);
        QCOMPARE(modifie.isEmpty(), apres == QStringLiteral("un\ndeux"));
        // A drop puts the cursor where the text fell.
        if (apres == QStringLiteral("un\ndeux") && moyen != "depot")
            QCOMPARE(m.textCursor().position(), 4);
    }

    // A memo loaded by the program, then changed by the user: the loaded text
    // stays whole; what is typed keeps to Windows-1252 and, in a one-line memo,
    // to one line and to the limit, what goes beyond it cut.
    void memo_charge_data()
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
        QTest::newRow("méthode d'entrée trop longue") << 4 << "abc" << QStringList{"f", "m:êï"} << "abcê" << QStringList{};
        QTest::newRow("hors Windows-1252") << 10 << "abc" << QStringList{"f", "m:Ω", "t:€"} << "abc€" << QStringList{"Ω"};
        QTest::newRow("hors Windows-1252, paire") << 10 << "abc" << QStringList{"f", "c:x😀"} << "abc" << QStringList{"😀"};
        QTest::newRow("Entrée") << 10 << "abc" << QStringList{"f", "r", "t:d"} << "abcd" << QStringList{};
        QTest::newRow("collage de deux lignes") << 10 << "abc" << QStringList{"f", "c:x\ny"} << "abcx y" << QStringList{};
        QTest::newRow("collage au-delà") << 5 << "abc" << QStringList{"f", "c:xyz"} << "abcxy" << QStringList{};
        QTest::newRow("collage au-delà, sur deux lignes")
            << 5 << "abc" << QStringList{"f", "c:x\r\nyz"} << "abcx " << QStringList{};
        QTest::newRow("chargé plus long, entier") << 3 << "abcdef\nghi" << QStringList{} << "abcdef\nghi" << QStringList{};
        QTest::newRow("chargé plus long, ne grandit pas")
            << 3 << "abcdef" << QStringList{"f", "t:x", "m:é"} << "abcdef" << QStringList{};
        QTest::newRow("chargé plus long, raccourci") << 3 << "abcdef" << QStringList{"f", "b", "b", "b", "b", "t:xyz"}
                                                    << "abx" << QStringList{};
        QTest::newRow("chargé sur deux lignes, ligne ôtée")
            << 20 << "ab\ncd" << QStringList{"f", "b", "b", "b", "r", "t:x"} << "abx" << QStringList{};
        QTest::newRow("caractère étranger chargé") << 10 << "aΩ" << QStringList{"f", "t:b"} << "aΩb" << QStringList{};
        QTest::newRow("lignes libres") << 0 << QString(300, u'a') << QStringList{"f", "r", "t:bc", "c:d\ne"}
                                       << QString(300, u'a') + "\nbcd\ne" << QStringList{};
        QTest::newRow("lignes libres, hors Windows-1252")
            << 0 << "a" << QStringList{"f", "m:Ω", "c:ω", "t:é"} << "aé" << QStringList{"Ω", "ω"};
    }
    void memo_charge()
    {
        QFETCH(int, limite);
        QFETCH(QString, charge);
        QFETCH(QStringList, etapes);
        QFETCH(QString, attendu);
        QFETCH(QStringList, refuses);
        std::unique_ptr<MemoTexte> memo;
        if (limite > 0)
            memo = std::make_unique<MemoUneLigne>(limite);
        else
            memo = std::make_unique<MemoTexte>();
        MemoTexte& m = *memo;
        m.show();
        m.setFocus();
        m.charger(charge);
        RepondeurScripte r;
        for (int i = 0; i < refuses.size(); ++i)
            r.ok();
        for (const QString& etape : etapes)
            QVERIFY(jouer(&m, etape));
        QCOMPARE(texte_memo(&m), attendu);
        QStringList messages;
        for (const QString& c : refuses)
            messages << message_caractere_refuse(c);
        QCOMPARE(r.textes(), messages);
        QCOMPARE(r.genres(), QList<dialogues::Genre>(refuses.size(), dialogues::Genre::Avertissement));
    }

    // A page may block a memo's signals while it loads it: the loaded text is
    // still where the rules start from.
    void charge_signaux_bloques()
    {
        MemoUneLigne m(10);
        {
            const QSignalBlocker bloque(&m);
            m.charger(QStringLiteral("aΩ"));
        }
        m.moveCursor(QTextCursor::End);
        RepondeurScripte r;
        taper(&m, QStringLiteral("bc"));
        QCOMPARE(texte_memo(&m), QStringLiteral("aΩbc"));
    }

    // The stored text of a memo: a no-break space (as French puts before ":")
    // and a soft hyphen stay what they are, a line break inside a paragraph
    // ends a line; the one-line memo shows one line of it.
    void texte_exact()
    {
        MemoUneLigne m(100);
        const QString texte = QStringLiteral("Épreuve\u00A0: EP2\nsuite");
        m.charger(texte);
        QCOMPARE(texte_memo(&m), texte);
        QCOMPARE(m.garde()->texte(), texte);
        QPlainTextEdit libre;
        libre.setPlainText(texte);
        QCOMPARE(texte_memo(&libre), texte);
        QVERIFY(m.sizeHint().height() < 2 * m.fontMetrics().lineSpacing());

        QPlainTextEdit garde;
        const GardeSaisie* g = new GardeSaisie(&garde, {});
        garde.setPlainText(QStringLiteral("a\u00A0b\nc\u00ADd"));
        QTextCursor c = garde.textCursor();
        c.movePosition(QTextCursor::End);
        c.insertText(QString(QChar::LineSeparator) + QStringLiteral("e"));
        QCOMPARE(g->texte(), QStringLiteral("a\u00A0b\nc\u00ADd\ne"));
    }

    // A one-line field takes each line break that comes in (CR LF, LF or CR)
    // as a space, and drops those that end the text; a tab or another control
    // character is a space too: it never holds a CR, an LF or a tab from a
    // paste or a drop.
    void une_ligne_data()
    {
        QTest::addColumn<QString>("genre");  // "ligne" (a line box of 6), "une_ligne" (a one-line memo of 5)
        QTest::addColumn<QString>("moyen");  // "collage", "depot"
        QTest::addColumn<QString>("avant");
        QTest::addColumn<int>("curseur");
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("apres");
        for (const QString& genre : {QStringLiteral("ligne"), QStringLiteral("une_ligne")}) {
            const auto ligne = [&genre](const char* nom) -> QTestData& {
                return QTest::addRow("%s, %s", qPrintable(genre), nom) << genre;
            };
            ligne("CR LF") << "collage" << "" << 0 << "a\r\nb" << "a b";
            ligne("LF") << "collage" << "" << 0 << "a\nb\nc" << "a b c";
            ligne("CR") << "collage" << "" << 0 << "a\rb" << "a b";
            ligne("deux à la suite") << "collage" << "" << 0 << "a\r\n\r\nb" << "a  b";
            ligne("fin de ligne finale CR LF") << "collage" << "" << 0 << "EP2\r\n" << "EP2";
            ligne("fin de ligne finale LF") << "collage" << "" << 0 << "EP2\n" << "EP2";
            ligne("fin de ligne finale CR") << "collage" << "" << 0 << "EP2\r" << "EP2";
            ligne("fins de ligne seules") << "collage" << "ab" << 1 << "\r\n\r\n" << "ab";
            ligne("au milieu, à côté de sa copie") << "collage" << "ab" << 1 << "b\r\n" << "abb";
            ligne("en tête") << "collage" << "c" << 0 << "\nab" << " abc";
            ligne("dépôt CR LF") << "depot" << "" << 0 << "x\r\ny" << "x y";
            ligne("dépôt CR final") << "depot" << "" << 0 << "xy\r" << "xy";
            ligne("tabulation") << "collage" << "" << 0 << "Zo\tJe" << "Zo Je";
            ligne("tabulations et fin de ligne") << "collage" << "" << 0 << "\ta\t\tb\r\n" << " a  b";
            ligne("autres caractères de contrôle") << "collage" << "" << 0 << QStringLiteral("a\u0001\u001Fb\u007F")
                                                   << "a  b ";
            ligne("dépôt d'une tabulation") << "depot" << "" << 0 << "x\ty" << "x y";
        }
    }
    void une_ligne()
    {
        QFETCH(QString, genre);
        QFETCH(QString, moyen);
        QFETCH(QString, avant);
        QFETCH(int, curseur);
        QFETCH(QString, saisi);
        QFETCH(QString, apres);
        ChampEssai c(genre);
        c.charger(avant);
        if (c.ligne) {
            c.ligne->setCursorPosition(curseur);
        } else {
            QTextCursor t = c.memo->textCursor();
            t.setPosition(curseur);
            c.memo->setTextCursor(t);
        }
        QSignalSpy modifie(c.garde, &GardeSaisie::modifie);
        RepondeurScripte r;
        if (moyen == u"collage")
            coller(c.widget.get(), saisi);
        else
            deposer_texte(c.widget.get(), saisi);
        QCOMPARE(c.garde->texte(), apres);
        if (c.ligne)
            QCOMPARE(c.ligne->text(), apres);
        QCOMPARE(modifie.isEmpty(), apres == avant);
        // The caret stands after what came in.
        if (moyen == u"collage")
            QCOMPARE(c.curseur(), curseur + apres.size() - avant.size());
    }

    // Undo and redo go through the texts the field kept, the guard's
    // correction being part of the change it corrects: after a refusal or a
    // cut, one Ctrl+Z goes back to the text before the change, the next ones
    // undo the earlier typing, no refusal is shown again, and redo never
    // brings back what the guard refused. Besides the user's steps: "p:abc"
    // added by the program, "l:abc" loaded as a record's text, "o" and "O"
    // the field made read-only and editable again, "=abc" the text expected.
    void annulation_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QStringList>("etapes");
        QTest::addColumn<QStringList>("refuses");  // the characters warnings name
        const auto ligne = [](const char* nom, const char* genre, const QStringList& etapes,
                              const QStringList& refuses = {}) {
            QTest::newRow(nom) << QString::fromUtf8(genre) << etapes << refuses;
        };
        ligne("mémo, collage refusé", "memo",
              {"t:abc", "c:Ω", "=abc", "z", "=", "z", "=", "y", "=abc", "y", "=abc", "Z", "=abc", "t:d", "=abcd"},
              {"Ω"});
        ligne("mémo, collage coupé", "memo",
              {"t:abcdefgh", "c:XYZW", "=abcdefghXY", "z", "=abcdefgh", "z", "=", "z", "=", "z", "=", "y", "=abcdefgh",
               "y", "=abcdefghXY", "y", "=abcdefghXY", "y", "=abcdefghXY", "z", "=abcdefgh"});
        ligne("mémo, méthode d'entrée refusée", "memo", {"t:ab", "m:Ω", "=ab", "z", "=", "Z", "=ab"}, {"Ω"});
        ligne("mémo, dépôt refusé puis frappe", "memo", {"t:ab", "d:x∑", "=ab", "t:c", "=abc", "z", "="}, {"∑"});
        ligne("mémo, frappe après annulation", "memo",
              {"t:ab", "c:cd", "z", "=ab", "t:x", "=abx", "y", "=abx", "z", "=ab", "z", "="});
        ligne("mémo, lignes", "memo", {"t:ab", "c:c\r\nd", "=abc\nd", "z", "=ab", "y", "=abc\nd"});
        ligne("mémo, effacements", "memo", {"t:abc", "b", "b", "=a", "z", "=abc", "y", "=a", "z", "=abc", "z", "="});
        ligne("mémo, ajout du programme", "memo", {"t:ab", "p:\nS0-1", "=ab\nS0-1", "z", "=ab", "y", "=ab\nS0-1"});
        ligne("mémo, texte chargé", "memo", {"t:ab", "l:chargé", "z", "=chargé", "t:x", "z", "=chargé"});
        ligne("ligne, collage refusé", "ligne", {"t:abc", "c:Ω", "=abc", "z", "=", "y", "=abc", "y", "=abc"}, {"Ω"});
        ligne("ligne, collage coupé", "ligne",
              {"t:abcd", "c:12345", "=abcd12", "z", "=abcd", "z", "=", "y", "=abcd", "Z", "=abcd12", "y", "=abcd12",
               "t:x", "=abcd12"});
        ligne("ligne, collage sur deux lignes", "ligne", {"t:ab", "c:c\r\nd", "=abc d", "z", "=ab", "y", "=abc d"});
        ligne("ligne, effacements", "ligne", {"t:abc", "b", "b", "=a", "z", "=abc", "y", "=a"});
        ligne("ligne, texte du programme", "ligne", {"t:ab", "l:xyz", "z", "=xyz", "t:w", "z", "=xyz"});
        ligne("une ligne, collage refusé puis coupé", "une_ligne",
              {"t:abc", "c:Ω", "=abc", "c:xyz", "=abcxy", "z", "=abc", "z", "=", "y", "=abc", "y", "=abcxy"}, {"Ω"});
        ligne("une ligne, fin de ligne collée", "une_ligne", {"t:ab", "c:CD\r\n", "=abCD", "z", "=ab", "y", "=abCD"});
        // Typing over a selection is one step, as typing is.
        ligne("mémo, frappe sur une sélection", "memo",
              {"l:Salle 12", "s", "t:Atelier", "=Atelier", "z", "=Salle 12", "y", "=Atelier", "t:s", "z", "=Atelier"});
        ligne("ligne, frappe sur une sélection", "ligne",
              {"l:Salle", "s", "t:Labo", "=Labo", "z", "=Salle", "y", "=Labo"});
        ligne("une ligne, frappe sur une sélection", "une_ligne",
              {"l:Salle", "s", "t:Labo", "=Labo", "z", "=Salle", "y", "=Labo"});
        // Each load starts undo again, even of the text the field shows:
        // nothing of the record shown before comes back.
        for (const char* genre : {"ligne", "memo", "une_ligne"}) {
            QTest::addRow("%s, même texte chargé", genre)
                << QString::fromUtf8(genre)
                << QStringList{"l:Labo", "s", "t:Atel", "l:Atel", "z", "=Atel", "y", "=Atel", "Z", "=Atel"}
                << QStringList{};
            QTest::addRow("%s, vide chargé sur vide", genre)
                << QString::fromUtf8(genre) << QStringList{"t:2 h", "b", "b", "b", "=", "l:", "z", "=", "y", "="}
                << QStringList{};
            // A read-only field takes no undo.
            QTest::addRow("%s, lecture seule", genre)
                << QString::fromUtf8(genre) << QStringList{"t:ab", "c:cd", "o", "z", "=abcd", "Z", "=abcd", "O", "z", "=ab"}
                << QStringList{};
        }
        ligne("chargé plus long", "long",
              {"b", "b", "=abcd", "z", "=abcdef", "y", "=abcd", "z", "=abcdef", "t:x", "=abcdef", "z", "=abcdef"});
    }
    void annulation()
    {
        QFETCH(QString, genre);
        QFETCH(QStringList, etapes);
        QFETCH(QStringList, refuses);
        // The toolkit never complains of a cursor put out of the text.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QTextCursor")));
        ChampEssai c(genre);
        QWidget* w = c.widget.get();
        RepondeurScripte r;
        for (int i = 0; i < refuses.size(); ++i)
            r.ok();
        for (const QString& etape : etapes) {
            const QString texte = etape.mid(2);
            if (etape.startsWith(u"p:"))
                c.ajouter(texte);
            else if (etape.startsWith(u"l:"))
                c.charger(texte);
            else if (etape == u"o" || etape == u"O")
                c.lecture_seule(etape == u"o");
            else if (etape.startsWith(u'='))
                QVERIFY2(c.garde->texte() == etape.mid(1),
                         qPrintable(QStringLiteral("%1 au lieu de %2").arg(c.garde->texte(), etape.mid(1))));
            else
                QVERIFY(jouer(w, etape));
            if (etape.startsWith(u"d:"))
                c.fin();  // a drop leaves the caret where the text fell
        }
        QStringList messages;
        for (const QString& refuse : refuses)
            messages << message_caractere_refuse(refuse);
        QCOMPARE(r.textes(), messages);
    }

    // The context menu's undo and redo go through the same history.
    void menu_annuler_retablir_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::newRow("ligne") << "ligne";
        QTest::newRow("mémo") << "memo";
        QTest::newRow("une ligne") << "une_ligne";
    }
    void menu_annuler_retablir()
    {
        QFETCH(QString, genre);
        ChampEssai c(genre);
        RepondeurScripte r;
        r.ok();
        taper(c.widget.get(), QStringLiteral("ab"));
        coller(c.widget.get(), QStringLiteral("Ω"));
        for (const bool annuler : {true, false}) {
            QMenu* menu = menu_de(c.widget.get());
            QVERIFY(menu);
            QAction* annulation = menu->findChild<QAction*>(QStringLiteral("edit-undo"));
            QAction* retablissement = menu->findChild<QAction*>(QStringLiteral("edit-redo"));
            QVERIFY(annulation && retablissement);
            QCOMPARE(annulation->isEnabled(), annuler);
            QCOMPARE(retablissement->isEnabled(), !annuler);
            (annuler ? annulation : retablissement)->trigger();
            menu->close();
            QCOMPARE(c.garde->texte(), annuler ? QString() : QStringLiteral("ab"));
        }
        QCOMPARE(r.textes(), QStringList{message_caractere_refuse(QStringLiteral("Ω"))});
    }
};

QTEST_MAIN(TestGardeSaisie)
#include "tst_garde_saisie.moc"
