#pragma once
// A menu bar that lays its menus out on as many rows as its width needs,
// instead of hiding the last ones behind an overflow button.
//
// It holds its menus like any menu bar (addAction, insertActions, actions(),
// clear), so a window's menuBar() keeps working; on screen, each row is a
// plain menu bar of its own showing the menus that fit, in order.
//
// The keyboard walks the rows as one bar: Left and Right go from the end of a
// row to the next one (and round from the last to the first), with a menu
// open or not; Alt starts on the first menu of the first row; a
// menu's Alt+letter opens it on whichever row it stands; Escape, Return and
// the mouse work as on a bar of one row. At most one row is in use at a
// time, and leaving the bar gives the focus back to the widget that had it.

#include <QList>
#include <QMenuBar>
#include <QPointer>

class QMenu;
class RangeeMenus;

class BarreMenusRangees : public QMenuBar {
    Q_OBJECT
public:
    explicit BarreMenusRangees(QWidget* parent = nullptr);

    // The rows on screen, top first.
    QList<QMenuBar*> rangees() const;
    // How the menus are shared out between rows for a given width.
    QList<QList<QAction*>> repartition(int largeur) const;

    int heightForWidth(int largeur) const override;
    bool hasHeightForWidth() const override { return true; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* e) override;
    void actionEvent(QActionEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class RangeeMenus;

    int largeur_menu(QAction* a) const;
    int hauteur_rangee(int largeur) const;
    void disposer();

    // The row the keyboard walks (it has the focus) or whose menu is open,
    // else nullptr.
    RangeeMenus* rangee_clavier() const;
    // That row, else one with a title highlighted (under the mouse).
    RangeeMenus* rangee_active() const;
    // The row that answers Alt: the one in use, else the first.
    RangeeMenus* rangee_alt() const;
    RangeeMenus* rangee_de(QAction* a) const;
    // Left or Right (sens -1 or +1) past the end of `source`: the last or
    // first title of the neighbouring row that has one takes over. False with
    // no other row to go to.
    bool passer_au_bout(RangeeMenus* source, int sens);
    // The title a letter typed in keyboard mode goes to, over every row, as a
    // bar of one row chooses among titles with the same mnemonic.
    QAction* mnemonique_suivant(RangeeMenus* source, QChar lettre) const;
    // Moves from `source` to the title `action` of `cible`: its menu opens
    // when `menu_ouvert` (on its first item when `premier`, as the keyboard
    // opens it), in keyboard mode when `clavier`. `sens` is the way to step
    // to the title.
    void activer(RangeeMenus* source, RangeeMenus* cible, QAction* action, bool menu_ouvert, bool clavier, int sens,
                 bool premier);
    // The title's menu opens (or the command is highlighted as an open
    // menu), on its first item when `premier`.
    void ouvrir(RangeeMenus* cible, QAction* action, bool clavier, bool premier);
    // A menu of a row is open and the mouse is pressed or moved over a title
    // of another row: that title takes over, as on one bar. True when done.
    bool souris_sur_autre_rangee(QMenu* menu, QMouseEvent* e);
    // Keyboard mode on the row, on its first title, exactly as Alt gives it.
    void entrer_clavier(RangeeMenus* r);
    // Every row but `sauf` leaves its title and keyboard mode.
    void liberer_autres(RangeeMenus* sauf);
    // When the focus is on the bar or a row, it goes back to the widget that
    // had it before.
    void rendre_focus();
    // After the current event: a row left with the focus and nothing in use
    // gives it back.
    void surveiller_focus();
    bool est_a_moi(QWidget* w) const;

    QList<RangeeMenus*> rangees_;
    QWidget* reserve_ = nullptr;      // keeps the bar's own overflow button out of sight
    QPointer<QWidget> retour_;        // where the focus goes back when the bar is left
    QPointer<RangeeMenus> designee_;  // the row that takes the next Alt release
    bool en_disposition_ = false;
    bool redistribution_ = false;
    bool verification_prevue_ = false;
};
