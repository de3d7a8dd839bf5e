#pragma once
// Lists that exchange items by drag and drop inside one window.

#include <QListWidget>
#include <QString>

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
// number and its selected rows; the drop does the whole
// move, so the source never removes rows itself. Drags from another window's
// lists are refused.
class ListeGlisser : public QListWidget {
    Q_OBJECT
public:
    ListeGlisser(int numero, HoteGlisser* hote, const char* format, QWidget* parent);
    int numero() const { return numero_; }

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool meme_hote(const QDropEvent* e) const;
    bool accepte(const QDropEvent* e) const;
    // Drag over the list: accepted as a copy (the drop moves), or refused.
    void repondre_survol(QDragMoveEvent* e);

    int numero_;
    HoteGlisser* hote_;
    QString format_;
};
