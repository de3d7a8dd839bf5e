/*
 * Loads a flat OpenDocument text template into a tree of noeud, lets callers find its tables and
 * cells by 1-based indices and rewrite cell text, then saves each open document as a .fodt file
 * and optionally opens it. document_word parses the template and refuses it unless it has an
 * office:body/office:text and bounded row and cell repetitions. tables_document and tableau_word
 * find tables and cells, splitting repeated rows or cells so that one of them can be edited.
 * texte_cellule and plage_cellule convert between cell paragraphs and text with \r between
 * paragraphs. Every failure throws erreur_automation, and tree walks, copies and frees use
 * explicit stacks.
 */
#include "ui/automation_document.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <limits>
#include <utility>

#include "ui/dialogues.h"
#include "ui/ouverture_document.h"

using automation::noeud;

// When not empty, this folder takes precedence over the Documents and home folders in
// dossier_sortie_documents.
QString dossier_documents_sortie;

erreur_automation::erreur_automation(const QString& description)
    : std::runtime_error(description.toStdString()), description_(description)
{
}

// With no written file the message only says Word could not be opened; otherwise it also gives the
// path where the document was saved.
QString message_echec_export(const QString& document_ecrit)
{
    const QString echec = QStringLiteral("Le programme n'a pas pu ouvrir Word");
    if (document_ecrit.isEmpty())
        return echec;
    return message_document_non_ouvert(echec, QStringLiteral("Le document a été enregistré dans le fichier :"),
                                       document_ecrit);
}

