#pragma once
// The about box (TAboutBox): the program's lines scrolling in a panel while the
// box is shown.

#include <QDialog>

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
};

extern TAboutBox* AboutBox;

// Connects the main window's "A propos" command: shows the box modally.
void brancher_a_propos();
