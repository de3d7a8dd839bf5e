#include "ui/liste_glisser.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

#include "core/tp/operations_rotations.h"

ListeGlisser::ListeGlisser(int numero, HoteGlisser* hote, const char* format, QWidget* parent)
    : QListWidget(parent), numero_(numero), hote_(hote), format_(QString::fromLatin1(format))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
}

void ListeGlisser::startDrag(Qt::DropActions)
{
    QList<int> lignes;
    for (int i = 0; i < count(); ++i)
        if (item(i)->isSelected())
            lignes << i;
    if (lignes.isEmpty())
        return;
    auto* donnees = new QMimeData;
    donnees->setData(format_, coder_glisser(numero_, lignes));
    auto* glisser = new QDrag(this);
    glisser->setMimeData(donnees);
    glisser->exec(Qt::CopyAction, Qt::CopyAction);
}

bool ListeGlisser::meme_hote(const QDropEvent* e) const
{
    // A drag started in this program names its list; one from another window
    // (or another program) is not for this window's lists.
    const auto* source = qobject_cast<const ListeGlisser*>(e->source());
    return !e->source() || (source && source->hote_ == hote_);
}

bool ListeGlisser::accepte(const QDropEvent* e) const
{
    int source = 0;
    QList<int> lignes;
    const QMimeData* donnees = e->mimeData();
    return donnees && meme_hote(e) && decoder_glisser(donnees->data(format_), &source, &lignes)
        && hote_->accepte(numero_, source, lignes);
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
    if (!e->mimeData() || !meme_hote(e) || !decoder_glisser(e->mimeData()->data(format_), &source, &lignes)) {
        e->ignore();
        return;
    }
    const QListWidgetItem* sous = itemAt(e->position().toPoint());
    const int position = sous ? row(sous) : -1;
    e->setDropAction(Qt::CopyAction);
    e->accept();
    hote_->deposer(numero_, source, lignes, position);
}