namespace {

// Every failure in this file goes through here, so callers get an erreur_automation that carries
// the French description.
[[noreturn]] void echouer(const QString& description)
{
    throw erreur_automation(description);
}

// Names are compared as prefix:local strings because namespace processing is off when reading, so
// a template must use these exact prefixes.
const QString PARAGRAPHE = QStringLiteral("text:p");
const QString TITRE = QStringLiteral("text:h");
const QString TABLEAU = QStringLiteral("table:table");
const QString LIGNE = QStringLiteral("table:table-row");
const QString CELLULE = QStringLiteral("table:table-cell");
const QString CELLULE_COUVERTE = QStringLiteral("table:covered-table-cell");
const QString REPETITION_LIGNES = QStringLiteral("table:number-rows-repeated");
const QString REPETITION_COLONNES = QStringLiteral("table:number-columns-repeated");

bool est_element(const noeud* n, const QString& nom)
{
    return n->sorte == noeud::genre::element && n->nom == nom;
}

std::unique_ptr<noeud> element(const QString& nom, const QXmlStreamAttributes& attributs = {})
{
    auto n = std::make_unique<noeud>();
    n->nom = nom;
    n->attributs = attributs;
    return n;
}

std::unique_ptr<noeud> texte(const QString& t)
{
    auto n = std::make_unique<noeud>();
    n->sorte = noeud::genre::texte;
    n->valeur = t;
    return n;
}

// Returns the first attribute with that qualified name; an absent attribute and an empty one both
// give an empty string.
QString attribut(const noeud* n, const QString& nom)
{
    for (const QXmlStreamAttribute& a : n->attributs)
        if (a.qualifiedName() == nom)
            return a.value().toString();
    return QString();
}

// Rebuilds the list in its original order. An empty value removes the attribute, and a new name is
// appended at the end.
void poser_attribut(noeud* n, const QString& nom, const QString& valeur)
{
    QXmlStreamAttributes nouveaux;
    bool pose = false;
    for (const QXmlStreamAttribute& a : n->attributs) {
        if (a.qualifiedName() == nom) {
            if (!valeur.isEmpty())
                nouveaux.append(nom, valeur);
            pose = true;
        } else {
            nouveaux.append(a);
        }
    }
    if (!pose && !valeur.isEmpty())
        nouveaux.append(nom, valeur);
    n->attributs = nouveaux;
}

// What a walk does after visiting a node.
enum class suite { entrer, passer, arreter };

// Visits the nodes below `racine` in document order, without recursion, so that
// however deep a document nests its elements the walk never runs out of stack.
// `visiter` says whether to go into the node's children, pass over them, or stop;
// `quitter` is called on a node entered once its children are visited.
template <typename Visite, typename Sortie>
void parcourir(const noeud* racine, Visite visiter, Sortie quitter)
{
    // Each stack entry is a node and the index of its next child. The root is never visited, and
    // quitter is not called for it. For root→A→B: visit A, visit B, B has no children so
    // quitter(B), then quitter(A), then the root is popped.
    std::vector<std::pair<const noeud*, size_t>> pile{{racine, 0}};
    while (!pile.empty()) {
        const noeud* n = pile.back().first;
        const size_t i = pile.back().second++;
        if (i >= n->enfants.size()) {
            pile.pop_back();
            if (!pile.empty())
                quitter(n);
            continue;
        }
        const noeud* enfant = n->enfants[i].get();
        switch (visiter(enfant)) {
        case suite::entrer:
            pile.emplace_back(enfant, 0);
            break;
        case suite::passer:
            break;
        case suite::arreter:
            return;
        }
    }
}

template <typename Visite>
void parcourir(const noeud* racine, Visite visiter)
{
    parcourir(racine, visiter, [](const noeud*) {});
}

// The repeat count of a row or cell, 1 when absent or not a count. Counts are
// bounded when the template is opened (verifier_repetitions), so sums of them
// stay far from the integer range.
int repetitions(const noeud* n, const QString& nom)
{
    // For example "3" gives 3, while "1", "0", "-2" or "abc" give 1; values above the int range
    // are clamped.
    bool ok = false;
    const qint64 r = attribut(n, nom).toLongLong(&ok);
    return ok && r > 1 ? int(std::min<qint64>(r, std::numeric_limits<int>::max())) : 1;
}

// Makes repetition `index` (0-based) of a repeated element stand alone: the
// repetitions before and after it become copies of their own.
noeud* isoler(noeud* n, const QString& attribut_repetition, int index)
{
    // With a total of 5 and index 2, a copy repeated 2 times goes after n and another copy
    // repeated 2 times goes before it, giving [2][n][2]. The copy after n is inserted first, so
    // `position` still points at n when the copy before it is inserted. A count of 1 clears the
    // attribute and does not write "1".
    const int total = repetitions(n, attribut_repetition);
    if (total == 1)
        return n;
    noeud* parent = n->parent;
    const int position = n->position();
    if (index + 1 < total) {
        auto apres = n->copie();
        poser_attribut(apres.get(), attribut_repetition,
                       total - index - 1 > 1 ? QString::number(total - index - 1) : QString());
        parent->ajouter(std::move(apres), position + 1);
    }
    if (index > 0) {
        auto avant = n->copie();
        poser_attribut(avant.get(), attribut_repetition, index > 1 ? QString::number(index) : QString());
        parent->ajouter(std::move(avant), position);
    }
    poser_attribut(n, attribut_repetition, QString());
    return n;
}

bool groupe_de_lignes(const noeud* n)
{
    return n->sorte == noeud::genre::element
           && (n->nom == QLatin1String("table:table-header-rows") || n->nom == QLatin1String("table:table-rows")
               || n->nom == QLatin1String("table:table-row-group"));
}

// The rows of a table in document order, through header rows and row groups,
// without entering nested tables.
QList<noeud*> lignes_de(noeud* tableau)
{
    // Rows are passed over, not entered, and so are all other elements except row groups, so rows
    // of tables nested in cells are never collected.
    QList<noeud*> lignes;
    parcourir(tableau, [&](const noeud* n) {
        if (est_element(n, LIGNE)) {
            lignes << const_cast<noeud*>(n);
            return suite::passer;
        }
        return groupe_de_lignes(n) ? suite::entrer : suite::passer;
    });
    return lignes;
}

// The children of a node that are elements of either name, in order.
QList<noeud*> enfants_nommes(noeud* n, const QString& nom, const QString& autre_nom)
{
    QList<noeud*> liste;
    for (const auto& enfant : n->enfants)
        if (est_element(enfant.get(), nom) || est_element(enfant.get(), autre_nom))
            liste << enfant.get();
    return liste;
}

// The cells of a row, covered ones included.
QList<noeud*> cellules_de(noeud* ligne)
{
    return enfants_nommes(ligne, CELLULE, CELLULE_COUVERTE);
}

// The tables below a node in document order; tables inside their cells do not count.
QList<noeud*> tables_de(noeud* n)
{
    // Every element except a table is entered, so tables inside sections or lists count. A table
    // found is passed over, which hides the tables in its cells.
    QList<noeud*> tables;
    parcourir(n, [&](const noeud* enfant) {
        if (enfant->sorte != noeud::genre::element)
            return suite::passer;
        if (enfant->nom == TABLEAU) {
            tables << const_cast<noeud*>(enfant);
            return suite::passer;
        }
        return suite::entrer;
    });
    return tables;
}

noeud* corps(noeud& racine)
{
    // The walk stops at the first office:text whose parent is office:body; the result is null when
    // there is none.
    noeud* trouve = nullptr;
    parcourir(&racine, [&](const noeud* n) {
        if (n->sorte != noeud::genre::element)
            return suite::passer;
        if (n->nom == QLatin1String("office:text") && n->parent
            && est_element(n->parent, QStringLiteral("office:body"))) {
            trouve = const_cast<noeud*>(n);
            return suite::arreter;
        }
        return suite::entrer;
    });
    return trouve;
}

// A template whose rows or cells are repeated past what a table of a text
// document can hold is refused: every table of the document (nested ones
// included) may count at most LIGNES_MAX_TABLEAU rows and each of its rows at
// most COLONNES_MAX_TABLEAU cells, repetitions counted.
void verifier_repetitions(const noeud& racine, const QString& nom_modele)
{
    // Rows are summed across the whole table and cells per row, with each row checked as soon as
    // it is counted. Each term is at most the int maximum, so the qint64 sums do not overflow.
    parcourir(&racine, [&](const noeud* n) {
        if (!est_element(n, TABLEAU))
            return suite::entrer;
        qint64 lignes = 0;
        for (noeud* ligne : lignes_de(const_cast<noeud*>(n))) {
            lignes += repetitions(ligne, REPETITION_LIGNES);
            qint64 colonnes = 0;
            for (const noeud* cellule : cellules_de(ligne))
                colonnes += repetitions(cellule, REPETITION_COLONNES);
            if (lignes > LIGNES_MAX_TABLEAU || colonnes > COLONNES_MAX_TABLEAU)
                echouer(QStringLiteral("Le modèle %1 répète des lignes ou des cellules au-delà de ce qu'un tableau "
                                       "peut contenir.")
                            .arg(nom_modele));
        }
        return suite::entrer;  // the tables in its cells are checked too
    });
}

// Accepts exactly the character range XML 1.0 allows; ecrire_dans_paragraphe silently drops any
// other code point.
bool caractere_xml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// Appends text to a paragraph as text nodes and the format's space, tab and
// line-break elements: a lone space between two other characters stays a
// character, every other space is counted in a text:s element, so runs,
// leading and trailing spaces survive.
void ecrire_dans_paragraphe(noeud* p, const QString& t)
{
    // Code points rather than UTF-16 units, so a character outside the BMP is tested and copied as
    // a whole.
    const QList<uint> points = t.toUcs4();
    QString courant;
    auto vider = [&] {
        if (!courant.isEmpty())
            p->ajouter(texte(courant));
        courant.clear();
    };
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        if (c == u' ') {
            qsizetype j = i;
            while (j < points.size() && points[j] == u' ')
                ++j;
            const qsizetype n = j - i;
            // For "a b" the space stays text. For "a  b" it becomes text:s with text:c="2". A
            // space at the start or end, or next to a tab or line break, becomes a bare text:s.
            const bool seul = n == 1 && i > 0 && j < points.size() && points[i - 1] != u'\t' && points[i - 1] != u'\n'
                              && points[j] != u'\t' && points[j] != u'\n';
            if (seul) {
                courant += u' ';
            } else {
                vider();
                QXmlStreamAttributes a;
                if (n > 1)
                    a.append(QStringLiteral("text:c"), QString::number(n));
                p->ajouter(element(QStringLiteral("text:s"), a));
            }
            // Lands on the last space of the run, so the loop's ++i resumes at the first character
            // after it.
            i = j - 1;
        } else if (c == u'\t') {
            vider();
            p->ajouter(element(QStringLiteral("text:tab")));
        } else if (c == u'\n') {
            vider();
            p->ajouter(element(QStringLiteral("text:line-break")));
        } else if (caractere_xml(c)) {
            courant += QString::fromUcs4(&c, 1);
        }
    }
    vider();
}

