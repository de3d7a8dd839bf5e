/*
 * A fixed-size modal date picker. It shows a French-locale calendar whose weeks start on Monday
 * and are numbered by ISO week. "OK" accepts and "Annuler" rejects. Callers then read the
 * selection as day/month/year text through date_choisie.
 */
#include "tp/agenda.h"
#include "ui/noms_pages.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QPushButton>
#include <QTextCharFormat>

#include "ui/bouton_defaut.h"
#include "ui/pages.h"

TForm24* Form24 = nullptr;

TForm24::TForm24(QWidget* parent) : QDialog(parent)
{
    // The global Form24 points at the most recently built calendar.
    Form24 = this;
    setObjectName(noms_pages::TForm24);
    setWindowTitle(QStringLiteral("Calendrier"));
    // No border icons: the window leaves through its buttons (a window-manager
    // close acts as "Annuler").
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(621, 505);

    calendrier = new QCalendarWidget(this);
    calendrier->setObjectName(QStringLiteral("calendrier"));
    calendrier->setLocale(QLocale(QLocale::French, QLocale::France));
    calendrier->setFirstDayOfWeek(Qt::Monday);
    calendrier->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    calendrier->setGeometry(8, 8, 605, 440);
    // Return on the chosen date presses "OK", as elsewhere in the window.
    entree_calendrier_vers_fenetre(calendrier);

    bouton_ok = new QPushButton(QStringLiteral("OK"), this);
    bouton_ok->setObjectName(QStringLiteral("Button2"));
    bouton_ok->setGeometry(400, 464, 97, 25);
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button1"));
    bouton_annuler->setGeometry(512, 464, 97, 25);
    // As the default button, "OK" is pressed by Return anywhere in the dialog.
    bouton_ok->setDefault(true);
    connect(bouton_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(bouton_annuler, &QPushButton::clicked, this, &QDialog::reject);

    enregistrer_page(this);
}

QString TForm24::texte_date(const QDate& d)
{
    // Two-digit day and month and a four-digit year, separated by slashes: the text format the
    // date lists store.
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString TForm24::date_choisie() const
{
    return texte_date(calendrier->selectedDate());
}

void TForm24::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Each opening selects today again, so a date picked on an earlier opening is not kept.
    calendrier->setSelectedDate(QDate::currentDate());
}
