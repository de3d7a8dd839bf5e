/*
 * Packs a list's selected rows into drag data and screens each drag over, or drop on, a list
 * before the window acts. The data are the run's token, a space, and coder_glisser's coding of the
 * list number and rows. lire reads them back and refuses data from other windows and other runs;
 * the window then decides on the drop and does it.
 */
#include "ui/liste_glisser.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QRandomGenerator>

#include "core/tp/operations_rotations.h"

quint64 jeton_glisser()
{
    // Drawn on the first call and kept for the whole run.
    static const quint64 jeton = [] {
        quint64 j = 0;
        // Never 0, the value toULongLong returns for a prefix it cannot read.
        while (j == 0)
            j = QRandomGenerator::global()->generate64();
        return j;
    }();
    return jeton;
}

QByteArray marquer_glisser(const QByteArray& contenu)
{
    return QByteArray::number(jeton_glisser()) + ' ' + contenu;
}

std::optional<QByteArray> contenu_glisser(const QByteArray& donnees)
{
    const qsizetype blanc = donnees.indexOf(' ');
    bool ok = false;
    // Split at the first space only, so the content may itself hold spaces; data with no space, a
    // non-numeric prefix or another run's token gives nullopt.
    if (blanc < 0 || donnees.left(blanc).toULongLong(&ok) != jeton_glisser() || !ok)
        return std::nullopt;
    return donnees.mid(blanc + 1);
}

ListeGlisser::ListeGlisser(int numero, HoteGlisser* hote, const char* format, QWidget* parent)
    : QListWidget(parent), numero_(numero), hote_(hote), format_(QString::fromLatin1(format))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
}

QMimeData* ListeGlisser::donnees_glisser() const
{
    QList<int> lignes;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            lignes << i;
    if (lignes.isEmpty())
        return nullptr;
    auto* donnees = new QMimeData;
    donnees->setData(format_, marquer_glisser(coder_glisser(numero_, lignes)));
    return donnees;
}

void ListeGlisser::startDrag(Qt::DropActions)
{
    QMimeData* donnees = donnees_glisser();
    if (!donnees)
        return;
    auto* glisser = new QDrag(this);
    glisser->setMimeData(donnees);
    // Copy is the only action offered, so Qt never removes the dragged rows itself; the window's
    // deposer does the whole move.
    glisser->exec(Qt::CopyAction, Qt::CopyAction);
}

bool ListeGlisser::meme_hote(const QDropEvent* e) const
{
    // A drag started in this window names its list; one from another window is
    // not for this window's lists (a drag from another program has no source
    // here, and its data do not bear this run's number).
    const auto* source = qobject_cast<const ListeGlisser*>(e->source());
    // With no source the drop passes here and the token decides; a source that is not a
    // ListeGlisser, or one belonging to another window, is refused.
    return !e->source() || (source && source->hote_ == hote_);
}

bool ListeGlisser::lire(const QDropEvent* e, int* source, QList<int>* lignes) const
{
    if (!e->mimeData() || !meme_hote(e))
        return false;
    const std::optional<QByteArray> contenu = contenu_glisser(e->mimeData()->data(format_));
    return contenu && decoder_glisser(*contenu, source, lignes);
}

bool ListeGlisser::accepte(const QDropEvent* e) const
{
    int source = 0;
    QList<int> lignes;
    return lire(e, &source, &lignes) && hote_->accepte(numero_, source, lignes);
}

void ListeGlisser::repondre_survol(QDragMoveEvent* e)
{
    if (accepte(e)) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void ListeGlisser::dragEnterEvent(QDragEnterEvent* e) { repondre_survol(e); }

void ListeGlisser::dragMoveEvent(QDragMoveEvent* e) { repondre_survol(e); }

void ListeGlisser::dropEvent(QDropEvent* e)
{
    int source = 0;
    QList<int> lignes;
    if (!lire(e, &source, &lignes)) {
        e->ignore();
        return;
    }
    const QListWidgetItem* sous = itemAt(e->position().toPoint());
    // A drop on empty space below the items gives -1, which the window takes as appending.
    const int position = sous ? row(sous) : -1;
    e->setDropAction(Qt::CopyAction);
    e->accept();
    hote_->deposer(numero_, source, lignes, position);
}