// Undoes ecrire_dans_paragraphe: text:s gives text:c spaces (1 when absent or not positive), and
// tab and line-break give \t and \n. Raw newlines, returns and tabs in text nodes become spaces,
// since the format treats them as white space. Other elements such as spans are entered so their
// text is kept, while comments and similar nodes are skipped.
void lire_contenu(const noeud* racine, QString& sortie)
{
    parcourir(racine, [&](const noeud* n) {
        switch (n->sorte) {
        case noeud::genre::texte:
        case noeud::genre::cdata: {
            QString t = n->valeur;
            for (QChar& c : t)
                if (c == u'\n' || c == u'\r' || c == u'\t')
                    c = u' ';
            sortie += t;
            return suite::passer;
        }
        case noeud::genre::element:
            if (n->nom == QLatin1String("text:s")) {
                bool ok = false;
                const int c = attribut(n, QStringLiteral("text:c")).toInt(&ok);
                sortie += QString(ok && c > 0 ? c : 1, u' ');
            } else if (n->nom == QLatin1String("text:tab")) {
                sortie += u'\t';
            } else if (n->nom == QLatin1String("text:line-break")) {
                sortie += u'\n';
            } else {
                return suite::entrer;
            }
            return suite::passer;
        default:
            return suite::passer;
        }
    });
}

