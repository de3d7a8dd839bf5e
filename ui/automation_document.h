#pragma once
// Filling word-processor documents: a small automation layer with the names the
// exports use (word_application, Documents.Open, Documents.item, tables.item,
// Cell, Range.Text, Range.InsertAfter).
//
// A document is an OpenDocument flat-XML text file (.fodt) read whole into a
// tree that keeps everything of it, whitespace-only text included, and written
// back the same way. The template a document is opened from is never written:
// afficher_documents writes each document to a new file of the user's documents
// folder and hands it to the desktop's default application.
//
//     word_application word;
//     word.Visible = true;
//     word.Documents.Open(chemin_modele, QVariant(), true);
//     document_word& doc = word.Documents.item(1);
//     doc.tables.item(1).Cell(1, 1).Range.Text = nom;
//     doc.tables.item(1).Cell(4, 1).range.Insertafter(titre);
//     afficher_documents(word, QStringLiteral("Planning"), fenetre);
//
// Every failing call throws erreur_automation with a French description; a
// document written that no application opens is reported by a message
// instead, as the desktop may only know it later. The
// document tree is walked, copied, written and freed without recursion, so a
// template nesting its elements however deep cannot exhaust the stack.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QXmlStreamAttributes>
#include <memory>
#include <stdexcept>
#include <vector>

class QWidget;

class erreur_automation : public std::runtime_error {
public:
    explicit erreur_automation(const QString& description);
    QString description() const { return description_; }

private:
    QString description_;
};

// The message of a failed export: "Le programme n'a pas pu ouvrir Word", and,
// when the document was written but no application could open it, where it
// was written, so that the teacher can open it.
QString message_echec_export(const QString& document_ecrit = QString());

// The most rows a table of a template may count and the most cells one of its
// rows may count, repetitions included. A template repeating rows or cells past
// them is refused when it is opened.
inline constexpr int LIGNES_MAX_TABLEAU = 100000;
inline constexpr int COLONNES_MAX_TABLEAU = 1000;

namespace automation {

// One node of a document: an element with its attributes and children, or a
// piece of text, a comment, a processing instruction, a DTD or CDATA.
struct noeud {
    enum class genre { element, texte, cdata, commentaire, instruction, dtd };
    genre sorte = genre::element;
    QString nom;     // qualified name of an element; target of an instruction
    QString valeur;  // text, comment, instruction data, DTD text
    QXmlStreamAttributes attributs;
    std::vector<std::unique_ptr<noeud>> enfants;
    noeud* parent = nullptr;

    noeud() = default;
    noeud(const noeud&) = delete;
    noeud& operator=(const noeud&) = delete;
    ~noeud();  // frees the descendants without recursion

    std::unique_ptr<noeud> copie() const;
    noeud* ajouter(std::unique_ptr<noeud> enfant, int position = -1);
    int position() const;  // index among the parent's children
};

}  // namespace automation

class document_word;

// A cell's text. Written: the cell's paragraphs are replaced, each CR starting a
// new paragraph in the style of the first. Read: its paragraphs joined with CR.
class texte_cellule {
public:
    texte_cellule(document_word* document, automation::noeud* cellule) : document_(document), cellule_(cellule) {}
    texte_cellule& operator=(const QString& texte);
    operator QString() const;
    QString valeur() const { return *this; }

private:
    document_word* document_;
    automation::noeud* cellule_;
};

class plage_cellule {
public:
    plage_cellule(document_word* document, automation::noeud* cellule)
        : Text(document, cellule), text(document, cellule), document_(document), cellule_(cellule) {}
    texte_cellule Text;
    texte_cellule text;  // the same member under the other spelling
    // Appends to the cell's last paragraph; each CR starts a new paragraph.
    void InsertAfter(const QString& texte);
    void Insertafter(const QString& texte) { InsertAfter(texte); }

private:
    document_word* document_;
    automation::noeud* cellule_;
};

class cellule_tableau {
public:
    cellule_tableau(document_word* document, automation::noeud* cellule) : Range(document, cellule), range(document, cellule) {}
    plage_cellule Range;
    plage_cellule range;
};

class tableau_word {
public:
    tableau_word(document_word* document, automation::noeud* tableau) : document_(document), tableau_(tableau) {}
    // The cell at row r, column c of the table's grid, from 1, rows in document
    // order (header rows included). A repeated row or cell is split so that the
    // position stands alone; a position outside the grid, or covered by a
    // merged cell, is an error.
    cellule_tableau Cell(int r, int c);

private:
    document_word* document_;
    automation::noeud* tableau_;
};

class tables_document {
public:
    explicit tables_document(document_word* document) : document_(document) {}
    // The n-th table of the body in document order (from 1); tables nested in a
    // cell do not count.
    tableau_word item(int n);
    int Count() const;

private:
    document_word* document_;
};

class document_word {
public:
    explicit document_word(const QString& chemin_modele);
    document_word(const document_word&) = delete;
    document_word& operator=(const document_word&) = delete;

    tables_document tables{this};
    QString modele() const { return modele_; }
    // The document as flat XML.
    QByteArray enregistrer() const;
    automation::noeud& racine() { return racine_; }
    const automation::noeud& racine() const { return racine_; }

private:
    QString modele_;
    automation::noeud racine_;
};

class documents_word {
public:
    // Opens a copy of the template in memory; the template is only read.
    document_word& Open(const QString& chemin, const QVariant& vide = QVariant(), bool lecture_seule = true);
    document_word& item(int n);
    const document_word& item(int n) const;
    int Count() const { return int(documents_.size()); }

private:
    std::vector<std::unique_ptr<document_word>> documents_;
};

class word_application {
public:
    bool Visible = false;
    documents_word Documents;
};

// The folder new documents are written to: the user's documents folder, or the
// home folder when it does not exist. Tests set their own.
extern QString dossier_documents_sortie;
QString dossier_sortie_documents();

// Writes every document of the application, whole, to a new file named from
// the base name with the date and time (and a counter when that name is taken)
// and, when the application is Visible, opens each with the desktop's
// application. Returns the paths written. A failed write throws. A document
// no application opens is reported by the export's message with its path,
// over `parent`, at once or when the desktop says so; not once `parent` is
// gone.
QStringList afficher_documents(const word_application& application, const QString& nom_base,
                               QWidget* parent = nullptr);
