#pragma once
// A menu bar that lays its menus out on as many rows as its width needs,
// instead of hiding the last ones behind an overflow button.
//
// It holds its menus like any menu bar (addAction, insertActions, actions(),
// clear), so a window's menuBar() keeps working; on screen, each row is a
// plain menu bar of its own showing the menus that fit, in order.

#include <QList>
#include <QMenuBar>

class BarreMenusRangees : public QMenuBar {
    Q_OBJECT
public:
    explicit BarreMenusRangees(QWidget* parent = nullptr);

    // The rows on screen, top first.
    QList<QMenuBar*> rangees() const { return rangees_; }
    // How the menus are shared out between rows for a given width.
    QList<QList<QAction*>> repartition(int largeur) const;

    int heightForWidth(int largeur) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void actionEvent(QActionEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int largeur_menu(QAction* a) const;
    int hauteur_rangee(int largeur) const;
    void disposer();

    QList<QMenuBar*> rangees_;
    QWidget* reserve_ = nullptr;  // keeps the bar's own overflow button out of sight
    bool en_disposition_ = false;
};