// Only direct children of the cell; headings count as paragraphs.
QList<noeud*> paragraphes(noeud* cellule)
{
    return enfants_nommes(cellule, PARAGRAPHE, TITRE);
}

// courant follows start and end tags, so each node is attached to its enclosing element. An entity
// reference raises an error, which ends the loop and makes the constructor refuse the template.
// Document start and end events are dropped, and enregistrer writes its own declaration.
void lire_noeuds(QXmlStreamReader& lecteur, noeud& racine)
{
    noeud* courant = &racine;
    while (!lecteur.atEnd()) {
        switch (lecteur.readNext()) {
        case QXmlStreamReader::StartElement:
            courant = courant->ajouter(element(lecteur.qualifiedName().toString(), lecteur.attributes()));
            break;
        case QXmlStreamReader::EndElement:
            courant = courant->parent;
            break;
        case QXmlStreamReader::Characters: {
            auto t = texte(lecteur.text().toString());
            if (lecteur.isCDATA())
                t->sorte = noeud::genre::cdata;
            courant->ajouter(std::move(t));
            break;
        }
        case QXmlStreamReader::Comment: {
            auto c = std::make_unique<noeud>();
            c->sorte = noeud::genre::commentaire;
            c->valeur = lecteur.text().toString();
            courant->ajouter(std::move(c));
            break;
        }
        case QXmlStreamReader::ProcessingInstruction: {
            auto c = std::make_unique<noeud>();
            c->sorte = noeud::genre::instruction;
            c->nom = lecteur.processingInstructionTarget().toString();
            c->valeur = lecteur.processingInstructionData().toString();
            courant->ajouter(std::move(c));
            break;
        }
        case QXmlStreamReader::DTD: {
            auto c = std::make_unique<noeud>();
            c->sorte = noeud::genre::dtd;
            c->valeur = lecteur.text().toString();
            courant->ajouter(std::move(c));
            break;
        }
        case QXmlStreamReader::EntityReference:
            lecteur.raiseError(QStringLiteral("entité inconnue"));
            break;
        default:
            break;
        }
    }
}

