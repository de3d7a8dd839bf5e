/*
 * Turns an RTF byte document into paragraphs, each a list of text segments carrying bold, italic
 * and underline flags; input without the RTF header is read as Windows-1252 lines instead. The
 * lecteur class scans the bytes once. Braces push and pop a group state, backslashes lead to
 * control words and symbols, and other bytes collect in a buffer. That buffer is decoded with the
 * current code page whenever formatting, a paragraph, a group boundary or a single character
 * intervenes, so each run takes the state in force. Decoded text loses its control characters and
 * joins the last segment when its formatting matches. The remaining functions read files, flatten
 * paragraphs to strings and fill a QTextEdit.
 */
#include "ui/lecteur_rtf.h"

#include <QFile>
#include <QStringDecoder>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <optional>

#include "core/cp1252.h"

namespace {

// Parameters are kept within these bounds, however many digits a document writes.
constexpr qint64 PARAMETRE_MAX = 1'000'000'000;

// What a group changes and gives back at its closing brace.
struct etat_groupe {
    // The whole struct is copied onto the stack at an opening brace and restored at the closing
    // one, so a \b inside a group ends with that group.
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    // Once set, it stays set until the group that set it closes; every byte, character and
    // paragraph end is dropped meanwhile.
    bool ignore = false;    // a destination whose content is not text
    int sauts_unicode = 1;  // \ucN: characters of fallback after each \uN
};

bool lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool chiffre(char c) { return c >= '0' && c <= '9'; }

int valeur_hexa(char c)
{
    if (chiffre(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Groups whose content is never shown.
bool destination_ignoree(const QByteArray& mot)
{
    // Matching is exact, so a destination word not in the list has its text shown unless the group
    // starts with \*.
    static const QList<QByteArray> mots{
        "fonttbl", "colortbl", "stylesheet", "info", "pict",
        "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
        "filetbl", "listtable", "listoverridetable", "revtbl", "rsidtbl", "objdata", "themedata",
    };
    return mots.contains(mot);
}

// Characters some writers give as a control word.
std::optional<QChar> caractere_nomme(const QByteArray& mot)
{
    // A linear search; a word that is not found gives nullopt, and mot_controle then drops it
    // silently.
    static const QList<std::pair<QByteArray, char16_t>> mots{
        {"tab", u'\t'}, {"emdash", u'\u2014'}, {"endash", u'\u2013'}, {"bullet", u'\u2022'},
        {"lquote", u'\u2018'}, {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'},
        {"rdblquote", u'\u201D'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'},
    };
    for (const auto& [m, c] : mots)
        if (m == mot)
            return QChar(c);
    return std::nullopt;
}

// Keeps the characters a pane shows: tabs and printable characters.
QString sans_controles(const QString& brut)
{
    // Example: "a", then a 0x01 character, then a tab and "b" gives "a", tab, "b". CR, LF and NUL
    // never reach the segments.
    QString texte;
    texte.reserve(brut.size());
    for (QChar c : brut)
        if (c == u'\t' || c.unicode() >= 0x20)
            texte.append(c);
    return texte;
}

// A document that is not rich text: Windows-1252 text, one paragraph per line
// (CR LF, LF or CR), every character as written.
QList<paragraphe_rtf> lire_texte_simple(const QByteArray& document)
{
    QList<paragraphe_rtf> paragraphes;
    const QString texte = decoder_cp1252(document);
    qsizetype debut = 0;
    // The loop runs up to i == size so the last line is flushed. "a\r\nb" gives two paragraphs,
    // "a\n\nb" gives three with an empty middle one, "a\n" gives "a" and an empty one, and an
    // empty document gives one empty paragraph.
    for (qsizetype i = 0; i <= texte.size(); ++i) {
        if (i < texte.size() && texte[i] != u'\r' && texte[i] != u'\n')
            continue;
        const QString ligne = sans_controles(texte.mid(debut, i - debut));
        paragraphes.append(ligne.isEmpty() ? paragraphe_rtf{} : paragraphe_rtf{segment_rtf{ligne}});
        if (i + 1 < texte.size() && texte[i] == u'\r' && texte[i + 1] == u'\n')
            ++i;
        debut = i + 1;
    }
    return paragraphes;
}

class lecteur {
public:
    // The reader starts with one empty paragraph, so paragraphes.last() always exists. The
    // document is held by reference, so the reader must not outlive the byte array.
    explicit lecteur(const QByteArray& d) : doc(d) { paragraphes.append(paragraphe_rtf{}); }

    QList<paragraphe_rtf> lire()
    {
        const qsizetype n = doc.size();
        while (pos < n) {
            const char c = doc[pos++];
            if (c == '{') {
                vider_octets();
                pile.append(etat);
                a_sauter = 0;
            } else if (c == '}') {
                // The flush comes before the restore, so the group's text is appended with the
                // group's formatting.
                vider_octets();
                if (!pile.isEmpty())  // a brace too many closes nothing
                    etat = pile.takeLast();
                a_sauter = 0;
            } else if (c == '\\') {
                commande();
            } else if (c == '\r' || c == '\n') {
                // line breaks of the file are not text
            } else {
                octet(static_cast<unsigned char>(c));
            }
        }
        // Text left in the buffer at the end, as in a document with unclosed groups, is still
        // added.
        vider_octets();
        return paragraphes;
    }

private:
    const QByteArray& doc;
    qsizetype pos = 0;
    etat_groupe etat;
    QList<etat_groupe> pile;
    int a_sauter = 0;  // fallback characters still to skip after a \uN
    QByteArray octets;  // text bytes not yet decoded
    // When empty, decoder_cp1252 is used. When set, the decoder is kept across flushes.
    std::optional<QStringDecoder> decodeur;  // for a code page other than 1252
    QList<paragraphe_rtf> paragraphes;

    // A character that counts as fallback of a \uN is skipped; true when skipped.
    bool sauter()
    {
        if (a_sauter <= 0)
            return false;
        --a_sauter;
        return true;
    }

    void octet(unsigned char o)
    {
        if (sauter() || etat.ignore)
            return;
        // Bytes wait in the buffer rather than being decoded one by one, so multi-byte code pages
        // such as UTF-8 see whole sequences.
        octets.append(char(o));
    }

    void vider_octets()
    {
        if (octets.isEmpty())
            return;
        QString texte;
        if (decodeur)
            texte = (*decodeur)(octets);
        else
            texte = decoder_cp1252(octets);
        octets.clear();
        ajouter(texte);
    }

    void ajouter(const QString& brut)
    {
        const QString texte = sans_controles(brut);
        if (texte.isEmpty())
            return;
        paragraphe_rtf& p = paragraphes.last();
        // Example: "a{b}" keeps one segment "ab", while "\b a\b0 b" gives a bold "a" and a plain "
        // b"... the space after \b0 is eaten, so the plain segment is "b".
        if (!p.isEmpty() && p.last().gras == etat.gras && p.last().italique == etat.italique
            && p.last().souligne == etat.souligne)
            p.last().texte += texte;
        else
            p.append(segment_rtf{texte, etat.gras, etat.italique, etat.souligne});
    }

    void caractere(QChar c)
    {
        if (etat.ignore)
            return;
        // The flush first keeps document order between buffered bytes and this character.
        vider_octets();
        ajouter(QString(c));
    }

    void fin_paragraphe()
    {
        // Paragraph breaks inside an ignored destination create no paragraphs.
        if (etat.ignore)
            return;
        vider_octets();
        paragraphes.append(paragraphe_rtf{});
    }

    void choisir_page_code(qint64 cp)
    {
        // Flushed first, so bytes read before \ansicpg are decoded with the previous code page.
        vider_octets();
        decodeur.reset();
        // Code page 1252, a missing or non-positive parameter, and values above 65535 keep the
        // built-in decoder. A page known under neither name also ends there, since the old decoder
        // was already reset.
        if (cp == 1252 || cp <= 0 || cp > 65535)
            return;
        const QByteArray nom = cp == 65001 ? QByteArray("UTF-8") : "windows-" + QByteArray::number(cp);
        QStringDecoder d(nom.constData());
        if (!d.isValid())
            d = QStringDecoder(("CP" + QByteArray::number(cp)).constData());
        if (d.isValid())
            decodeur.emplace(std::move(d));
    }

    // After a backslash: a control symbol or a control word with its parameter.
    void commande()
    {
        const qsizetype n = doc.size();
        if (pos >= n)
            return;  // a backslash at the very end
        const char c = doc[pos];
        if (!lettre(c)) {
            ++pos;
            symbole(c);
            return;
        }
        const qsizetype debut = pos;
        while (pos < n && lettre(doc[pos]))
            ++pos;
        // The position moves past every letter, but only the first 32 are kept for matching.
        const QByteArray mot = doc.mid(debut, std::min<qsizetype>(pos - debut, 32));
        bool a_parametre = false;
        bool negatif = false;
        qint64 parametre = 0;
        // A minus sign counts only when a digit follows; otherwise it stays in the text.
        if (pos < n && doc[pos] == '-' && pos + 1 < n && chiffre(doc[pos + 1])) {
            negatif = true;
            ++pos;
        }
        while (pos < n && chiffre(doc[pos])) {
            a_parametre = true;
            parametre = std::min(parametre * 10 + (doc[pos] - '0'), PARAMETRE_MAX);
            ++pos;
        }
        if (negatif)
            parametre = -parametre;
        if (pos < n && doc[pos] == ' ')
            ++pos;  // the space that ends a control word belongs to it
        mot_controle(mot, a_parametre, parametre);
    }

    void symbole(char c)
    {
        // Each \'hh byte goes through octet, so it is decoded with the current code page and
        // counts as one fallback character. A non-hex character stops the escape without being
        // consumed and is then read as ordinary content.
        if (c == '\'') {
            int valeur = 0;
            for (int k = 0; k < 2; ++k) {
                const int h = pos < doc.size() ? valeur_hexa(doc[pos]) : -1;
                if (h < 0)
                    return;  // a truncated escape gives nothing
                valeur = valeur * 16 + h;
                ++pos;
            }
            octet(static_cast<unsigned char>(valeur));
            return;
        }
        if (sauter())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            // Escaped braces and backslashes are buffered as literal bytes.
            if (!etat.ignore)
                octets.append(c);
            break;
        case '~':
            caractere(QChar(0x00A0));
            break;
        case '_':
            caractere(QChar(u'-'));
            break;
        case '*':
            etat.ignore = true;
            break;
        case '\r':
        // A backslash followed by a line break in the file is a paragraph break, unlike a bare
        // line break.
        case '\n':
            fin_paragraphe();
            break;
        default:  // \- (optional hyphen), \| and unknown symbols show nothing
            break;
        }
    }

    void mot_controle(const QByteArray& mot, bool a_parametre, qint64 parametre)
    {
        if (mot == "bin") {
            // Binary data: skipped whole, whatever the group.
            const qint64 reste = doc.size() - pos;
            // \bin is handled before fallback skipping and before the ignore check, so binary
            // bytes are always jumped over. The clamp keeps pos within the document, and a missing
            // or negative count skips nothing.
            pos += qsizetype(std::clamp<qint64>(parametre, 0, reste));
            return;
        }
        if (sauter())
            return;
        // \b and \b1 turn a flag on; \b0 turns it off.
        const bool actif = !a_parametre || parametre != 0;
        if (destination_ignoree(mot)) {
            vider_octets();
            etat.ignore = true;
        } else if (mot == "par" || mot == "line") {
            fin_paragraphe();
        } else if (mot == "u") {
            if (a_parametre && !etat.ignore) {
                qint64 u = parametre;
                if (u < 0)
                    u += 65536;
                if (u > 0 && u <= 0xFFFF)
                    caractere(QChar(char16_t(u)));
                else if (u != 0)
                    caractere(QChar::ReplacementCharacter);
            }
            // The skip count is set even inside an ignored group or without a parameter, so the
            // fallback that follows is still eaten.
            a_sauter = etat.sauts_unicode;
        } else if (mot == "uc") {
            etat.sauts_unicode = int(std::clamp<qint64>(parametre, 0, 16));
        } else if (mot == "ansicpg") {
            choisir_page_code(parametre);
        } else if (mot == "b") {
            vider_octets();
            // Each formatting word flushes first, so the preceding bytes keep the old formatting.
            etat.gras = actif;
        } else if (mot == "i") {
            vider_octets();
            etat.italique = actif;
        } else if (mot == "ul") {
            vider_octets();
            etat.souligne = actif;
        } else if (mot == "ulnone") {
            vider_octets();
            etat.souligne = false;
        } else if (mot == "plain") {
            vider_octets();
            etat.gras = etat.italique = etat.souligne = false;
        } else if (const std::optional<QChar> c = caractere_nomme(mot)) {
            caractere(*c);
        }
    }
};

}  // namespace

QList<paragraphe_rtf> lire_rtf(const QByteArray& document)
{
    // The check is on the first bytes exactly, so a leading byte-order mark or whitespace sends
    // the document to the plain-text reader.
    if (!document.startsWith("{\\rtf"))
        return lire_texte_simple(document);
    return lecteur(document).lire();
}

QString texte_paragraphe(const paragraphe_rtf& paragraphe)
{
    QString t;
    for (const segment_rtf& s : paragraphe)
        t += s.texte;
    return t;
}

QStringList paragraphes_rtf(const QByteArray& document)
{
    QStringList l;
    for (const paragraphe_rtf& p : lire_rtf(document))
        l << texte_paragraphe(p);
    return l;
}

bool lire_document_rtf(const QString& chemin, QList<paragraphe_rtf>& paragraphes)
{
    // The output is cleared first, so on failure the caller gets an empty list rather than old
    // content.
    paragraphes.clear();
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray contenu = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    paragraphes = lire_rtf(contenu);
    return true;
}

bool lire_paragraphes_rtf(const QString& chemin, QStringList& paragraphes)
{
    paragraphes.clear();
    QList<paragraphe_rtf> lus;
    if (!lire_document_rtf(chemin, lus))
        return false;
    for (const paragraphe_rtf& p : lus)
        paragraphes << texte_paragraphe(p);
    return true;
}

void afficher_rtf(QTextEdit* volet, const QList<paragraphe_rtf>& paragraphes)
{
    // The pane is dereferenced without a check. After clear() the document already holds one
    // block, so a new block is inserted only between paragraphs, and N paragraphs give N blocks.
    volet->clear();
    QTextCursor curseur(volet->document());
    bool premier = true;
    for (const paragraphe_rtf& p : paragraphes) {
        if (!premier)
            curseur.insertBlock();
        premier = false;
        for (const segment_rtf& s : p) {
            QTextCharFormat format;
            // All three properties are set on each segment, so no formatting carries over from the
            // segment before.
            format.setFontWeight(s.gras ? QFont::Bold : QFont::Normal);
            format.setFontItalic(s.italique);
            format.setFontUnderline(s.souligne);
            curseur.insertText(s.texte, format);
        }
    }
    volet->moveCursor(QTextCursor::Start);
}
