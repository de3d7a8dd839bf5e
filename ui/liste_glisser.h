#pragma once
// Lists that exchange items by drag and drop inside one window.

#include <QByteArray>
#include <QListWidget>
#include <QString>
#include <optional>

class QMimeData;

// Every drag between the program's lists carries a number drawn once per run:
// a drop from another copy of the program names rows of another file and is
// refused. `marquer_glisser` puts the number before a drag's content;
// `contenu_glisser` gives the content back when the number is this run's.
quint64 jeton_glisser();
QByteArray marquer_glisser(const QByteArray& contenu);
std::optional<QByteArray> contenu_glisser(const QByteArray& donnees);

// A window whose lists exchange items by drag and drop: it says whether a list
// accepts a drop and does the drop.
class HoteGlisser {
public:
    virtual ~HoteGlisser() = default;
    // Whether list `cible` accepts the rows of list `source` (drag over).
    virtual bool accepte(int cible, int source, const QList<int>& lignes) const = 0;
    // A drop on list `cible` of rows of list `source` at `position` (-1 = appended).
    virtual void deposer(int cible, int source, const QList<int>& lignes, int position) = 0;
};

// One list of such a window (the rotation editor, the TP organiser, the TP
// selection). A drag carries, in the window's own data format, this list's
// number and its selected rows, marked with the run's number; the drop does the
// whole move, so the source never removes rows itself. Drags from another
// window's lists, or from another copy of the program, are refused.
class ListeGlisser : public QListWidget {
    Q_OBJECT
public:
    ListeGlisser(int numero, HoteGlisser* hote, const char* format, QWidget* parent);
    int numero() const { return numero_; }
    // What a drag from this list carries: its selected rows; nullptr when no
    // row is selected.
    QMimeData* donnees_glisser() const;

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool meme_hote(const QDropEvent* e) const;
    // The source list and rows of a drop this window accepts to read.
    bool lire(const QDropEvent* e, int* source, QList<int>* lignes) const;
    bool accepte(const QDropEvent* e) const;
    // Drag over the list: accepted as a copy (the drop moves), or refused.
    void repondre_survol(QDragMoveEvent* e);

    int numero_;
    HoteGlisser* hote_;
    QString format_;
};