// Elements are written by ecrire_enfants, which also handles their children.
void ecrire_feuille(QXmlStreamWriter& w, const noeud& n)
{
    switch (n.sorte) {
    case noeud::genre::element:
        break;
    case noeud::genre::texte:
        w.writeCharacters(n.valeur);
        break;
    case noeud::genre::cdata:
        w.writeCDATA(n.valeur);
        break;
    case noeud::genre::commentaire:
        w.writeComment(n.valeur);
        break;
    case noeud::genre::instruction:
        w.writeProcessingInstruction(n.nom, n.valeur);
        break;
    case noeud::genre::dtd:
        w.writeDTD(n.valeur);
        break;
    }
}

// Writes the children of `racine`, each element closed after its own children.
void ecrire_enfants(QXmlStreamWriter& w, const noeud& racine)
{
    // Start tags are written when a node is visited and end tags in the leave callback, so nesting
    // is rebuilt without recursion. The root container itself is not written.
    parcourir(
        &racine,
        [&](const noeud* n) {
            if (n->sorte != noeud::genre::element) {
                ecrire_feuille(w, *n);
                return suite::passer;
            }
            w.writeStartElement(n->nom);
            for (const QXmlStreamAttribute& a : n->attributs)
                w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            return suite::entrer;
        },
        [&](const noeud*) { w.writeEndElement(); });
}

}  // namespace

namespace automation {

// A node popped from the list has its children moved out first, so when it is destroyed its own
// destructor finds an empty list and nesting depth never becomes call depth.
noeud::~noeud()
{
    // Children are freed one level at a time from a list of our own: a deep
    // document never frees its nodes through nested destructor calls.
    std::vector<std::unique_ptr<noeud>> a_liberer = std::move(enfants);
    while (!a_liberer.empty()) {
        std::unique_ptr<noeud> n = std::move(a_liberer.back());
        a_liberer.pop_back();
        for (auto& enfant : n->enfants)
            a_liberer.push_back(std::move(enfant));
        n->enfants.clear();
    }
}

namespace {

// Copies the node's own data without its children; parent stays null until ajouter sets it.
std::unique_ptr<noeud> copie_seule(const noeud& n)
{
    auto c = std::make_unique<noeud>();
    c->sorte = n.sorte;
    c->nom = n.nom;
    c->valeur = n.valeur;
    c->attributs = n.attributs;
    return c;
}

}  // namespace

// The stack is popped in reverse, but each node's children are all appended to its copy within one
// step, so their order is kept. The returned copy has no parent.
std::unique_ptr<noeud> noeud::copie() const
{
    auto racine = copie_seule(*this);
    // Pairs of a node copied and its copy, whose children are still to copy.
    std::vector<std::pair<const noeud*, noeud*>> a_copier{{this, racine.get()}};
    while (!a_copier.empty()) {
        const auto [source, cible] = a_copier.back();
        a_copier.pop_back();
        for (const auto& enfant : source->enfants)
            a_copier.emplace_back(enfant.get(), cible->ajouter(copie_seule(*enfant)));
    }
    return racine;
}

// A negative or past-the-end position appends. The returned raw pointer stays valid while this
// node owns the child.
noeud* noeud::ajouter(std::unique_ptr<noeud> enfant, int position)
{
    enfant->parent = this;
    noeud* brut = enfant.get();
    if (position < 0 || position >= int(enfants.size()))
        enfants.push_back(std::move(enfant));
    else
        enfants.insert(enfants.begin() + position, std::move(enfant));
    return brut;
}

// A linear search through the parent's children; -1 when there is no parent.
int noeud::position() const
{
    if (!parent)
        return -1;
    for (size_t i = 0; i < parent->enfants.size(); ++i)
        if (parent->enfants[i].get() == this)
            return int(i);
    return -1;
}

}  // namespace automation

// ---------------------------------------------------------------------------

