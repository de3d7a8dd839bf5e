#pragma once
// The calendar ("Calendrier"): a modal window that picks one date for the
// rotation editor's date lists.

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QPushButton;

class TForm24 : public QDialog {
    Q_OBJECT
public:
    explicit TForm24(QWidget* parent = nullptr);

    // The chosen date as the date lists hold it (day/month/year).
    QString date_choisie() const;
    static QString texte_date(const QDate& d);

    QCalendarWidget* calendrier;
    QPushButton* bouton_annuler;  // "Annuler"
    QPushButton* bouton_ok;  // "OK"

protected:
    void showEvent(QShowEvent* e) override;
};

extern TForm24* Form24;
