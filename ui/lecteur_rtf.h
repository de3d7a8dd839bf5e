#pragma once
// The reader of the rich-text (RTF) documents kept beside the program: their
// text, paragraph by paragraph, with bold, italic and underline. Documents come
// from outside: whatever their content, the reader ends, without deep
// recursion, and returns what it could read.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QTextEdit;

// A run of text with one formatting.
struct segment_rtf {
    QString texte;
    bool gras = false;
    bool italique = false;
    bool souligne = false;
    friend bool operator==(const segment_rtf&, const segment_rtf&) = default;
};
// A paragraph: its runs in order (none for an empty paragraph).
using paragraphe_rtf = QList<segment_rtf>;

// \par and \line end a paragraph; the text after the last one (even empty) is
// the last paragraph, so a document always gives at least one. A document that
// does not begin with "{\rtf" is plain text: Windows-1252, one paragraph per
// line, backslashes and braces included.
QList<paragraphe_rtf> lire_rtf(const QByteArray& document);
// The same paragraphs as plain text.
QStringList paragraphes_rtf(const QByteArray& document);
// The plain text of one paragraph.
QString texte_paragraphe(const paragraphe_rtf& paragraphe);

// Reads a file; false (and an empty out-parameter) when it is missing or unreadable.
bool lire_document_rtf(const QString& chemin, QList<paragraphe_rtf>& paragraphes);
bool lire_paragraphes_rtf(const QString& chemin, QStringList& paragraphes);

// Shows formatted paragraphs in a text pane (replaces its content).
void afficher_rtf(QTextEdit* volet, const QList<paragraphe_rtf>& paragraphes);