texte_cellule& texte_cellule::operator=(const QString& t)
{
    // Each \r-separated part becomes a text:p with the first old paragraph's attributes, placed
    // where that paragraph stood, so "a\rb" gives two paragraphs. Without old paragraphs, the new
    // ones are appended with no attributes. Other children such as nested tables stay.
    const QList<noeud*> anciens = paragraphes(cellule_);
    QXmlStreamAttributes style;
    int position = -1;
    if (!anciens.isEmpty()) {
        style = anciens.first()->attributs;
        position = anciens.first()->position();
    }
    for (noeud* p : anciens) {
        auto& enfants = cellule_->enfants;
        // The position is looked up again for each paragraph, because every erase shifts the ones
        // after it.
        enfants.erase(enfants.begin() + p->position());
    }
    const QStringList parties = t.split(u'\r');
    for (const QString& partie : parties) {
        noeud* p = cellule_->ajouter(element(PARAGRAPHE, style), position);
        ecrire_dans_paragraphe(p, partie);
        // Moves the insertion point so the parts keep their order; -1 keeps appending.
        if (position >= 0)
            ++position;
    }
    return *this;
}

// Joins the paragraphs with \r, the separator operator= splits on.
texte_cellule::operator QString() const
{
    QStringList textes;
    for (const noeud* p : paragraphes(cellule_)) {
        QString t;
        lire_contenu(p, t);
        textes << t;
    }
    return textes.join(u'\r');
}

// The first part is appended to the end of the last paragraph, and a bare one is created when the
// cell has none. Each further \r part becomes a new paragraph right after the previous one, with
// the same attributes.
void plage_cellule::InsertAfter(const QString& t)
{
    QList<noeud*> liste = paragraphes(cellule_);
    noeud* dernier = liste.isEmpty() ? cellule_->ajouter(element(PARAGRAPHE)) : liste.last();
    const QStringList parties = t.split(u'\r');
    ecrire_dans_paragraphe(dernier, parties.first());
    for (qsizetype i = 1; i < parties.size(); ++i) {
        noeud* p = cellule_->ajouter(element(PARAGRAPHE, dernier->attributs), dernier->position() + 1);
        ecrire_dans_paragraphe(p, parties[i]);
        dernier = p;
    }
}

// r and c are 1-based and count repetitions. For rows repeated [1, 3], r = 3 falls in the second
// row (rows 2 to 4) at index 1, which is split to [1][row][1]. Reading a cell therefore also
// changes the tree.
cellule_tableau tableau_word::Cell(int r, int c)
{
    const QString position = QStringLiteral("(%1, %2)").arg(r).arg(c);
    if (r < 1 || c < 1)
        echouer(QStringLiteral("La cellule %1 n'existe pas dans le tableau.").arg(position));
    qint64 premiere = 1;
    noeud* ligne = nullptr;
    for (noeud* l : lignes_de(tableau_)) {
        const int n = repetitions(l, REPETITION_LIGNES);
        if (r < premiere + n) {
            ligne = isoler(l, REPETITION_LIGNES, int(r - premiere));
            break;
        }
        premiere += n;
    }
    if (!ligne)
        echouer(QStringLiteral("La cellule %1 n'existe pas dans le tableau.").arg(position));
    qint64 colonne = 1;
    for (noeud* cellule : cellules_de(ligne)) {
        const int n = repetitions(cellule, REPETITION_COLONNES);
        if (c < colonne + n) {
            if (cellule->nom == CELLULE_COUVERTE)
                echouer(QStringLiteral("La cellule %1 est recouverte par une cellule fusionnée.").arg(position));
            // A covered cell is refused above, because a merged cell spans it.
            return cellule_tableau(document_, isoler(cellule, REPETITION_COLONNES, int(c - colonne)));
        }
        colonne += n;
    }
    echouer(QStringLiteral("La cellule %1 n'existe pas dans le tableau.").arg(position));
}

// The tables are found again on each call, so indices follow the current tree.
tableau_word tables_document::item(int n)
{
    QList<noeud*> tables;
    if (noeud* texte = corps(document_->racine()))
        tables = tables_de(texte);
    if (n < 1 || n > tables.size())
        echouer(QStringLiteral("Le document n'a pas de tableau %1.").arg(n));
    return tableau_word(document_, tables[n - 1]);
}

// 0 when the document has no text body.
int tables_document::Count() const
{
    noeud* texte = corps(const_cast<document_word*>(document_)->racine());
    return texte ? int(tables_de(texte).size()) : 0;
}

