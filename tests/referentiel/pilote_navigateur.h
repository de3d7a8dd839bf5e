#pragma once
// Helpers for the referential browser tests: fixture documents, finding a
// tree node, a pane's text and formatting, a grab of the page.

#include <QDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include "support/dossier_test.h"
#include "support/outils_test.h"
#include "ui/arbre_fixe.h"

namespace pilote_navigateur {

// A small rich-text document whose first paragraph is bold.
inline QByteArray document_rtf(const QString& titre, const QString& suite)
{
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\b " + titre.toLatin1() + "}\\par " + suite.toLatin1()
        + "\\par}";
}

// Writes each document with a text naming it ("description_23" ...).
inline void ecrire_documents(const DossierTest& d, const QStringList& relatifs)
{
    for (const QString& r : relatifs) {
        const QString nom = QFileInfo(r).completeBaseName();
        d.ecrire(r, document_rtf(nom, QStringLiteral("Texte de ") + nom));
    }
}

// The node whose number is n (the first one), or whose text is `texte`.
inline QTreeWidgetItem* noeud(QTreeWidget* arbre, int n, const QString& texte = QString())
{
    for (QTreeWidgetItemIterator it(arbre); *it; ++it)
        if (texte.isEmpty() ? (*it)->data(0, ROLE_NUMERO).toInt() == n : (*it)->text(0) == texte)
            return *it;
    return nullptr;
}

inline void selectionner(QTreeWidget* arbre, QTreeWidgetItem* n)
{
    arbre->setCurrentItem(n);
    arbre->scrollToItem(n);
}

// A pane's text, or its formatting: runs "G" bold, "I" italic, "S" underlined,
// then ":" and the text, runs joined with "|", paragraphs with "¶".
inline QString resume_volet(const QTextEdit* volet)
{
    QStringList paragraphes;
    for (QTextBlock b = volet->document()->begin(); b.isValid(); b = b.next()) {
        QStringList runs;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid() || f.text().isEmpty())
                continue;
            const QTextCharFormat c = f.charFormat();
            const QString marques = QString(c.fontWeight() >= QFont::Bold ? "G" : "") + (c.fontItalic() ? "I" : "")
                + (c.fontUnderline() ? "S" : "");
            if (!runs.isEmpty() && runs.last().section(u':', 0, 0) == marques)
                runs.last() += f.text();
            else
                runs << marques + u':' + f.text();
        }
        paragraphes << runs.join(u'|');
    }
    return paragraphes.join(QStringLiteral("¶"));
}

// Saves a grab of the page into the folder TESSAVEL_CAPTURES names, if any.
}  // namespace pilote_navigateur
