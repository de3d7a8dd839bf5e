#pragma once
// The about box (TAboutBox): the program's lines scrolling in a panel while the
// box is shown.

#include <QDialog>
#include <QFont>
#include <QStringList>

class TScrollingPanel;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;
    TScrollingPanel* panneau() const { return panneau_defilant; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    TScrollingPanel* panneau_defilant;
    QFont police_depart_;  // Arial 8
};

// The font, made smaller by half points (down to 4) until the widest line fits
// in `largeur` pixels.
QFont police_a_la_largeur(QFont police, const QStringList& lignes, int largeur);

extern TAboutBox* AboutBox;

// Connects the main window's "A propos" command: shows the box modally.
void brancher_a_propos();