// The steps run in order: open, parse, check for parse errors, require a text body, then check
// repetitions. Any failure throws, so no half-checked document is ever kept.
document_word::document_word(const QString& chemin_modele) : modele_(chemin_modele)
{
    QFile f(chemin_modele);
    const QString nom = QFileInfo(chemin_modele).fileName();
    if (!f.open(QIODevice::ReadOnly))
        echouer(QStringLiteral("Le modèle %1 ne peut pas être ouvert.").arg(nom));
    QXmlStreamReader lecteur(&f);
    // Off, so qualified names are kept exactly as written and are written back the same way.
    lecteur.setNamespaceProcessing(false);
    lire_noeuds(lecteur, racine_);
    if (lecteur.hasError())
        echouer(QStringLiteral("Le modèle %1 n'est pas un document valide (ligne %2 : %3).")
                    .arg(nom)
                    .arg(lecteur.lineNumber())
                    .arg(lecteur.errorString()));
    if (!corps(racine_))
        echouer(QStringLiteral("Le modèle %1 n'est pas un document texte.").arg(nom));
    verifier_repetitions(racine_, nom);
}

// Auto-formatting is off, so the white-space text nodes read from the template are written back
// unchanged, after a new XML declaration.
QByteArray document_word::enregistrer() const
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&tampon);
    w.setAutoFormatting(false);
    w.writeStartDocument();
    ecrire_enfants(w, racine_);
    w.writeEndDocument();
    if (w.hasError())
        echouer(QStringLiteral("Le document n'a pas pu être écrit."));
    return octets;
}

// The extra arguments are ignored. Each call opens a new document, and item(n) counts them from 1
// in opening order.
document_word& documents_word::Open(const QString& chemin, const QVariant&, bool)
{
    documents_.push_back(std::make_unique<document_word>(chemin));
    return *documents_.back();
}

document_word& documents_word::item(int n)
{
    return const_cast<document_word&>(std::as_const(*this).item(n));
}

const document_word& documents_word::item(int n) const
{
    if (n < 1 || n > int(documents_.size()))
        echouer(QStringLiteral("Aucun document %1 n'est ouvert.").arg(n));
    return *documents_[size_t(n - 1)];
}

// Falls back from the override, to the user's Documents folder when it exists, to the home folder.
QString dossier_sortie_documents()
{
    if (!dossier_documents_sortie.isEmpty())
        return dossier_documents_sortie;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// Each document is serialised before its file is named, so a failure to write it throws before any
// file is made for it. Files saved for earlier documents stay on disk. QSaveFile writes to a
// temporary file and replaces the target only on commit. When Visible, each saved file is opened,
// and a failed open shows its path.
QStringList afficher_documents(const word_application& application, const QString& nom_base, QWidget* parent)
{
    QStringList chemins;
    const QDir dossier(dossier_sortie_documents());
    const QString horodatage = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH'h'mm'm'ss"));
    for (int i = 1; i <= application.Documents.Count(); ++i) {
        const document_word& document = application.Documents.item(i);
        const QByteArray octets = document.enregistrer();
        QString chemin = dossier.filePath(nom_base + u'_' + horodatage + QStringLiteral(".fodt"));
        // When nom_base_<stamp>.fodt exists, _2 is tried, then _3, and so on, until a free name is
        // found.
        for (int compteur = 2; QFileInfo::exists(chemin); ++compteur)
            chemin = dossier.filePath(QStringLiteral("%1_%2_%3.fodt").arg(nom_base, horodatage).arg(compteur));
        QSaveFile sortie(chemin);
        if (!sortie.open(QIODevice::WriteOnly) || sortie.write(octets) != octets.size() || !sortie.commit())
            echouer(QStringLiteral("Le document %1 n'a pas pu être enregistré.").arg(QFileInfo(chemin).fileName()));
        chemins << chemin;
        if (application.Visible)
            ouvrir_document(chemin, parent,
                            [chemin, parent] { dialogues::information(message_echec_export(chemin), parent); });
    }
    return chemins;
}
