/*
 * Keeps the user's edits of a text box within its rules by comparing each new text with the last
 * admitted one, and restores that one when an edit breaks them. charger and the restore set
 * en_retour_, so verifier, run on every textChanged, lets the program's own texts through. The
 * one-line variant sizes itself to one line and leaves Return to the window.
 */
#include "ui/memo_texte.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <algorithm>

#include "core/cp1252.h"
#include "ui/dialogues.h"

QString texte_memo(const QPlainTextEdit* memo)
{
    // toRawText keeps the document's own separators; they become "\n" so the text compares equal
    // to one read from a file.
    QString t = memo->document()->toRawText();
    for (QChar& c : t)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return t;
}

namespace {

// The characters Windows-1252 cannot hold, in order.
QString hors_cp1252(const QString& texte)
{
    QString hors;
    for (qsizetype i = 0; i < texte.size(); ++i)
        if (octet_cp1252(texte.at(i)) < 0)
            hors += texte.at(i);
    return hors;
}

}  // namespace

MemoTexte::MemoTexte(QWidget* parent) : MemoTexte(0, false, parent) {}

MemoTexte::MemoTexte(int limite, bool une_ligne, QWidget* parent)
    : QPlainTextEdit(parent), limite_(limite), une_ligne_(une_ligne)
{
    connect(this, &QPlainTextEdit::textChanged, this, &MemoTexte::verifier);
}

MemoUneLigne::MemoUneLigne(int limite, QWidget* parent) : MemoTexte(limite, true, parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize MemoUneLigne::sizeHint() const
{
    // The first line and the margin above it: a second line loaded from a file
    // starts just below the box, reached with the arrow keys.
    const int hauteur = fontMetrics().height() + int(document()->documentMargin()) + 2 * frameWidth();
    return {QPlainTextEdit::sizeHint().width(), hauteur};
}

QSize MemoUneLigne::minimumSizeHint() const { return {40, sizeHint().height()}; }

void MemoTexte::charger(const QString& texte)
{
    en_retour_ = true;
    setPlainText(texte);
    en_retour_ = false;
    // Set after loading, so the limits count from the loaded text, however long.
    admis_ = texte_memo(this);
}

void MemoUneLigne::keyPressEvent(QKeyEvent* e)
{
    // Return adds no line: it goes to the window, as in a one-line field.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void MemoTexte::verifier()
{
    if (en_retour_)
        return;
    const QString t = texte_memo(this);
    if (t == admis_)
        return;
    const QString hors_avant = hors_cp1252(admis_);
    const QString hors_apres = hors_cp1252(t);
    const bool ligne_ajoutee = une_ligne_ && t.count(u'\n') > admis_.count(u'\n');
    // The bound is the larger of the limit and the admitted length: with limite 10 and 14
    // characters admitted, 13 characters pass and 15 are undone.
    const bool trop_long = limite_ > 0 && t.size() > std::max<qsizetype>(limite_, admis_.size());
    const bool caractere_refuse = hors_apres.size() > hors_avant.size();
    if (!ligne_ajoutee && !trop_long && !caractere_refuse) {
        admis_ = t;
        return;
    }
    // The cursor goes back by the length the edit added: with "abc" admitted and "XY" pasted at
    // the end, the cursor at 5 is restored to 3.
    const int position = textCursor().position() - int(t.size() - admis_.size());
    en_retour_ = true;
    setPlainText(admis_);
    en_retour_ = false;
    QTextCursor curseur = textCursor();
    curseur.setPosition(std::clamp(position, 0, int(admis_.size())));
    setTextCursor(curseur);
    if (caractere_refuse) {
        // The first character the change brought that the code page cannot hold.
        qsizetype i = 0;
        // hors_apres is longer than hors_avant, so the first index where they differ lies inside
        // it.
        while (i < hors_avant.size() && hors_avant.at(i) == hors_apres.at(i))
            ++i;
        // A character outside the basic plane is two UTF-16 units, and both are named in the
        // warning.
        const bool paire = hors_apres.at(i).isHighSurrogate() && i + 1 < hors_apres.size();
        dialogues::avertissement(message_caractere_refuse(hors_apres.mid(i, paire ? 2 : 1)), this);
    }
}
